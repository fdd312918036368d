#include "import/form_import.h"

#include "support/files.h"
#include "support/messages.h"
#include "support/resident_memory.h"
#include "support/tool_fixture.h"

#include <QElapsedTimer>
#include <QStorageInfo>
#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>
#ifndef _WIN32
#include "support/endless_sources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace dw {
namespace {

using test::kHeaderRefused;
using test::kOpenFailed;

using test::DataPath;
using test::Scratch;
using test::ToolUnderTest;
using test::WriteBytes;



// Each bad form is imported after a good one: the tool says why, keeps running,
// and the file is left as it was.
TEST(BadForms, EachGetsAClearAnswerAndStaysUntouched) {
    Scratch scratch;
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    QByteArray garbage;
    for (int i = 0; i < 70000; ++i)
        garbage += static_cast<char>((i * 7919) % 251 + 1);
    const Case cases[] = {
        {"empty", "", kHeaderRefused},
        {"only a byte-order mark", "\xEF\xBB\xBF", kHeaderRefused},
        {"binary garbage", garbage, kHeaderRefused},
        {"invalid UTF-8 around a good header",
         "\xFF\xFE; Form Designer for Purebasic - 5.22 \xC3\r\n  B\xE4 = ButtonGadget(0, 1, 2, 3, 4)\r\n", ""},
        {"header in the second line", "\r\n; Form Designer for Purebasic - 5.22\r\n", kHeaderRefused},
        {"the designer's name cut by a zero byte", "; Form Designer for Pure\0basic - 5.22\r\n", kHeaderRefused},
        {"cut in a gadget line, as a slow save leaves it", test::ReadBytes(DataPath("forms/unfinished.pbf")),
         test::Logged(texts::kErrorTitle, texts::Tr(texts::kFormUnfinished))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch.path("bad.pbf"), c.bytes);
        ToolUnderTest t;
        t.importForm(DataPath("forms/designer_layout.pbf"));
        t.user.log.clear();
        t.importForm(scratch.path("bad.pbf"));
        EXPECT_EQ(t.user.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(test::ReadBytes(scratch.path("bad.pbf")), c.bytes);
        if (c.message.isEmpty()) {
            ASSERT_EQ(t.form.records.size(), 1);
            EXPECT_EQ(t.form.records[0].name, QString::fromUtf8("B\xEF\xBF\xBD"));
        } else {
            EXPECT_EQ(t.form.records.size(), 4) << "the loaded form stays";
        }
    }
    const std::pair<QString, QString> unreadable[] = {{scratch.folder(), test::kOpenFailedFolder},
                                                       {scratch.path("missing.pbf"), kOpenFailed}};
    for (const auto& [path, message] : unreadable) {
        ToolUnderTest t;
        t.importForm(path);
        EXPECT_EQ(t.user.messages(), QStringList{message}) << path.toStdString();
    }
}

// Reading a pipe, a terminal or a device could wait forever (and the window
// would never draw again): only a regular file is read as a form.
TEST(BadForms, AnythingButARegularFileIsRefusedAtOnce) {
    Scratch scratch;
#ifdef _WIN32
    // Windows: the devices every folder holds by name, and a pipe's name.
    const QString sources[] = {
        QStringLiteral("NUL"),
        scratch.path("nul"),
        QStringLiteral("\\\\.\\pipe\\dehnwerk-none.pbf"),
    };
#else
    const test::EndlessSources endless(scratch.path("fifo.pbf"));
    ASSERT_TRUE(endless.valid());
    const QString sources[] = {
        endless.fifo,
        endless.terminal,
        QStringLiteral("/dev/ptmx"),
        QStringLiteral("/dev/zero"),
        QStringLiteral("/dev/null"),
        endless.pipe,
    };
#endif
    for (const QString& source : sources) {
        ToolUnderTest t;
        t.importForm(DataPath("forms/designer_layout.pbf"));
        t.user.log.clear();
        // Refused at once: reading a pipe or a terminal would wait here for good.
        t.importForm(source);
#ifdef _WIN32
        // Whether Windows calls a device's name missing or no file is its own affair.
        ASSERT_EQ(t.user.messages().size(), 1) << source.toStdString();
        EXPECT_TRUE(t.user.messages()[0].startsWith(kOpenFailed)) << source.toStdString();
#else
        EXPECT_EQ(t.user.messages(), QStringList{test::kOpenFailedNotRegular}) << source.toStdString();
#endif
        EXPECT_EQ(t.form.records.size(), 4) << "the loaded form stays";
        EXPECT_EQ(t.formLine(), texts::kFormLabel.toString() + DataPath("forms/designer_layout.pbf"));
    }
}

TEST(BadForms, AFileWithoutReadPermissionIsReportedAsUnreadable) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows: a file is kept from its owner only by an access control list, which Qt does not "
                    "set and Wine does not enforce";
#else
    Scratch scratch;
    WriteBytes(scratch.path("secret.pbf"), "; Form Designer for Purebasic - 5.22\r\n");
    QFile::setPermissions(scratch.path("secret.pbf"), QFile::Permissions());
    ::chmod(QFile::encodeName(scratch.folder()).constData(), 0755);
    // Root reads any file, so the import runs as an ordinary user in a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ToolUnderTest t;
        t.importForm(scratch.path("secret.pbf"));
        ::_exit(t.user.messages() == QStringList{test::OpenFailedBecause(texts::kReadUnreadable)} && !t.doc.formLoaded() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

TEST(BadForms, AGigabyteWithoutLineEndsIsRefusedQuicklyAndWithoutTheMemory) {
    Scratch scratch;
    if (QStorageInfo(scratch.folder()).bytesAvailable() < (qint64(3) << 30))
        GTEST_SKIP() << "less than 3 GB free where the test would write its 1 GB file";
    const QString path = scratch.path("huge.pbf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ(file.write(block), block.size());
    }
    ToolUnderTest t;
    const long before = test::ResidentKiB();
    // The time this process spends, not the wall clock's: the other tests running
    // beside it on a busy machine would count otherwise.
    const std::clock_t start = std::clock();
    t.importForm(path);
    const double ms = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(t.user.messages(), QStringList{test::OpenFailedBecause(texts::ReadTooLarge(64))});
    EXPECT_LT(ms, 1000) << "refused by its size, before a byte is read";
    EXPECT_LT(test::ResidentKiB() - before, 16 * 1024);
}

// A window no statement can name is said as soon as the form is taken, and
// the statements are refused before a file is asked for; the list still
// shows its gadgets, and the next form says its own.
TEST(BadForms, AWindowKeptInNoVariableIsSaidAndGetsNoStatements) {
    ToolUnderTest t;
    for (const char* form : {"forms/nameless_window.pbf", "forms/no_window_lines.pbf"}) {
        SCOPED_TRACE(form);
        t.user.log.clear();
        t.importForm(DataPath(form));
        EXPECT_EQ(t.form.records.size(), 1);
        EXPECT_EQ(t.user.log.filter("status "), QStringList{"status " + texts::NoWindowName(DataPath(form))});
        t.user.log.clear();
        t.saveCommands();
        EXPECT_EQ(t.user.log, QStringList{test::Logged(texts::kErrorTitle, texts::NoWindowName(DataPath(form)))});
    }
    t.user.log.clear();
    t.importForm(DataPath("forms/designer_layout.pbf"));
    EXPECT_EQ(t.user.log.filter("status "), QStringList{"status " + texts::FormImported("designer_layout.pbf", 4)});
}

// A form grown past the limit is refused by its size alone, header or not,
// in the window, on a re-read and on the command line; the loaded form stays.
TEST(BadForms, AFormLargerThanAnyDesignerFormIsRefusedBeforeItIsRead) {
    Scratch scratch;
    const QString path = scratch.path("grown.pbf");
    const QByteArray form = test::ReadBytes(DataPath("forms/designer_layout.pbf"));
    WriteBytes(path, form);
    ToolUnderTest t;
    t.importForm(path);
    ASSERT_EQ(t.form.records.size(), 4);
    {
        // A sparse file: the size is there without the bytes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(kLargestFormBytes + 1));
    }
    EXPECT_EQ(ImportFormFile(path).read, FormRead::TooLarge);
    EXPECT_EQ(t.doc.readFormAgain().read, FormRead::TooLarge);
    t.user.log.clear();
    t.importForm(path);
    EXPECT_EQ(t.user.messages(), QStringList{test::OpenFailedBecause(texts::ReadTooLarge(64))});
    EXPECT_EQ(t.form.records.size(), 4) << "the loaded form stays";
    // Back at its own size, it is read again.
    WriteBytes(path, form);
    EXPECT_EQ(ImportFormFile(path).read, FormRead::Read);
}

} // namespace
} // namespace dw
