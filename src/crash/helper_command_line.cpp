/*
 * Turns the report helper's command line back into a fault record and a list of frames, looks up
 * the faulted process's own source line, and builds the report text from both.
 */
#include "crash/helper_command_line.h"

#include "crash/crash_report.h"
#include "crash/source_lines.h"

#include <QFile>

#include <cstdlib>
#include <vector>

namespace dw {

namespace {

// Decimal only: text that is not a number reads as 0, and a value past 64 bits as the largest one.
std::uint64_t Number(const char* text) {
    return std::strtoull(text, nullptr, 10);
}

} // namespace

std::optional<QString> CrashReportFromHelperArguments(int argc, const char* const* argv) {
    if (argc < kHelperFixedArgs)
        return std::nullopt;
    const long pid = static_cast<long>(Number(argv[1]));
    FaultRecord record;
    record.errorCode = static_cast<std::uint32_t>(Number(argv[2]));
    record.codeAddress = static_cast<std::uint32_t>(Number(argv[3]));
    record.targetAddress = static_cast<std::uint32_t>(Number(argv[4]));
    for (int i = 0; i < 9; ++i)
        record.registers[i] = static_cast<std::uint32_t>(Number(argv[5 + i]));
    // argv[14] is the last fixed argument; frames follow it, so a line with exactly
    // kHelperFixedArgs arguments gives an empty frame list.
    const QString ownPrefix = QFile::decodeName(argv[14]);
    std::vector<std::uint64_t> frames;
    for (int i = kHelperFixedArgs; i < argc; ++i)
        frames.push_back(Number(argv[i]));

    const SourcePosition where = FindOwnSourcePosition(pid, frames, ownPrefix);
    return CrashReportText(record, where.line, where.file);
}

} // namespace dw
