// The tool as a command: generate and list run as whole processes, with no
// display, and are judged by their output bytes, their messages and their exit code.
#include "cli/command_line.h"
#include "user/texts.h"

#include "support/files.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ReadBytes;
using test::Scratch;
using test::WriteBytes;

// Outcome of one run of the tool. An exitCode of -1 means the process did not end normally, for
// example a crash, so no real exit code exists. Standard output stays raw bytes so that it can be
// compared byte for byte with the expected files. Standard error is decoded from UTF-8 so that it
// can be compared with the message functions in texts.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// language: a desktop's language settings ("LANG=en_US.UTF-8"); none keeps the test's own.
Finished Dehnwerk(const QStringList& arguments, const QStringList& language = {}) {
    // The tool runs as a separate process, so its language, display and exit code come only from
    // the environment built here and from its own startup.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As in a terminal over ssh or in CI: no display, no platform chosen.
    env.remove("DISPLAY");
    // Removing the platform choice too means that a run which still needed a display would fail
    // here rather than open a window.
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // An empty list leaves the inherited language variables alone, so the tool speaks whatever
    // language the test process itself runs in.
    if (!language.isEmpty()) {
        // All four are cleared before the given ones are set, so a variable left over from the
        // test's own environment cannot outrank them. For example, an inherited LC_ALL would
        // otherwise win over a given LANG.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // Each setting is split at its first '=': "LANG=en_US.UTF-8" gives the name "LANG" and the
        // value "en_US.UTF-8".
        for (const QString& setting : language)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    // The environment must be set before start(); a later change would not reach the process.
    process.setProcessEnvironment(env);
    // DW_TOOL names the program to start, and the arguments are passed as they are, with no shell
    // in between, so names with spaces need no quoting.
    process.start(QStringLiteral(DW_TOOL), arguments);
    // The check is EXPECT rather than ASSERT, so a run that times out is reported with its command
    // line and the output read so far is still returned and compared.
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    // A crash is mapped to -1, so no expected exit code, not even 0, can match a process that did
    // not finish normally.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// A project for a case folder: the form it names is the edited form where the
// case has one, so the project is loaded onto it as "Projekt laden" would.
QString CaseProject(const QDir& dir, const Scratch& scratch) {
    // The form is copied into the scratch folder, so the case's own data files are never written
    // and the project can name a path that exists for this run only.
    const QString form = scratch.path("form.pbf");
    // An edited form takes priority over the plain one, and a form.fixture file takes priority
    // over both. That file holds the name of a real form, given with surrounding whitespace
    // trimmed.
    QString source = dir.filePath(dir.exists("edited.pbf") ? "edited.pbf" : "form.pbf");
    if (dir.exists("form.fixture"))
        source = test::FixturePath(QString::fromUtf8(ReadBytes(dir.filePath("form.fixture")).trimmed()));
    WriteBytes(form, ReadBytes(source));
    // The expected project file carries the placeholder @FORM@ where the form's path belongs.
    // Replacing it with the scratch copy's absolute path makes the project point at the form just
    // written.
    QByteArray project = ReadBytes(dir.filePath("expected.dwkp"));
    project.replace("@FORM@", form.toUtf8());
    WriteBytes(scratch.path("project.dwkp"), project);
    return scratch.path("project.dwkp");
}

// Runs check on every case folder that can run here (one that needs a real
// form only where the real forms are), with its project written beside its
// form in a scratch folder, and its expected statements.
template <typename Check>
void ForEachCase(Check check) {
    // Every subfolder of the cases folder counts as a case, and entries are taken in QDir's
    // default order.
    const QDir cases(test::DataPath("cases"));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The trace puts the case's folder name on every failure that a check reports inside this
        // iteration.
        SCOPED_TRACE(name.toStdString());
        const QDir dir(cases.filePath(name));
        // Cases that need a real form are skipped where the fixtures are absent, so such a run
        // tests fewer cases without failing.
        if (dir.exists("form.fixture") && !test::HaveFixtures())
            continue;
        // A fresh scratch folder per case keeps one case's form and project from being seen by the
        // next.
        Scratch scratch;
        // The check receives the scratch folder, the path of the written project and the case's
        // expected statements as bytes.
        check(scratch, CaseProject(dir, scratch), ReadBytes(dir.filePath("expected.txt")));
    }
}

TEST(CommandLine, GenerateWritesEveryCaseByteForByteToAFileAndToStandardOutput) {
    ForEachCase([](const Scratch& scratch, const QString& project, const QByteArray& expected) {
        // Without -o the statements go to standard output.
        const Finished toStdout = Dehnwerk({"generate", project});
        EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
        EXPECT_EQ(toStdout.out, expected);
        // "-o -" is another way to ask for standard output and must give the same bytes.
        EXPECT_EQ(Dehnwerk({"generate", project, "-o", "-"}).out, expected);

        // The output file already holds other text, so the test shows that generate replaces the
        // whole file rather than appending to it or leaving part of the old content.
        WriteBytes(scratch.path("old.txt"), "previous");
        const Finished toFile = Dehnwerk({"generate", project, "-o", scratch.path("old.txt")});
        EXPECT_EQ(toFile.exitCode, 0);
        // When the output goes to a file, nothing at all may appear on standard output.
        EXPECT_EQ(toFile.out, QByteArray());
        EXPECT_EQ(ReadBytes(scratch.path("old.txt")), expected);
    });
}

TEST(CommandLine, ListGivesEveryCasesExpectedList) {
    const QDir cases(test::DataPath("cases"));
    int compared = 0;
    // Only cases that have an expected.list file are compared, and list is given the case's own
    // form.pbf directly, not a project.
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(cases.filePath(name));
        if (!dir.exists("expected.list"))
            continue;
        const Finished run = Dehnwerk({"list", dir.filePath("form.pbf")});
        EXPECT_EQ(run.exitCode, 0) << name.toStdString();
        EXPECT_EQ(run.out, ReadBytes(dir.filePath("expected.list"))) << name.toStdString();
        ++compared;
    }
    // At least five comparisons must have happened, so a missing or emptied cases folder cannot
    // pass without comparing anything.
    EXPECT_GE(compared, 5);
}

