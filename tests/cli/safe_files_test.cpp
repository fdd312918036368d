// The command line under hostile input: targets that cannot be replaced
// safely, forms that are no files, outputs that are the inputs, signals in
// the middle of a write, file names that are no UTF-8, control characters in
// messages and projects that name their form relatively. Every case looks at
// the message, the exit code and the bytes of every file before and after.
#include "user/texts.h"

#include "support/child_process.h"
#include "support/endless_sources.h"
#include "support/files.h"
#include "support/tool_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace dw {
namespace {

using test::Child;
using test::ChildOptions;
using test::ReadBytes;
using test::Scratch;
using test::WriteBytes;

// Turns a path into the bytes that POSIX calls and raw arguments take, using Qt's local 8-bit file
// name encoding.
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Runs the tool to its end (at most a minute) with raw argument bytes.
struct Finished {
    // Whatever the finished Child reports is copied here; the tests compare signal with the signal
    // they sent, such as SIGPIPE or SIGTERM.
    int exitCode = -1;
    int signal = 0;
    QByteArray out;
    QString err;
};
// The program path DW_TOOL becomes the first argument, so the callers list only the subcommand and
// its operands. If the wait of 60000 ms runs out, the test fails but still gets whatever the child
// had produced. Standard error is decoded as UTF-8 so that it can be compared with the texts::
// messages.
Finished Dehnwerk(const QList<QByteArray>& arguments, const ChildOptions& options = {}) {
    QList<QByteArray> all{QByteArray(DW_TOOL)};
    all += arguments;
    Child child(all, options);
    const bool ended = child.wait(60000);
    EXPECT_TRUE(ended) << "still running after a minute: " << QByteArrayList(arguments).join(' ').toStdString();
    return {child.exitCode, child.signal, child.out, QString::fromUtf8(child.err)};
}

// Every message of the tool starts with "dehnwerk: " and ends with one line feed; the
// control-character test counts that single line feed.
QString Said(const QString& message) {
    return QStringLiteral("dehnwerk: ") + message + u'\n';
}

// Every entry of a folder, hidden ones too, with its bytes (a link as where
// it leads, anything else than a file or link by its kind), and the inode of
// each file: a file written in place keeps its inode, a replaced one does not.
struct Entry {
    QByteArray bytes;
    ino_t inode = 0;
    // Equality covers both bytes and inode, so comparing two listings catches a file that was
    // rewritten in place as well as one that was replaced by another with the same bytes.
    bool operator==(const Entry&) const = default;
};
// Used by gtest when an Entry appears in a failure; it shows at most 80 bytes and marks the cut
// with an ellipsis.
void PrintTo(const Entry& entry, std::ostream* os) {
    *os << '"' << entry.bytes.left(80).toStdString() << (entry.bytes.size() > 80 ? "...\"" : "\"") << " inode "
        << entry.inode;
}
using Listing = std::map<QByteArray, Entry>;

// A name that is not listed gives "<missing>" with inode 0 rather than inserting into the map, so
// a missing file compares unequal to any present one.
Entry At(const Listing& listing, const QByteArray& name) {
    const auto found = listing.find(name);
    return found == listing.end() ? Entry{"<missing>", 0} : found->second;
}
// lstat is used, so links are recorded as what they name and never followed. A folder that cannot
// be opened gives an empty listing.
Listing ListFolder(const QString& folder) {
    Listing listing;
    DIR* dir = ::opendir(Native(folder).constData());
    if (!dir)
        return listing;
    // readdir returns entries in no fixed order; the std::map keyed by name makes two listings
    // comparable regardless.
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = Native(folder) + '/' + name;
        // The stat struct starts zeroed, so an entry lstat cannot read gets inode 0 and falls
        // through to "<special>".
        struct stat info {};
        ::lstat(path.constData(), &info);
        Entry entry;
        entry.inode = info.st_ino;
        if (S_ISREG(info.st_mode))
            entry.bytes = ReadBytes(QFile::decodeName(path));
        else if (S_ISLNK(info.st_mode))
            entry.bytes = "-> " + QFile::encodeName(QFile::symLinkTarget(QFile::decodeName(path)));
        else if (S_ISDIR(info.st_mode))
            entry.bytes = "<folder>";
        else
            entry.bytes = "<special>";
        listing[name] = entry;
    }
    ::closedir(dir);
    return listing;
}

