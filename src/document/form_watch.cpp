#include "document/form_watch.h"

#include <QFileInfo>

namespace dw {

namespace {

// How long the file must stand still before it is read: long enough for a
// save to finish, short enough that the window follows within a second.
constexpr int kQuietMs = 200;

} // namespace

FormWatch::FormWatch() {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &FormWatch::check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FormWatch::noticed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FormWatch::noticed);
}

void FormWatch::follow(const QString& path) {
    stop();
    path_ = path;
    const QFileInfo file(path);
    watcher_.addPath(file.absolutePath());
    if (file.exists())
        watcher_.addPath(path);
    takeAsRead();
}

void FormWatch::stop() {
    quiet_.stop();
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_.clear();
}

void FormWatch::takeAsRead() {
    read_ = lookNow();
    seen_ = read_;
}

FormWatch::Look FormWatch::lookNow() const {
    QFileInfo file(path_);
    file.setCaching(false);
    if (!file.exists())
        return {};
    return {true, file.size(), file.lastModified(), file.metadataChangeTime()};
}

void FormWatch::noticed() {
    if (path_.isEmpty())
        return;
    // A file renamed over the old one is a new file, which the watcher has not seen.
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    seen_ = lookNow();
    quiet_.start();
}

void FormWatch::check() {
    const Look now = lookNow();
    if (now != seen_) {
        // Still being written: wait for it to stand still.
        seen_ = now;
        quiet_.start();
        return;
    }
    // Other files of the folder change too; only this one's change counts.
    if (now == read_)
        return;
    read_ = now;
    emit settled();
}

} // namespace dw
