/*
 * Exercises the key-value file layer on its own: writing groups built through KeyValueGroups,
 * reading files back into a vector of KeyValueGroup, and parsing raw bytes. In every read result,
 * element 0 holds the keys before the first group line, and the later elements follow the group
 * lines in file order. Writing hands the collected groups over through groups.take(). The written
 * files are compared byte for byte, so any change in spacing, line ends, order or case folding
 * shows up.
 */
#include "project/key_value_file.h"

#include "support/files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ReadBytes;
using test::Scratch;
using test::WriteBytes;

// The start of every written file, before any group: a byte-order mark and a line break.
const QByteArray kHead("\xEF\xBB\xBF\r\n");

// Writes the groups to a new file and gives its bytes.
QByteArray Written(KeyValueGroups& groups) {
    // A fresh Scratch per call, so each write goes to a new file.
    Scratch scratch;
    EXPECT_EQ(WriteKeyValueFile(scratch.path("p"), groups.take()), platform::WriteProblem::None);
    return ReadBytes(scratch.path("p"));
}

TEST(KeyValueWriting, TheSmallestFileHoldsExactlyItsBytes) {
    KeyValueGroups groups;
    SetText(groups.group("A"), "k", "v");
    SetInteger(groups.group("A"), "n", -5);
    // Compared as spaced hex so that a failure points at the byte that differs.
    EXPECT_EQ(Written(groups).toHex(' '),
              QByteArray("ef bb bf 0d 0a 5b 41 5d 0d 0a 6b 20 3d 20 76 0d 0a 6e 20 3d 20 2d 35 0d 0a"));
}

TEST(KeyValueWriting, GroupsAndKeysMergeByAsciiCaseAndKeepTheirPlace) {
    KeyValueGroups groups;
    SetText(groups.group("A"), "k", "1");
    // "a" folds into "A" and "K" into "k": the key keeps its place but takes the later spelling
    // and value, so [A] holds K = 2 and then m = 3.
    SetText(groups.group("a"), "K", "2");
    SetText(groups.group("B"), "k", "2");
    SetText(groups.group("A"), "m", "3");
    // Folding is ASCII only, so these two names stay two separate groups.
    SetText(groups.group(QString::fromUtf8("Ü")), "x", "1");
    SetText(groups.group(QString::fromUtf8("ü")), "x", "2");
    // The group with the empty name is written first and without a header line, even though it was
    // asked for last.
    SetText(groups.group(""), "top", "t");
    EXPECT_EQ(Written(groups),
              kHead + "top = t\r\n[A]\r\nK = 2\r\nm = 3\r\n[B]\r\nk = 2\r\n[\xC3\x9C]\r\nx = 1\r\n[\xC3\xBC]\r\nx = 2\r\n");
}

TEST(KeyValueWriting, ManyGroupsAndLongValuesAreWrittenWholeAndReadBack) {
    KeyValueGroups groups;
    Scratch scratch;
    const int count = 20000;
    // 70000 characters plus one non-ASCII character, to check that a long value is written whole
    // and encoded as UTF-8.
    const QString longValue = QString(70000, u'v') + QString::fromUtf8("\xC3\xA4");
    for (int i = 0; i < count; ++i) {
        KeyValueGroup& group = groups.group(QStringLiteral("G%1").arg(i));
        SetInteger(group, "x", i);
        SetInteger(group, "y", i % 2);
    }
    // A name that never gets a key, then a group from long ago.
    groups.group("Unused");
    // g10 folds into G10: late is appended after its keys, and X replaces x in x's place.
    SetText(groups.group("g10"), "late", longValue);
    SetInteger(groups.group("g10"), "X", -1);
    ASSERT_EQ(WriteKeyValueFile(scratch.path("p"), groups.take()), platform::WriteProblem::None);

    QByteArray expected = kHead;
    for (int i = 0; i < count; ++i) {
        expected += "[G" + QByteArray::number(i) + "]\r\n";
        // For G10, the first key is X = -1 in x's place, and late follows y.
        expected += (i == 10 ? "X = -1" : "x = " + QByteArray::number(i)) + "\r\ny = " + QByteArray::number(i % 2) + "\r\n";
        if (i == 10)
            expected += "late = " + longValue.toUtf8() + "\r\n";
    }
    EXPECT_EQ(ReadBytes(scratch.path("p")), expected);

    std::vector<KeyValueGroup> read;
    ASSERT_TRUE(ReadKeyValueFile(scratch.path("p"), read));
    // count groups plus element 0 for the area before the first group line, which is empty here;
    // group i is therefore read[i + 1].
    ASSERT_EQ(read.size(), std::size_t(count) + 1);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(GroupName(read[std::size_t(i) + 1]), QStringLiteral("G%1").arg(i));
        EXPECT_EQ(IntegerValue(read[std::size_t(i) + 1], "x", 7), i == 10 ? -1 : i);
    }
    // read[11] is G10, and its key is found in any ASCII case.
    EXPECT_EQ(TextValue(read[11], "LATE", QString()), longValue);
}

