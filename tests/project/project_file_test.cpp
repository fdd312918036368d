/*
 * Covers saving and loading projects through ToolUnderTest: the bytes a save writes, how loaded
 * groups put marks back on the form's records, and what a refused save or load leaves in place.
 * Answers to the file dialog, overwrite and unsaved-work questions are queued on t.user before
 * saveProject or loadProject runs. The Save and Load helpers queue only the questions the tool
 * will ask. Forms are either built in memory with byHand or written as text by WriteForm and
 * imported; projects are then written by Save or by hand with WriteBytes. Marks are compared as
 * four digits per record through Flags.
 */
#include "project/project_file.h"

#include "project/key_value_file.h"
#include "support/files.h"
#include "support/messages.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::kNotAProject;

using test::ReadBytes;
using test::Scratch;
using test::ToolUnderTest;
using test::WriteBytes;


// Builds a ButtonGadget record with fixed numbers and sets its four marks from the arguments.
GadgetRecord Named(const QString& name, int dx = 0, int dy = 0, int dw = 0, int dh = 0) {
    GadgetRecord record{name, "ButtonGadget", 1, 2, 3, 4};
    record.marks = Marks{{dx, dy, dw, dh}};
    return record;
}

void Save(ToolUnderTest& t, const QString& path) {
    t.user.saveAnswers.push_back(path);
    // An existing file brings the overwrite question, so a yes is queued only then.
    if (QFile::exists(path))
        t.user.yesNoAnswers.push_back(true);
    t.saveProject();
}

void Load(ToolUnderTest& t, const QString& path) {
    t.user.openAnswers.push_back(path);
    // Only an unsaved document raises the unsaved-work question, so Discard is queued just in that
    // case.
    if (t.doc.unsaved())
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
    t.loadProject();
}

// A form with the given gadget names, in the Form Designer's layout.
QString WriteForm(const Scratch& scratch, const QString& name, const QStringList& gadgets) {
    // Each gadget becomes one ButtonGadget line at the same position, so records differ only by
    // name.
    QByteArray bytes = "; Form Designer for Purebasic - 5.22\r\n"
                       "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\r\n"
                       "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\", #PB_Window_SystemMenu | #PB_Window_SizeGadget)\r\n";
    for (const QString& gadget : gadgets)
        bytes += "  " + gadget.toUtf8() + " = ButtonGadget(#PB_Any, 10, 20, 100, 25, \"\")\r\n";
    WriteBytes(scratch.path(name), bytes + "EndProcedure\r\n");
    return scratch.path(name);
}

QString Flags(const GadgetRecord& r) {
    // There is no separator, so a mark of -1 adds its sign: 1, 1, 2 and -1 give 112-1.
    return QStringLiteral("%1%2%3%4").arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
}

TEST(ProjectSave, TheExampleProjectIsWrittenByteForByte) {
    ToolUnderTest t;
    Scratch scratch;
    t.byHand(
        [](Form& made) {
            made.records.append(Named("OkButton", 0, 1, 0, 0));
            made.records.append(Named("InfoEdit", 0, 0, 1, 1));
        },
        "C:\\Projekte\\Fenster.pbf");
    // The file does not exist yet, so Save queues no overwrite answer.
    Save(t, scratch.path("p.dwkp"));
    const QByteArray bytes = ReadBytes(scratch.path("p.dwkp"));
    // 175 bytes: the head, the Version and Pfad groups, then one group per record with its keys in
    // x, y, breite, hoehe order.
    EXPECT_EQ(bytes.size(), 175);
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = C:\\Projekte\\Fenster.pbf\r\n"
                     "[OkButton]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 0\r\n"
                     "[InfoEdit]\r\nx = 0\r\ny = 0\r\nbreite = 1\r\nhoehe = 1\r\n");
    EXPECT_EQ(t.doc.projectPath(), scratch.path("p.dwkp"));
    EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: " + scratch.path("p.dwkp"));
    const FileDialogRequest& dialog = t.user.dialogs.at(0);
    EXPECT_EQ(dialog.title, "Projektdatei speichern");
    EXPECT_EQ(dialog.patterns, "Dehnwerk Projekt (*.dwkp)|*.dwkp|Alle Dateien (*.*)|*.*");