// The names come out in the map's byte order, decoded as UTF-8.
QStringList Names(const Listing& listing) {
    QStringList names;
    for (const auto& [name, entry] : listing)
        names << QString::fromUtf8(name);
    return names;
}

// Temporary files are told apart by ".dwtmp-" in their names; the tests expect none of them after
// a finished or signalled write.
QStringList TempFiles(const QString& folder) {
    return Names(ListFolder(folder)).filter(QStringLiteral(".dwtmp-"));
}

// A project of the golden case "queue_lock_right" and its form, in a folder
// of their own inside the scratch folder; expected holds what generate writes.
struct Workspace {
    Scratch scratch;
    // These members are initialised in declaration order: folder needs scratch, and form and
    // project need folder, so reordering them would build paths from empty strings.
    QString folder = scratch.path("work");
    QString form = folder + "/form.pbf";
    QString project = folder + "/project.dwkp";
    QByteArray expected;

    // The golden project holds the placeholder @FORM@ where its form path goes. By default it
    // becomes the absolute path of the copied form; a caller may store other bytes instead.
    // expected is what generate must write for that project.
    explicit Workspace(const QByteArray& formPathInProject = QByteArray()) {
        QDir().mkpath(folder);
        const QDir golden(test::DataPath("cases/queue_lock_right"));
        WriteBytes(form, ReadBytes(golden.filePath("form.pbf")));
        QByteArray bytes = ReadBytes(golden.filePath("expected.dwkp"));
        bytes.replace("@FORM@", formPathInProject.isEmpty() ? Native(form) : formPathInProject);
        WriteBytes(project, bytes);
        expected = ReadBytes(golden.filePath("expected.txt"));
    }
};

// A form of n gadgets, so that writing its statements takes a while.
void WriteLargeForm(const QString& path, int n) {
    // One ButtonGadget line per gadget, each ending in CR LF like the designer's own files. With
    // 200000 gadgets the statements take long enough to write that the run can be stopped in the
    // middle.
    QByteArray bytes = "; Form Designer for Purebasic - 5.22\r\n"
                       "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\r\n"
                       "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\")\r\n";
    for (int i = 0; i < n; ++i)
        bytes += "  Gadget_" + QByteArray::number(i) + " = ButtonGadget(#PB_Any, 10, 10, 100, 25, \"\")\r\n";
    WriteBytes(path, bytes + "EndProcedure\r\n");
}