TEST(KeyValueWriting, AGroupWithoutKeysIsNeverWritten) {
    KeyValueGroups groups;
    // Named but never given a key, so neither A nor C appears in the file.
    groups.group("A");
    SetText(groups.group("B"), "k", "v");
    groups.group("C");
    EXPECT_EQ(Written(groups), kHead + "[B]\r\nk = v\r\n");
}

TEST(KeyValueWriting, AFailedWriteLeavesThePreviousFile) {
    Scratch scratch;
    WriteBytes(scratch.path("p"), "old project");
    KeyValueGroups groups;
    SetText(groups.group("A"), "k", "v");
    const std::vector<KeyValueGroup> project = groups.take();
    EXPECT_EQ(WriteKeyValueFile(scratch.path("p"), project), platform::WriteProblem::None);
    EXPECT_EQ(ReadBytes(scratch.path("p")), kHead + "[A]\r\nk = v\r\n");

    // An empty path must fail with some problem; which one is left open.
    EXPECT_NE(WriteKeyValueFile(QString(), project), platform::WriteProblem::None);
    EXPECT_EQ(WriteKeyValueFile(scratch.folder(), project), platform::WriteProblem::IsFolder);
    // Only where the system offers /dev/full, whose writes fail for lack of space.
    if (QFile::exists("/dev/full")) {
        EXPECT_EQ(WriteKeyValueFile("/dev/full", project), platform::WriteProblem::DiskFull);
    }
    WriteBytes(scratch.path("ro"), "kept");
    QFile::setPermissions(scratch.path("ro"), QFile::ReadOwner);
    EXPECT_EQ(WriteKeyValueFile(scratch.path("ro"), project), platform::WriteProblem::ReadOnly);
    // A refused write must not touch the file's bytes.
    EXPECT_EQ(ReadBytes(scratch.path("ro")), "kept");
}

// Reads bytes as a file and lists "group: key=value" for every key asked for
// that a group holds.
QStringList Dump(const QByteArray& bytes, const QStringList& keys) {
    Scratch scratch;
    WriteBytes(scratch.path("f"), bytes);
    std::vector<KeyValueGroup> groups;
    EXPECT_TRUE(ReadKeyValueFile(scratch.path("f"), groups));
    QStringList out;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Element 0 is the area before any group line and is shown as top.
        const QString where = g == 0 ? QStringLiteral("top") : "[" + GroupName(groups[g]) + "]";
        for (const QString& key : keys) {
            const QString value = TextValue(groups[g], key.toUtf8(), "<none>");
            if (value != "<none>")
                out << where + ": " + key + "=" + value;
        }
    }
    return out;
}

