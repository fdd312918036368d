#include "text/text_ops.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

QString Text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}

QString Field(const char* text, int index, const char* separator) {
    return Text(FieldViewAt(text, index, separator));
}

struct TextCase {
    const char* what;
    QString result;
    QString expected;
};

TEST(TextOps, TextResultsFollowTheEdgeRules) {
    const QString tab12 = QStringLiteral("\t12");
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
        {"leading blanks only", Text(TrimLeadingSpaces("   12 ")), "12 "},
        {"a tab ends the run", Text(TrimLeadingSpaces("\t12")), tab12},
        {"blanks only", Text(TrimLeadingSpaces("   ")), ""},
        {"format negative", FormatInteger(-7), "-7"},
        {"format zero", FormatInteger(0), "0"},
        {"format smallest 32-bit", FormatInteger(INT32_MIN), "-2147483648"},
        {"format smallest 64-bit", FormatInteger(INT64_MIN), "-9223372036854775808"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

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

TEST(TextOps, ParseIntegerReadsTheStartOfATextAndWraps) {
    struct Case {
        QString text;
        std::int64_t expected;
    };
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
        EXPECT_EQ(ParseInteger(QByteArrayView(c.text.toUtf8())), c.expected) << "as bytes: " << c.text.toStdString();
    }
}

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
    EXPECT_EQ(LowBits32(ParseInteger(u"4294967297")), 1);
    EXPECT_EQ(LowBits32(ParseInteger(u"2147483648")), INT32_MIN);
    EXPECT_EQ(LowBits32(ParseInteger(u"-1")), -1);
}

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

} // namespace
} // namespace dw
