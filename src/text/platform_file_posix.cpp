#include "text/platform_file.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <iterator>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw::platform {

namespace {

// A path the file system can take: not empty and without a zero character,
// which would cut it short and name another file.
bool IsUsablePath(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(0));
}

WriteProblem ProblemOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteProblem::FolderTakesNoFile;
    case ENOENT:
    case ENOTDIR:
        return WriteProblem::MissingFolder;
    case ENAMETOOLONG:
        return WriteProblem::NameTooLong;
    case EISDIR:
        return WriteProblem::IsFolder;
    default:
        return WriteProblem::Unknown;
    }
}

// The temporary files of unfinished replacements, in fixed slots that the
// signal path reads without locks or allocation. A slot is 0 free, 1 being
// filled, 2 in use.
struct PendingTemp {
    std::atomic<int> state{0};
    int folderFd = -1;
    char name[256] = {};
};
PendingTemp pendingTemps[16];

int RememberTemp(int folderFd, const char* name) {
    for (int i = 0; i < static_cast<int>(std::size(pendingTemps)); ++i) {
        int expected = 0;
        if (pendingTemps[i].state.compare_exchange_strong(expected, 1)) {
            pendingTemps[i].folderFd = folderFd;
            std::memcpy(pendingTemps[i].name, name, sizeof pendingTemps[i].name);
            pendingTemps[i].state.store(2);
            return i;
        }
    }
    return -1;  // more writes at once than slots: still safe, only a signal would leave the file
}

void ForgetTemp(int slot) {
    if (slot >= 0)
        pendingTemps[slot].state.store(0);
}

// What a temporary file of this target is called before its six random
// characters. A long name is cut and a hash of the whole name stands for the
// rest, so that the temporary name always fits into a folder entry and still
// belongs to this target alone.
QByteArray TempPrefix(const QByteArray& name) {
    constexpr qsizetype kKept = 160;
    QByteArray tag = name;
    if (name.size() > 200) {
        qsizetype cut = kKept;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 sequence
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        tag = name.left(cut) + '~' + QByteArray::number(static_cast<qulonglong>(hash), 16);
    }
    return '.' + tag + ".dwtmp-";
}

constexpr int kRandomChars = 6;

bool IsTempOf(const char* entry, const QByteArray& prefix) {
    const std::size_t length = std::strlen(entry);
    if (length != static_cast<std::size_t>(prefix.size()) + kRandomChars ||
        std::memcmp(entry, prefix.constData(), static_cast<std::size_t>(prefix.size())) != 0)
        return false;
    for (const char* c = entry + prefix.size(); *c; ++c) {
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
            return false;
    }
    return true;
}

// A writer holds a lock on its temporary file for as long as it writes, and
// the system lets go of the lock when the writer ends, even when it is killed.
// A temporary file of this target that can be locked is therefore left over
// and goes; one that is being written stays, whichever process or machine
// writes it.
void RemoveLeftOverTemps(int folderFd, const QByteArray& prefix, const char* own) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;  // a folder that may be written but not listed keeps what it holds
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, own) == 0 || !IsTempOf(entry->d_name, prefix))
            continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes a new temporary file with the prefix in the folder, locked as long as
// it is open. -1 with the reason when the folder takes no new file.
int CreateTemp(int folderFd, const QByteArray& prefix, mode_t mode, char (&name)[256], WriteProblem& problem) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomChars] = {};
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            for (int i = 0; i < kRandomChars; ++i)
                random[i] = static_cast<unsigned char>((::getpid() * 31 + attempt * 7 + i * 13) & 0xFF);
        }
        std::memcpy(name, prefix.constData(), static_cast<std::size_t>(prefix.size()));
        for (int i = 0; i < kRandomChars; ++i)
            name[prefix.size() + i] = kAlphabet[random[i] % (sizeof kAlphabet - 1)];
        name[prefix.size() + kRandomChars] = '\0';

        const int fd = ::openat(folderFd, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            problem = ProblemOf(errno);
            return -1;
        }
        // Another writer's clean-up may have taken the file between its making
        // and the lock: then it has no name any more, and a new one is made.
        struct stat info {};
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    problem = WriteProblem::Unknown;
    return -1;
}

bool OpenDirect(const QByteArray& native, ReplaceTarget& target) {
    // Non-blocking, so a pipe nobody reads fails at once instead of hanging the tool.
    const int fd = ::open(native.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        target.problem = ProblemOf(errno);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    target.fd = fd;
    target.direct = true;
    return true;
}

void Release(ReplaceTarget& target) {
    ForgetTemp(target.slot);
    target.slot = -1;
    if (target.fd >= 0)
        ::close(target.fd);
    if (target.folderFd >= 0)
        ::close(target.folderFd);
    target.fd = -1;
    target.folderFd = -1;
}

void EndAfterDroppingTemps(int signo) {
    const int saved = errno;
    DropUnfinishedReplacementsInSignalHandler();
    // The handler was installed for one call: the default action is back, and
    // the signal, sent again, takes effect once the handler returns.
    ::raise(signo);
    errno = saved;
}

} // namespace

int OpenForReading(const QString& path) {
    if (!IsUsablePath(path))
        return -1;
    const QByteArray native = QFile::encodeName(path);
    // Asked before opening, because opening a terminal or a device can already
    // have an effect, and reading a pipe or a terminal can wait forever.
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    // The path may have been given to something else between the two looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    const int fd = OpenForReading(path);
    if (fd < 0)
        return false;
    bytes.clear();
    unsigned char block[65536];
    for (std::size_t got; (got = ReadSome(fd, block, sizeof block)) > 0;)
        bytes.append(reinterpret_cast<const char*>(block), static_cast<qsizetype>(got));
    ::close(fd);
    return true;
}

