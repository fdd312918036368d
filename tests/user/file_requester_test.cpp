/*
 * These tests check the file requester helpers against a ScriptedUser, which hands out queued
 * dialog and yes/no answers and logs each request it gets. MakeDialogRequest must split a default
 * path into a folder and a usable file name. AskOpenFile must pass the open dialog's answer
 * straight through. AskSaveFile must ask before an existing file is replaced. The save test writes
 * real files in a scratch folder and compares both the returned path and the logged questions.
 */
#include "user/file_requester.h"
#include "user/texts.h"

#include "support/files.h"
#include "support/scripted_user.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ScriptedUser;

TEST(FileRequester, DefaultPathsSplitIntoFolderAndAValidName) {
    struct Case {
        QString defaultPath;
        QString folder;
        QString name;
    };
    // A name with a colon, tab, pipe or question mark, or a path ending in a slash, leaves the
    // name empty while the folder is still kept. For example, "/home/u/a:b.txt" gives the folder
    // "/home/u" and no name, a bare name gets an empty folder, and a file at the root gets "/".
    const Case cases[] = {
        {"", "", ""},
        {"/home/u/Fenster.dwkp", "/home/u", "Fenster.dwkp"},
        {"Fenster.dwkp", "", "Fenster.dwkp"},
        {"/Fenster.dwkp", "/", "Fenster.dwkp"},
        {"/home/u/a:b.txt", "/home/u", ""},
        {"/home/u/", "/home/u", ""},
        {"/home/u/a\tb.txt", "/home/u", ""},
        {"/home/u/a|b?.txt", "/home/u", ""},
        {".txt", "", ".txt"},
    };
    for (const Case& c : cases) {
        const FileDialogRequest request = MakeDialogRequest(u"t", c.defaultPath, u"p", 0);
        // Streaming the default path into the failure message tells which case failed.
        EXPECT_EQ(request.folder, c.folder) << c.defaultPath.toStdString();
        EXPECT_EQ(request.fileName, c.name) << c.defaultPath.toStdString();
    }
}

// Whether work would be lost is the operations' question, asked after the
// choice: the open dialog itself gives the path or nothing, and asks nothing.
TEST(FileRequester, OpenGivesTheChoiceAndAsksNothing) {
    for (const QString& chosen : {QString(), QStringLiteral("/f.pbf")}) {
        ScriptedUser user;
        // Both the empty choice and a real path must come back unchanged, with only the one "open
        // T" entry in the log.
        user.openAnswers.push_back(chosen);
        EXPECT_EQ(AskOpenFile(user, u"T", "", u"P|*.p", 0), chosen);
        EXPECT_EQ(user.log, QStringList{"open T"});
    }
}

TEST(FileRequester, SaveAsksBeforeReplacingAnyFileButNotAFolder) {
    test::Scratch scratch;
    test::WriteBytes(scratch.path("empty.txt"), "");
    // This is the logged question for an ordinary existing file, asked even when the file is
    // empty: "ask", then Achtung! and the text after a pipe.
    const QString overwrite = "ask Achtung!|Die Datei " + scratch.path("empty.txt") + " existiert bereits. Überschreiben?";
    // The form and the project the tool works on are named as what they are.
    const QString form = scratch.path("form.pbf");
    const QString project = scratch.path("project.dwkp");
    test::WriteBytes(form, "form");
    test::WriteBytes(project, "project");
    // A link to the form is expected to get the form's own question, named by the link's path
    // rather than by its target.
    QFile::link(form, scratch.path("form-link"));
    const QString isForm = "ask Achtung!|" + texts::OverwriteForm(form);
    const QString linkIsForm = "ask Achtung!|" + texts::OverwriteForm(scratch.path("form-link"));
    const QString isProject = "ask Achtung!|" + texts::OverwriteProject(project);
    struct Case {
        const char* what;
        QString chosen;
        // These are the queued yes/no answers; a case that expects no question gives none.
        std::deque<bool> answers;
        QString result;
        QStringList asked;
    };
    // A folder or a new name comes back without a question, while an existing file returns its
    // path on yes and an empty string on no.
    const Case cases[] = {
        {"cancelled", "", {}, "", {}},
        {"new name", scratch.path("new.txt"), {}, scratch.path("new.txt"), {}},
        {"folder", scratch.folder(), {}, scratch.folder(), {}},
        {"empty file, yes", scratch.path("empty.txt"), {true}, scratch.path("empty.txt"), {overwrite}},
        {"empty file, no", scratch.path("empty.txt"), {false}, "", {overwrite}},
        {"the form, no", form, {false}, "", {isForm}},
#ifndef _WIN32
        // Windows: QFile::link makes a shortcut, an ordinary file of its own, not a link.
        {"a link to the form, yes", scratch.path("form-link"), {true}, scratch.path("form-link"), {linkIsForm}},
#endif
        {"the project, no", project, {false}, "", {isProject}},
    };
    for (const Case& c : cases) {
        ScriptedUser user;
        user.saveAnswers.push_back(c.chosen);
        user.yesNoAnswers = c.answers;
        // The form and project paths are passed along, so choosing either of them brings up its
        // own warning instead of the generic overwrite text.
        EXPECT_EQ(AskSaveFile(user, u"T", "", u"P|*.p", 0, form, project), c.result) << c.what;
        // filter keeps only the log lines containing "ask", so only the questions asked are
        // compared.
        EXPECT_EQ(user.log.filter("ask"), c.asked) << c.what;
    }
    // No case may write anything, because the answers only decide what is returned.
    EXPECT_EQ(test::ReadBytes(form), "form");
    EXPECT_EQ(test::ReadBytes(project), "project");
}

} // namespace
} // namespace dw
