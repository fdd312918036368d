#include "generate/resize_commands_file.h"
#include "project/project_file.h"
#include "user/texts.h"

#include "support/files.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace dw {
namespace {

using test::ReadBytes;
using test::Scratch;
using test::WriteBytes;

// Saves both files to target through the operations; answers Yes to a replace question.
QStringList SaveBoth(const QString& target) {
    test::ToolUnderTest t;
    t.byHand(
        [](Form& made) {
            made.window.windowVar = "W";
            GadgetRecord knopf{"Knopf", "ButtonGadget", 1, 2, 3, 4};
            knopf.marks = Marks{{1, 0, 0, 1}};
            made.records.append(knopf);
        },
        "/forms/haupt.pbf");
    for (int i = 0; i < 2; ++i) {
        t.user.saveAnswers.push_back(target);
        t.user.yesNoAnswers.push_back(true);
    }
    t.saveProject();
    t.saveCommands();
    return t.user.messages();
}

TEST(BadTargets, EveryWriteFailureIsReportedAndTheOldFileSurvives) {
    Scratch scratch;
    WriteBytes(scratch.path("readonly.txt"), "old");
    QFile::setPermissions(scratch.path("readonly.txt"), QFile::ReadOwner);
    const std::pair<QString, QStringView> failing[] = {{scratch.path("readonly.txt"), texts::kReadOnlyFile},
                                                       {scratch.folder(), texts::kIsFolder},
                                                       {scratch.path("no/folder/x.txt"), texts::kMissingFolder},
                                                       {scratch.path(QString(256, u'n')), texts::kNameTooLong},
#ifndef _WIN32
                                                       {"/dev/full", texts::kDiskFull}
#endif
    };
    for (const auto& [target, reason] : failing) {
        const QString message = "message Fehler!|" + texts::WriteFailed(target, reason);
        EXPECT_EQ(SaveBoth(target), (QStringList{message, message})) << target.toStdString();
    }
    EXPECT_EQ(ReadBytes(scratch.path("readonly.txt")), "old");
    EXPECT_EQ(QDir(scratch.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

// A folder that takes no new file leaves no safe way to replace a file in
// it: the file stays as it was, however writable it is itself.
TEST(BadTargets, AWritableFileInAFolderThatTakesNoNewFileIsKeptWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows: a folder refuses new files only by an access control list, which Qt does not set "
                    "and Wine does not enforce";
#else
    Scratch scratch;
    const QString folder = scratch.path("locked");
    QDir().mkdir(folder);
    WriteBytes(folder + "/out.txt", "previous");
    ::chmod(QFile::encodeName(folder + "/out.txt").constData(), 0666);
    ::chmod(QFile::encodeName(scratch.folder()).constData(), 0755);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    // Root writes into any folder, so the saves run as an ordinary user in a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const QString message = "message Fehler!|" + texts::WriteFailed(folder + "/out.txt", texts::kFolderTakesNoFile);
        ::_exit(SaveBoth(folder + "/out.txt") == QStringList{message, message} ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(folder + "/out.txt"), "previous");
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"out.txt"});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#endif
}

// Chosen by mistake in the save dialog, the form or the project is named as
// such in the question; a No leaves both as they are.
TEST(BadTargets, TheOverwriteQuestionSaysWhenTheTargetIsTheFormOrTheProject) {
    Scratch scratch;
    const QString form = scratch.path("form.pbf");
    const QString project = scratch.path("form.dwkp");
    WriteBytes(form, ReadBytes(test::DataPath("forms/designer_layout.pbf")));
    test::ToolUnderTest t;
    t.importForm(form);
    t.user.saveAnswers.push_back(project);
    t.saveProject();
    const QByteArray formBytes = ReadBytes(form);
    const QByteArray projectBytes = ReadBytes(project);
    t.user.log.clear();
    for (const QString& target : {form, project, form}) {
        t.user.saveAnswers.push_back(target);
        t.user.yesNoAnswers.push_back(false);
    }
    t.saveCommands();
    t.saveCommands();
    t.saveProject();
    EXPECT_EQ(t.user.log.filter("ask "), (QStringList{"ask Achtung!|" + texts::OverwriteForm(form),
                                                      "ask Achtung!|" + texts::OverwriteProject(project),
                                                      "ask Achtung!|" + texts::OverwriteForm(form)}));
    EXPECT_EQ(ReadBytes(form), formBytes);
    EXPECT_EQ(ReadBytes(project), projectBytes);
}

TEST(BadTargets, UnusualButValidPathsAreWritten) {
    Scratch scratch;
    const QString umlauts = scratch.path(QString::fromUtf8("Ordner mit Blanks und Ümläuten/Größe ä.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(umlauts).path()));
    QString longPath = scratch.folder();
    while (longPath.size() < 300) {
        longPath += "/" + QString(60, u'd');
        ASSERT_TRUE(QDir().mkpath(longPath));
    }
    longPath += "/commands.txt";
    const QString longestName = scratch.path(QString(255, u'x'));
#ifdef _WIN32
    // Windows's limit is 32,767 characters; under Wine the path becomes a
    // longer Linux path, which meets Linux's limit first. Linux's own case
    // near its limit does not apply.
    for (const QString& target : {umlauts, longPath, longestName}) {
#else
    // Where a temporary name beside the target once did not fit.
    QString nearLimit = scratch.folder();
    while (nearLimit.size() < 3880) {
        nearLimit += "/" + QString(200, u'd');
        ASSERT_TRUE(QDir().mkpath(nearLimit));
    }
    nearLimit += u'/' + QString(4090 - nearLimit.size() - 1, u'n');
    for (const QString& target : {umlauts, longPath, nearLimit, longestName}) {
#endif
        EXPECT_EQ(SaveBoth(target), QStringList()) << target.toStdString();
        EXPECT_EQ(ReadBytes(target), "ResizeGadget(Knopf,WindowWidth(W)-2+3,#PB_Ignore,#PB_Ignore,WindowHeight(W)--6-2)\r\n");
        EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()})
            << "no temporary file left";
    }
}

} // namespace
} // namespace dw
