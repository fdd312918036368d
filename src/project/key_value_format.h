#pragma once
// The bytes of a sectioned key-value file: "[group]" lines, "name = value"
// lines and "; comment" lines. Reading turns bytes into groups, writing
// groups into bytes; key_value_file.h holds the file operations on top.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Names and values are UTF-8 in std::string: nearly all are a few bytes long
// ("x", "breite", "0", a gadget's name) and then need no memory of their own.
struct KeyValueEntry {
    std::string name;  // for a comment, its text
    std::string value;
    bool comment = false;
};

struct KeyValueGroup {
    std::string name;
    std::vector<KeyValueEntry> entries;
};

// The groups of a file; the first is the area before the first group line and
// has no name. A byte-order mark makes the rest UTF-8, and so does text that
// is valid UTF-8 without one; anything else is read
// as Latin-1. Every name and value is UTF-8 afterwards.
std::vector<KeyValueGroup> ParseKeyValueText(const QByteArray& fileBytes);

// A byte-order mark and an empty first line, then every group with its
// entries, each line ended by CR LF.
QByteArray SerializeKeyValueText(const std::vector<KeyValueGroup>& groups);

// Group and key names match without regard to the case of ASCII letters; every
// other byte stands for itself.
bool NamesEqual(QByteArrayView a, QByteArrayView b);


// Leading white space, one sign, decimal digits. No digits, and digits
// beyond the signed 32-bit range, give 0.
std::int32_t ParseLeadingDecimal(QByteArrayView text);

} // namespace dw
