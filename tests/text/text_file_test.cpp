/*
 * Tests the line reader, the line writer and the platform file helpers against real files in a
 * scratch folder. The tests cover how bytes split into lines and decode, how limits and
 * non-regular sources are refused, and how written lines come out as UTF-8 with CR LF. They also
 * cover how replacing a file treats its permissions, owner and leftover temporaries. ReadAllLines
 * opens a fresh reader and decodes each line until atEnd. Builds other than Windows get a FIFO, a
 * terminal and a pipe from EndlessSources, each of which would block at its first read.
 */
#include "platform/file_paths.h"
#include "text/text_file.h"
#include "text/text_ops.h"

#include "support/files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#ifndef _WIN32
#include "support/endless_sources.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace dw {
namespace {

using test::ReadBytes;
using test::Scratch;
using test::WriteBytes;

// EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions that return
// void.
QStringList ReadAllLines(const QString& path) {
    QStringList lines;
    TextReader reader;
    EXPECT_TRUE(reader.open(path));
    while (!reader.atEnd())
        lines << DecodeUtf8(reader.readLine());
    return lines;
}

TEST(TextFileLines, EveryKindOfLineEndCutsLines) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // CR LF, a lone LF and a lone CR each end one line, so "\n\r" and "\r\r\n" leave an empty line
    // between. A final line end adds no empty line, and a zero byte ends a line too. A lone 0xE4
    // decodes to U+FFFD, while a four-byte sequence becomes one surrogate pair.
    const Case cases[] = {
        {QByteArray("a\r\nb"), {"a", "b"}},
        {QByteArray("a\r\nb\r\n"), {"a", "b"}},
        {QByteArray("a\n\rb"), {"a", "", "b"}},
        {QByteArray("a\r\r\nb"), {"a", "", "b"}},
        {QByteArray("a\rb"), {"a", "b"}},
        {QByteArray("a\r"), {"a"}},
        {QByteArray("a\0b\r\n", 5), {"a", "b"}},
        {QByteArray(""), {}},
        {QByteArray("\n"), {""}},
        {QByteArray("\xC3\x9C" "ber"), {QString::fromUtf8("Über")}},
        {QByteArray("\xE4"), {QString(QChar(0xFFFD))}},
        {QByteArray("\xF0\x9F\x98\x80"), {QString::fromUtf16(u"\U0001F600")}},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        WriteBytes(scratch.path("f"), c.bytes);
        // The hex of the input names the failing case, since the bytes themselves may not print.
        EXPECT_EQ(ReadAllLines(scratch.path("f")), c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST(TextFileLines, AByteOrderMarkStaysAtTheStartOfTheFirstLine) {
    Scratch scratch;
    WriteBytes(scratch.path("f"), "\xEF\xBB\xBF; Form Designer for Purebasic - 5.22\r\n");
    const QStringList lines = ReadAllLines(scratch.path("f"));
    ASSERT_EQ(lines.size(), 1);
    // The mark decodes to U+FEFF and is kept, so the phrase must be found after index 0.
    EXPECT_EQ(lines[0].front(), QChar(0xFEFF));
    EXPECT_GT(lines[0].indexOf(u"Form Designer for Purebasic - 5.22"), 0);
}

TEST(TextFileLines, LinesLongerThanTheBufferAndEndsAtBufferEdgesSurvive) {
    Scratch scratch;
    // A CR as the last byte of the first 65536-byte block, its LF in the next one.
    QByteArray bytes(65535, 'x');
    bytes += "\r\n";
    bytes += QByteArray(100000, 'y');
    bytes += "\r\nz";
    WriteBytes(scratch.path("f"), bytes);
    const QStringList lines = ReadAllLines(scratch.path("f"));
    // There are three lines: the split CR LF counts once, and the final z without a line end is
    // still a line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString(65535, u'x'));
    EXPECT_EQ(lines[1], QString(100000, u'y'));
    EXPECT_EQ(lines[2], "z");

    // A zero byte as the last byte of a block ends its line; the next block goes on.
    QByteArray zero(65535, 'x');
    zero += '\0';
    zero += "y";
    WriteBytes(scratch.path("g"), zero);
    EXPECT_EQ(ReadAllLines(scratch.path("g")), (QStringList{QString(65535, u'x'), "y"}));
}

TEST(TextFileLines, ReadingAtTheEndGivesTheEmptyText) {
    Scratch scratch;
    WriteBytes(scratch.path("f"), "");
    TextReader reader;
    ASSERT_TRUE(reader.open(scratch.path("f")));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.readLine().isEmpty());
}

// A limit holds while the file is read, also when the file grows after it
// was opened: reading stops past the limit and says so.
TEST(TextFileLines, ReadingStopsPastTheLimitAlsoWhenTheFileGrowsMeanwhile) {
    Scratch scratch;
    constexpr std::int64_t kLimit = 200000;
    const struct {
        const char* what;
        qsizetype atOpen;  // bytes when opened
        qsizetype later;   // bytes added after opening
        bool past;
    } cases[] = {
        {"within the limit", 1000, 1000, false},
        {"exactly the limit", kLimit, 0, false},
        {"grown past it after opening", 1000, 3 * kLimit, true},
        {"past it from the start", kLimit + 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray line = "0123456789\n";
        // bytes(n) repeats the eleven-byte line and cuts it to exactly n bytes; for example, 1000
        // gives 90 whole lines and the first ten bytes of another.
        const auto bytes = [&](qsizetype n) { return line.repeated(n / line.size() + 1).left(n); };
        WriteBytes(scratch.path("f"), bytes(c.atOpen));
        TextReader reader;
        ASSERT_TRUE(reader.open(scratch.path("f")));
        // The limit is set before the file grows, so it must be enforced while reading, not only
        // against the size seen at open.
        reader.limitTo(kLimit);
        QFile grow(scratch.path("f"));
        ASSERT_TRUE(grow.open(QIODevice::Append));
        grow.write(bytes(c.later));
        grow.close();
        std::int64_t read = 0;
        while (!reader.atEnd())
            read += reader.readLine().size() + 1;
        EXPECT_EQ(reader.pastLimit(), c.past);
        EXPECT_LE(read, kLimit + 1);
        QByteArray whole;
        // The whole-file read runs on the grown file and must refuse it outright, leaving whole
        // empty rather than holding a prefix.
        EXPECT_EQ(platform::ReadRegularFileUpTo(scratch.path("f"), kLimit, whole),
                  c.past ? platform::WholeRead::TooLarge : platform::WholeRead::Read);
        EXPECT_EQ(whole.size(), c.past ? 0 : c.atOpen + c.later);
    }
}

TEST(TextFileLines, OnlyExistingRegularFilesOpenAndAnythingElseIsRefusedAtOnce) {
    Scratch scratch;
    WriteBytes(scratch.path("file"), "x");
#ifdef _WIN32
    // The devices every Windows folder holds by name, and a pipe's name, which
    // opening would connect to its server.
    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {scratch.path("file"), true},
        {QDir::toNativeSeparators(scratch.path("file")), true},
        {scratch.path("missing"), false},
        {scratch.folder(), false},
        {QString(), false},
        {QStringLiteral("NUL"), false},
        {scratch.path("CON"), false},
        {QStringLiteral("\\\\.\\pipe\\dehnwerk-none"), false},
    };
#else
    // A symbolic link to a regular file counts as regular and opens.
    ASSERT_TRUE(QFile::link(scratch.path("file"), scratch.path("link")));
    const test::EndlessSources endless(scratch.path("pipe"));
    ASSERT_TRUE(endless.valid());
    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {scratch.path("file"), true},
        {scratch.path("link"), true},
        {scratch.path("missing"), false},
        {scratch.folder(), false},
        {QString(), false},
        {endless.fifo, false},
        {endless.terminal, false},
        {QStringLiteral("/dev/ptmx"), false},
        {QStringLiteral("/dev/zero"), false},
        {endless.pipe, false},
    };
#endif
    // The reader and ReadRegularFile must agree on every path; the FIFO, terminal and pipe cases
    // would block at their first read if either accepted them.
    for (const auto& c : cases) {
        TextReader reader;
        EXPECT_EQ(reader.open(c.path), c.opens) << c.path.toStdString();
        QByteArray bytes;
        EXPECT_EQ(platform::ReadRegularFile(c.path, bytes), c.opens) << c.path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(scratch.path("missing")));
}

// Lines of every kind of length: short ones that fill the writer's buffer to
// its end and past it, one that fits only in an empty buffer, and ones longer
// than a buffer; with letters of two and three bytes and a lone surrogate.
TEST(TextFileLines, WrittenLinesAreUtf8WithCrLf) {
    Scratch scratch;
    // U+D800 alone has no valid UTF-8 form, so this line checks that the writer encodes it exactly
    // as QString::toUtf8 does.
    QStringList lines = {QString::fromUtf8("Über"), QString(), QString(QChar(0xD800)) + u'x'};
    for (int i = 0; i < 200; ++i)
        lines << QString(i * 7, i % 2 ? u'\u00E4' : u'a') + QString::number(i);
    // The euro sign takes three bytes in UTF-8, so these lines are 65532, 65535, 90000 and 210000
    // bytes before their CR LF.
    for (qsizetype n : {21844, 21845, 30000, 70000})
        lines << QString(n, u'\u20AC') << QStringLiteral("ResizeGadget(x)");
    TextWriter writer;
    ASSERT_TRUE(writer.create(scratch.path("out")));
    QByteArray expected;
    for (const QString& line : lines) {
        writer.writeLine(line);
        expected += line.toUtf8() + "\r\n";
    }
    EXPECT_TRUE(writer.close());
    const QByteArray written = ReadBytes(scratch.path("out"));
    // mismatch finds the first differing byte, so the message can show eight bytes on each side of
    // it in hex.
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(differ.first == written.end() && differ.second == expected.end())
        << "first difference at byte " << (differ.first - written.begin()) << ": "
        << written.mid(differ.first - written.begin() - 8, 16).toHex(' ').toStdString() << " against "
        << expected.mid(differ.first - written.begin() - 8, 16).toHex(' ').toStdString();
    // Checks the expectation itself: Über and the empty second line must encode to these bytes.
    EXPECT_TRUE(expected.startsWith("\xC3\x9C" "ber\r\n\r\n"));
}

TEST(TextFileLines, CreatingEmptiesAnExistingFileAndKeepsItsPermissions) {
    Scratch scratch;
    WriteBytes(scratch.path("old"), QByteArray(100, 'o'));
    QFile::setPermissions(scratch.path("old"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    {
        TextWriter dropped;  // never closed: the old content stays
        ASSERT_TRUE(dropped.create(scratch.path("old")));
        dropped.writeLine(u"new");
    }
    EXPECT_EQ(ReadBytes(scratch.path("old")), QByteArray(100, 'o'));
    TextWriter writer;
    ASSERT_TRUE(writer.create(scratch.path("old")));
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(ReadBytes(scratch.path("old")), QByteArray());
    // The mask checks that WriteOwner and ReadOther, set before the replace, survive it, whatever
    // other bits are present.
    EXPECT_EQ(QFile::permissions(scratch.path("old")) & (QFile::WriteOwner | QFile::ReadOther),
              QFile::WriteOwner | QFile::ReadOther);
    // Hidden is included because the writer's temporary names start with a dot, as the replace
    // tests below show.
    EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

#ifndef _WIN32
TEST(TextFileLines, ReplacingAFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    constexpr uid_t kOwner = 12345;
    constexpr gid_t kGroup = 12346;
    Scratch scratch;
    WriteBytes(scratch.path("theirs"), "old");
    const QByteArray native = QFile::encodeName(scratch.path("theirs"));
    ASSERT_EQ(::chown(native.constData(), kOwner, kGroup), 0);
    TextWriter writer;
    ASSERT_TRUE(writer.create(scratch.path("theirs")));
    writer.writeLine(u"new");
    ASSERT_TRUE(writer.close());
    // After the write, stat must still report the ids given by chown, and the content must be the
    // new line.
    struct stat info {};
    ASSERT_EQ(::stat(native.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, kOwner);
    EXPECT_EQ(info.st_gid, kGroup);
    EXPECT_EQ(ReadBytes(scratch.path("theirs")), "new\r\n");
}
#endif

TEST(TextFileLines, TargetsThatCannotBeWrittenAreRefused) {
    Scratch scratch;
    WriteBytes(scratch.path("readonly"), "keep");
    // With only ReadOwner set, create must refuse the target although the folder stays writable;
    // the last check shows the content untouched.
    QFile::setPermissions(scratch.path("readonly"), QFile::ReadOwner);
    TextWriter writer;
    EXPECT_FALSE(writer.create(scratch.path("readonly")));
    EXPECT_FALSE(writer.create(scratch.folder()));
    EXPECT_FALSE(writer.create(scratch.path("no/such/folder/x.txt")));
    EXPECT_FALSE(writer.create(QString()));
#ifndef _WIN32
    // A pipe nobody reads is refused at once instead of blocking.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch.path("pipe")).constData(), 0600), 0);
    EXPECT_FALSE(writer.create(scratch.path("pipe")));
#endif
    EXPECT_EQ(ReadBytes(scratch.path("readonly")), "keep");
}

TEST(TextFileLines, AFailedWriteIsReportedAndLeavesTheOldFile) {
    // /dev/full takes the bytes and then fails: the caller must hear of it.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    TextWriter writer;
    // create succeeds here, and the failure must still surface from close, whichever earlier
    // writeLine met it.
    ASSERT_TRUE(writer.create("/dev/full"));
    for (int i = 0; i < 1000; ++i)
        writer.writeLine(u"ResizeGadget(x,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)");
    EXPECT_FALSE(writer.close());
}

TEST(TextFileLines, FileSizeOfTellsFilesFoldersAndNothing) {
    Scratch scratch;
    WriteBytes(scratch.path("empty"), "");
    WriteBytes(scratch.path("three"), "abc");
    // The sign encodes the kind: -1 for no file, the empty path included, and -2 for a folder with
    // or without a trailing slash; otherwise the value is the byte count.
    EXPECT_EQ(platform::FileSizeOf(scratch.path("missing")), -1);
    EXPECT_EQ(platform::FileSizeOf(scratch.path("empty")), 0);
    EXPECT_EQ(platform::FileSizeOf(scratch.path("three")), 3);
    EXPECT_EQ(platform::FileSizeOf(scratch.folder()), -2);
    EXPECT_EQ(platform::FileSizeOf(scratch.folder() + "/"), -2);
    EXPECT_EQ(platform::FileSizeOf(QString()), -1);
}

} // namespace
} // namespace dw

namespace dw {
namespace {

TEST(TextFileLines, SkimmingALineFindsExactlyWhatReadingItWould) {
    const QByteArray phrase = "Form Designer for Purebasic - 5.22";
    // These are the cases where a skim and a full read could diverge. They put the phrase after a
    // BOM, after invalid or cut-off UTF-8, split by a zero byte, only on the second line, deep
    // inside a long line, or nowhere at all.
    const QByteArray cases[] = {
        "; " + phrase + "\r\nnext",
        "\xEF\xBB\xBF; " + phrase,
        "\xE4" + phrase,
        "\xF0\x9F" + phrase,
        "\xC3" + phrase + "\xC3",
        "; Form Designer for Purebasic - 5.2\r\n2",
        "\r\n; " + phrase,
        QByteArray(5000, 'x') + phrase + QByteArray(5000, 'y'),
        QByteArray(4090, 'x') + phrase,
        "; Form Designer for Pure\0basic - 5.22",
        "",
    };
    Scratch scratch;
    for (const QByteArray& bytes : cases) {
        test::WriteBytes(scratch.path("f"), bytes);
        TextReader reader;
        ASSERT_TRUE(reader.open(scratch.path("f")));
        // The expected answer comes from reading and decoding the first line; the second line is
        // kept to compare where each method leaves the reader.
        const bool read = DecodeUtf8(reader.readLine()).contains(QString::fromLatin1(phrase));
        const QString second = DecodeUtf8(reader.readLine());
        // Opened again, so the skim starts at the first byte as the read did.
        ASSERT_TRUE(reader.open(scratch.path("f")));
        EXPECT_EQ(reader.skimLineFor({phrase}), read) << bytes.left(80).toStdString();
        EXPECT_EQ(DecodeUtf8(reader.readLine()), second) << "the skim ends where the line ends";
    }
}

TEST(TextFileLines, PathsWithAZeroCharacterNameNoFile) {
    Scratch scratch;
    test::WriteBytes(scratch.path("a"), "x");
    // A C API would cut the path at the zero and name the existing file a; every call must refuse
    // the path instead, and a must stay unchanged.
    const QString cut = scratch.path("a") + QChar(0) + "b";
    EXPECT_FALSE(TextReader().open(cut));
    EXPECT_FALSE(TextWriter().create(cut));
    EXPECT_EQ(platform::FileSizeOf(cut), -1);
    EXPECT_EQ(test::ReadBytes(scratch.path("a")), "x");
}

} // namespace
} // namespace dw

namespace dw {
namespace {

// Lists every entry, hidden and system ones included, sorted by name, so the result compares
// directly with a sorted list.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entry a writer of the target has made beside it while it writes.
QString TempOf(const QString& folder, const QStringList& before) {
    // Removes each earlier name once; exactly one new entry counts as the temporary, and anything
    // else gives the empty string.
    QStringList now = FolderEntries(folder);
    for (const QString& name : before)
        now.removeOne(name);
    return now.size() == 1 ? now.front() : QString();
}

TEST(TextFileReplace, LeftOverTemporaryFilesOfTheTargetGoAndEverythingElseStays) {
    Scratch scratch;
    WriteBytes(scratch.path("out.txt"), "old");
    // Left by writers that were killed: no one holds them.
    const QStringList leftOver = {".out.txt.dwtmp-AbC123", ".out.txt.dwtmp-zzzzzz"};
    // Not this target's, or not the tool's, or not a file.
    const QStringList others = {".other.txt.dwtmp-AbC123", ".out.txt.dwtmp-AbC12", ".out.txt.dwtmp-AbC1234",
                                ".out.txt.dwtmp-AbC12.", "out.txt.dwtmp-AbC123", ".out.txt.dwtmp-Dir123",
                                ".out.txt.dwtmp-Link12", ".out.txt.dwtmp-Busy12"};
    for (const QString& name : leftOver + others)
        WriteBytes(scratch.path(name), "partial");
    // Turned into a folder: a matching name that is not a file must stay.
    QFile::remove(scratch.path(".out.txt.dwtmp-Dir123"));
    QDir().mkdir(scratch.path(".out.txt.dwtmp-Dir123"));
#ifdef _WIN32
    // Windows: QFile::link makes a shortcut, which is an ordinary file, not a
    // link; and a writer's hold is its open handle, which keeps others from
    // deleting the file.
    QFile::remove(scratch.path(".out.txt.dwtmp-Link12"));
    QFile busy(scratch.path(".out.txt.dwtmp-Busy12"));
    ASSERT_TRUE(busy.open(QIODevice::ReadWrite));
#else
    QFile::remove(scratch.path(".out.txt.dwtmp-Link12"));
    // A link named like a temporary must also stay, although it points at the target.
    ASSERT_TRUE(QFile::link(scratch.path("out.txt"), scratch.path(".out.txt.dwtmp-Link12")));
    // One that another writer is still writing, here or on another machine: it holds the lock.
    const int busy = ::open(QFile::encodeName(scratch.path(".out.txt.dwtmp-Busy12")).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    // The exclusive flock marks this file as in use; the writer must leave it, so its content
    // stays partial.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
#endif

    TextWriter writer;
    ASSERT_TRUE(writer.create(scratch.path("out.txt")));
    writer.writeLine(u"new");
    ASSERT_TRUE(writer.close());
    // Every other entry stays and both leftovers go; only exactly six characters after dwtmp-
    // match, as the five-character, seven-character and dotted names show.
    QStringList expected = others;
#ifdef _WIN32
    expected.removeOne(".out.txt.dwtmp-Link12");
    // Windows drops a name's trailing dot: that file was written as ".out.txt.dwtmp-AbC12".
    expected.removeOne(".out.txt.dwtmp-AbC12.");
#endif
    expected << "out.txt";
    expected.sort();
    EXPECT_EQ(FolderEntries(scratch.folder()), expected);
    EXPECT_EQ(ReadBytes(scratch.path("out.txt")), "new\r\n");
    EXPECT_EQ(ReadBytes(scratch.path(".out.txt.dwtmp-Busy12")), "partial");
#ifndef _WIN32
    ::close(busy);
#endif
}

TEST(TextFileReplace, ALongNameGetsAShortTemporaryNameOfItsOwn) {
    Scratch scratch;
    // Two names of the longest kind a folder takes that differ only at their end.
    const QString first = scratch.path(QString(250, u'a') + "-1");
    const QString second = scratch.path(QString(250, u'a') + "-2");
    // Creates a writer, finds the entry it added beside the target, and returns that name without
    // its last six characters: the prefix of this target's temporaries.
    auto prefixWhileWriting = [&scratch](const QString& target) {
        const QStringList before = FolderEntries(scratch.folder());
        TextWriter writer;
        EXPECT_TRUE(writer.create(target));
        const QString temp = TempOf(scratch.folder(), before);
        // The temporary name must fit in 255 bytes, although the target name alone is 252
        // characters.
        EXPECT_LE(QFile::encodeName(temp).size(), 255);
        EXPECT_TRUE(temp.startsWith(u'.' + QString(150, u'a'))) << temp.toStdString();
        return temp.chopped(6);
    };
    const QString firstPrefix = prefixWhileWriting(first);
    const QString secondPrefix = prefixWhileWriting(second);
    // Distinct prefixes keep one target's cleanup away from the other's temporaries, which the
    // stale files below test.
    EXPECT_NE(firstPrefix, secondPrefix);
    // Both writers were dropped without close; no temporary may remain and no target may appear.
    EXPECT_EQ(FolderEntries(scratch.folder()), QStringList()) << "a dropped write leaves nothing";

    // Puts one stale file under each prefix; writing first must remove only its own.
    WriteBytes(scratch.path(firstPrefix + "Stale1"), "partial");
    WriteBytes(scratch.path(secondPrefix + "Stale2"), "partial");
    TextWriter writer;
    ASSERT_TRUE(writer.create(first));
    writer.writeLine(u"whole");
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(ReadBytes(first), "whole\r\n");
    QStringList expected{QFileInfo(first).fileName(), secondPrefix + "Stale2"};
    expected.sort();
    EXPECT_EQ(FolderEntries(scratch.folder()), expected);
}

} // namespace
} // namespace dw
