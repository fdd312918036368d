#include "platform/file_replacement.h"

#include "platform/native_path_posix.h"
#include "platform/replacement_parts.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw::platform {

struct Replacement::Native {
    int fd = -1;
    int folderFd = -1;  // the target's folder; the names below are inside it
    bool direct = false;
    int slot = -1;      // where the new file is known to the way out of the process
    char tempName[256] = {};
    char finalName[256] = {};
};

namespace {

constexpr CodesOfProblem<int> kProblems[] = {
    {WriteProblem::DiskFull, {ENOSPC, EDQUOT}},
    {WriteProblem::FolderTakesNoFile, {EACCES, EPERM, EROFS}},
    {WriteProblem::MissingFolder, {ENOENT, ENOTDIR}},
    {WriteProblem::NameTooLong, {ENAMETOOLONG}},
    {WriteProblem::IsFolder, {EISDIR}},
};

WriteProblem ProblemOf(int error) {
    return LookUpProblem(error, kProblems);
}

// The temporary files of unfinished replacements, known by their folder and name.
struct TempEntry {
    int folderFd = -1;
    char name[256] = {};
};
PendingTemps<TempEntry> pendingTemps;

std::string TempPrefixOf(const QByteArray& name) {
    // A UTF-8 character starts at any byte that does not continue one.
    return TempPrefix(name.toStdString(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// A writer holds a lock on its temporary file for as long as it writes, and
// the system lets go of the lock when the writer ends, even when it is killed.
// A temporary file of this target that can be locked is therefore left over
// and goes; one that is being written stays, whichever process or machine
// writes it.
void RemoveLeftOverTemps(int folderFd, const std::string& prefix, const char* own) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;  // a folder that may be written but not listed keeps what it holds
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, own) == 0 || !IsTempName<char>(entry->d_name, prefix))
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
int CreateTemp(int folderFd, const std::string& prefix, mode_t mode, char (&name)[256], WriteProblem& problem) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomChars] = {};
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            for (int i = 0; i < kRandomChars; ++i)
                random[i] = static_cast<unsigned char>((::getpid() * 31 + attempt * 7 + i * 13) & 0xFF);
        }
        std::memcpy(name, prefix.data(), prefix.size());
        for (int i = 0; i < kRandomChars; ++i)
            name[prefix.size() + i] = kRandomAlphabet[random[i] % (sizeof kRandomAlphabet - 1)];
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

bool OpenDirect(const QByteArray& native, Replacement::Native& target, WriteProblem& problem) {
    // Non-blocking, so a pipe nobody reads fails at once instead of hanging the tool.
    const int fd = ::open(native.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        problem = ProblemOf(errno);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    target.fd = fd;
    target.direct = true;
    return true;
}

void Release(Replacement::Native& target) {
    pendingTemps.forget(target.slot);
    target.slot = -1;
    if (target.fd >= 0)
        ::close(target.fd);
    if (target.folderFd >= 0)
        ::close(target.folderFd);
    target.fd = -1;
    target.folderFd = -1;
}

} // namespace

Replacement::Replacement() : native_(std::make_unique<Native>()) {}

Replacement::~Replacement() {
    abort();
}

namespace {

// Where a chain of links ends: the path itself when it is no link. A link to
// a file not made yet names where that file is to be; a loop stays as it is.
QByteArray LinkTarget(QByteArray path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(static_cast<qsizetype>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (length <= 0 || length >= target.size())
            return path;
        target.truncate(length);
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return path;
}

} // namespace

bool Replacement::beginNative(const QString& path) {
    Native& target = *native_;
    target = Native{};
    // Through a link, also one to a file not there yet: the link stays and its target gets the bytes.
    QByteArray native = LinkTarget(NativePath(path));

    struct stat info {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode)) {
            problem_ = WriteProblem::IsFolder;
            return false;
        }
        // A file marked read-only stays untouched, also for root, who may write anyway.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.constData(), W_OK) != 0) {
            problem_ = WriteProblem::ReadOnly;
            return false;
        }
        // A device or a pipe has no content to keep: it is written as it is.
        if (!S_ISREG(info.st_mode))
            return OpenDirect(native, target, problem_);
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
        problem_ = WriteProblem::IsFolder;
        return false;
    }
    if (name.size() > NAME_MAX) {
        problem_ = WriteProblem::NameTooLong;
        return false;
    }
    std::memcpy(target.finalName, name.constData(), static_cast<std::size_t>(name.size()) + 1);

    // The folder is opened once and the files are named relative to it, so a
    // temporary name fits wherever the target's own path fits.
    target.folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (target.folderFd < 0) {
        problem_ = ProblemOf(errno);
        return false;
    }
    const std::string prefix = TempPrefixOf(name);
    // Signals wait until the new file is known to the signal path, so that
    // none can end the process between its making and its registration.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    // A new file gets the usual permissions (the umask applies); a replaced one its own, set once it is made.
    target.fd = CreateTemp(target.folderFd, prefix, exists ? 0600 : 0666, target.tempName, problem_);
    if (target.fd >= 0) {
        TempEntry entry;
        entry.folderFd = target.folderFd;
        std::memcpy(entry.name, target.tempName, sizeof entry.name);
        target.slot = pendingTemps.remember(entry);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (target.fd < 0) {
        Release(target);
        return false;
    }
    if (exists) {
        // The owner and group go first: a change of owner clears the set-id bits,
        // which the mode then puts back. Only root may give a file away; anyone
        // else still keeps the group where they belong to it. A file that ends up
        // owned by the writer is no reason to leave the target unwritten.
        if (::fchown(target.fd, info.st_uid, info.st_gid) != 0 &&
            ::fchown(target.fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
            // neither: the new file stays the writer's, as a new target would be
        }
        ::fchmod(target.fd, info.st_mode & 07777);
    }
    RemoveLeftOverTemps(target.folderFd, prefix, target.tempName);
    return true;
}

std::size_t Replacement::writeSome(const unsigned char* data, std::size_t size) {
    ssize_t put = -1;
    do
        put = ::write(native_->fd, data, size);
    while (put < 0 && errno == EINTR);
    if (put <= 0) {
        problem_ = put < 0 ? ProblemOf(errno) : WriteProblem::Unknown;
        return 0;
    }
    return static_cast<std::size_t>(put);
}

bool Replacement::commit() {
    Native& target = *native_;
    if (target.fd < 0)
        return false;
    if (target.direct) {
        const bool ok = ::close(target.fd) == 0;
        if (!ok)
            problem_ = ProblemOf(errno);
        target.fd = -1;
        return ok;
    }
    // Renamed while still open and locked, so that no clean-up takes it for left over.
    if (::fsync(target.fd) != 0 || ::renameat(target.folderFd, target.tempName, target.folderFd, target.finalName) != 0) {
        problem_ = ProblemOf(errno);
        abort();
        return false;
    }
    Release(target);
    return true;
}

void Replacement::abort() {
    Native& target = *native_;
    if (target.fd < 0)
        return;
    if (!target.direct)
        ::unlinkat(target.folderFd, target.tempName, 0);
    Release(target);
}

void DropUnfinishedReplacements() {
    pendingTemps.dropAll([](const TempEntry& temp) { ::unlinkat(temp.folderFd, temp.name, 0); });
}

} // namespace dw::platform
