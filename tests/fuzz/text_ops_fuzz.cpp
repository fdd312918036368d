// The text operations against plain reference versions built on Qt's own
// string functions: the fast loops must give the same answers.
#include "fuzz/fuzz_support.h"
#include "text/text_ops.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

QString ReferenceFieldAt(const QString& text, int index, const QString& separator) {
    if (index < 1)
        return QString();
    if (separator.isEmpty())
        return index == 1 ? text : QString();
    return text.split(separator, Qt::KeepEmptyParts).value(index - 1);
}

QString ReferenceRemoveText(const QString& text, const QString& part) {
    if (part.isEmpty())
        return text;
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        if (QStringView(text).mid(i).startsWith(part)) {
            i += part.size();
        } else {
            result += text[i];
            ++i;
        }
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw;
    if (size < 2)
        return 0;
    const int index = static_cast<int>(data[0]) % 8 - 1;
    const std::size_t cut = 1 + data[1] % (size - 1);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), (size - 2) / 2)
                             .left(static_cast<qsizetype>(cut));
    const QString part = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), (size - 2) / 2)
                             .mid(static_cast<qsizetype>(cut), 3);

    // The byte operations on UTF-8 with an ASCII separator, against Qt's own splitting.
    const QByteArray bytes = text.toUtf8();
    const bool asciiPart = std::all_of(part.begin(), part.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (asciiPart) {
        const QByteArray separator = part.toLatin1();
        const qsizetype at = separator.isEmpty() || bytes.isEmpty() ? -1 : bytes.indexOf(separator);
        DW_FUZZ_CHECK(FindText(bytes, separator) == static_cast<int>(at + 1));
        // Decoded as the form reader decodes: a byte-order mark that starts a field stays.
        DW_FUZZ_CHECK(DecodeUtf8(FieldViewAt(bytes, index, separator)) ==
                      ReferenceFieldAt(DecodeUtf8(bytes), index, part));
    }
    DW_FUZZ_CHECK(RemoveText(text, part) == ReferenceRemoveText(text, part));
    DW_FUZZ_CHECK(part.isEmpty() || !TrimTrailing(text, part[0]).endsWith(part[0]));
    // The reader's byte search, with three of the text's own bytes sought.
    if (bytes.size() >= 3) {
        const char a = bytes[0], b = bytes[bytes.size() / 2], c = bytes[bytes.size() - 1];
        std::vector<qsizetype> visited, expected;
        ForEachByteOf(bytes, a, b, c, [&](qsizetype at) {
            visited.push_back(at);
            return true;
        });
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == a || bytes[i] == b || bytes[i] == c)
                expected.push_back(i);
        }
        DW_FUZZ_CHECK(visited == expected);
    }
    const std::int64_t value = ParseInteger(text);
    DW_FUZZ_CHECK(ParseInteger(FormatInteger(value)) == value);
    DW_FUZZ_CHECK(ParseInteger(QByteArrayView(bytes)) == value);
    return 0;
}
