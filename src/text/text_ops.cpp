#include "text/text_ops.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace dw {

namespace {

char16_t UnitAt(QStringView text, qsizetype i) {
    return text[i].unicode();
}

char16_t UnitAt(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The value of a digit in any radix up to 36 (a letter counts from 10, in
// either case); 36 for a unit that is none.
unsigned DigitValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'z')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'Z')
        return unit - u'A' + 10;
    return 36;
}

// The digits of radix at the start of text. A number past 64 bits wraps, as
// the designer's own integers do: unsigned arithmetic wraps modulo 2^64
// without undefined behaviour. digits tells how many it read.
template <typename View>
std::uint64_t DigitsIn(View text, unsigned radix, qsizetype& digits) {
    std::uint64_t value = 0;
    for (digits = 0; digits < text.size(); ++digits) {
        const unsigned digit = DigitValue(UnitAt(text, digits));
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

// The integer at the start of text; digits tells how many digits it read.
template <typename View>
std::int64_t IntegerIn(View text, qsizetype* digits = nullptr) {
    auto unit = [&](qsizetype i) { return UnitAt(text, i); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (unit(i) == u' ' || unit(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (unit(i) == u'-' || unit(i) == u'+')) {
        negative = unit(i) == u'-';
        ++i;
    }
    unsigned radix = 10;
    if (i < n && unit(i) == u'$') {
        radix = 16;
        ++i;
    } else if (i < n && unit(i) == u'%') {
        radix = 2;
        ++i;
    }
    qsizetype read = 0;
    std::uint64_t value = DigitsIn(text.sliced(i), radix, read);
    if (digits)
        *digits = read;
    if (negative)
        value = ~value + 1;
    return static_cast<std::int64_t>(value);
}

} // namespace

qsizetype IndexOf(QByteArrayView text, QByteArrayView part, qsizetype from) {
    // The standard library's search: the form reader runs it several times on
    // every short line, where a general search's setup costs more than the search.
    const std::string_view haystack(text.data(), static_cast<std::size_t>(text.size()));
    const std::size_t at = haystack.find(std::string_view(part.data(), static_cast<std::size_t>(part.size())),
                                         static_cast<std::size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

int FindText(QByteArrayView text, QByteArrayView part) {
    if (text.isEmpty() || part.isEmpty())
        return 0;
    return static_cast<int>(IndexOf(text, part, 0) + 1);
}

QByteArrayView FieldViewAt(QByteArrayView text, int index, QByteArrayView separator) {
    if (index < 1)
        return {};
    if (separator.isEmpty())
        return index == 1 ? text : QByteArrayView();
    qsizetype start = 0;
    for (int field = 1; field < index; ++field) {
        const qsizetype at = IndexOf(text, separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = IndexOf(text, separator, start);
    return end < 0 ? text.sliced(start) : text.sliced(start, end - start);
}

QByteArrayView TrimBlanksAndTabs(QByteArrayView text) {
    const auto blankOrTab = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.isEmpty() && blankOrTab(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blankOrTab(text.back()))
        text.chop(1);
    return text;
}

QString RemoveText(QString text, QStringView part) {
    // In place: most texts hold no occurrence and are handed back as they are.
    qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    if (at < 0)
        return text;
    qsizetype kept = at;
    for (qsizetype from = at; from < text.size();) {
        if (from == at) {
            from += part.size();
            at = text.indexOf(part, from);
        } else {
            text[kept++] = text[from++];
        }
    }
    text.truncate(kept);
    return text;
}

QString TrimTrailing(QStringView text, QChar c) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == c)
        --end;
    return text.first(end).toString();
}

std::int64_t ParseInteger(QStringView text) {
    return IntegerIn(text);
}

std::int64_t ParseInteger(QByteArrayView text) {
    return IntegerIn(text);
}

bool StartsWithInteger(QStringView text) {
    qsizetype digits = 0;
    IntegerIn(text, &digits);
    return digits > 0;
}

QString FormatInteger(std::int64_t value) {
    QString text;
    AppendInteger(text, value);
    return text;
}

void AppendInteger(QString& text, std::int64_t value) {
    char digits[20];  // the smallest value's 19 digits and its sign
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text += QLatin1StringView(digits, end - digits);
}

QString DecodeUtf8(QByteArrayView bytes) {
    // QString::fromUtf8 drops a byte-order mark at the start; the decoder keeps it.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString AsciiFolded(QString text) {
    for (QChar& c : text)
        c = QChar(AsciiLower(c.unicode()));
    return text;
}

bool FoldsTo(QStringView name, QStringView folded) {
    if (name.size() != folded.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (AsciiLower(name[i].unicode()) != folded[i].unicode())
            return false;
    }
    return true;
}

} // namespace dw
