#pragma once
// The text operations the form reader, the writers and the project files are
// defined in. Positions are 1-based; every comparison is by code unit (or
// byte), case-sensitive. A null QString behaves like the empty text.
//
// The form reader cuts the raw UTF-8 bytes of its lines: every phrase and
// separator it cuts at is ASCII, UTF-8 keeps each ASCII character as its one
// byte and uses no ASCII byte for anything else, so cutting the bytes and then
// decoding a piece gives what decoding first and cutting the text would.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dw {

// Position of the first occurrence of part in text; 0 when there is none or
// either argument is empty.
int FindText(QByteArrayView text, QByteArrayView part);

// 0-based index of the first occurrence of part at or after from, or -1.
qsizetype IndexOf(QByteArrayView text, QByteArrayView part, qsizetype from);

// Calls visit(i) with the 0-based index of every byte of text that is a, b
// or c, in order, until visit returns false.
//
// The reader's fast path: every byte of a form passes here, to find its line
// ends, the words its lines are tested for and a gadget's numbers. Sixteen
// bytes are compared at once where the processor has SSE2 (every x86-64
// does): the reading of a 100k-gadget form took 25 ms byte by byte and takes
// 17 ms so. A text shorter than that, and other processors, go byte by byte.
template <typename Visit>
void ForEachByteOf(QByteArrayView text, char a, char b, char c, Visit visit) {
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i as = _mm_set1_epi8(a), bs = _mm_set1_epi8(b), cs = _mm_set1_epi8(c);
    // One bit for each of the sixteen bytes from at on that is sought.
    const auto marksAt = [&](qsizetype from) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, as), _mm_cmpeq_epi8(v, bs)), _mm_cmpeq_epi8(v, cs));
        return static_cast<unsigned>(_mm_movemask_epi8(hits));
    };
    const auto visitMarked = [&](qsizetype from, unsigned marks) {
        for (; marks != 0; marks &= marks - 1) {
            if (!visit(from + std::countr_zero(marks)))
                return false;
        }
        return true;
    };
    for (; text.size() - at >= 16; at += 16) {
        if (!visitMarked(at, marksAt(at)))
            return;
    }
    // The rest, as the last sixteen bytes of the text, those already seen left out.
    if (at > 0 && at < text.size()) {
        const qsizetype last = text.size() - 16;
        visitMarked(last, marksAt(last) & (~0u << (at - last)));
        return;
    }
#endif
    for (; at < text.size(); ++at) {
        if ((text[at] == a || text[at] == b || text[at] == c) && !visit(at))
            return;
    }
}

// Field number index (1 = first) of text cut at non-overlapping occurrences of
// separator. Out-of-range indexes and missing fields give the empty text.
QByteArrayView FieldViewAt(QByteArrayView text, int index, QByteArrayView separator);

// text without the blanks and tabs at its start and its end.
QByteArrayView TrimBlanksAndTabs(QByteArrayView text);

// text without any occurrence of part, in one left-to-right pass.
QString RemoveText(QString text, QStringView part);

// text without the run of c at its end.
QString TrimTrailing(QStringView text, QChar c);

// Integer at the start of text: blanks and tabs skipped, one sign, "$" hex,
// "%" binary, decimal otherwise; 64-bit arithmetic that wraps; never fails.
// Bytes read as the code units they decode to where they are ASCII.
std::int64_t ParseInteger(QStringView text);
std::int64_t ParseInteger(QByteArrayView text);

// True when ParseInteger reads at least one digit of text, so that its 0 is
// a number written there and not the answer for "no number".
bool StartsWithInteger(QStringView text);

// Plain decimal text of value: "-" for negatives, no plus, no padding.
QString FormatInteger(std::int64_t value);
// The same text appended to text, for lines built piece by piece.
void AppendInteger(QString& text, std::int64_t value);

// UTF-8 bytes as a text: a malformed sequence becomes U+FFFD and a byte-order
// mark is an ordinary character (U+FEFF), wherever it stands.
QString DecodeUtf8(QByteArrayView bytes);

// The letter in lower case where it is an ASCII capital: names and phrases are
// compared without regard to case only for ASCII letters, in every locale.
inline char16_t AsciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}
inline char AsciiLower(char c) {
    return static_cast<char>(AsciiLower(static_cast<char16_t>(static_cast<unsigned char>(c))));
}

// The text with its ASCII capitals in lower case: the key under which names
// that differ only in ASCII case are one name.
QString AsciiFolded(QString text);
// Whether AsciiFolded(name) is folded, found without making it.
bool FoldsTo(QStringView name, QStringView folded);

// A hash of a name's code units (or bytes) with ASCII capitals folded:
// FNV-1a, its bits mixed so that the low ones and the high ones alike, which
// tables take their slot from, depend on every unit.
inline char16_t UnitCode(QChar unit) {
    return unit.unicode();
}
inline char16_t UnitCode(char unit) {
    return static_cast<unsigned char>(unit);
}
template <typename Units>
std::uint64_t FoldedNameHash(const Units& units) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto unit : units)
        hash = (hash ^ AsciiLower(UnitCode(unit))) * 1099511628211ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

// Low 32 bits of a 64-bit value, read as signed.
inline std::int32_t LowBits32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace dw
