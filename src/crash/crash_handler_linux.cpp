#include "crash/crash_handler.h"
#include "crash/crash_handler_parts.h"

#include "crash/fault_codes_linux.h"
#include "crash/fault_record.h"
#include "crash/faulted_thread_posix.h"
#include "crash/helper_command_line.h"
#include "platform/fault_event_posix.h"
#include "platform/process_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dw {

namespace {

constexpr int kMaxFrames = 128;

// Everything the handler touches is static: it must not allocate.
alignas(16) unsigned char helperStack[64 * 1024];
char helperPath[4096];
char ownPrefix[4096];
char numberArgs[kHelperFixedArgs + kMaxFrames][24];
char* helperArgv[kHelperFixedArgs + kMaxFrames + 1];
volatile sig_atomic_t handlingFault = 0;

void CopyText(const QByteArray& from, char (&to)[4096]) {
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(from.size()), sizeof to - 1);
    std::memcpy(to, from.constData(), n);
    to[n] = '\0';
}

DW_FAULT_PATH void FormatUnsigned(std::uint64_t value, char* out) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    out[n] = '\0';
}

DW_FAULT_PATH void SayOnStandardError(const char* text) {
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

DW_FAULT_PATH void AddNumberArg(int& arg, std::uint64_t value) {
    FormatUnsigned(value, numberArgs[arg]);
    helperArgv[arg] = numberArgs[arg];
    ++arg;
}

DW_FAULT_PATH int StartHelper(void*) {
    ::execve(helperPath, helperArgv, environ);
    ::_exit(127);
}

DW_FAULT_PATH void ShowReportAndWait(const FaultRecord& record, const std::uintptr_t* frames, int frameCount) {
    int arg = 0;
    helperArgv[arg++] = helperPath;
    AddNumberArg(arg, static_cast<std::uint64_t>(::getpid()));
    AddNumberArg(arg, record.errorCode);
    AddNumberArg(arg, record.codeAddress);
    AddNumberArg(arg, record.targetAddress);
    for (std::uint32_t value : record.registers)
        AddNumberArg(arg, value);
    helperArgv[arg++] = ownPrefix;
    for (int i = 0; i < frameCount; ++i)
        AddNumberArg(arg, frames[i]);
    helperArgv[arg] = nullptr;

    // The helper starts on a stack of its own, sharing memory until it execs,
    // like vfork but without fork handlers (a fault inside malloc cannot
    // deadlock here) and without touching the faulted thread's stack.
    const pid_t child = ::clone(StartHelper, helperStack + sizeof helperStack, CLONE_VM | CLONE_VFORK | SIGCHLD, nullptr);
    int status = 0;
    if (child > 0) {
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        SayOnStandardError("dehnwerk: the crash report could not be shown\n");
}

DW_FAULT_PATH int OnFault(const platform::FaultEvent& fault) {
    void* const context = fault.context;
    if (handlingFault) {
        // A fault while reporting one: end with what we have.
        SayOnStandardError("dehnwerk: a second fault happened while the first was reported");
        if (const std::uintptr_t pc = FaultingInstruction(context)) {
            char where[24];
            FormatUnsigned(pc, where);
            SayOnStandardError(", at ");
            SayOnStandardError(where);
        }
        SayOnStandardError("\n");
        return 0;
    }
    handlingFault = 1;

    FaultRecord record;
    static std::uintptr_t frames[kMaxFrames];
    const FaultedThread thread = ReadFaultedThread(context, record.registers, frames, kMaxFrames);
    // A signal sent by another process (kill) carries no address of its own.
    const auto faultAddress = fault.info->si_code > 0 ? reinterpret_cast<std::uintptr_t>(fault.info->si_addr) : 0;
    record.errorCode = ErrorCodeForSignal(fault.signo, fault.info->si_code, faultAddress, thread.stackPointer);
    record.codeAddress = Low32(thread.codeAddress);
    record.targetAddress = record.errorCode == fault::AccessViolation ? Low32(faultAddress) : 0;

    ShowReportAndWait(record, frames, thread.frameCount);
    // The tool ends with exit code 0. A file being written keeps its previous
    // version (the lines written so far would replace a good file with a cut
    // one): the platform drops its temporary file once the report returns.
    return 0;
}

// The build tree keeps the helper beside the tool, an installed tool in its
// libexec folder. Both are found from the tool's own folder rather than from
// the prefix it was built for, so a DESTDIR or a moved tree still finds it.
QString DefaultHelperPath() {
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString beside = folder + QStringLiteral("/dehnwerk-crash-report");
    const QString installed =
        QDir::cleanPath(folder + QStringLiteral("/" DW_HELPER_FROM_BINDIR "/dehnwerk-crash-report"));
    if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable())
        return installed;
    return beside;
}

} // namespace

void StartHandlingFaults(const CrashHandlerOptions& options) {
    CopyText(QFile::encodeName(options.helperPath.isEmpty() ? DefaultHelperPath() : options.helperPath), helperPath);
    CopyText(QFile::encodeName(options.ownSourcePrefix.isEmpty() ? QStringLiteral(DW_SOURCE_DIR "/src/")
                                                                 : options.ownSourcePrefix),
             ownPrefix);
    platform::HandleFaults(OnFault);
}

} // namespace dw
