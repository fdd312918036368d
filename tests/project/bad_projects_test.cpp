/*
 * Feeds the project loader files it cannot use as they stand: odd encodings, zero bytes, a wrong
 * version, missing or folder form paths, devices, pipes, oversized files and a file of a million
 * groups. Each case checks the message the user gets, how many records the form holds afterwards
 * and, where it matters, the marks on them. Every case builds a fresh ToolUnderTest and queues the
 * dialog and unsaved-work answers on t.user before loadProject runs, because the tool takes them
 * as it asks. The record count tells which form ended up loaded: four means the imported form was
 * kept, three means the project's own form replaced it.
 */
#include "project/project_file.h"
#include "project/project_format.h"

#include "user/texts.h"
#include "support/files.h"
#include "support/messages.h"
#include "support/tool_fixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dw {
namespace {

using test::kNotAProject;
using test::kOpenFailed;

using test::DataPath;
using test::Scratch;
using test::ToolUnderTest;
using test::WriteBytes;


// Joins each record's four marks with slashes and the records with spaces, so one string compares
// the marks of the whole form.
QString Flags(const Form& form) {
    QStringList flags;
    for (const GadgetRecord& r : form.records)
        flags << QStringLiteral("%1/%2/%3/%4").arg(r.marks[0]).arg(r.marks[1]).arg(r.marks[2]).arg(r.marks[3]);
    return flags.join(' ');
}

// Each hand-made project is loaded after a form was imported. The tool answers
// clearly, keeps running, and the project file stays as it was.
TEST(BadProjects, EachGetsAClearAnswerAndStaysUntouched) {
    Scratch scratch;
    const QByteArray form = DataPath("forms/duplicate_names.pbf").toUtf8();
    // A Pfad group naming the three-record form, so a count of 3 shows the project's form replaced
    // the imported one.
    const QByteArray pfad = "[Pfad]\r\nForm Datei = " + form + "\r\n";
    // Names the scratch folder itself as the form, which the load must refuse with
    // kOpenFailedFolder.
    QByteArray folderPfad = "[Pfad]\r\nForm Datei = " + scratch.folder().toUtf8() + "\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList messages;
        qsizetype records;  // 4: the loaded form stays
        QString flags;      // empty: not looked at
    };
    // In the flags case, Button_0 sets the first and third records, so both read 2/-1/0/1. A
    // breite of 2^40 does not fit and reads as 0, as an out-of-range integer does in the key-value
    // tests.
    const Case cases[] = {
        {"no byte-order mark, Latin-1 name", "[Version]\r\nVersion = 0.6\r\n" + pfad + "[Text_0]\r\nx = 1\r\n; \xE4\r\n",
         {}, 3, "0/0/0/0 1/0/0/0 0/0/0/0"},
        {"a zero byte in the form path", "[Pfad]\r\nForm Datei = " + form + QByteArray("\0x", 2) + "\r\n",
         {kOpenFailed}, 4, ""},
        {"a zero byte in a value", pfad + "[Text_0]\r\nx = 1" + QByteArray("\0", 1) + "7\r\n", {}, 3,
         "0/0/0/0 1/0/0/0 0/0/0/0"},
        {"version 0.60", "[Version]\r\nVersion = 0.60\r\n" + pfad, {kNotAProject}, 4, ""},
        {"no Pfad group: marks go onto the records in memory", "[OkButton]\r\ny = 1\r\n", {}, 4,
         "0/1/0/0 0/0/0/0 0/0/0/0 0/0/0/0"},
        {"Pfad names a missing form", "[Pfad]\r\nForm Datei = " + scratch.path("gone.pbf").toUtf8() + "\r\n",
         {kOpenFailed}, 4, ""},
        {"Pfad names a folder", folderPfad, {test::kOpenFailedFolder}, 4, ""},
        {"flags 2, -1 and 2^40", pfad + "[Button_0]\r\nx = 2\r\ny = -1\r\nbreite = 1099511627776\r\nhoehe = 1\r\n", {},
         3, "2/-1/0/1 0/0/0/0 2/-1/0/1"},
        {"keys outside any group", "x = 1\r\ny = 1\r\n" + pfad, {}, 3, "0/0/0/0 0/0/0/0 0/0/0/0"},
        // Nothing a project holds: saying nothing would look like a load.
        {"garbage", QByteArray("\x00\xFF\x13[\r\n=\n]]]==[", 14), {kNotAProject}, 4, ""},
        {"an empty file", "", {kNotAProject}, 4, ""},
        {"text without a group", "Form Datei = " + form + "\r\nx = 1\r\n", {kNotAProject}, 4, ""},
    };
    // Each case starts from a new tool, so no state of an earlier case carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch.path("p.dwkp"), c.bytes);
        ToolUnderTest t;
        // Imports the four-record form first, so a refused load can be seen to leave those records
        // in place.
        t.importForm(DataPath("forms/designer_layout.pbf"));
        // Clears the log so that only messages raised by the load are compared.
        t.user.log.clear();
        t.user.openAnswers.push_back(scratch.path("p.dwkp"));
        // Queued for the unsaved-work question that the imported, never-saved form may raise.
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.loadProject();
        EXPECT_EQ(t.user.messages(), c.messages);
        EXPECT_EQ(t.form.records.size(), c.records);
        // An empty expected string skips the marks check; it is used where the form is kept and
        // its marks are not the point.
        if (!c.flags.isEmpty()) {
            EXPECT_EQ(Flags(t.form), c.flags);
        }
        // The load only reads: the file's bytes must equal what was written, whatever the outcome.
        EXPECT_EQ(test::ReadBytes(scratch.path("p.dwkp")), c.bytes);
    }
}

