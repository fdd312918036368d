/*
 * Opens the tool's help on Linux. A compiled HTML help file is looked for in the working directory
 * and beside the program, then handed to the first viewer from a fixed list that is installed and
 * starts. When no file or viewer works, the built-in manual window is shown instead. Started
 * viewers are kept and registered with the crash handler, and closeAll ends them and drops the
 * manual window.
 */
#include "ui/help/help_viewer.h"

#include "crash/crash_handler.h"
#include "ui/help/manual_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <vector>

namespace dw {

namespace {

// Viewers for compiled HTML help that Debian ships, in order of preference.
const char* const kViewers[] = {"kchmviewer", "xchm", "chmsee", "okular"};

class LinuxHelpViewer : public HelpViewer {
public:
    // Ending in the destructor stops viewers that are still running along with the tool.
    ~LinuxHelpViewer() override { closeAll(); }

    void show(const QString& fileName) override {
        if (!startViewer(fileName))
            ShowManual(manual_);
    }

    void closeAll() override {
        for (auto& process : viewers_) {
            // Each process is removed from the crash handler's list before it is ended, including
            // ones that already stopped.
            ForgetChildOnCrash(static_cast<long>(process->processId()));
            if (process->state() == QProcess::NotRunning)
                continue;
            // A running viewer is asked to end; after 1 second it is killed and waited on for one
            // more.
            process->terminate();
            if (!process->waitForFinished(1000)) {
                process->kill();
                process->waitForFinished(1000);
            }
        }
        // Clearing the list only after the loop deletes every process object, including those
        // already stopped.
        viewers_.clear();
        manual_.reset();
    }

private:
    // True when the help file was found and handed to a viewer that started.
    bool startViewer(const QString& fileName) {
        // With no help file found, no viewer is tried and the caller shows the manual window.
        const QString file = findFile(fileName);
        if (file.isEmpty())
            return false;
        for (const char* name : kViewers) {
            // Viewers not found on the search path are skipped; the order of kViewers is the order
            // tried.
            const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (program.isEmpty())
                continue;
            auto process = std::make_unique<QProcess>();
            process->setProgram(program);
            process->setArguments({file});
            // The viewer's own output is discarded so it does not mix with the tool's.
            process->setStandardOutputFile(QProcess::nullDevice());
            process->setStandardErrorFile(QProcess::nullDevice());
            process->start();
            // A viewer that cannot be run leaves the choice to the next one.
            if (!process->waitForStarted(3000))
                continue;
            // Registered only after waitForStarted succeeded, so the process id is a real one.
            EndChildOnCrash(static_cast<long>(process->processId()));
            viewers_.push_back(std::move(process));
            return true;
        }
        return false;
    }

    static QString findFile(const QString& fileName) {
        // The working directory is tried before the program's own directory.
        const QString candidates[] = {QDir::current().filePath(fileName),
                                      QDir(QCoreApplication::applicationDirPath()).filePath(fileName)};
        for (const QString& candidate : candidates) {
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
        return QString();
    }

    std::vector<std::unique_ptr<QProcess>> viewers_;
    std::unique_ptr<ManualWindow> manual_;
};

} // namespace

std::unique_ptr<HelpViewer> CreateHelpViewer() {
    return std::make_unique<LinuxHelpViewer>();
}

} // namespace dw
