#pragma once
// The tool as a child process started from raw argument bytes (a file name
// that is no UTF-8 cannot pass through a text), with its output collected and
// its process id at hand for signals.
#include <QByteArray>
#include <QList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace dw::test {

struct ChildOptions {
    QByteArray folder;         // empty: the test's own current folder
    bool asNobody = false;     // run as user and group 65534 when the test runs as root
    bool stdinPipe = false;    // standard input a pipe the test keeps open; otherwise /dev/null
};

class Child {
public:
    Child(const QList<QByteArray>& arguments, const ChildOptions& options = {}) {
        std::vector<char*> argv;
        for (const QByteArray& argument : arguments)
            argv.push_back(const_cast<char*>(argument.constData()));
        argv.push_back(nullptr);
        // As in a terminal over ssh or in CI: no display, no platform chosen.
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") &&
                !entry.startsWith("QT_QPA_PLATFORM="))
                env.push_back(*e);
        }
        env.push_back(nullptr);

        int out[2], err[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)
            return;
        const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        pid_ = ::fork();
        if (pid_ == 0) {
            // As from a terminal: whatever the test runner ignores or blocks, the tool gets as usual.
            for (int signo : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
                ::signal(signo, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::dup2(options.stdinPipe ? in[0] : devNull, 0);
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            if (!options.folder.isEmpty() && ::chdir(options.folder.constData()) != 0)
                ::_exit(120);
            if (options.asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(121);
            ::execve(argv[0], argv.data(), env.data());
            ::_exit(127);
        }
        ::close(devNull);
        ::close(out[1]);
        ::close(err[1]);
        ::close(in[0]);
        out_ = out[0];
        err_ = err[0];
        in_ = in[1];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
        ::fcntl(err_, F_SETFL, O_NONBLOCK);
    }

    ~Child() {
        if (running())
            ::kill(pid_, SIGKILL);
        wait(10000);
        for (int fd : {out_, err_, in_})
            if (fd >= 0)
                ::close(fd);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0 && !ended_; }

    // Waits for the end, reading its output on the way; false when it did not end in time.
    bool wait(int milliseconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (true) {
            drain(out_, out);
            drain(err_, err);
            int status = 0;
            if (!ended_ && pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            }
            if (ended_ && out_ < 0 && err_ < 0)
                return true;
            if (pid_ <= 0 || std::chrono::steady_clock::now() > deadline)
                return ended_;
            pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            ::poll(fds, 2, 5);
        }
    }

    // Stops reading standard output: the child's next write meets a closed pipe.
    void closeOutput() {
        if (out_ >= 0)
            ::close(out_);
        out_ = -1;
    }

    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;     // the signal that ended it, or 0
    QByteArray out;
    QByteArray err;

private:
    static void drain(int& fd, QByteArray& into) {
        if (fd < 0)
            return;
        char block[65536];
        while (true) {
            const ssize_t got = ::read(fd, block, sizeof block);
            if (got > 0) {
                into.append(block, got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got == 0 || errno != EAGAIN) {
                ::close(fd);
                fd = -1;
            }
            return;
        }
    }

    pid_t pid_ = -1;
    bool ended_ = false;
    int out_ = -1;
    int err_ = -1;
    int in_ = -1;
};

} // namespace dw::test
