#include "project/key_value_format.h"

#include "text/line_end.h"
#include "text/text_ops.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace dw {

namespace {

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::string Std(QByteArrayView bytes) {
    return std::string(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

// One line, recognised by its first character after blanks and tabs.
void ParseLine(QByteArrayView line, std::vector<KeyValueGroup>& groups) {
    qsizetype begin = 0;
    while (begin < line.size() && IsBlankOrTab(line[begin]))
        ++begin;
    line = line.sliced(begin);
    if (line.isEmpty())
        return;
    if (line.front() == ';') {
        line = line.sliced(1);
        if (line.startsWith(' '))
            line = line.sliced(1);
        groups.back().entries.push_back(KeyValueEntry{Std(line), std::string(), true});
        return;
    }
    if (line.front() == '[') {
        const qsizetype close = line.indexOf(']');
        groups.push_back(KeyValueGroup{Std(line.sliced(1, (close < 0 ? line.size() : close) - 1)), {}});
        return;
    }
    const qsizetype equals = line.indexOf('=');
    QByteArrayView name = equals < 0 ? line : line.first(equals);
    while (!name.isEmpty() && IsBlankOrTab(name.back()))
        name.chop(1);
    QByteArrayView value = equals < 0 ? QByteArrayView() : line.sliced(equals + 1);
    while (!value.isEmpty() && IsBlankOrTab(value.front()))
        value = value.sliced(1);
    groups.back().entries.push_back(KeyValueEntry{Std(name), Std(value), false});
}

// How many lines begin with "[": a group each, or fewer.
std::size_t GroupLinesIn(QByteArrayView text) {
    std::size_t count = 0;
    bool lineStart = true;
    for (const char c : text) {
        count += lineStart && c == '[';
        lineStart = c == '\r' || c == '\n' || (lineStart && (c == ' ' || c == '\t'));
    }
    return count;
}

} // namespace

std::vector<KeyValueGroup> ParseKeyValueText(const QByteArray& fileBytes) {
    // Editors and scripts write UTF-8 without a byte-order mark; Latin-1 text
    // with letters beyond ASCII is hardly ever valid UTF-8 by chance.
    const bool bom = fileBytes.startsWith("\xEF\xBB\xBF");
    const bool utf8 = bom || QByteArrayView(fileBytes).isValidUtf8();
    const QByteArray latin1 = utf8 ? QByteArray() : QString::fromLatin1(fileBytes).toUtf8();
    const QByteArrayView text = utf8 ? QByteArrayView(fileBytes).sliced(bom ? 3 : 0) : QByteArrayView(latin1);
    std::vector<KeyValueGroup> groups(1);
    // Room for every group at once: 100k of them are then not moved in memory
    // as they come. Only a "[" that begins a line makes a group, so a file of
    // other bytes asks for no more room than its groups need.
    groups.reserve(GroupLinesIn(text) + 1);
    qsizetype start = 0;
    ForEachByteOf(text, '\r', '\n', '\n', [&](qsizetype end) {
        ParseLine(text.sliced(start, end - start), groups);
        start = end + 1;
        return true;
    });
    if (start < text.size())
        ParseLine(text.sliced(start), groups);
    return groups;
}

QByteArray SerializeKeyValueText(const std::vector<KeyValueGroup>& groups) {
    // The size first, so that the bytes are written once into their place
    // rather than appended piece by piece.
    constexpr qsizetype kEnd = sizeof kLineEnd - 1;
    qsizetype size = 3 + kEnd;
    for (const KeyValueGroup& group : groups) {
        size += static_cast<qsizetype>(group.name.size()) + 2 + kEnd;
        for (const KeyValueEntry& entry : group.entries)
            size += static_cast<qsizetype>(entry.name.size() + entry.value.size()) + 3 + kEnd;
    }
    QByteArray out(size, Qt::Uninitialized);
    char* at = out.data();
    const auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    put("\xEF\xBB\xBF");
    put(kLineEnd);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            put("[");
            put(groups[i].name);
            put("]");
            put(kLineEnd);
        }
        for (const KeyValueEntry& entry : groups[i].entries) {
            put(entry.comment ? "; " : "");
            put(entry.name);
            if (!entry.comment) {
                put(" = ");
                put(entry.value);
            }
            put(kLineEnd);
        }
    }
    out.truncate(at - out.data());
    return out;
}

bool NamesEqual(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

std::int32_t ParseLeadingDecimal(QByteArrayView text) {
    const char* first = text.data();
    const char* const last = first + text.size();
    while (first < last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    // from_chars takes a minus but no plus, and no second sign after one.
    if (first < last && *first == '+' && ++first < last && *first == '-')
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Digits beyond the 32-bit range mean no number a project could hold:
    // 0, rather than whatever their low bits happen to be.
    return error == std::errc() ? value : 0;
}

} // namespace dw
