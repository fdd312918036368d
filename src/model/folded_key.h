#pragma once
// A name folded to one case (AsciiFolded) as the key of a table.
#include "text/text_ops.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <utility>

namespace dw {

// The hash is worked out once, with the key, and compared before the text: a
// table compares its key with every taken slot it passes on the way to the
// right one, and most of those compares then end without reading the other
// name's characters from memory. It is our own rather than Qt's seeded hash of
// a string, which leaves the x86-64 vector registers in use and slows the
// string work around every lookup (platform/vector_state.h). Placing the marks
// of a 100k-gadget project by lookups took 23 ms with Qt's hash and the
// registers cleared after it, and 16 ms so.
class FoldedKey {
public:
    explicit FoldedKey(QString folded) : text_(std::move(folded)), hash_(FoldedNameHash(text_)) {}

    bool operator==(const FoldedKey& other) const { return hash_ == other.hash_ && text_ == other.text_; }
    friend std::size_t qHash(const FoldedKey& key, std::size_t seed) noexcept { return key.hash_ ^ seed; }

private:
    QString text_;
    std::size_t hash_;
};

} // namespace dw
