#include "crash/crash_handler.h"
#include "crash/crash_handler_parts.h"

#include "crash/fault_record.h"
#include "crash/faulted_thread_windows.h"
#include "crash/helper_command_line.h"
#include "platform/fault_event_windows.h"
#include "platform/process_end.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cwchar>
#include <windows.h>

namespace dw {

namespace {

constexpr int kMaxFrames = 128;

// Everything the filter touches is static: the heap may be what faulted.
wchar_t helperPath[32768];
wchar_t ownPrefix[32768];
// The helper's command line: its path and the prefix quoted, 24 numbers and the frames.
wchar_t commandLine[2 * 32768 + (kHelperFixedArgs + kMaxFrames) * 24];

void CopyText(const QString& from, wchar_t (&to)[32768]) {
    const qsizetype n = std::min<qsizetype>(from.size(), std::size(to) - 1);
    for (qsizetype i = 0; i < n; ++i)
        to[i] = static_cast<wchar_t>(from[i].unicode());
    to[n] = L'\0';
}

class CommandLine {
public:
    explicit CommandLine(wchar_t* buffer, std::size_t size) : at_(buffer), end_(buffer + size - 1) { *at_ = L'\0'; }

    // Quoted as CommandLineToArgvW and the C runtime read it back: a
    // backslash run before a quote is doubled, and so is the run at the end.
    void addQuoted(const wchar_t* text) {
        separate();
        put(L'"');
        for (const wchar_t* c = text; *c; ++c) {
            std::size_t backslashes = 0;
            while (c[backslashes] == L'\\')
                ++backslashes;
            if (c[backslashes] == L'\0' || c[backslashes] == L'"') {
                for (std::size_t i = 0; i < backslashes * 2; ++i)
                    put(L'\\');
                c += backslashes;
                if (*c == L'\0')
                    break;
                put(L'\\');
                put(L'"');
            } else {
                for (std::size_t i = 0; i < backslashes; ++i)
                    put(L'\\');
                c += backslashes;
                put(*c);
            }
        }
        put(L'"');
        *at_ = L'\0';
    }

    void addNumber(std::uint64_t value) {
        separate();
        wchar_t digits[24];
        int n = 0;
        do {
            digits[n++] = static_cast<wchar_t>(L'0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0)
            put(digits[--n]);
        *at_ = L'\0';
    }

private:
    void separate() {
        if (started_)
            put(L' ');
        started_ = true;
    }
    void put(wchar_t c) {
        if (at_ < end_)
            *at_++ = c;
    }
    wchar_t* at_;
    wchar_t* end_;
    bool started_ = false;
};

void SayOnStandardError(const char* text) {
    const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (err != nullptr && err != INVALID_HANDLE_VALUE)
        ::WriteFile(err, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

void ShowReportAndWait(const FaultRecord& record, const std::uintptr_t* frames, int frameCount) {
    CommandLine line(commandLine, std::size(commandLine));
    line.addQuoted(helperPath);
    line.addNumber(::GetCurrentProcessId());
    line.addNumber(record.errorCode);
    line.addNumber(record.codeAddress);
    line.addNumber(record.targetAddress);
    for (std::uint32_t value : record.registers)
        line.addNumber(value);
    line.addQuoted(ownPrefix);
    for (int i = 0; i < frameCount; ++i)
        line.addNumber(frames[i]);

    static STARTUPINFOW startup;
    static PROCESS_INFORMATION process;
    startup.cb = sizeof startup;
    if (!::CreateProcessW(helperPath, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        SayOnStandardError("dehnwerk: the crash report could not be shown\n");
        return;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (status != 0)
        SayOnStandardError("dehnwerk: the crash report could not be shown\n");
}

int OnFault(const platform::FaultEvent& fault) {
    const EXCEPTION_RECORD& exception = *fault.pointers->ExceptionRecord;
    FaultRecord record;
    // Windows names its faults by the very codes of the report.
    record.errorCode = static_cast<std::uint32_t>(exception.ExceptionCode);
    record.codeAddress = Low32(reinterpret_cast<std::uintptr_t>(exception.ExceptionAddress));
    // An access violation says what it did (0 read, 1 write, 8 execute) and where.
    if (record.errorCode == fault::AccessViolation && exception.NumberParameters >= 2)
        record.targetAddress = Low32(exception.ExceptionInformation[1]);
    static std::uintptr_t frames[kMaxFrames];
    const int frameCount = ReadFaultedThread(*fault.pointers->ContextRecord, record.registers, frames, kMaxFrames);
    ShowReportAndWait(record, frames, frameCount);
    // The tool ends with exit code 0. A file being written keeps its previous
    // version: the platform drops its new file once the report returns.
    return 0;
}

QString DefaultHelperPath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/dehnwerk-crash-report.exe"));
}

} // namespace

void StartHandlingFaults(const CrashHandlerOptions& options) {
    CopyText(QDir::toNativeSeparators(options.helperPath.isEmpty() ? DefaultHelperPath() : options.helperPath),
             helperPath);
    CopyText(options.ownSourcePrefix.isEmpty() ? QStringLiteral(DW_SOURCE_DIR "/src/") : options.ownSourcePrefix,
             ownPrefix);
    platform::HandleFaults(OnFault);
}

} // namespace dw
