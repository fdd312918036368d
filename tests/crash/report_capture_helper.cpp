// Stands in for the report helper in the crash tests: the handler starts it
// with the command line it gives the real helper, it makes the same report,
// and writes it to the file named by DW_CRASH_REPORT_CAPTURE where the real
// helper shows a box, which a test cannot read.
#include "crash/helper_command_line.h"

#include <QFile>

#include <cstdlib>

int main(int argc, char** argv) {
    const char* capture = std::getenv("DW_CRASH_REPORT_CAPTURE");
    if (!capture)
        return 3;
    const std::optional<QString> text = dw::CrashReportFromHelperArguments(argc, argv);
    if (!text)
        return 2;
    QFile out(QFile::decodeName(capture));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const QByteArray bytes = text->toUtf8();
    return out.write(bytes) == bytes.size() ? 0 : 1;
}
