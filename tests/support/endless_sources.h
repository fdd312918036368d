#pragma once
// Things that are no regular file and would make a reader wait forever: a
// FIFO with a writer that never writes, a terminal nobody types into, and a
// pipe read through /proc/self/fd, which is what /dev/stdin is when a pipe
// feeds a process. Everything is closed again when it goes.
#include <QFile>
#include <QString>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw::test {

class EndlessSources {
public:
    // The FIFO is made at fifoPath; valid() tells whether everything could be made.
    explicit EndlessSources(const QString& fifoPath) : fifo(fifoPath) {
        const QByteArray native = QFile::encodeName(fifoPath);
        if (::mkfifo(native.constData(), 0600) == 0)
            writer_ = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (terminal_ >= 0 && ::grantpt(terminal_) == 0 && ::unlockpt(terminal_) == 0)
            terminal = QString::fromLocal8Bit(::ptsname(terminal_));
        if (::pipe2(pipe_, O_CLOEXEC) == 0)
            pipe = QStringLiteral("/proc/self/fd/%1").arg(pipe_[0]);
    }
    ~EndlessSources() {
        for (int fd : {writer_, terminal_, pipe_[0], pipe_[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    EndlessSources(const EndlessSources&) = delete;
    EndlessSources& operator=(const EndlessSources&) = delete;

    bool valid() const { return writer_ >= 0 && !terminal.isEmpty() && !pipe.isEmpty(); }

    const QString fifo;
    QString terminal;
    QString pipe;

private:
    int writer_ = -1;
    int terminal_ = -1;
    int pipe_[2] = {-1, -1};
};

} // namespace dw::test