std::size_t ReadSome(int fd, unsigned char* buffer, std::size_t size) {
    while (true) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return 0;
    }
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size, WriteProblem& problem) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            problem = ProblemOf(errno);
            return false;
        }
        if (put == 0) {
            problem = WriteProblem::Unknown;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

void CloseFile(int fd) {
    if (fd >= 0)
        ::close(fd);
}

bool BeginReplace(const QString& path, ReplaceTarget& target) {
    target = ReplaceTarget{};
    if (!IsUsablePath(path)) {
        target.problem = WriteProblem::Unknown;
        return false;
    }
    QByteArray native = QFile::encodeName(path);

    struct stat info {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode)) {
            target.problem = WriteProblem::IsFolder;
            return false;
        }
        // A file marked read-only stays untouched, also for root, who may write anyway.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.constData(), W_OK) != 0) {
            target.problem = WriteProblem::ReadOnly;
            return false;
        }
        // A device or a pipe has no content to keep: it is written as it is.
        if (!S_ISREG(info.st_mode))
            return OpenDirect(native, target);
        // Write through a link to the file it names, not over the link itself.
        if (char* resolved = ::realpath(native.constData(), nullptr)) {
            native = QByteArray(resolved);
            std::free(resolved);
        }
    }

    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : native.left(slash));
    const QByteArray name = slash < 0 ? native : native.mid(slash + 1);
    if (name.isEmpty()) {
        target.problem = WriteProblem::IsFolder;
        return false;
    }
    if (name.size() > NAME_MAX) {
        target.problem = WriteProblem::NameTooLong;
        return false;
    }
    std::memcpy(target.finalName, name.constData(), static_cast<std::size_t>(name.size()) + 1);

    // The folder is opened once and the files are named relative to it, so a
    // temporary name fits wherever the target's own path fits.
    target.folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (target.folderFd < 0) {
        target.problem = ProblemOf(errno);
        return false;
    }
    const QByteArray prefix = TempPrefix(name);
    // Signals wait until the new file is known to the signal path, so that
    // none can end the process between its making and its registration.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    // A new file gets the usual permissions (the umask applies); a replaced one its own, set once it is made.
    target.fd = CreateTemp(target.folderFd, prefix, exists ? 0600 : 0666, target.tempName, target.problem);
    if (target.fd >= 0)
        target.slot = RememberTemp(target.folderFd, target.tempName);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (target.fd < 0) {
        Release(target);
        return false;
    }
    if (exists)
        ::fchmod(target.fd, info.st_mode & 07777);
    RemoveLeftOverTemps(target.folderFd, prefix, target.tempName);
    return true;
}

bool CommitReplace(ReplaceTarget& target) {
    if (target.fd < 0)
        return false;
    if (target.direct) {
        const bool ok = ::close(target.fd) == 0;
        if (!ok)
            target.problem = ProblemOf(errno);
        target.fd = -1;
        return ok;
    }
    // Renamed while still open and locked, so that no clean-up takes it for left over.
    if (::fsync(target.fd) != 0 || ::renameat(target.folderFd, target.tempName, target.folderFd, target.finalName) != 0) {
        target.problem = ProblemOf(errno);
        AbortReplace(target);
        return false;
    }
    Release(target);
    return true;
}

void AbortReplace(ReplaceTarget& target) {
    if (target.fd < 0)
        return;
    if (!target.direct)
        ::unlinkat(target.folderFd, target.tempName, 0);
    Release(target);
}

void DropUnfinishedReplacementsInSignalHandler() {
    for (PendingTemp& temp : pendingTemps) {
        int inUse = 2;
        if (temp.state.compare_exchange_strong(inUse, 0))
            ::unlinkat(temp.folderFd, temp.name, 0);
    }
}

void DropUnfinishedReplacementsOnEndingSignals(bool withFaults) {
    static constexpr int kEnding[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};
    static constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS};
    struct sigaction action {};
    action.sa_handler = EndAfterDroppingTemps;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    auto install = [&action](int signo) {
        struct sigaction previous {};
        if (::sigaction(signo, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            return;  // ignored on purpose by whoever started the tool (nohup, a shell)
        ::sigaction(signo, &action, nullptr);
    };
    for (int signo : kEnding)
        install(signo);
    if (withFaults) {
        // A stack of its own, so that a stack overflow still reaches the handler.
        alignas(16) static unsigned char faultStack[64 * 1024];
        stack_t stack{};
        stack.ss_sp = faultStack;
        stack.ss_size = sizeof faultStack;
        ::sigaltstack(&stack, nullptr);
        for (int signo : kFaults)
            install(signo);
    }
}

std::int64_t FileSizeOf(const QString& path) {
    if (!IsUsablePath(path))
        return -1;
    QByteArray native = QFile::encodeName(path);
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return -1;
    if (S_ISDIR(info.st_mode))
        return -2;
    return static_cast<std::int64_t>(info.st_size);
}

QString PathBeside(const QString& base, const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/'))
        return path;
    const qsizetype slash = base.lastIndexOf(u'/');
    return slash < 0 ? path : base.left(slash + 1) + path;
}

bool SameFile(const QString& a, const QString& b) {
    if (!IsUsablePath(a) || !IsUsablePath(b))
        return false;
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace dw::platform