TEST(CommandLine, FormOverridesTheStoredPathOfAProjectThatMoved) {
    Scratch scratch;
    const QDir dir(test::DataPath("cases/queue_lock_right"));
    QByteArray project = ReadBytes(dir.filePath("expected.dwkp"));
    // The project names a form path that cannot exist, and the scratch folder holds no form beside
    // the project either.
    project.replace("@FORM@", "/nowhere/form.pbf");
    WriteBytes(scratch.path("p.dwkp"), project);
    const Finished moved = Dehnwerk({"generate", scratch.path("p.dwkp")});
    // Exit code 2 is what the tool gives when the form cannot be found.
    EXPECT_EQ(moved.exitCode, 2);
    // --form supplies the form in place of the stored path, and the output must then match the
    // case exactly.
    const Finished found = Dehnwerk({"generate", scratch.path("p.dwkp"), "--form", dir.filePath("form.pbf")});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, ReadBytes(dir.filePath("expected.txt")));
}

// generate and bounds take the form an IDE tool hands over (%FILE): the
// project of its name beside it counts, read with this form, also when the
// project names the form where it stood before; without one, the message
// names the project looked for and how to make it.
TEST(CommandLine, AFormStandsForTheProjectOfItsNameBesideIt) {
    Scratch scratch;
    const QDir dir(test::DataPath("cases/queue_lock_right"));
    // The form and the project are named alike (fenster.pbf and fenster.dwkp), which is what ties
    // the form to its project.
    const QString form = scratch.path("fenster.pbf");
    WriteBytes(form, ReadBytes(dir.filePath("form.pbf")));
    // The upper-case extension checks that .PBF is still taken as a form. The project looked for
    // beside it is given with a lower-case .dwkp (allein.dwkp).
    const QString lonely = scratch.path("allein.PBF");
    WriteBytes(lonely, ReadBytes(dir.filePath("form.pbf")));
    QByteArray project = ReadBytes(dir.filePath("expected.dwkp"));
    // The stored form path points elsewhere, yet the form named on the command line is the one
    // read.
    project.replace("@FORM@", "/nowhere/fenster.pbf");
    WriteBytes(scratch.path("fenster.dwkp"), project);
    const QByteArray expected = ReadBytes(dir.filePath("expected.txt"));
    const QString missing = scratch.path("allein.dwkp");
    // The expected error is built with the same text function the tool uses, so the test follows
    // the wording without repeating it.
    const QString notBeside = "dehnwerk: " + texts::NoProjectBesideForm(missing, lonely) + "\n";
    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        QByteArray out;
        QString err;
    } cases[] = {
        {"generate, a project beside", {"generate", form}, 0, expected, ""},
        {"bounds, a project beside", {"bounds", form}, 0, "WindowBounds(", ""},
        {"generate, none beside", {"generate", lonely}, 2, "", notBeside},
        {"bounds, none beside", {"bounds", lonely}, 2, "", notBeside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Finished run = Dehnwerk(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // out is checked as a prefix. An empty expected prefix matches any output, and bounds is
        // checked only for its leading "WindowBounds(".
        EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
        EXPECT_EQ(run.err, c.err);
    }
    // Beyond the exact match, the message must also contain a ready-to-run suggest command that
    // writes the missing project.
    EXPECT_TRUE(notBeside.contains("dehnwerk suggest " + lonely + " -o " + missing));
}

// The command line reads a project as the window does: the groups in any
// order, --form also for a project without a form line, and it tells what the
// window tells of a project (unknown kinds, marks without their gadget).
TEST(CommandLine, GenerateReadsAProjectAsTheWindowDoes) {
    Scratch scratch;
    const QDir dir(test::DataPath("cases/queue_lock_right"));
    const QByteArray form = dir.filePath("form.pbf").toUtf8();
    const QByteArray expected = ReadBytes(dir.filePath("expected.txt"));
    QByteArray marks = ReadBytes(dir.filePath("expected.dwkp"));
    // The marks start at the first '[' after the "Form Datei" line, so they take the gadget groups
    // and leave out the groups up to and including the form line. This lets the cases put those
    // groups back in other orders.
    marks = marks.mid(marks.indexOf("[", marks.indexOf("Form Datei")));
    // The kinds stand in a second group of QueueList's: merged, and said.
    const QString unknown = "dehnwerk: " + texts::DoubledGroups({"QueueList"}) + "\ndehnwerk: " +
                            texts::UnknownArts({"x art = links", "breite art = mitte"}) + "\n";
    const struct {
        const char* what;
        QByteArray project;
        QStringList extra;
        int exitCode;
        QByteArray out;
        QString err;
    } cases[] = {
        {"the gadgets' groups before the form line", marks + "[Pfad]\r\nForm Datei = " + form + "\r\n", {}, 0, expected,
         ""},
        {"the version last", "[Pfad]\r\nForm Datei = " + form + "\r\n" + marks + "[Version]\r\nVersion = 0.6\r\n",
         {"--strict"}, 0, expected, ""},
        {"no form line, the form given", marks, {"--form", dir.filePath("form.pbf")}, 0, expected, ""},
        {"no form line, none given", marks, {}, 2, "", "dehnwerk: " + texts::NotAProject() + "\n"},
        {"kinds this version does not know",
         "[Pfad]\r\nForm Datei = " + form + "\r\n" + marks + "[QueueList]\r\nx art = links\r\nbreite art = mitte\r\n",
         {}, 0, "", unknown},
    };
    // A case with an empty expected output does not compare standard output. Only its exit code
    // and messages are checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch.path("p.dwkp"), c.project);
        // The extra arguments come after the project, so options are accepted after the file name
        // as well.
        const Finished run = Dehnwerk(QStringList{"generate", scratch.path("p.dwkp")} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (!c.out.isEmpty()) {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }
}

// What keeps the statements from working in the program is said on standard
// error, a note a line, and the work and its exit code stay as they were.
TEST(CommandLine, GenerateBoundsAndSuggestSayWhatKeepsTheStatementsFromWorking) {
    Scratch scratch;
    // Each note is one line: the tool's prefix, the translated note prefix, the text and a
    // newline. Two notes together are simply two such lines in a row.
    const auto note = [](const QString& text) { return "dehnwerk: " + texts::Tr(texts::kNotePrefix) + text + "\n"; };
    const QString fixed = note(texts::WindowCannotResize("Tools"));
    const QString shared = note(texts::VariableNamesGadgets("txt", 2));
    const QString designer = note(texts::DesignerProcedureWins("ResizeGadgetsQueueWindow", 3));
    const struct {
        const char* form;
        QByteArray marks;
        QString generate;  // what generate says; bounds and suggest say only the window's part
        QString bounds;
    } cases[] = {
        {"forms/fixed_shared.pbf", "[txt]\r\nx = 1\r\n", fixed + shared, fixed},
        {"forms/fixed_shared.pbf", "[Path]\r\nbreite = 1\r\n", fixed, fixed},
        {"forms/designer_layout.pbf", "[InfoEdit]\r\nbreite = 1\r\n", "", ""},
        {"forms/queue_window_522.pbf", "[StatusText]\r\ny = 1\r\n", designer, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Each case writes a project that holds only the form line and the marks of that case, so
        // its notes come from these marks and the form alone.
        const QString form = test::DataPath(c.form);
        WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n" + c.marks);
        const Finished generated = Dehnwerk({"generate", scratch.path("p.dwkp")});
        EXPECT_EQ(generated.exitCode, 0);
        // Notes do not stop the work: standard output still holds statements and the exit code
        // stays 0.
        EXPECT_FALSE(generated.out.isEmpty());
        EXPECT_EQ(generated.err, c.generate);
        const Finished bounds = Dehnwerk({"bounds", scratch.path("p.dwkp")});
        EXPECT_EQ(bounds.exitCode, 0);
        EXPECT_TRUE(bounds.out.startsWith("WindowBounds("));
        EXPECT_EQ(bounds.err, c.bounds);
        // suggest takes the form itself, not the project, and reports the same window notes as
        // bounds.
        const Finished suggested = Dehnwerk({"suggest", form});
        EXPECT_EQ(suggested.exitCode, 0);
        EXPECT_EQ(suggested.err, c.bounds);
    }
}

// What the window says of a project in its status line, the command line
// says on standard error, and writes what the window would: doubled groups
// merged, an unknown output as lines, a form found beside a project that
// moved, a UTF-8 project without a byte-order mark.
TEST(CommandLine, GenerateSaysWhatTheWindowSaysOfAProject) {
    Scratch scratch;
    const QDir dir(test::DataPath("cases/queue_lock_right"));
    // The form copy sits beside the project in the scratch folder, so the form line "form.pbf" and
    // the fallback for a moved project both find it.
    WriteBytes(scratch.path("form.pbf"), ReadBytes(dir.filePath("form.pbf")));
    const QByteArray expected = ReadBytes(dir.filePath("expected.txt"));
    QByteArray marks = ReadBytes(dir.filePath("expected.dwkp"));
    marks = marks.mid(marks.indexOf("[", marks.indexOf("Form Datei")));
    // The form is named by a relative path, which resolves beside the project since the copy lives
    // there.
    const QByteArray here = "[Pfad]\r\nForm Datei = form.pbf\r\n";
    const auto said = [](const QString& text) { return "dehnwerk: " + text + "\n"; };
    const struct {
        const char* what;
        QByteArray project;
        QString err;
    } cases[] = {
        {"doubled groups", here + marks + "[Pfad]\r\nNeu = 1\r\n", said(texts::DoubledGroups({"Pfad"}))},
        {"an unknown output", here + "Ausgabe = Modul\r\n" + marks, said(texts::UnknownOutput("Modul"))},
        {"a project that moved", "[Pfad]\r\nForm Datei = /nowhere/form.pbf\r\n" + marks,
         said(texts::FormFoundBeside("/nowhere/form.pbf", scratch.path("form.pbf")))},
        {"UTF-8 without a byte-order mark", here + "[Kn\xC3\xB6pfchen]\r\nx = 1\r\n" + marks,
         said(texts::LeftOverMark(QString::fromUtf8("Knöpfchen")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch.path("p.dwkp"), c.project);
        const Finished run = Dehnwerk({"generate", scratch.path("p.dwkp")});
        EXPECT_EQ(run.exitCode, 0);
        // In every case the output equals the unchanged expected statements, so each of these
        // irregularities is reported but has no effect on what is written.
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CommandLine, EveryFailureIsOneLineWithItsExitCodeAndHarmsNoPreviousOutput) {
    Scratch scratch;
    const QString form = test::DataPath("forms/duplicate_names_in_window.pbf");
    // Several projects share this form line; each one differs in a single point from good.dwkp.
    const QByteArray pfad = "[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n";
    WriteBytes(scratch.path("good.dwkp"), "[Version]\r\nVersion = 0.6\r\n" + pfad + "[Text_0]\r\nx = 1\r\n");
    WriteBytes(scratch.path("text.dwkp"), "just some text");
    // A project of an older version is rejected with the same message as text that is not a
    // project at all.
    WriteBytes(scratch.path("old.dwkp"), "[Version]\r\nVersion = 0.5\r\n" + pfad);
    WriteBytes(scratch.path("noform.dwkp"), "[Pfad]\r\nForm Datei = " + scratch.path("gone.pbf").toUtf8() + "\r\n");
    // The header of this file is not the one the tool expects, so the form is refused even though
    // the file exists.
    WriteBytes(scratch.path("refused.pbf"), "; Form Designer for Visual Basic - 6.0\r\n  B = ButtonGadget(0, 1, 2, 3, 4)\r\n");
    WriteBytes(scratch.path("refused.dwkp"), "[Pfad]\r\nForm Datei = " + scratch.path("refused.pbf").toUtf8() + "\r\n");
    // Only [Gone] is expected in the message. [Zero] holds only a mark of 0 and, by the expected
    // error, is not reported.
    WriteBytes(scratch.path("orphans.dwkp"), pfad + "[Text_0]\r\nx = 1\r\n[Gone]\r\ny = 1\r\n[Zero]\r\nx = 0\r\n");
    QDir().mkdir(scratch.path("folder"));
    // This file is rewritten with "previous" before every case, so each case is judged on its own
    // effect on an existing output.
    const QString previous = scratch.path("previous.txt");

    const QString notAProject = "dehnwerk: " + texts::NotAProject() + "\n";
    const QString writeFailed = "dehnwerk: " + texts::WriteFailed(scratch.path("folder"), texts::kIsFolder) + "\n";
    const QString orphan = "dehnwerk: " + texts::LeftOverMark("Gone") + "\n";
    struct Case {
        const char* what;
        QStringList arguments;
        int exitCode;
        // For usage errors (exit code 1) the text is only a prefix, because the rest of the line
        // differs per error and ends with the usage hint.
        QString err;  // exactly, or the start of it for usage errors
        bool outputWritten;
    };
    const Case cases[] = {
        {"no project", {"generate"}, 1, "dehnwerk: generate braucht eine Projektdatei", false},
        {"unknown option", {"generate", scratch.path("good.dwkp"), "--fast"}, 1, "dehnwerk: Unbekannte Option", false},
        {"-o without a name", {"generate", scratch.path("good.dwkp"), "-o"}, 1, "dehnwerk: -o braucht", false},
        {"-o with an empty name", {"generate", scratch.path("good.dwkp"), "-o", ""}, 1, "dehnwerk: -o braucht", false},
        {"missing project", {"generate", scratch.path("none.dwkp"), "-o", previous}, 2, notAProject, false},
        {"not a project", {"generate", scratch.path("text.dwkp"), "-o", previous}, 2, notAProject, false},
        {"a folder as project", {"generate", scratch.path("folder"), "-o", previous}, 2, notAProject, false},
        {"wrong version", {"generate", scratch.path("old.dwkp"), "-o", previous}, 2, notAProject, false},
        {"missing form", {"generate", scratch.path("noform.dwkp"), "-o", previous}, 2,
         "dehnwerk: " + texts::kFormNotOpened.toString() + "\n", false},
        {"refused header", {"generate", scratch.path("refused.dwkp"), "-o", previous}, 2,
         "dehnwerk: " + texts::kFormRefused.toString() + "\n", false},
        {"a folder as output", {"generate", scratch.path("good.dwkp"), "-o", scratch.path("folder")}, 3, writeFailed,
         false},
        {"orphaned marks", {"generate", scratch.path("orphans.dwkp"), "-o", previous}, 0, orphan, true},
        {"orphaned marks, strict", {"generate", scratch.path("orphans.dwkp"), "--strict", "-o", previous}, 4, orphan,
         false},
        {"list of a missing form", {"list", scratch.path("gone.pbf")}, 2,
         "dehnwerk: " + texts::kFormNotOpened.toString() + "\n", false},
        {"list without a form", {"list"}, 1, "dehnwerk: list braucht", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(previous, "previous");
        const Finished run = Dehnwerk(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Usage errors are checked by their start and their end, so the exact wording in the
        // middle can change without breaking the test.
        if (c.exitCode == 1) {
            EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
            // One line that points to the help, not the whole usage.
            EXPECT_TRUE(run.err.endsWith(texts::kUsageHint.toString() + "\n")) << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, c.err);
        }
        // Every failure, usage errors included, must be exactly one line on standard error.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // Apart from the one case that succeeds, the file named by -o must still hold "previous",
        // so a failed run never leaves a partly written or emptied file.
        if (c.outputWritten)
            EXPECT_NE(ReadBytes(previous), "previous");
        else
            EXPECT_EQ(ReadBytes(previous), "previous");
    }
    // /dev/full accepts the open but fails every write for lack of space. The check runs only
    // where that device exists.
    if (QFileInfo::exists("/dev/full")) {
        const Finished full = Dehnwerk({"generate", scratch.path("good.dwkp"), "-o", "/dev/full"});
        EXPECT_EQ(full.exitCode, 3);
        EXPECT_EQ(full.err, "dehnwerk: " + texts::WriteFailed("/dev/full", texts::kDiskFull) + "\n");
    }
}

// What the window refuses, every command refuses: a form cut in a gadget line
// (the moment of a slow save) and, for statements and bounds, a window no
// statement can name. The list still shows a nameless window's gadgets.
TEST(CommandLine, AnUnfinishedFormAndANamelessWindowAreRefusedAsTheWindowRefusesThem) {
    Scratch scratch;
    // Each project is named after its form's base name and marks a gadget named OkButton. This
    // same gadget name is what the successful list must show first.
    const auto projectOf = [&](const QString& form) {
        const QString project = scratch.path(QFileInfo(form).completeBaseName() + ".dwkp");
        WriteBytes(project, "[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " + form.toUtf8() +
                                "\r\n[OkButton]\r\nx = 1\r\n");
        return project;
    };
    const QString unfinished = test::DataPath("forms/unfinished.pbf");
    const QString nameless = test::DataPath("forms/nameless_window.pbf");
    const QString noWindow = test::DataPath("forms/no_window_lines.pbf");
    const QString cut = "dehnwerk: " + texts::Tr(texts::kFormUnfinished) + "\n";
    const auto unnamed = [](const QString& form) { return "dehnwerk: " + texts::NoWindowName(form) + "\n"; };
    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString err;
    } cases[] = {
        {"generate, unfinished", {"generate", projectOf(unfinished)}, 2, cut},
        {"generate --strict, unfinished", {"generate", "--strict", projectOf(unfinished)}, 2, cut},
        {"generate --form, unfinished", {"generate", projectOf(nameless), "--form", unfinished}, 2, cut},
        {"bounds, unfinished", {"bounds", projectOf(unfinished)}, 2, cut},
        {"suggest, unfinished", {"suggest", unfinished}, 2, cut},
        {"list, unfinished", {"list", unfinished}, 2, cut},
        {"generate, window in no variable", {"generate", projectOf(nameless)}, 2, unnamed(nameless)},
        {"generate --handler, window in no variable", {"generate", "--handler", projectOf(nameless)}, 2,
         unnamed(nameless)},
        {"bounds, window in no variable", {"bounds", projectOf(nameless)}, 2, unnamed(nameless)},
        {"generate, no window", {"generate", projectOf(noWindow)}, 2, unnamed(noWindow)},
        {"list, window in no variable", {"list", nameless}, 0, ""},
    };
    // A refused run must write nothing to standard output, so no partial statements reach a pipe.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Finished run = Dehnwerk(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        if (c.exitCode == 0)
            EXPECT_TRUE(run.out.startsWith("OkButton\t")) << run.out.toStdString();
        else
            EXPECT_EQ(run.out, "");
    }
}

TEST(CommandLine, ListPrintsTheColumnsOfTheGadgetList) {
    const Finished run = Dehnwerk({"list", test::DataPath("forms/queue_window_522.pbf")});
    EXPECT_EQ(run.exitCode, 0);
    // Each row is name, gadget type, x, y, width, height and the parent, separated by tabs. A
    // gadget with no parent ends in an empty column, hence the tab before the newline.
    EXPECT_EQ(run.out, "QueueList\tListIconGadget\t10\t10\t500\t360\t\n"
                       "StartButton\tButtonGadget\t520\t10\t110\t30\t\n"
                       "AddButton\tButtonGadget\t520\t50\t110\t30\t\n"
                       "RemoveButton\tButtonGadget\t520\t90\t110\t30\t\n"
                       "LogoButton\tButtonImageGadget\t520\t330\t110\t80\t\n"
                       "StatusText\tTextGadget\t10\t380\t500\t25\t\n");
    // The seventh column names the container, panel or scroll area that holds the gadget.
    const Finished nested = Dehnwerk({"list", test::DataPath("cases/containers_panel_scroll/form.pbf")});
    EXPECT_EQ(nested.exitCode, 0);
    QStringList parents;
    // The split leaves an empty piece after the last newline, which the emptiness check drops.
    for (const QByteArray& line : nested.out.split('\n')) {
        if (!line.isEmpty())
            parents << QString::fromUtf8(line.split('\t').value(0) + '<' + line.split('\t').value(6));
    }
    // The order shows that the list gives gadgets in form order, with a nested gadget's parent
    // listed before it and Button_Save back at the top level.
    EXPECT_EQ(parents, (QStringList{"Container_0<", "Label_Name<Container_0", "String_Name<Container_0", "Panel_0<",
                                    "Check_Save<Panel_0", "Container_Notes<Panel_0", "Editor_Notes<Container_Notes",
                                    "Button_Clear<Container_Notes", "ScrollArea_0<", "Image_Logo<ScrollArea_0",
                                    "Button_Save<"}));
}

TEST(CommandLine, SuggestWritesTheProjectTheWindowWouldSaveAndBoundsItsSmallestSize) {
    Scratch scratch;
    const QString form = scratch.path("queue.pbf");
    WriteBytes(form, ReadBytes(test::DataPath("forms/queue_window_unlocked.pbf")));
    const Finished toStdout = Dehnwerk({"suggest", form});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.err, "");
    // The bytes of "Projekt speichern": the form by its full path, one group per gadget.
    EXPECT_TRUE(toStdout.out.startsWith("\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " +
                                        form.toUtf8() + "\r\n[QueueList]\r\nx = 0\r\ny = 0\r\nbreite = 1\r\nhoehe = 1\r\n"));
    EXPECT_TRUE(toStdout.out.endsWith("[StatusText]\r\nx = 0\r\ny = 1\r\nbreite = 1\r\nhoehe = 0\r\n"));

    const QString project = scratch.path("queue.dwkp");
    EXPECT_EQ(Dehnwerk({"suggest", form, "-o", project}).exitCode, 0);
    // Writing with -o gives the same bytes as printing to standard output.
    EXPECT_EQ(ReadBytes(project), toStdout.out);
    // The project generates as one saved in the window would.
    const Finished generated = Dehnwerk({"generate", project});
    EXPECT_EQ(generated.exitCode, 0);
    // Only the first statement is compared, to show that a suggested project generates working
    // statements.
    EXPECT_TRUE(generated.out.startsWith(
        "ResizeGadget(QueueList,#PB_Ignore,#PB_Ignore,WindowWidth(QueueWindow)-130-10,WindowHeight(QueueWindow)-50-10)\r\n"));

    const Finished bounds = Dehnwerk({"bounds", project});
    EXPECT_EQ(bounds.exitCode, 0) << bounds.err.toStdString();
    // bounds prints one WindowBounds line for the window named in the form, ending in a plain
    // newline.
    EXPECT_EQ(bounds.out, "WindowBounds(QueueWindow, 141, 210, #PB_Ignore, #PB_Ignore)\n");

    // A form that carries the designer's own locks gets exactly those.
    const Finished locked = Dehnwerk({"suggest", test::DataPath("forms/queue_window_522.pbf")});
    EXPECT_EQ(locked.exitCode, 0) << locked.err.toStdString();
    // The first four groups come out in form order with the designer's locks as they stand in this
    // form.
    EXPECT_TRUE(locked.out.contains("[QueueList]\r\nx = 0\r\ny = 0\r\nbreite = 1\r\nhoehe = 1\r\n"
                                    "[StartButton]\r\nx = 1\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n"
                                    "[AddButton]\r\nx = 1\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n"
                                    "[RemoveButton]\r\nx = 0\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n"))
        << locked.out.toStdString();

    // Centred and proportional values: suggested for a button in the middle, and bounded
    // where the centred button comes to meet the fixed container beside it (its left edge
    // moves half as fast as the window's right one) and the shared lists keep some height.
    const QString dialog = test::DataPath("cases/centred_and_proportional/form.pbf");
    const Finished middle = Dehnwerk({"suggest", dialog});
    // A centred button's suggestion carries the extra line "x art = mitte" after its four values.
    EXPECT_TRUE(middle.out.contains("[Button_OK]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 0\r\nx art = mitte\r\n"))
        << middle.out.toStdString();
    const QString shared = scratch.path("shared.dwkp");
    // The case's project is reused with its placeholder pointing at the case's own form, so bounds
    // computes from the shared and centred marks.
    WriteBytes(shared, ReadBytes(test::DataPath("cases/centred_and_proportional/expected.dwkp")).replace("@FORM@", dialog.toUtf8()));
    const Finished sharedBounds = Dehnwerk({"bounds", shared});
    EXPECT_EQ(sharedBounds.out, "WindowBounds(Window_0, 519, 101, #PB_Ignore, #PB_Ignore)\n") << sharedBounds.err.toStdString();

    // An existing project stays unless --force is given.
    WriteBytes(project, "mine");
    // The existing project is not replaced. The error has exit code 3, and the file still holds
    // "mine".
    const Finished refused = Dehnwerk({"suggest", form, "-o", project});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.err, "dehnwerk: " + texts::ProjectExists(project) + "\n");
    EXPECT_EQ(ReadBytes(project), "mine");
    // --force overwrites the file, which then holds exactly what suggest prints.
    EXPECT_EQ(Dehnwerk({"suggest", form, "-o", project, "--force"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(project), toStdout.out);

    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Exit code 1 marks wrong arguments, for example two forms or --strict for suggest. Exit code
    // 2 marks input that cannot be read or used.
    const Case failures[] = {
        {{"suggest"}, 1},
        {{"suggest", form, form}, 1},
        {{"suggest", form, "-o"}, 1},
        {{"suggest", form, "--strict"}, 1},
        {{"bounds"}, 1},
        {{"bounds", project, "-o", "x"}, 1},
        {{"suggest", scratch.path("missing.pbf")}, 2},
        {{"suggest", test::DataPath("forms/header_only.pbf")}, 2},
        {{"bounds", scratch.path("missing.dwkp")}, 2},
        // A form without a project of its name beside it.
        {{"bounds", test::DataPath("forms/duplicate_names.pbf")}, 2},
    };
    for (const Case& c : failures) {
        const Finished run = Dehnwerk(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        // No failure writes anything to standard output, and each message starts with the tool's
        // prefix.
        EXPECT_EQ(run.out, QByteArray()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("dehnwerk: ")) << run.err.toStdString();
    }
}

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
    EXPECT_EQ(Dehnwerk({"--version"}).out, "Dehnwerk 0.6beta\n");
    const Finished help = Dehnwerk({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Each of these parts must appear somewhere in the help text; the order is not checked.
    for (const char* part : {"generate", "--strict", "list", "--form", "  4  "})
        EXPECT_TRUE(help.out.contains(part)) << part;
}


// The languages of the desktops the tests stand for.
#ifdef Q_OS_WIN
// Windows always has a language, its own, which Wine takes from LANG alone.
const QStringList kEnglishDesktops[] = {{"LANG=en_US.UTF-8"}, {"LANG=fr_FR.UTF-8"}};
// Both German variants stand for a German desktop, so a region other than Germany still selects
// German.
const QStringList kGermanDesktops[] = {{"LANG=de_DE.UTF-8"}, {"LANG=de_AT.UTF-8"}};
#else
// LANGUAGE=en wins over a German LANG, and a French desktop gets English, since German is the only
// other language here.
const QStringList kEnglishDesktops[] = {{"LANGUAGE=en"}, {"LANG=en_US.UTF-8"}, {"LANG=de_DE.UTF-8", "LANGUAGE=en"},
                                        {"LANG=fr_FR.UTF-8"}};
// LANG=C and LC_ALL=POSIX carry no language and are expected to give the German texts.
const QStringList kGermanDesktops[] = {{"LANG=de_DE.UTF-8"}, {"LANG=C"}, {"LC_ALL=POSIX"}, {"LANG=de_AT.UTF-8"}};
#endif

TEST(CommandLineLanguage, WrittenStatementsProjectsAndListsAreTheSameBytesInEveryLanguage) {
    ForEachCase([](const Scratch& scratch, const QString& project, const QByteArray& expected) {
        // The reference output comes from a run in the test's own environment. Each desktop
        // language must then give identical bytes.
        const Finished german = Dehnwerk({"suggest", scratch.path("form.pbf")});
        const Finished germanList = Dehnwerk({"list", scratch.path("form.pbf")});
        // ASSERT returns from the lambda only, so a failing suggest skips this case's language
        // checks while the other cases still run.
        ASSERT_EQ(german.exitCode, 0) << german.err.toStdString();
        for (const QStringList& desktop : kEnglishDesktops) {
            SCOPED_TRACE(desktop.join(' ').toStdString());
            EXPECT_EQ(Dehnwerk({"generate", project}, desktop).out, expected);
            // suggest and list are compared with the reference run, and generate with the case's
            // expected file.
            EXPECT_EQ(Dehnwerk({"suggest", scratch.path("form.pbf")}, desktop).out, german.out);
            EXPECT_EQ(Dehnwerk({"list", scratch.path("form.pbf")}, desktop).out, germanList.out);
        }
    });
}

TEST(CommandLineLanguage, HelpAndMessagesAreGermanForGermanOrNoLanguageAndEnglishOtherwise) {
    Scratch scratch;
    const QString form = test::DataPath("forms/duplicate_names_in_window.pbf");
    // Gone_1 matches no gadget in the form, which produces a translated warning to compare.
    WriteBytes(scratch.path("lost.dwkp"),
               "[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n[Gone_1]\r\nx = 1\r\n");
    for (const QStringList& desktop : kGermanDesktops) {
        SCOPED_TRACE(desktop.join(' ').toStdString());
        // The test itself runs without a translation: these are the German texts.
        EXPECT_EQ(Dehnwerk({"--help"}, desktop).out, HelpText().toUtf8());
        EXPECT_EQ(Dehnwerk({"generate"}, desktop).err,
                  "dehnwerk: generate braucht eine Projektdatei (.dwkp). (Aufruf: dehnwerk --help)\n");
        EXPECT_EQ(Dehnwerk({"generate", scratch.path("lost.dwkp")}, desktop).err,
                  "dehnwerk: " + texts::LeftOverMark("Gone_1") + "\n");
    }
    for (const QStringList& desktop : kEnglishDesktops) {
        SCOPED_TRACE(desktop.join(' ').toStdString());
        const Finished help = Dehnwerk({"--help"}, desktop);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: dehnwerk [FILE.pbf | FILE.dwkp]\n")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("\nExit codes:\n")) << help.out.toStdString();
        // Two project files are too many for generate, and this gives an English usage error with
        // exit code 1.
        const Finished wrong = Dehnwerk({"generate", "a.dwkp", "b.dwkp"}, desktop);
        EXPECT_EQ(wrong.exitCode, 1);
        EXPECT_EQ(wrong.err, "dehnwerk: Too many files for generate: \"b.dwkp\". Give only one file; a name with "
                             "spaces goes in quotes. (usage: dehnwerk --help)\n");
        EXPECT_EQ(Dehnwerk({"generate", scratch.path("lost.dwkp")}, desktop).err,
                  "dehnwerk: Warning: marks for \"Gone_1\" belong to no gadget of the form file.\n");
        // A missing form gives the English form of the same message that a German desktop gives in
        // German.
        EXPECT_EQ(Dehnwerk({"list", scratch.path("none.pbf")}, desktop).err,
                  "dehnwerk: The PBF file could not be opened or found.\n");
    }
}

} // namespace
} // namespace dw
