#include "crash/source_lines.h"

#include <QDir>

#include <windows.h>
#include <dbghelp.h>

namespace dw {

// The system's debug-information reader takes the faulted process's modules
// as they are loaded. It finds a line where it reads the program's debug
// information: the DWARF lines a MinGW build carries are read by Wine's
// reader, while Microsoft's reads only PDB files, and a stripped program has
// none; the report then names no line, as on Linux without debug information.
SourcePosition FindOwnSourcePosition(long pid, const std::vector<std::uint64_t>& frames, const QString& ownPrefix) {
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return {};
    SourcePosition found;
    ::SymSetOptions(SYMOPT_LOAD_LINES | SYMOPT_DEFERRED_LOADS | SYMOPT_UNDNAME);
    if (::SymInitializeW(process, nullptr, TRUE)) {
        // Compared with one kind of slash: the debug information keeps the
        // paths of the machine that built the program.
        const QString prefix = QDir::fromNativeSeparators(ownPrefix);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // A return address points behind its call; the call's own line is one byte back.
            const DWORD64 address = i == 0 ? frames[i] : frames[i] - 1;
            IMAGEHLP_LINEW64 line{};
            line.SizeOfStruct = sizeof line;
            DWORD displacement = 0;
            if (!::SymGetLineFromAddrW64(process, address, &displacement, &line) || !line.FileName)
                continue;
            QString file = QDir::fromNativeSeparators(QString::fromWCharArray(line.FileName));
            // Wine names a file of the Linux machine that built the program by its drive (Z:/work/...).
            if (prefix.startsWith(u'/') && file.size() > 2 && file[1] == u':')
                file = file.mid(2);
            if (file.startsWith(prefix)) {
                found = {static_cast<int>(line.LineNumber), file};
                break;
            }
        }
        ::SymCleanup(process);
    }
    ::CloseHandle(process);
    return found;
}

} // namespace dw
