// The way out of a faulted process on Windows: with no report the process
// ends by its exception, as an unhandled one ends it; with the crash report
// it ends with exit code 0 after the report. Either way a file being
// replaced keeps its old content and nothing is left beside it.
#include "support/files.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace dw {
namespace {

struct Ended {
    bool started = false;
    qint64 exitCode = -1;
};

Ended RunDrill(const QStringList& arguments, const QString& capture = QString()) {
    QProcess drill;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!capture.isEmpty())
        env.insert(QStringLiteral("DW_CRASH_REPORT_CAPTURE"), capture);
    drill.setProcessEnvironment(env);
    drill.start(QStringLiteral(DW_FAULT_DRILL), arguments);
    Ended ended;
    ended.started = drill.waitForStarted(30000);
    if (ended.started && drill.waitForFinished(60000))
        // The exit code of a process ended by an exception is the exception's code, read unsigned.
        ended.exitCode = static_cast<qint64>(static_cast<quint32>(drill.exitCode()));
    return ended;
}

TEST(ProcessEndWindows, AFaultWithoutAReportEndsTheProcessByItsCodeAndKeepsTheFile) {
    const struct {
        const char* kind;
        quint32 code;
    } cases[] = {
        {"divide", 0xC0000094u},
        {"null", 0xC0000005u},
        {"unknown", 0xE0000001u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::Scratch scratch;
        test::WriteBytes(scratch.path("out.txt"), "previous");
        const Ended ended = RunDrill({"plain", c.kind, scratch.path("out.txt")});
        ASSERT_TRUE(ended.started);
        EXPECT_EQ(ended.exitCode, c.code);
        EXPECT_EQ(test::ReadBytes(scratch.path("out.txt")), "previous");
        EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"})
            << "no new file left beside it";
    }
}

TEST(ProcessEndWindows, AFaultWithTheReportEndsWithExitCodeZeroAndKeepsTheFile) {
    test::Scratch scratch;
    test::WriteBytes(scratch.path("out.txt"), "previous");
    const Ended ended = RunDrill({"report", "divide", scratch.path("out.txt"), QStringLiteral(DW_CRASH_CAPTURE_HELPER)},
                                 scratch.path("report.txt"));
    ASSERT_TRUE(ended.started);
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_TRUE(test::ReadBytes(scratch.path("report.txt")).startsWith("A program error was detected:\r"));
    EXPECT_EQ(test::ReadBytes(scratch.path("out.txt")), "previous");
    QStringList left = QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"out.txt", "report.txt"}));
}

TEST(ProcessEndWindows, ATargetNotThereYetIsNotMadeByAFaultedWriter) {
    test::Scratch scratch;
    const Ended ended = RunDrill({"plain", "null", scratch.path("new.txt")});
    ASSERT_TRUE(ended.started);
    EXPECT_EQ(ended.exitCode, 0xC0000005u);
    EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
} // namespace dw
