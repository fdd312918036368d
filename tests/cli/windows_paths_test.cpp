// Windows paths on the command line and in projects: drive letters,
// backslashes, blanks and letters beyond ASCII, in the arguments and as the
// project's "Form Datei". What is written is the bytes the Linux build writes.
#include "support/files.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace dw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Finished Dehnwerk(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DW_TOOL), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray ProjectNaming(const QString& form) {
    QByteArray project = ReadBytes(test::DataPath("cases/queue_lock_right/expected.dwkp"));
    project.replace("@FORM@", form.toUtf8());
    return project;
}

TEST(WindowsPaths, GenerateTakesEveryKindOfWindowsPathAndWritesTheLinuxBytes) {
    test::Scratch scratch;
    // The scratch folder lies on a drive (C:/users/...), as every temporary folder does.
    ASSERT_TRUE(QDir::isAbsolutePath(scratch.folder()) && scratch.folder().at(1) == u':')
        << scratch.folder().toStdString();
    const QString folder = QDir::toNativeSeparators(scratch.path(QString::fromUtf8("Größe und Maße")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("\\unter Ordner")));
    const QString form = folder + QString::fromUtf8("\\unter Ordner\\Fenster Übersicht.pbf");
    WriteBytes(form, ReadBytes(test::DataPath("cases/queue_lock_right/form.pbf")));
    const QByteArray expected = ReadBytes(test::DataPath("cases/queue_lock_right/expected.txt"));

    const struct {
        const char* what;
        QString formDatei;
    } cases[] = {
        {"drive and backslashes", form},
        {"drive and forward slashes", QDir::fromNativeSeparators(form)},
        {"relative with a backslash", QString::fromUtf8("unter Ordner\\Fenster Übersicht.pbf")},
        {"relative with a forward slash", QString::fromUtf8("unter Ordner/Fenster Übersicht.pbf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString project = folder + QString::fromUtf8("\\Projekt ä.dwkp");
        const QString output = folder + QString::fromUtf8("\\Befehle ö.pbi");
        WriteBytes(project, ProjectNaming(c.formDatei));
        const Finished toStdout = Dehnwerk({"generate", project});
        EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
        EXPECT_EQ(toStdout.out, expected);
        const Finished toFile = Dehnwerk({"generate", project, "-o", output});
        EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
        EXPECT_EQ(ReadBytes(output), expected);
        EXPECT_TRUE(QFile::remove(output));
    }
}

// The project names the form as Qt writes paths, with forward slashes,
// which Windows takes as well as backslashes.
TEST(WindowsPaths, SuggestWritesTheProjectWithTheFormsFullPath) {
    test::Scratch scratch;
    const QString folder = QDir::toNativeSeparators(scratch.path(QString::fromUtf8("Projekte Ü")));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString form = folder + QString::fromUtf8("\\Fenster ß.pbf");
    WriteBytes(form, ReadBytes(test::DataPath("cases/queue_lock_right/form.pbf")));
    const QString project = folder + QString::fromUtf8("\\Vorschlag é.dwkp");
    const Finished suggested = Dehnwerk({"suggest", form, "-o", project});
    EXPECT_EQ(suggested.exitCode, 0) << suggested.err.toStdString();
    EXPECT_TRUE(ReadBytes(project).contains("\r\nForm Datei = " + QDir::fromNativeSeparators(form).toUtf8() + "\r\n"))
        << ReadBytes(project).toStdString();
    const Finished bounds = Dehnwerk({"bounds", project});
    EXPECT_EQ(bounds.exitCode, 0) << bounds.err.toStdString();
    EXPECT_TRUE(bounds.out.startsWith("WindowBounds(")) << bounds.out.toStdString();
}

// A message names the path as it was given, in UTF-8, on one line ending in a
// line feed alone, as on Linux.
TEST(WindowsPaths, MessagesNameTheWindowsPathInUtf8) {
    test::Scratch scratch;
    const QString missing = QDir::toNativeSeparators(scratch.path(QString::fromUtf8("Fehlt ä.pbf")));
    const Finished run = Dehnwerk({"list", missing});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("dehnwerk: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("\n") && !run.err.endsWith("\r\n")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
}

} // namespace
} // namespace dw
