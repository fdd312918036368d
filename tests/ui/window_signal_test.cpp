// The window as a whole process: a signal that ends it while it writes a file,
// on the window's thread or beside it (as "Speichern" writes the statements),
// leaves the previous file and no temporary file.
#include "text/text_file.h"
#include "ui/run_tool.h"

#include "support/files.h"

#include <QDir>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace dw {
namespace {

TEST(WindowSignals, AnEndingSignalMidWriteLeavesThePreviousFileAndNoTemporaryFile) {
    for (const bool aside : {false, true}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(::strsignal(signal));
            SCOPED_TRACE(aside ? "written aside" : "written on the window's thread");
            test::Scratch scratch;
            const QString target = scratch.path("out.txt");
            test::WriteBytes(target, "previous");
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(ready[0]);
                ::signal(signal, SIG_DFL);
                ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
                int argc = 1;
                char name[] = "dehnwerk";
                char* argv[] = {name, nullptr};
                RunHooks hooks;
                // What "Speichern" does, stopped half way: the lines so far are in the temporary file.
                const auto write = [&] {
                    TextWriter commands;
                    commands.create(target);
                    for (int i = 0; i < 10000; ++i)
                        commands.writeLine(u"ResizeGadget(Knopf,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)");
                    const char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1)
                        ::_exit(97);
                    while (true)
                        ::pause();
                };
                // Aside, the window's thread goes back to its events, where the signal may reach it.
                hooks.afterShown = [&] {
                    if (aside)
                        std::thread(write).detach();
                    else
                        write();
                };
                RunTool(argc, argv, hooks);
                ::_exit(98);
            }
            ::close(ready[1]);
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the window never began to write";
            ::close(ready[0]);
            EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "mid-write";
            ::kill(child, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(test::ReadBytes(target), "previous");
            EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
        }
    }
}

} // namespace
} // namespace dw
