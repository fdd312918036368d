// The standard streams of the Windows programs, set up before main runs, so
// that what they print is the bytes the Linux build prints: text mode would
// turn every line feed into CR LF (and a statement's CR LF into CR CR LF),
// and a console shows UTF-8 only while its output code page says so. The
// console's own code page comes back at the end, since the console outlives
// the program.
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#include <windows.h>

namespace {

class StandardStreams {
public:
    StandardStreams() {
        // A window program started without a console or redirection has no streams at all.
        for (std::FILE* stream : {stdout, stderr}) {
            if (_fileno(stream) >= 0)
                _setmode(_fileno(stream), _O_BINARY);
        }
        const UINT current = ::GetConsoleOutputCP();
        if (current != 0 && current != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
            previousCodePage_ = current;
    }
    ~StandardStreams() {
        std::fflush(stdout);
        std::fflush(stderr);
        if (previousCodePage_ != 0)
            ::SetConsoleOutputCP(previousCodePage_);
    }
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    UINT previousCodePage_ = 0;
};

const StandardStreams streams;

} // namespace
