/*
 * Runs each case folder under the test data through the whole tool. The case's form is copied into
 * a scratch folder and imported, then marks come from a marks file or from the assistant. The
 * saved project and the resize commands must equal the folder's expected files byte for byte.
 * Optional files in a folder add steps: an edited form reloaded through the project, a size
 * handler include, and expected message boxes. RunCase drives one folder, and the two tests split
 * the folders by whether their form is one of the shared real forms.
 */
#include "assistant/suggested_marks.h"
#include "generate/resize_commands_file.h"
#include "project/project_file.h"

#include "support/files.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ReadBytes;

// Names the first line in which two files differ, for a readable failure.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    // Splitting on '\n' keeps any '\r' in each line, so a CRLF against LF difference is reported.
    // The shorter file is padded with "<end of file>", so a missing last line is reported too,
    // numbered from 1.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i, "<end of file>");
        const QByteArray right = e.value(i, "<end of file>");
        if (left != right)
            return "line " + std::to_string(i + 1) + ": got [" + left.toStdString() + "] expected [" +
                   right.toStdString() + "]";
    }
    return "identical";
}

// Each non-blank line of a marks file is a gadget name, which may hold spaces, followed by four
// fields for x, y, width and height. Every gadget of that name gets the marks.
void ApplyMarks(Form& form, const QByteArray& marks) {
    for (const QByteArray& line : marks.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QList<QByteArray> fields = line.split(' ');
        ASSERT_GE(fields.size(), 5) << line.toStdString();
        // A number is the plain key; m stands for a centred value, a for a proportional one.
        Marks marks;
        // Fields are taken from the end, height first, so whatever remains is the name. For "Ok
        // Button 1 0 m a", height becomes proportional, width centred, y gets 0 and x gets 1, and
        // the name is "Ok Button".
        for (std::size_t v = 4; v-- > 0;) {
            const QByteArray field = fields.takeLast();
            if (field == "m" || field == "a")
                marks.setKind(v, field == "m" ? MarkKind::Centred : MarkKind::Proportional);
            else
                marks[v] = field.toInt();
        }
        const QString name = QString::fromUtf8(fields.join(' '));
        // A name that matches no gadget fails the case here instead of leaving the line without
        // effect.
        ASSERT_GT(test::CountNamed(form.records, name), 0) << "no gadget " << name.toStdString();
        form.records.forEachNamed(name, [&](GadgetRecord& r) { r.marks = marks; });
    }
}

void RunCase(const QDir& dir) {
    test::Scratch scratch;
    const QString form = scratch.path("form.pbf");
    // A form.fixture file names a shared form by its trimmed content; otherwise the folder holds
    // its own form.pbf.
    const QString source = dir.exists("form.fixture")
                               ? test::FixturePath(QString::fromUtf8(ReadBytes(dir.filePath("form.fixture")).trimmed()))
                               : dir.filePath("form.pbf");
    ASSERT_TRUE(QFile::copy(source, form)) << source.toStdString();

    test::ToolUnderTest t;
    t.importForm(form);
    if (dir.exists("suggested"))
        t.doc.suggestMarks(QString());
    else
        t.byHand([&dir](Form& made) { ApplyMarks(made, ReadBytes(dir.filePath("marks"))); });

    t.user.saveAnswers.push_back(scratch.path("project.dwkp"));
    t.saveProject();
    QByteArray expectedProject = ReadBytes(dir.filePath("expected.dwkp"));
    // The project records the scratch form's path, which changes on every run, so the expected
    // file holds @FORM@ in its place.
    expectedProject.replace("@FORM@", form.toUtf8());
    const QByteArray project = ReadBytes(scratch.path("project.dwkp"));
    EXPECT_EQ(project, expectedProject) << FirstDifference(project, expectedProject);

    // With edited.pbf the form changes after the project is saved, and the commands then come from
    // reloading the project onto the edited form.
    if (dir.exists("edited.pbf")) {
        test::WriteBytes(form, ReadBytes(dir.filePath("edited.pbf")));
        t.user.openAnswers.push_back(scratch.path("project.dwkp"));
        if (t.doc.unsaved())
            t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.loadProject();
    }

    t.user.saveAnswers.push_back(scratch.path("commands.txt"));
    t.saveCommands();
    const QByteArray expectedCommands = ReadBytes(dir.filePath("expected.txt"));
    const QByteArray commands = ReadBytes(scratch.path("commands.txt"));
    EXPECT_EQ(commands, expectedCommands) << FirstDifference(commands, expectedCommands);
    // The same marks as the size handler include, where the case expects one.
    if (dir.exists("expected.pbi")) {
        t.doc.setOutput(CommandsOutput::Handler);
        t.user.saveAnswers.push_back(scratch.path("form_resize.pbi"));
        t.saveCommands();
        // In handler mode the save dialog suggests form_resize.pbi for the form named form.pbf.
        EXPECT_EQ(t.user.dialogs.back().fileName, "form_resize.pbi");
        const QByteArray expectedHandler = ReadBytes(dir.filePath("expected.pbi"));
        const QByteArray handler = ReadBytes(scratch.path("form_resize.pbi"));
        EXPECT_EQ(handler, expectedHandler) << FirstDifference(handler, expectedHandler);
    }
    // Boxes the case expects, as logged, one after the other with a line "---" between.
    const QByteArray expectedMessages = dir.exists("expected.messages") ? ReadBytes(dir.filePath("expected.messages")) : "";
    // The expected file is trimmed, so a trailing newline in it does not matter; an absent file
    // means no message boxes at all.
    EXPECT_EQ(t.user.messages().join("\n---\n").toUtf8(), expectedMessages.trimmed());
    EXPECT_EQ(t.user.log.filter("UNSCRIPTED"), QStringList());
}

// The case folders whose form is their own (onFixtures false) or one of the shared real forms.
QStringList CaseFolders(bool onFixtures) {
    const QDir cases(test::DataPath("cases"));
    QStringList folders;
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QDir(cases.filePath(name)).exists("form.fixture") == onFixtures)
            folders << cases.filePath(name);
    }
    return folders;
}

TEST(FormToFile, EveryCaseFolderComesOutByteForByte) {
    const QStringList folders = CaseFolders(false);
    // An empty folder list would let the test pass without checking anything.
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        RunCase(QDir(folder));
    }
}

TEST(FormToFile, EveryCaseFolderOfARealFormComesOutByteForByte) {
    if (!test::HaveFixtures())
        GTEST_SKIP() << test::kNoFixtures;
    const QStringList folders = CaseFolders(true);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        RunCase(QDir(folder));
    }
}

} // namespace
} // namespace dw
