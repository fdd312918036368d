#include "platform/input_file.h"

#include "platform/native_path_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw::platform {

bool InputFile::open(const QString& path) {
    close();
    if (!IsUsablePath(path))
        return false;
    const QByteArray native = NativePath(path);
    // Asked before opening, because opening a terminal or a device can already
    // have an effect, and reading a pipe or a terminal can wait forever.
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    // The path may have been given to something else between the two looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    handle_ = fd;
    return true;
}

void InputFile::close() {
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
    handle_ = kClosed;
}

std::size_t InputFile::read(unsigned char* buffer, std::size_t size) {
    if (handle_ == kClosed)
        return 0;
    while (true) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return 0;
    }
}

} // namespace dw::platform
