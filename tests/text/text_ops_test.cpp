/*
 * Table-driven checks of the text helpers: field splitting, removal, trimming, integer formatting
 * and parsing, position search, byte scanning, UTF-8 decoding, and ASCII case folding with its
 * hash. Most tests build an array of cases, each holding its inputs and the value it expects, and
 * loop over it with EXPECT_EQ, streaming a label so a failure names its case. The byte scan is
 * instead compared against a plain per-byte loop over many generated lengths and spacings. The
 * folding test checks FoldsTo and FoldedNameHash against AsciiFolded as well as against fixed
 * answers.
 */
#include "text/text_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace dw {
namespace {

// Turns the byte view that FieldViewAt returns into a QString as UTF-8, so field results can sit
// in the same table as the QString results of the other helpers.
QString Text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}

// Fields are numbered from 1, and the cases expect index 0, a negative index and an index past the
// last field all to give an empty field rather than fail.
QString Field(const char* text, int index, const char* separator) {
    return Text(FieldViewAt(text, index, separator));
}

// One row of the mixed table: every helper's result is held as a QString before the table is
// built, so a single loop compares them all.
struct TextCase {
    const char* what;
    QString result;
    QString expected;
};

TEST(TextOps, TextResultsFollowTheEdgeRules) {
    // Worked rules: splitting " y = 0" on blanks gives the fields "", "y", "=" and "0", because
    // the leading separator makes field 1 empty, so field 4 is "0". In "aaa" split on "aa" the
    // scan resumes after the first match, giving "" and "a". Removing "ab" from "aabb" leaves
    // "ab", because the match that the removal joins is not looked for again.
    const TextCase cases[] = {
        {"third field may be empty", Field("a,b,,c", 3, ","), ""},
        {"fourth field", Field("a,b,,c", 4, ","), "c"},
        {"past the last field", Field("a,b,,c", 5, ","), ""},
        {"index 0", Field("a,b,,c", 0, ","), ""},
        {"negative index", Field("a,b,,c", -1, ","), ""},
        {"leading separator gives an empty first field", Field(" y = 0", 4, " "), "0"},
        {"separator of several units", Field("x = 1, x = 2", 2, "x = "), "1, "},
        {"occurrences do not overlap", Field("aaa", 2, "aa"), "a"},
        {"empty separator, field 1", Field("abc", 1, ""), "abc"},
        {"empty separator, field 2", Field("abc", 2, ""), ""},
        {"empty text has one empty field", Field("", 1, ","), ""},
        {"remove blanks", RemoveText(QStringLiteral("Window_0 "), u" "), "Window_0"},
        {"remove every occurrence", RemoveText(QStringLiteral("a.pbf.pbf"), u".pbf"), "a"},
        {"remove is case-sensitive", RemoveText(QStringLiteral("a.PBF"), u".pbf"), "a.PBF"},
        {"one pass: a new occurrence stays", RemoveText(QStringLiteral("aabb"), u"ab"), "ab"},
        {"remove nothing", RemoveText(QStringLiteral("abc"), u""), "abc"},
        {"trim a run", TrimTrailing(u"400))", u')'), "400"},
        {"trim only at the end", TrimTrailing(u"(400)x", u')'), "(400)x"},
        {"trim to empty", TrimTrailing(u")", u')'), ""},
        {"format negative", FormatInteger(-7), "-7"},
        {"format zero", FormatInteger(0), "0"},
        {"format smallest 32-bit", FormatInteger(INT32_MIN), "-2147483648"},
        {"format smallest 64-bit", FormatInteger(INT64_MIN), "-9223372036854775808"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

// Positions count from 1, so 0 can mean not found: "c" in "abcabc" first sits at index 2 and is
// reported as 3. An empty part, an empty text, a different case and a part longer than the text
// all give 0.
TEST(TextOps, FindTextGivesOneBasedPositionsOrZero) {
    struct Case {
        const char* text;
        const char* part;
        int expected;
    };
    const Case cases[] = {
        {"Form Designer", "", 0}, {"", "x", 0},      {"abcabc", "c", 3},
        {"abc", "B", 0},          {"abc", "abcd", 0}, {"xabc", "abc", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindText(c.text, c.part), c.expected) << c.text;
}

// Every index of a byte that is one of the three, the plain way.
std::vector<qsizetype> IndexesOf(QByteArrayView text, QByteArrayView sought) {
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Tests each byte against all the sought bytes, with no blocks, giving the ascending
        // reference list that the block-wise scan must match exactly.
        if (sought.contains(text[i]))
            at.push_back(i);
    }
    return at;
}

TEST(TextOps, ForEachByteOfVisitsEverySoughtByteInOrderAndStopsWhenAsked) {
    // Lengths around the blocks the search takes at once, with the bytes
    // sought at the start, the end and where one block meets the next; the
    // zero byte is one of them, as it ends a line.
    const char sought[] = {'\r', '\n', '\0'};
    // Sizes 0 to 50 cover an empty text, texts shorter than one block and texts that cross block
    // boundaries. Spacing 1 marks every byte, and spacing 50 marks only the first.
    for (qsizetype size = 0; size <= 50; ++size) {
        for (qsizetype spacing : {1, 3, 7, 16, 17, 50}) {
            QByteArray text(size, 'x');
            for (qsizetype i = 0; i < size; i += spacing)
                text[i] = sought[i % 3];
            // Every non-empty text gets a match at its last index. Size 0 is skipped because it
            // has no byte to set.
            if (size > 0)
                text[size - 1] = '\n';
            const std::vector<qsizetype> expected = IndexesOf(text, QByteArrayView(sought, 3));
            std::vector<qsizetype> visited;
            ForEachByteOf(text, '\r', '\n', '\0', [&](qsizetype at) {
                visited.push_back(at);
                return true;
            });
            EXPECT_EQ(visited, expected) << "size " << size << ", every " << spacing;
            // Asked to stop after the first two, it visits those two only.
            visited.clear();
            ForEachByteOf(text, '\r', '\n', '\0', [&](qsizetype at) {
                visited.push_back(at);
                // Returning false once two indexes are held must end the scan. The check below
                // expects exactly the first min(2, n) matches.
                return visited.size() < 2;
            });
            EXPECT_EQ(visited, std::vector<qsizetype>(expected.begin(), expected.begin() + std::min<std::size_t>(2, expected.size())))
                << "size " << size << ", every " << spacing;
        }
    }
}

// The cases trace the prefix rules. Blanks and tabs are skipped, but a line feed is not. One sign
// may precede $ (hex) or % (binary). Reading stops at the first non-digit, so "-42px" gives -42,
// "%1012" reads 101 as 5 and "0x1F" reads only the 0. A sign or $ with no digit after it gives 0.
TEST(TextOps, ParseIntegerReadsTheStartOfATextAndWraps) {
    struct Case {
        QString text;
        std::int64_t expected;
    };
    // Overflow wraps modulo 2^64. "18446744073709551617" is 2^64 + 1 and gives 1.
    // "9223372036854775808" is 2^63, which read as a signed 64-bit value is INT64_MIN, and
    // negating INT64_MIN wraps back to itself.
    const Case cases[] = {
        {"", 0},
        {" \t-42px", -42},
        {"- 5", 0},
        {"+7", 7},
        {"+-7", 0},
        {"$fF", 255},
        {"-$10", -16},
        {"%1012", 5},
        {"$", 0},
        {"\n5", 0},
        {"0x1F", 0},
        {"18446744073709551617", 1},
        {"9223372036854775808", INT64_MIN},
        {"-9223372036854775808", INT64_MIN},
        // Past 64 bits every radix wraps, however many digits follow.
        {"36893488147419103233", 1},
        {QString(40, u'9'), -5047021154770878465},
        {"123456789123456789123456789123456789123456789", -8939275040524574955},
        {"$10000000000000005", 5},
        {"-$FFFFFFFFFFFFFFFFF", 1},
        {"%1" + QString(63, u'0') + "1", 1},
        {QString(100, u'0') + "42", 42},
        {QString::fromUtf16(u"\uFF11"), 0},  // only ASCII digits count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.expected) << c.text.toStdString();
        // The byte overload must agree with the QString one, so the UTF-8 copy of each text is
        // parsed as well. For the fullwidth digit, this checks that its multi-byte form is not
        // read as a digit either.
        EXPECT_EQ(ParseInteger(QByteArrayView(c.text.toUtf8())), c.expected) << "as bytes: " << c.text.toStdString();
    }
}

// A parse result of 0 cannot tell "0" from no number at all, so this predicate asks whether a
// digit valid for the radix follows the blanks, sign and radix mark. "%2" and "$g" are false
// because 2 is no binary digit and g is no hex digit.
TEST(TextOps, StartsWithIntegerTellsAWrittenZeroFromNoNumber) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"0", true},   {" \t-0", true}, {"$0", true}, {"%1", true}, {"600", true},
        {"", false},   {"-", false},    {"$", false}, {"%2", false}, {"$g", false},
        {"x1", false}, {"\n5", false},  {"+-7", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartsWithInteger(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextOps, ParsedValuesKeepTheirLowBitsIn32BitFields) {
    // LowBits32 keeps the low 32 bits as a signed value: 4294967297 is 2^32 + 1 and keeps 1,
    // 2147483648 is 2^31 and becomes INT32_MIN, and -1 stays -1.
    EXPECT_EQ(LowBits32(ParseInteger(u"4294967297")), 1);
    EXPECT_EQ(LowBits32(ParseInteger(u"2147483648")), INT32_MIN);
    EXPECT_EQ(LowBits32(ParseInteger(u"-1")), -1);
}

// Each byte order mark decodes to U+FEFF wherever it stands: at the start, twice over, or
// mid-text. Broken input gives U+FFFD: the cases expect two for a cut-short three-byte sequence,
// and one for a lone lead byte after a valid character.
TEST(TextOps, DecodeUtf8KeepsEveryByteOrderMarkAndReplacesBrokenSequences) {
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    const QChar bom(0xFEFF), bad(0xFFFD);
    const Case cases[] = {
        {"", ""},
        {"Gadget_0", "Gadget_0"},
        {"\xEF\xBB\xBF" "B", QString(bom) + "B"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", QString(bom) + bom},
        {"a\xEF\xBB\xBF" "b", QString("a") + bom + "b"},
        {"\xEF\xBB", QString(bad) + bad},
        {"\xC3\xA4\xC3", QString(QChar(0xE4)) + bad},
        {"\xFF" "x", QString(bad) + "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes.toHex(' ').toStdString();
}

// Only ASCII capitals fold; the folded side is taken as it stands. A name
// hashes as its folded form does, in its UTF-16 units and its UTF-8 bytes
// alike, so that a table finds it in any case.
TEST(TextOps, FoldsToAndTheFoldedHashTreatANameAsAsciiFoldedWould) {
    struct Case {
        QString name;
        QString folded;
        bool expected;
    };
    // "[@Z`{" puts Z among the ASCII neighbours of the capital and small letter ranges, so only Z
    // may fold. A-umlaut never folds, being no ASCII capital.
    const Case cases[] = {
        {"", "", true},
        {"Button_0", "button_0", true},
        {"BUTTON_0", "button_0", true},
        {"button_0", "button_0", true},
        {"Button_0", "Button_0", false},
        {"Button_0", "button_1", false},
        {"Button_0", "button_0 ", false},
        {"\u00C4nderung", "\u00C4nderung", true},
        {"\u00C4nderung", "\u00E4nderung", false},
        {"[@Z`{", "[@z`{", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoldsTo(c.name, c.folded), c.expected) << c.name.toStdString() << " / " << c.folded.toStdString();
        // FoldsTo must equal folding the name and comparing exactly. The folded side is not folded
        // itself, so "Button_0" against "Button_0" is false.
        EXPECT_EQ(FoldsTo(c.name, c.folded), AsciiFolded(c.name) == c.folded);
        // Folding must not change the hash, for UTF-16 and UTF-8 input alike, so a name spelt in
        // any ASCII case hashes as its folded form.
        EXPECT_EQ(FoldedNameHash(c.name), FoldedNameHash(AsciiFolded(c.name))) << c.name.toStdString();
        EXPECT_EQ(FoldedNameHash(c.name.toUtf8()), FoldedNameHash(AsciiFolded(c.name).toUtf8()));
        // Across these cases the hashes match exactly when the folded forms do, so none of the
        // distinct names here collide.
        EXPECT_EQ(FoldedNameHash(c.name) == FoldedNameHash(c.folded), AsciiFolded(c.name) == AsciiFolded(c.folded))
            << c.name.toStdString() << " / " << c.folded.toStdString();
    }
}

} // namespace
} // namespace dw