TEST(BadProjects, AFolderADeviceOrAPipeIsNoProjectAndIsRefusedAtOnce) {
    Scratch scratch;
#ifdef _WIN32
    // Every Windows folder holds the devices by name.
    const QString refused[] = {scratch.folder(), QStringLiteral("NUL"), scratch.path("NUL")};
#else
    // A named pipe; opening one for reading waits for a writer, so this case passes only if the
    // path is refused before any read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch.path("pipe.dwkp")).constData(), 0600), 0);
    const QString refused[] = {scratch.folder(), QStringLiteral("/dev/zero"), scratch.path("pipe.dwkp")};
#endif
    // No form is imported here, so only the message is checked; the path is streamed on failure to
    // tell the cases apart.
    for (const QString& path : refused) {
        ToolUnderTest t;
        t.user.openAnswers.push_back(path);
        t.loadProject();
        EXPECT_EQ(t.user.messages(), QStringList{kNotAProject}) << path.toStdString();
    }
}

// A project file past the limit is refused by its size, the loaded form kept.
TEST(BadProjects, AProjectPastTheLimitIsRefused) {
    Scratch scratch;
    const QByteArray pfad = "[Pfad]\r\nForm Datei = " + DataPath("forms/designer_layout.pbf").toUtf8() + "\r\n";
    // The first case is one byte under kLargestProjectBytes and must load without any message; the
    // second is one byte over and must be refused, which pins the limit exactly.
    const struct {
        const char* what;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"32 MB of \"[\" on one line after a good project", pfad + QByteArray(kLargestProjectBytes - pfad.size() - 1, '['),
         false},
        {"one byte past the limit", pfad + QByteArray(kLargestProjectBytes - pfad.size() + 1, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch.path("p.dwkp"), c.bytes);
        ToolUnderTest t;
        t.importForm(DataPath("forms/designer_layout.pbf"));
        t.user.log.clear();
        t.user.openAnswers.push_back(scratch.path("p.dwkp"));
        t.user.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        t.loadProject();
        // Both cases keep four records: the good project names designer_layout.pbf, the same form
        // that was imported.
        EXPECT_EQ(t.form.records.size(), 4);
        // The message shows the limit in megabytes, that is kLargestProjectBytes shifted right by
        // 20.
        if (c.refused)
            EXPECT_EQ(t.user.messages(),
                      QStringList{test::Logged(texts::kHeaderErrorTitle, texts::ProjectTooLarge(kLargestProjectBytes >> 20))});
        else
            EXPECT_EQ(t.user.messages(), QStringList());
    }
}

TEST(BadProjects, AMillionGroupsLoad) {
    Scratch scratch;
    QByteArray bytes = "[Pfad]\r\nForm Datei = " + DataPath("forms/duplicate_names.pbf").toUtf8() + "\r\n";
    // Each group and its key take under 30 bytes, so one reserve covers the whole build.
    bytes.reserve(30 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        bytes += "[G" + QByteArray::number(i) + "]\r\nx = 1\r\n";
    // One real gadget group after the million proves the reader got past them: its hoehe of 1
    // makes the second record 0/0/0/1.
    bytes += "[Text_0]\r\nhoehe = 1\r\n";
    WriteBytes(scratch.path("p.dwkp"), bytes);
    ToolUnderTest t;
    t.user.openAnswers.push_back(scratch.path("p.dwkp"));
    // Quadratic work on a million groups would outlast the test's time limit by far.
    t.loadProject();
    // The groups of no gadget are named, twenty of them.
    ASSERT_EQ(t.user.messages().size(), 1);
    // The notice lists the first twenty unmatched groups, G0 to G19, then counts the rest: 1000000
    // - 20 = 999980.
    const QString box = t.user.messages().front();
    EXPECT_TRUE(box.startsWith(QStringLiteral("message Hinweis|") + texts::kLeftOverMarks.toString() + "\nG0\nG1\n")) << box.toStdString();
    EXPECT_TRUE(box.endsWith("\nG19\nund 999980 weitere")) << box.toStdString();
    EXPECT_EQ(Flags(t.form), "0/0/0/0 0/0/0/1 0/0/0/0");
}

} // namespace
} // namespace dw