TEST(KeyValueReading, LinesAreReadByTheirFirstCharacter) {
    struct Case {
        QByteArray bytes;
        QStringList keys;
        QStringList expected;
    };
    // Blanks before "[" are skipped but blanks inside the brackets stay, text after "]" is
    // dropped, and a missing "]" is tolerated. A line splits at its first "=" only and both sides
    // are trimmed; ";" starts a comment only at the line's start. A line without "=" is a key with
    // an empty value. CR, LF and CR LF all end a line. Of two equal keys the first is read, keys
    // match in any ASCII case but not across non-ASCII case, and two groups of one name stay two.
    const Case cases[] = {
        {"  [ Pfad ]\nk=1", {"k"}, {"[ Pfad ]: k=1"}},
        {"[Pfad] rest\nk=1", {"k"}, {"[Pfad]: k=1"}},
        {"[Pfad\nk=1", {"k"}, {"[Pfad]: k=1"}},
        {"[A]\nx=1\n", {"x"}, {"[A]: x=1"}},
        {"[A]\nx = 1  \n", {"x"}, {"[A]: x=1"}},
        {"[A]\n\tx\t=\t1\n", {"x"}, {"[A]: x=1"}},
        {"[A]\nForm Datei = C:\\a=b.pbf\n", {"Form Datei"}, {"[A]: Form Datei=C:\\a=b.pbf"}},
        {"[A]\n  ; x = 1\n", {"x"}, {}},
        {"[A]\nx = 1 ; note\n", {"x"}, {"[A]: x=1 ; note"}},
        {"[A]\r\nVersion\r\nx=1\r\n", {"Version", "x"}, {"[A]: Version=", "[A]: x=1"}},
        {"[A]\nVersion\nx=1\n", {"Version", "x"}, {"[A]: Version=", "[A]: x=1"}},
        {"[A]\rVersion\rx=1\r", {"Version", "x"}, {"[A]: Version=", "[A]: x=1"}},
        {"[A]\nx = 1\nx = 2\n", {"x"}, {"[A]: x=1"}},
        {"[A]\nx = 1\n", {"X"}, {"[A]: X=1"}},
        {"\xEF\xBB\xBF[A]\n\xC3\xBC = 1\n", {QString::fromUtf8("Ü")}, {}},
        {"k=top\n[A]\nj=a\n", {"k", "j"}, {"top: k=top", "[A]: j=a"}},
        {"[Version]\nx=1\n[Version]\nx=2\n", {"x"}, {"[Version]: x=1", "[Version]: x=2"}},
        {"\xE4=1", {QString::fromUtf8("ä")}, {QString::fromUtf8("top: ä=1")}},
        {"\xEF\xBB\xBF\xC3\xA4=1", {QString::fromUtf8("ä")}, {QString::fromUtf8("top: ä=1")}},
        {"\xEF\xBB\xBF", {"x"}, {}},
        {"[A]", {"x"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dump(c.bytes, c.keys), c.expected) << c.bytes.toStdString();
}

// Without a byte-order mark, text that is valid UTF-8 is read as UTF-8, as
// editors and scripts write it; anything else stays Latin-1, byte by byte.
TEST(KeyValueReading, UnmarkedTextIsUtf8WhenItIsValidUtf8AndLatin1Otherwise) {
    // The name every decodable case must yield.
    const QString knob = QString::fromUtf8("Knöpfchen");
    // The choice covers the whole text: one byte that breaks UTF-8 makes every byte Latin-1, so a
    // valid sequence before it turns into two characters.
    const struct {
        const char* what;
        QByteArray bytes;
        QString group;
    } cases[] = {
        {"UTF-8 without a mark", "[Kn\xC3\xB6pfchen]\r\nx = 1\r\n", knob},
        {"UTF-8 with a mark", "\xEF\xBB\xBF[Kn\xC3\xB6pfchen]\r\nx = 1\r\n", knob},
        {"Latin-1", "[Kn\xF6pfchen]\r\nx = 1\r\n", knob},
        {"UTF-8 and a Latin-1 byte: not valid, all Latin-1", "[Kn\xC3\xB6pfchen\xF6]\r\nx = 1\r\n",
         QString::fromUtf8("KnÃ¶pfchenö")},
        {"a cut UTF-8 sequence", "[Kn\xC3]\r\nx = 1\r\n", QString::fromUtf8("KnÃ")},
        {"ASCII", "[Knopf]\r\nx = 1\r\n", "Knopf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dump(c.bytes, {"x"}), QStringList{"[" + c.group + "]: x=1"}) << c.what;
}

// Room is made for a group per line that starts one: "[" elsewhere asks for
// none, so memory follows what the file holds, not how many "[" it has.
TEST(KeyValueReading, RoomIsMadeForTheGroupLinesOnly) {
    const struct {
        const char* what;
        QByteArray bytes;
        std::size_t groups;  // with the area before the first group
    } cases[] = {
        {"a million \"[\" on one line", QByteArray(1 << 20, '['), 2},
        {"\"[\" inside values", "[A]\r\n" + QByteArray(1 << 16, 'x').replace('x', "k=[[\r\n"), 2},
        {"a group a line, blanks before some", "[A]\r\n  [B]\r\n\t[C]\r\n[D]", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ParseKeyValueText works on bytes directly, without a file.
        const std::vector<KeyValueGroup> groups = ParseKeyValueText(c.bytes);
        EXPECT_EQ(groups.size(), c.groups);
        // Capacity equal to size shows the vector was reserved for exactly the counted group
        // lines: a million "[" on one line give top plus one group, and four group lines give
        // five.
        EXPECT_EQ(groups.capacity(), c.groups);
    }
}

TEST(KeyValueReading, IntegerKeysReadTheNumberAtTheStart) {
    Scratch scratch;
    WriteBytes(scratch.path("f"), "[A]\na=1abc\nb=-3\nc=+4\nd=abc\ne=4294967297\n");
    std::vector<KeyValueGroup> groups;
    ASSERT_TRUE(ReadKeyValueFile(scratch.path("f"), groups));
    ASSERT_EQ(groups.size(), 2u);
    const KeyValueGroup& a = groups[1];
    EXPECT_EQ(GroupName(a), "A");
    // Only a number at the start of the value counts: 1abc reads as 1 and +4 as 4.
    EXPECT_EQ(IntegerValue(a, "a", 7), 1);
    EXPECT_EQ(IntegerValue(a, "b", 7), -3);
    EXPECT_EQ(IntegerValue(a, "c", 7), 4);
    // A present key without a leading number reads as 0, not as the default.
    EXPECT_EQ(IntegerValue(a, "d", 7), 0);
    // 4294967297 does not fit and reads as 0.
    EXPECT_EQ(IntegerValue(a, "e", 7), 0);
    // Only a missing key yields the default.
    EXPECT_EQ(IntegerValue(a, "missing", 7), 7);
}

TEST(KeyValueReading, OnlyARegularFileIsRead) {
    Scratch scratch;
    std::vector<KeyValueGroup> groups;
    // A missing path, a folder and a device each give false.
    EXPECT_FALSE(ReadKeyValueFile("/nonexistent/file.dwkp", groups));
    EXPECT_FALSE(ReadKeyValueFile(scratch.folder(), groups));
    EXPECT_FALSE(ReadKeyValueFile("/dev/null", groups));
}

} // namespace
} // namespace dw