#ifdef _WIN32
    // On Windows a backslash is a separator: the suggestion is the form's own name.
    EXPECT_EQ(dialog.fileName, "Fenster.dwkp");
#else
    EXPECT_EQ(dialog.fileName, "") << "a backslash is no separator here, and no file name may hold one";
#endif
}

TEST(ProjectSave, NamesThatFoldTogetherShareOneGroup) {
    ToolUnderTest t;
    Scratch scratch;
    // A form read with one name in two cases gives both one set of marks; by
    // hand they differ, and the group keeps the last one's.
    t.byHand(
        [](Form& made) {
            made.records.append(Named("Knopf", 1, 1, 1, 1));
            made.records.append(Named("knopf", 0, 1, 0, 1));
            // A record named Pfad shares the Pfad group: its keys follow Form Datei, and the group
            // keeps its place ahead of Knopf.
            made.records.append(Named("Pfad", 1, 0, 0, 0));
        },
        QString::fromUtf8("/tmp/Entwürfe/Fenster.pbf"));
    Save(t, scratch.path("p.dwkp"));
    // The Knopf group keeps the first record's spelling and the second record's marks, 0 1 0 1.
    EXPECT_EQ(ReadBytes(scratch.path("p.dwkp")),
              "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = /tmp/Entw\xC3\xBCrfe/Fenster.pbf\r\n"
              "x = 1\r\ny = 0\r\nbreite = 0\r\nhoehe = 0\r\n"
              "[Knopf]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 1\r\n");
}

TEST(ProjectSave, AFailedSaveIsReportedAndKeepsThePreviousProject) {
    ToolUnderTest t;
    Scratch scratch;
    t.byHand([](Form& made) { made.records.append(Named("A", 1)); });
    WriteBytes(scratch.path("old.dwkp"), "previous");
    // Read-only for the owner, so the save fails with kReadOnlyFile and the old bytes stay.
    QFile::setPermissions(scratch.path("old.dwkp"), QFile::ReadOwner);
    Save(t, scratch.path("old.dwkp"));
    // The folder does not exist, which is reported as kMissingFolder.
    Save(t, scratch.path("missing/p.dwkp"));
    EXPECT_EQ(t.user.messages(),
              (QStringList{"message Fehler!|" + texts::WriteFailed(scratch.path("old.dwkp"), texts::kReadOnlyFile),
                           "message Fehler!|" + texts::WriteFailed(scratch.path("missing/p.dwkp"), texts::kMissingFolder)}));
    EXPECT_EQ(ReadBytes(scratch.path("old.dwkp")), "previous");
    // A failed save sets no project path.
    EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");

    t.user.saveAnswers.push_back(QString());  // cancelled: nothing at all
    t.saveProject();
    // Still only the two messages from before.
    EXPECT_EQ(t.user.messages().size(), 2);
}

TEST(ProjectLoad, MarksComeBackOntoEveryRecordOfTheNameWhateverItsAsciiCase) {
    ToolUnderTest t;
    Scratch scratch;
    // Three records share one name in two cases; Pfad and Version are gadget names that match the
    // project's own groups.
    const QString form = WriteForm(scratch, "f.pbf", {"OkButton", "Knopf", "knopf", "Knopf", "Pfad", "Version", "Neu"});
    WriteBytes(scratch.path("p.dwkp"), "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6  \r\nx = 1\r\n[Pfad]\r\nForm Datei = " +
                                           form.toUtf8() +
                                           "\r\nx = 1\r\nbreite = 1\r\n"
                                           "[OkButton]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 0\r\n"
                                           "[Knopf]\r\nx = 1\r\ny = 1\r\nbreite = 2\r\nhoehe = -1\r\n"
                                           "[okbutton]\r\nx = 1\r\ny = 1\r\nbreite = 1\r\nhoehe = 1\r\n"
                                           "[InfoEdit]\r\nx = 1\r\n");
    // Version 0.6 is accepted with trailing blanks after it.
    Load(t, scratch.path("p.dwkp"));
    // Marks whose name matches no record are named after the load; a later
    // group of the same name in another case is the same gadget's.
    EXPECT_EQ(t.user.messages(), QStringList{test::Logged(texts::kNoticeTitle, texts::kLeftOverMarks.toString() +
                                                                                    "\nInfoEdit")});
    // OkButton reads 1111 from the later okbutton group, every Knopf and knopf record gets 112-1,
    // and Neu, named by no group, keeps 0000.
    QStringList flags;
    for (const GadgetRecord& r : t.form.records)
        flags << r.name + "=" + Flags(r);
    // The marks of "Version" and "Pfad" share the group of that name, wherever it stands.
    EXPECT_EQ(flags, (QStringList{"OkButton=1111", "Knopf=112-1", "knopf=112-1", "Knopf=112-1", "Pfad=1010",
                                  "Version=1000", "Neu=0000"}));
    EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + form);
    EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: " + scratch.path("p.dwkp"));
    EXPECT_EQ(t.doc.projectPath(), scratch.path("p.dwkp"));
    const FileDialogRequest& dialog = t.user.dialogs.at(0);
    EXPECT_EQ(dialog.title, QString::fromUtf8("Projektdatei auswählen"));
    // The open dialog offers only the project pattern, unlike the save dialog.
    EXPECT_EQ(dialog.patterns, "Dehnwerk Projekt (*.dwkp)|*.dwkp");
}