TEST(SafeOutput, ARegularFileIsReplacedWholeOrNotAtAllAndNeverWrittenInPlace) {
    Workspace w;
    // Paths whose temporary names once did not fit: a path close to the
    // system's limit, a name of the longest length a folder takes.
    QString deep = w.scratch.path("deep");
    // Each step adds "/" and 200 characters, so the loop stops with a length from 3880 to 4079.
    while (deep.size() < 3880)
        deep += u'/' + QString(200, u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    // The name fills the path to exactly 4090 characters: for a deep path of 3881 characters, the
    // name gets 4090 - 3881 - 1 = 208 and the '/' makes up the rest. Any temporary name the tool
    // builds in that folder must still fit below the limit.
    const QString nearLimit = deep + u'/' + QString(4090 - deep.size() - 1, u'n');
    // 255 bytes is the longest name common Linux file systems take; the 256-byte name must fail
    // with kNameTooLong before anything is made.
    const QString longestName = w.scratch.path(QString(255, u'x'));
    const QString tooLong = w.scratch.path(QString(256, u'x'));
    const QString locked = w.scratch.path("locked");
    QDir().mkpath(locked);
    // The file itself is writable by anyone, but its folder loses its write bit below, so the file
    // can be written in place yet no temporary file can be created beside it.
    WriteBytes(locked + "/out.txt", "previous");
    ::chmod(Native(locked + "/out.txt").constData(), 0666);
    // The folder takes no new file, for an ordinary user: the tool runs as one.
    ::chmod(Native(w.scratch.folder()).constData(), 0755);
    ::chmod(Native(w.folder).constData(), 0755);
    ::chmod(Native(locked).constData(), 0555);

    struct Case {
        const char* what;
        QString target;
        bool asNobody;
        int exitCode;
        QString err;  // empty: none, and the target holds the statements
    };
    const Case cases[] = {
        {"a writable file in a folder that takes no new file", locked + "/out.txt", true, 3,
         Said(texts::WriteFailed(locked + "/out.txt", texts::kFolderTakesNoFile))},
        {"a path close to the limit", nearLimit, false, 0, ""},
        {"a name of 255 bytes", longestName, false, 0, ""},
        {"a name of 256 bytes", tooLong, false, 3, Said(texts::WriteFailed(tooLong, texts::kNameTooLong))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QFileInfo(c.target).path();
        // Only the targets that must succeed get previous bytes, so that their inode can be
        // compared before and after.
        if (c.err.isEmpty())
            WriteBytes(c.target, "previous");
        const Listing before = ListFolder(folder);
        const Listing inputs = ListFolder(w.folder);
        // The options are, in order, the working folder (empty here), whether to run as an
        // unprivileged user, and whether standard input stays an open pipe.
        const Finished run = Dehnwerk({"generate", Native(w.project), "-o", Native(c.target)}, {{}, c.asNobody, false});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray());
        // The project and the form must be untouched in every case, success or failure.
        EXPECT_EQ(ListFolder(w.folder), inputs);
        if (c.err.isEmpty()) {
            EXPECT_EQ(run.err, QString());
            Listing after = ListFolder(folder);
            const QByteArray name = Native(QFileInfo(c.target).fileName());
            EXPECT_EQ(At(after, name).bytes, w.expected);
            // A different inode shows that the tool wrote a new file and renamed it over the
            // target instead of writing into the old one.
            EXPECT_NE(At(after, name).inode, At(before, name).inode) << "replaced, not written in place";
            EXPECT_EQ(Names(after), Names(before)) << "no temporary file left";
        } else {
            EXPECT_EQ(run.err, c.err);
            // On failure the whole folder, bytes and inodes, stays as it was, so a refused write
            // neither truncates the old file nor leaves a temporary one.
            EXPECT_EQ(ListFolder(folder), before);
        }
    }
    ::chmod(Native(locked).constData(), 0755);
}

// An output that is a link stays a link: its target gets the bytes, made
// where the link points when it is not there yet, and suggest without --force
// takes any link, a dangling one too, for the file it stands for.
TEST(SafeOutput, AnOutputThroughALinkWritesItsTargetAndKeepsTheLink) {
    Workspace w;
    const QString shared = w.scratch.path("shared");
    QDir().mkpath(shared);
    WriteBytes(shared + "/there.txt", "previous");
    const struct {
        const char* what;
        QString link;
        QString leadsTo;  // as the link names it
        QString target;   // the file that gets the bytes
    } cases[] = {
        {"to a file there", w.folder + "/there.txt", "../shared/there.txt", shared + "/there.txt"},
        {"to a file not there yet", w.folder + "/new.txt", "../shared/new.txt", shared + "/new.txt"},
        {"through a second link", w.folder + "/twice.txt", "new2-link.txt", shared + "/new2.txt"},
        {"absolute, not there yet", w.folder + "/abs.txt", shared + "/abs.txt", shared + "/abs.txt"},
    };
    // twice.txt leads to new2-link.txt, which leads on to ../shared/new2.txt, so this case follows
    // two hops to a file that does not exist yet.
    ASSERT_TRUE(QFile::link("../shared/new2.txt", w.folder + "/new2-link.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A relative target is stored as written and counts from the link's own folder, the work
        // folder.
        ASSERT_EQ(::symlink(Native(c.leadsTo).constData(), Native(c.link).constData()), 0);
        const Finished run = Dehnwerk({"generate", Native(w.project), "-o", Native(c.link)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // After the write the link must still be a link that resolves to the same file, which now
        // holds the statements.
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        EXPECT_EQ(QFileInfo(c.link).canonicalFilePath(), QFileInfo(c.target).canonicalFilePath());
        EXPECT_EQ(ReadBytes(c.target), w.expected);
        // A temporary file must not be left beside the link either.
        EXPECT_EQ(TempFiles(w.folder), QStringList());
    }
    const QString dangling = w.folder + "/dangling.dwkp";
    ASSERT_TRUE(QFile::link("../shared/project.dwkp", dangling));
    // The link is dangling, yet suggest without --force treats it as an existing project: exit
    // code 3, and nothing is created where it points.
    const Finished refused = Dehnwerk({"suggest", Native(w.form), "-o", Native(dangling)});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.err, Said(texts::ProjectExists(dangling)));
    EXPECT_FALSE(QFileInfo::exists(shared + "/project.dwkp"));
    // With --force the tool writes through the dangling link, creating the project file in shared,
    // which then holds a [Pfad] group.
    const Finished forced = Dehnwerk({"suggest", Native(w.form), "--force", "-o", Native(dangling)});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_TRUE(ReadBytes(shared + "/project.dwkp").contains("[Pfad]"));
}

TEST(SafeOutput, OnlyRegularFilesAreReadAsFormsAndAnythingElseIsRefusedAtOnce) {
    Workspace w;
    const QString out = w.scratch.path("out.txt");
    // Supplies a FIFO whose writer stays open and a terminal; reading either of them would never
    // reach an end.
    const test::EndlessSources endless(w.scratch.path("fifo.pbf"));
    ASSERT_TRUE(endless.valid());

    struct Source {
        const char* what;
        QByteArray path;
        bool stdinPipe;
    };
    const Source sources[] = {
        {"a pipe with a writer", Native(endless.fifo), false},
        {"/dev/ptmx", "/dev/ptmx", false},
        {"a terminal", Native(endless.terminal), false},
        {"standard input as a pipe kept open", "/dev/stdin", true},
    };
    for (const Source& source : sources) {
        // A project whose stored form path is the source, so that each source is reached three
        // ways: listed directly, through a project, and through --form.
        WriteBytes(w.scratch.path("via-project.dwkp"), "[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = " +
                                                           source.path + "\r\n[QueueList]\r\nx = 1\r\n");
        const QList<QByteArray> commands[] = {
            {"list", source.path},
            {"generate", Native(w.scratch.path("via-project.dwkp")), "-o", Native(out)},
            {"generate", Native(w.project), "--form", source.path, "-o", Native(out)},
        };
        for (const QList<QByteArray>& command : commands) {
            SCOPED_TRACE(std::string(source.what) + ": " + command.join(' ').toStdString());
            WriteBytes(out, "previous");
            const Listing before = ListFolder(w.scratch.folder());
            const Listing inputs = ListFolder(w.folder);
            // Refused at once, or the run would wait on the pipe or device until Dehnwerk() gives up.
            const Finished run = Dehnwerk(command, {{}, false, source.stdinPipe});
            // Every non-regular source gives exit code 2, with the reason in parentheses after
            // kFormNotOpened.
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.err, Said(texts::kFormNotOpened.toString() + QStringLiteral(" (") +
                                    texts::kReadNotRegular.toString() + u')'));
            EXPECT_EQ(run.out, QByteArray());
            // The output keeps its previous bytes and inode, because the refusal comes before any
            // write.
            EXPECT_EQ(ListFolder(w.scratch.folder()), before);
            EXPECT_EQ(ListFolder(w.folder), inputs);
        }
    }
}

TEST(SafeOutput, AnOutputThatIsTheProjectOrTheFormIsRefusedBeforeAnythingIsWritten) {
    Workspace w;
    const QString elsewhere = w.scratch.path("elsewhere.pbf");
    WriteBytes(elsewhere, ReadBytes(w.form));
    ASSERT_TRUE(QFile::link(w.project, w.scratch.path("project-link")));
    ASSERT_TRUE(QFile::link(w.form, w.scratch.path("form-link")));
    // The hard link has its own name and is no link at all; it shares only the form's inode, so it
    // can be caught only by comparing which file the output is.
    ASSERT_EQ(::link(Native(w.form).constData(), Native(w.scratch.path("form-hard")).constData()), 0);

    struct Case {
        const char* what;
        QList<QByteArray> arguments;
        QString err;
    };
    const QByteArray project = Native(w.project);
    const Case cases[] = {
        {"the project", {"generate", project, "-o", project}, texts::OutputIsProject(w.project)},
        {"the project, named from its folder", {"generate", project, "-o", "project.dwkp"},
         texts::OutputIsProject("project.dwkp")},
        {"a link to the project", {"generate", project, "-o", Native(w.scratch.path("project-link"))},
         texts::OutputIsProject(w.scratch.path("project-link"))},
        {"the form", {"generate", project, "-o", Native(w.form)}, texts::OutputIsForm(w.form)},
        {"a link to the form", {"generate", project, "-o", Native(w.scratch.path("form-link"))},
         texts::OutputIsForm(w.scratch.path("form-link"))},
        {"a second name of the form", {"generate", project, "-o", Native(w.scratch.path("form-hard"))},
         texts::OutputIsForm(w.scratch.path("form-hard"))},
        {"the form given by --form", {"generate", project, "--form", Native(elsewhere), "-o", Native(elsewhere)},
         texts::OutputIsForm(elsewhere)},
        {"the form a suggestion is made for", {"suggest", Native(w.form), "--force", "-o", Native(w.scratch.path("form-link"))},
         texts::OutputIsForm(w.scratch.path("form-link"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Listing before = ListFolder(w.scratch.folder());
        const Listing inputs = ListFolder(w.folder);
        // Runs in the work folder so that relative names resolve there. Every clash ends with exit
        // code 1, and neither folder changes.
        const Finished run = Dehnwerk(c.arguments, {Native(w.folder), false, false});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, Said(c.err));
        EXPECT_EQ(ListFolder(w.scratch.folder()), before);
        EXPECT_EQ(ListFolder(w.folder), inputs);
    }
    // The same form under --form with another output is no clash.
    const Finished fine = Dehnwerk({"generate", project, "--form", Native(elsewhere), "-o", Native(w.scratch.path("o"))});
    EXPECT_EQ(fine.exitCode, 0) << fine.err.toStdString();
    EXPECT_EQ(ReadBytes(w.scratch.path("o")), w.expected);
}

// Waits until the child has begun its temporary file and stops it there;
// the name of the temporary file, or the empty text when the write ended first.
QString StopMidWrite(Child& child, const QString& folder) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        const QStringList temps = TempFiles(folder);
        if (!temps.isEmpty()) {
            ::kill(child.pid(), SIGSTOP);
            // Still there once stopped: the write was under way.
            return TempFiles(folder).value(0);
        }
        siginfo_t ended{};
        // WNOWAIT looks at the child's exit without reaping it, so Child::wait can still collect
        // the status later. With WNOHANG, an si_pid of 0 means the child is still running.
        if (::waitid(P_PID, static_cast<id_t>(child.pid()), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0)
            return QString();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return QString();
}

TEST(SafeOutput, ASignalMidWriteLeavesThePreviousFileAndNoTemporaryFile) {
    Scratch scratch;
    const QString form = scratch.path("large.pbf");
    // 200000 gadgets make the write long enough for StopMidWrite to catch it.
    WriteLargeForm(form, 200000);
    // The project holds only the form path, which is enough for generate.
    WriteBytes(scratch.path("large.dwkp"), "[Pfad]\r\nForm Datei = " + Native(form) + "\r\n");
    const QString outFolder = scratch.path("out");
    QDir().mkpath(outFolder);
    const QString out = outFolder + "/out.txt";

    // SIGTERM, SIGINT and SIGHUP can be handled by the tool; SIGKILL cannot.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(::strsignal(signal));
        WriteBytes(out, "previous");
        const Listing before = ListFolder(outFolder);
        Child child({DW_TOOL, "generate", Native(scratch.path("large.dwkp")), "-o", Native(out)});
        const QString temp = StopMidWrite(child, outFolder);
        ASSERT_FALSE(temp.isEmpty()) << "the write ended before it could be signalled";
        ::kill(child.pid(), signal);
        ::kill(child.pid(), SIGCONT);
        ASSERT_TRUE(child.wait(60000));
        // The child must end by the signal itself, not with an exit code, once it has tidied up.
        EXPECT_EQ(child.signal, signal) << "ends as the signal ends a process";
        EXPECT_EQ(child.out, QByteArray());
        const Listing after = ListFolder(outFolder);
        // The target keeps its previous bytes and its inode whichever signal ended the write.
        EXPECT_EQ(At(after, "out.txt"), At(before, "out.txt"));
        if (signal != SIGKILL) {
            // For a signal the tool can handle, the folder must be as it was before, with the
            // temporary file removed.
            EXPECT_EQ(after, before) << "the temporary file is gone";
            continue;
        }
        // Nothing can run on SIGKILL: the next write to the target clears up after it.
        EXPECT_EQ(TempFiles(outFolder), QStringList{temp});
        // A fresh workspace supplies a short project. The next write to the same target must
        // succeed and leave out.txt as the only entry, so the leftover from the killed run is
        // removed.
        Workspace w;
        const Finished next = Dehnwerk({"generate", Native(w.project), "-o", Native(out)});
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_EQ(ReadBytes(out), w.expected);
        EXPECT_EQ(Names(ListFolder(outFolder)), QStringList{"out.txt"});
    }
}

TEST(SafeOutput, AClosedStandardOutputEndsTheToolAsAPipeEndsAnyOther) {
    Workspace w;
    const Listing before = ListFolder(w.folder);
    Child child({DW_TOOL, "generate", Native(w.project)});
    // Closing the reading end of standard output makes the tool's writes fail; it must die by
    // SIGPIPE, print nothing and change nothing in the work folder.
    child.closeOutput();
    ASSERT_TRUE(child.wait(60000));
    EXPECT_EQ(child.signal, SIGPIPE);
    EXPECT_EQ(child.err, QByteArray());
    EXPECT_EQ(ListFolder(w.folder), before);
}

TEST(SafeOutput, FileNamesThatAreNoUtf8AreRefusedInsteadOfNamingAnotherFile) {
    Workspace w;
    const QByteArray project = Native(w.project);
    struct Case {
        const char* what;
        QList<QByteArray> arguments;
        QString shown;
    };
    // Each name holds a byte that is not valid UTF-8. The message shows each such byte as \x
    // followed by two hex digits, so "o\xff.txt" appears as o\xff.txt. The last row is the bare
    // file argument that would open the window.
    const Case cases[] = {
        {"output", {"generate", project, "-o", "o\xff.txt"}, "o\\xff.txt"},
        {"project", {"generate", "p\xfe\xfe.dwkp"}, "p\\xfe\\xfe.dwkp"},
        {"form", {"generate", project, "--form", "f\xc3.pbf", "-o", "out.txt"}, "f\\xc3.pbf"},
        {"form to list", {"list", "\xe4hnlich.pbf"}, "\\xe4hnlich.pbf"},
        {"a file for the window", {"caf\xe9.pbf"}, "caf\\xe9.pbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Listing before = ListFolder(w.folder);
        const Finished run = Dehnwerk(c.arguments, {Native(w.folder), false, false});
        // Every such name is refused with exit code 1 and nothing in the work folder changes.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, Said(texts::NotUtf8(c.shown)));
        EXPECT_EQ(ListFolder(w.folder), before);
    }
    // Names in UTF-8 keep every byte.
    const QByteArray name = "Gr\xc3\xb6\xc3\x9f" "e \xe2\x9c\x93.txt";
    const Finished run = Dehnwerk({"generate", project, "-o", name}, {Native(w.folder), false, false});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The file appears under the very bytes that were given, multi-byte UTF-8 sequences included.
    EXPECT_EQ(At(ListFolder(w.folder), name).bytes, w.expected);
}

TEST(SafeOutput, ControlCharactersInNamesAndPathsAreShownEscapedOnOneLine) {
    Workspace w;
    // Appends a group whose name holds a tab and an escape sequence.
    WriteBytes(w.folder + "/gone.dwkp", ReadBytes(w.project) + "[Gone\t\x1b[31m]\r\nx = 1\r\n");
    // The form's file name holds a carriage return, and the form has only its header line, so it
    // contains no gadgets.
    WriteBytes(w.folder + "/empty\r.pbf", "; Form Designer for Purebasic - 5.22\r\n");
    struct Case {
        const char* what;
        QList<QByteArray> arguments;
        int exitCode;
        QString err;
    };
    const Case cases[] = {
        {"a line end in the output path", {"generate", "project.dwkp", "-o", "new\nfolder/x.txt"}, 3,
         Said(texts::WriteFailed("new\\nfolder/x.txt", texts::kMissingFolder))},
        {"a tab and an escape in a group name", {"generate", "gone.dwkp", "-o", "out.txt"}, 0,
         Said(texts::LeftOverMark("Gone\\t\\x1b[31m"))},
        {"a carriage return in a form path", {"generate", "project.dwkp", "--form", "empty\r.pbf", "-o", "out.txt"}, 2,
         Said(texts::NoGadgets("empty\\r.pbf"))},
        {"a line end in an argument", {"generate", "project.dwkp", "second\nproject"}, 1,
         Said("Zu viele Dateien für generate: \"second\\nproject\". Geben Sie nur eine Datei an; ein Name mit "
              "Leerzeichen gehört in Anführungszeichen." +
              texts::kUsageHint.toString())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Finished run = Dehnwerk(c.arguments, {Native(w.folder), false, false});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        // Exactly one line feed, the one that ends the message, so no name can split a message or
        // start a fake one.
        EXPECT_EQ(run.err.count(u'\n'), 1);
    }
}

TEST(SafeOutput, ARelativeFormPathCountsFromTheProjectsFolder) {
    Scratch scratch;
    const QDir golden(test::DataPath("cases/queue_lock_right"));
    const QByteArray form = ReadBytes(golden.filePath("form.pbf"));
    const QByteArray expected = ReadBytes(golden.filePath("expected.txt"));
    // "p" holds the project, "p/sub" and "forms" hold copies of the form, and "cwd" is where the
    // tool runs.
    for (const char* folder : {"p/sub", "forms", "cwd"})
        QDir().mkpath(scratch.path(folder));
    WriteBytes(scratch.path("p/form.pbf"), form);
    WriteBytes(scratch.path("p/sub/form.pbf"), form);
    WriteBytes(scratch.path("forms/form.pbf"), form);
    // A form of the same name where the tool runs: taking it would write other lines.
    WriteBytes(scratch.path("cwd/form.pbf"), ReadBytes(test::DataPath("forms/designer_layout.pbf")));

    struct Case {
        QByteArray stored;
        QByteArray project;  // as given on the command line, from the folder "cwd"
    };
    // The first three rows store paths relative to the project's folder p. The fourth gives the
    // project itself relative to cwd, and the last stores an absolute form path.
    const Case cases[] = {
        {"form.pbf", Native(scratch.path("p/project.dwkp"))},
        {"sub/form.pbf", Native(scratch.path("p/project.dwkp"))},
        {"../forms/form.pbf", Native(scratch.path("p/project.dwkp"))},
        {"form.pbf", "../p/project.dwkp"},
        {Native(scratch.path("forms/form.pbf")), "../p/project.dwkp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " in " + c.project.toStdString());
        QByteArray project = ReadBytes(golden.filePath("expected.dwkp"));
        // The stored form path goes in byte for byte, in place of the placeholder.
        project.replace("@FORM@", c.stored);
        WriteBytes(scratch.path("p/project.dwkp"), project);
        const Finished run = Dehnwerk({"generate", c.project}, {Native(scratch.path("cwd")), false, false});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Without -o the statements go to standard output, and they must equal the golden output.
        EXPECT_EQ(run.out, expected);
        // generate must leave the project file exactly as it was written.
        EXPECT_EQ(ReadBytes(scratch.path("p/project.dwkp")), project);
    }
}

} // namespace
} // namespace dw
