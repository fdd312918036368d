/*
 * Starts the tool: creates the Qt application, sets up translations and end and crash handling,
 * then builds the document, the Qt dialogs and the application, runs the event loop and returns
 * its exit code.
 */
#include "ui/run_tool.h"

#include "crash/crash_handler.h"
#include "platform/process_end.h"
#include "platform/vector_state.h"
#include "ui/application.h"
#include "ui/qt_user_seam.h"
#include "user/language.h"

#include <QApplication>
#include <QTimer>

namespace dw {

int RunTool(int argc, char** argv, const RunHooks& hooks) {
    QApplication qt(argc, argv);
    platform::ClearVectorState();
    // The standard buttons and the file dialogs speak the tool's language, not the system locale's.
    InstallQtTranslation(InstallTranslation());
    platform::HandleEndRequests();
    InstallCrashHandler();
    int exitCode = 0;
    {
        Document document;
        QtUserSeam dialogs;
        Application tool(document, dialogs);
        dialogs.setOwner(&tool.window());
        QObject::connect(&tool, &Application::ended, [] { QCoreApplication::exit(0); });
        tool.start();
        // Zero-delay timers run the opening and the hook only once the loop below is running,
        // after start().
        if (!hooks.openPath.isEmpty())
            QTimer::singleShot(0, [&tool, path = hooks.openPath] { tool.openFromCommandLine(path); });
        if (hooks.afterShown)
            QTimer::singleShot(0, hooks.afterShown);
        exitCode = qt.exec();
        tool.release();
    }
    return exitCode;
}

} // namespace dw