TEST(ProjectLoad, ProjectsThatAreNotOursAreRefused) {
    struct Case {
        const char* what;
        QByteArray bytes;  // empty: no file at all
    };
    // Only a version of exactly 0.6 is accepted: 0.60 and 0,6 are refused like a missing key or a
    // missing file.
    const Case cases[] = {
        {"missing file", QByteArray()},
        {"version 0.60", "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.60\r\n"},
        {"version 0,6", "[Version]\r\nVersion = 0,6\r\n"},
        {"version key missing", "[Version]\r\n"},
    };
    for (const Case& c : cases) {
        ToolUnderTest t;
        Scratch scratch;
        if (!c.bytes.isEmpty())
            WriteBytes(scratch.path("p.dwkp"), c.bytes);
        // A kept form with one record and its own path, so a refused load can be seen to change
        // neither.
        t.byHand([](Form& made) { made.records.append(Named("Keep", 1)); }, "kept.pbf");
        Load(t, scratch.path("p.dwkp"));
        EXPECT_EQ(t.user.messages(), QStringList{kNotAProject}) << c.what;
        EXPECT_EQ(t.form.records.size(), 1) << c.what;
        EXPECT_EQ(t.doc.formPath(), "kept.pbf") << c.what;
        EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ") << c.what;
    }
}

// The loaded form, its marks and both lines stay as they were: the project's
// form is read aside and never taken.
TEST(ProjectLoad, AFormThatCannotBeReadStopsTheLoadAndKeepsWhatWasLoaded) {
    Scratch scratch;
    const QString kept = WriteForm(scratch, "kept.pbf", {"A", "B"});
    // One project names a form that does not exist; the other has a Pfad group with no Form Datei
    // key. Both must end the same way.
    const QByteArray forms[] = {
        "[Pfad]\r\nForm Datei = " + scratch.path("gone.pbf").toUtf8() + "\r\n[A]\r\nx = 1\r\n",
        "[Pfad]\r\n[A]\r\nx = 1\r\n",
    };
    for (const QByteArray& bytes : forms) {
        ToolUnderTest t;
        t.importForm(kept);
        // A mark set before the load, which must survive the refused load.
        t.doc.setMarks("B", {0, 1, 0, 0}, QString());
        WriteBytes(scratch.path("p.dwkp"), bytes);
        Load(t, scratch.path("p.dwkp"));
        EXPECT_EQ(t.user.messages(),
                  QStringList{"message Fehler!|PBF- Datei konnte nicht geöffnet/gefunden werden."});
        EXPECT_EQ(t.formLine(), "Aktuelle FormDesinger Datei: " + kept);
        EXPECT_EQ(t.projectLine(), "Aktuelle Projekt Datei: ");
        EXPECT_EQ(t.recordNames(), (QStringList{"A", "B"}));
        EXPECT_EQ(Flags(t.form.records[0]), "0000");
        EXPECT_EQ(Flags(t.form.records[1]), "0100");
    }
}

