#include "text/text_ops.h"

#include <QStringDecoder>

namespace dw {

namespace {

char16_t UnitAt(QStringView text, qsizetype i) {
    return text[i].unicode();
}

char16_t UnitAt(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

template <typename View>
std::int64_t IntegerIn(View text) {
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
    // Unsigned arithmetic wraps modulo 2^64 without undefined behaviour.
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = unit(i);
        unsigned digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    if (negative)
        value = ~value + 1;
    return static_cast<std::int64_t>(value);
}

} // namespace

int FindText(QByteArrayView text, QByteArrayView part) {
    if (text.isEmpty() || part.isEmpty())
        return 0;
    return static_cast<int>(text.indexOf(part) + 1);
}

QByteArrayView FieldViewAt(QByteArrayView text, int index, QByteArrayView separator) {
    if (index < 1)
        return {};
    if (separator.isEmpty())
        return index == 1 ? text : QByteArrayView();
    qsizetype start = 0;
    for (int field = 1; field < index; ++field) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, start);
    return end < 0 ? text.sliced(start) : text.sliced(start, end - start);
}

QByteArrayView TrimLeadingSpaces(QByteArrayView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    return text.sliced(start);
}

QString RemoveText(QStringView text, QStringView part) {
    if (part.isEmpty())
        return text.toString();
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, from)) {
        result += text.sliced(from, at - from);
        from = at + part.size();
    }
    result += text.sliced(from);
    return result;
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

QString FormatInteger(std::int64_t value) {
    return QString::number(value);
}

QString DecodeUtf8(QByteArrayView bytes) {
    // QString::fromUtf8 drops a byte-order mark at the start; the decoder keeps it.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace dw
