// Shows the crash report of a tool process that has just faulted. The faulting
// process starts it and waits for it: everything that is not safe inside a
// signal handler (reading debug information, building text, a message box)
// happens here instead. Its command line: crash/helper_command_line.h.
#include "crash/helper_command_line.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

int main(int argc, char** argv) {
    const std::optional<QString> text = dw::CrashReportFromHelperArguments(argc, argv);
    if (!text)
        return 2;

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The report ends its lines with a carriage return; a label breaks lines at line feeds.
    QString shown = *text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("OnError example"), shown, QMessageBox::Ok);
    // The labels are padded to one width so that the values line up.
    box.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box.exec();
    return 0;
}
