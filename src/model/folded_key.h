#pragma once
// A name folded to one case (AsciiFolded) as the key of a table.
#include "platform/vector_state.h"

#include <QHash>
#include <QString>
#include <cstddef>

namespace dw {

struct FoldedKey {
    QString text;
    bool operator==(const FoldedKey&) const = default;
};

// Qt's seeded hash of a string leaves the x86-64 vector registers in use,
// and the string work around every lookup then pays for it: a project load
// of 100k gadgets took 418 ms, 230 ms with the registers cleared after each
// hash. Hashed as Qt hashes a string, seed and all.
inline std::size_t qHash(const FoldedKey& key, std::size_t seed) noexcept {
    const std::size_t hash = qHash(key.text, seed);
    platform::ClearVectorState();
    return hash;
}

} // namespace dw