// A project moved together with its form keeps finding it, wherever the tool
// was started.
TEST(ProjectLoad, ARelativeFormPathCountsFromTheProjectsFolder) {
    Scratch scratch;
    // cwd holds a form of the same name with a different gadget, so resolving against the current
    // folder would show Decoy.
    for (const char* folder : {"p/sub", "forms", "cwd"})
        QDir().mkpath(scratch.path(folder));
    for (const char* form : {"p/f.pbf", "p/sub/f.pbf", "forms/f.pbf"})
        WriteForm(scratch, form, {"A", "B"});
    WriteForm(scratch, "cwd/f.pbf", {"Decoy"});
    const QString before = QDir::currentPath();
    // The current folder points at cwd during the loads and is restored after the loop.
    QDir::setCurrent(scratch.path("cwd"));
    struct Case {
        QString stored;
        QString opened;
    };
    // The opened path is the project's folder joined with the stored path, without folding "..":
    // sub/f.pbf becomes p/sub/f.pbf and ../forms/f.pbf stays p/../forms/f.pbf. An absolute path is
    // taken as it stands.
    const Case cases[] = {
        {"f.pbf", scratch.path("p/f.pbf")},
        {"sub/f.pbf", scratch.path("p/sub/f.pbf")},
        {"../forms/f.pbf", scratch.path("p/../forms/f.pbf")},
        {scratch.path("forms/f.pbf"), scratch.path("forms/f.pbf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        const QByteArray project = "[Pfad]\r\nForm Datei = " + c.stored.toUtf8() + "\r\n[B]\r\ny = 1\r\n";
        WriteBytes(scratch.path("p/project.dwkp"), project);
        ToolUnderTest t;
        Load(t, scratch.path("p/project.dwkp"));
        EXPECT_EQ(t.user.messages(), QStringList());
        EXPECT_EQ(t.recordNames(), (QStringList{"A", "B"}));
        // The y = 1 of group B lands on the second record, giving 0100.
        EXPECT_EQ(Flags(t.form.records[1]), "0100");
        EXPECT_EQ(t.formLine(), texts::kFormLabel.toString() + c.opened);
        EXPECT_EQ(t.doc.formPath(), c.opened);
        // The load leaves the project file as it was written.
        EXPECT_EQ(test::ReadBytes(scratch.path("p/project.dwkp")), project);
    }
    // Restores the starting folder so that later tests resolve relative paths as before.
    QDir::setCurrent(before);
}

TEST(ProjectLoad, WithoutAPathGroupMarksGoOntoTheRecordsInMemory) {
    ToolUnderTest t;
    Scratch scratch;
    t.byHand([](Form& made) { made.records.append(Named("A")); }, "form.pbf");
    WriteBytes(scratch.path("p.dwkp"), "[A]\nx=1\ny=1\n");
    Load(t, scratch.path("p.dwkp"));
    // x=1 and y=1 from group A land on the in-memory record, giving 1100.
    EXPECT_EQ(Flags(t.form.records[0]), "1100");
    EXPECT_EQ(t.user.log.filter("unsaved").size(), 1) << "the form in memory was never saved as a project";
}

TEST(ProjectRoundTrip, MarksSurviveAFormEditThatRenamesOneGadget) {
    ToolUnderTest t;
    Scratch scratch;
    const QString form = WriteForm(scratch, "f.pbf", {"OkButton", "InfoEdit"});
    t.importForm(form);
    t.doc.setMarks("OkButton", {0, 1, 0, 0}, QString());
    t.doc.setMarks("InfoEdit", {0, 0, 1, 1}, QString());
    Save(t, scratch.path("f.dwkp"));
    // Rewrites the form on disk after the save, so InfoEdit is now Editor.
    WriteForm(scratch, "f.pbf", {"OkButton", "Editor"});
    Load(t, scratch.path("f.dwkp"));
    EXPECT_EQ(Flags(t.form.records[0]), "0100");
    // Editor has no group of its name and keeps 0000, while OkButton's group still applies.
    EXPECT_EQ(Flags(t.form.records[1]), "0000");
    EXPECT_EQ(t.form.records[1].name, "Editor");
}

TEST(ProjectRoundTrip, NamesBeyondAsciiKeepTheirMarks) {
    ToolUnderTest t;
    Scratch scratch;
    // A byte-order mark inside a form is an ordinary character of the name it stands in.
    const QStringList names = {QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e"), QString(QChar(0xFEFF)) + "Knopf",
                               QString::fromUtf8("\xF0\x9F\x98\x80"), "Plain"};
    const QString form = WriteForm(scratch, "f.pbf", names);
    t.importForm(form);
    ASSERT_EQ(t.form.records.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        ASSERT_EQ(t.form.records[i].name, names[i]);
        // Each record gets a distinct fourth mark i, so any mix-up between groups would show.
        t.doc.setMarks(names[i], {1, 0, 0, static_cast<int>(i)}, QString());
    }
    Save(t, scratch.path("f.dwkp"));
    Load(t, scratch.path("f.dwkp"));
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(Flags(t.form.records[i]), QStringLiteral("100%1").arg(i)) << names[i].toStdString();
}

// Marks of every kind: centred and proportional values are written as a
// plain key of 0 with an art beside it, so that a reader knowing only the
// plain keys (the format as it stood before) takes them as fixed values.
TEST(ProjectRoundTrip, EveryKindSavesAndLoadsAndAReaderOfThePlainKeysSeesFixedValues) {
    Scratch scratch;
    const QString form = WriteForm(scratch, "f.pbf", {"Ok", "List", "Logo", "Plain", "knopf", "Knopf"});
    ToolUnderTest t;
    t.importForm(form);
    // Builds Marks from one kind per value, in x, y, breite, hoehe order.
    const auto kinds = [](MarkKind x, MarkKind y, MarkKind w, MarkKind h) {
        Marks m;
        const MarkKind all[] = {x, y, w, h};
        for (std::size_t v = 0; v < 4; ++v)
            m.setKind(v, all[v]);
        return m;
    };
    using K = MarkKind;
    // Edge writes a plain 1 and Fixed a plain 0. Centred or Proportional write a plain 0 plus an
    // art line after the four keys, as the Ok and Logo groups show.
    const std::pair<QString, Marks> marked[] = {
        {"Ok", kinds(K::Centred, K::Edge, K::Fixed, K::Fixed)},
        {"List", kinds(K::Proportional, K::Proportional, K::Proportional, K::Proportional)},
        {"Logo", kinds(K::Edge, K::Centred, K::Proportional, K::Edge)},
        {"Plain", kinds(K::Fixed, K::Fixed, K::Fixed, K::Edge)},
        // One group for both names: the last record's marks, and no art of the first left over.
        {"knopf", kinds(K::Centred, K::Fixed, K::Fixed, K::Fixed)},
    };
    for (const auto& [name, marks] : marked)
        t.doc.setMarks(name, marks, QString());
    Save(t, scratch.path("f.dwkp"));
    const QByteArray bytes = ReadBytes(scratch.path("f.dwkp"));
    EXPECT_TRUE(bytes.contains("[Ok]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 0\r\nx art = mitte\r\n"));
    EXPECT_TRUE(bytes.contains("[Logo]\r\nx = 1\r\ny = 0\r\nbreite = 0\r\nhoehe = 1\r\ny art = mitte\r\n"
                               "breite art = anteilig\r\n"));
    // Plain has no art line: its group ends right before [knopf].
    EXPECT_TRUE(bytes.contains("[Plain]\r\nx = 0\r\ny = 0\r\nbreite = 0\r\nhoehe = 1\r\n[knopf]"));

    ToolUnderTest loaded;
    Load(loaded, scratch.path("f.dwkp"));
    // No status about unknown arts appears for the arts this version wrote.
    EXPECT_EQ(loaded.user.log.filter(texts::UnknownArts({})).size(), 0);
    for (qsizetype i = 0; i < t.form.records.size(); ++i)
        EXPECT_EQ(loaded.form.records[i].marks, t.form.records[i].marks) << t.form.records[i].name.toStdString();

    // The plain keys alone: each centred or proportional value reads as fixed, the others as they are.
    std::vector<KeyValueGroup> groups;
    ASSERT_TRUE(ReadKeyValueFile(scratch.path("f.dwkp"), groups));
    QStringList plain;
    for (const KeyValueGroup& group : groups) {
        // Skips the top area and the Version and Pfad groups, leaving gadget groups only.
        if (GroupName(group).isEmpty() || GroupName(group) == "Version" || GroupName(group) == "Pfad")
            continue;
        plain << GroupName(group) + ":" + QString::number(IntegerValue(group, "x", 0)) +
                     QString::number(IntegerValue(group, "y", 0)) + QString::number(IntegerValue(group, "breite", 0)) +
                     QString::number(IntegerValue(group, "hoehe", 0));
    }
    // List is proportional throughout, so all four plain keys are 0; Logo reads 1001 from its two
    // Edge values.
    EXPECT_EQ(plain, (QStringList{"Ok:0100", "List:0000", "Logo:1001", "Plain:0001", "knopf:0000"}));

    // A project of the plain keys alone, flags a hand-edit brings included, loads as it
    // stands (no value centred or proportional) and saves back byte for byte, its
    // groups first and those of the gadgets it did not name after them.
    const QByteArray older = "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " + form.toUtf8() +
                             "\r\n[Ok]\r\nx = 0\r\ny = 1\r\nbreite = 0\r\nhoehe = 0\r\n"
                             "[List]\r\nx = 2\r\ny = 0\r\nbreite = 1\r\nhoehe = 1\r\n";
    // The x = 2 in List is such a hand-edited flag, and it loads unchanged as 2.
    WriteBytes(scratch.path("older.dwkp"), older);
    ToolUnderTest plainLoad;
    Load(plainLoad, scratch.path("older.dwkp"));
    EXPECT_EQ(plainLoad.form.records[0].marks, (Marks{{0, 1, 0, 0}}));
    EXPECT_EQ(plainLoad.form.records[1].marks, (Marks{{2, 0, 1, 1}}));
    Save(plainLoad, scratch.path("older.dwkp"));
    // The older file's bytes come first unchanged, and the groups of the other gadgets follow
    // them.
    EXPECT_TRUE(ReadBytes(scratch.path("older.dwkp")).startsWith(older));
}

// An art this version does not know, or one that does not fit its value,
// leaves the plain key to decide, and the status line says so once.
TEST(ProjectLoad, AnUnknownArtIsReadAsThePlainKeySaysAndToldOnce) {
    Scratch scratch;
    const QString form = WriteForm(scratch, "f.pbf", {"A", "B"});
    // For A, "x art = oben" is unknown, so x reads as its plain 0, Fixed; y's plain 1 decides Edge
    // despite mitte. For B, mitte does not fit breite, so breite stays Fixed; ANTEILIG matches in
    // any case; and B repeats "x art = oben".
    WriteBytes(scratch.path("p.dwkp"), "[Pfad]\r\nForm Datei = " + form.toUtf8() +
                                           "\r\n[A]\r\nx = 0\r\nx art = oben\r\ny = 1\r\ny art = mitte\r\n"
                                           "[B]\r\nbreite = 0\r\nbreite art = mitte\r\nhoehe art = ANTEILIG\r\n"
                                           "x art = oben\r\n");
    ToolUnderTest t;
    Load(t, scratch.path("p.dwkp"));
    // Unknown arts raise no message box, only a status line.
    EXPECT_EQ(t.user.messages(), QStringList());
    const QStringList status = t.user.log.filter("status");
    ASSERT_EQ(status.size(), 1);
    // The repeated "x art = oben" is listed once, and the accepted ANTEILIG and the y art not at
    // all.
    EXPECT_EQ(status[0], "status " + texts::UnknownArts({"x art = oben", "breite art = mitte"}));
    const Marks a = t.form.records[0].marks, b = t.form.records[1].marks;
    EXPECT_EQ(a.kind(0), MarkKind::Fixed);
    EXPECT_EQ(a.kind(1), MarkKind::Edge) << "a plain key of 1 follows the edge whatever its art";
    EXPECT_EQ(b.kind(2), MarkKind::Fixed);
    EXPECT_EQ(b.kind(3), MarkKind::Proportional) << "arts in any ASCII case";
}

} // namespace
} // namespace dw
