// Real faults on Windows, each in a drill process whose handler hands the
// fault to the report capture: the report shows Windows's own exception code
// with its message, the target of an access violation, and the registers in
// the layout of every platform.
#include "crash/crash_drills.h"

#include "support/files.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>
#include <windows.h>

namespace dw {
namespace {

struct Outcome {
    qint64 exitCode = -1;  // read unsigned, as Windows gives an exception's code
    QStringList report;    // the report's lines, cut at its carriage returns
    QByteArray target;     // what the file being replaced holds afterwards
};

// Wine raises a stack overflow with a single page of stack left, whatever
// guarantee the thread asked for, and cannot even hand it to the process's
// filter: the thread ends there. Windows gives the guaranteed room.
bool UnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

Outcome RunFaulting(const char* kind) {
    test::Scratch scratch;
    QProcess drill;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DW_CRASH_REPORT_CAPTURE"), scratch.path("report.txt"));
    drill.setProcessEnvironment(env);
    test::WriteBytes(scratch.path("out.txt"), "previous");
    drill.start(QStringLiteral(DW_FAULT_DRILL),
                {"report", kind, scratch.path("out.txt"), QStringLiteral(DW_CRASH_CAPTURE_HELPER)});
    Outcome outcome;
    if (drill.waitForFinished(60000))
        outcome.exitCode = static_cast<qint64>(static_cast<quint32>(drill.exitCode()));
    outcome.report = QString::fromUtf8(test::ReadBytes(scratch.path("report.txt"))).split(u'\r');
    outcome.target = test::ReadBytes(scratch.path("out.txt"));
    return outcome;
}

TEST(CrashFaultWindows, RealFaultsAreReportedWithTheirWindowsCodeInTheReportsLayout) {
    struct Case {
        const char* kind;
        QString message;
        QString code;
        QString target;  // empty: no Target Address line
    };
    const Case cases[] = {
        {"divide", "Division by zero ", "-1073741676", ""},
        {"null", "Invalid memory access", "-1073741819", "0"},
        {"recurse", "Stack overflow", "-1073741571", ""},
        {"overflow", "Stack overflow", "-1073741571", ""},
        {"qt", "Invalid memory access", "-1073741819", "16"},
        {"unknown", "Unknown error code", "-536870911", ""},
    };
    const char* const registers[] = {"EAX = ", "EBX = ", "ECX = ", "EDX = ", "EBP = ", "ESI = ", "EDI = ", "ESP = "};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Outcome out = RunFaulting(c.kind);
        EXPECT_EQ(out.target, "previous");
        if (UnderWine() && QByteArray(c.kind) == "recurse") {
            // No report can be made; the process still ends, as the overflow ends it.
            EXPECT_EQ(out.exitCode, 0xC00000FDu);
            continue;
        }
        EXPECT_EQ(out.exitCode, 0);
        const int targetLines = c.target.isEmpty() ? 0 : 1;
        // Every line ends with its carriage return, the last one too: the split leaves one empty piece.
        ASSERT_EQ(out.report.size(), 17 + targetLines + 1) << out.report.join("|").toStdString();
        EXPECT_EQ(out.report[0], "A program error was detected:");
        EXPECT_EQ(out.report[1], "");
        EXPECT_EQ(out.report[2], "Error Message:   " + c.message);
        EXPECT_EQ(out.report[3], "Error Code:      " + c.code);
        EXPECT_TRUE(out.report[4].startsWith("Code Address:    ")) << out.report[4].toStdString();
        if (targetLines) {
            EXPECT_EQ(out.report[5], "Target Address:  " + c.target);
        }
        EXPECT_TRUE(out.report[5 + targetLines].startsWith("Sourcecode line: "));
        EXPECT_TRUE(out.report[6 + targetLines].startsWith("Sourcecode file: "));
        EXPECT_EQ(out.report[8 + targetLines], "Register content:");
        for (int i = 0; i < 8; ++i) {
            const QString& line = out.report[9 + targetLines + i];
            EXPECT_TRUE(line.startsWith(registers[i])) << line.toStdString();
            bool number = false;
            line.mid(6).toInt(&number);
            EXPECT_TRUE(number) << line.toStdString();
        }
        EXPECT_EQ(out.report.back(), "");
    }
}

// The stack pointer of the report is the faulted thread's, read from the
// exception's registers: inside the stack the drill ran on, not the handler's.
TEST(CrashFaultWindows, TheRegistersAreTheFaultedThreadsOwn) {
    if (UnderWine())
        GTEST_SKIP() << "Wine reports no stack overflow that used up its stack (it ends the thread)";
    const Outcome divide = RunFaulting("divide");
    ASSERT_EQ(divide.report.size(), 18) << divide.report.join("|").toStdString();
    const Outcome recurse = RunFaulting("recurse");
    ASSERT_EQ(recurse.report.size(), 18) << recurse.report.join("|").toStdString();
    const quint32 divideEsp = divide.report[16].mid(6).toInt();
    const quint32 recurseEsp = recurse.report[16].mid(6).toInt();
    // The endless recursion used up its stack (a megabyte), the division almost none of it.
    EXPECT_GT(static_cast<qint64>(divideEsp) - static_cast<qint64>(recurseEsp), 512 * 1024);
}

} // namespace
} // namespace dw
