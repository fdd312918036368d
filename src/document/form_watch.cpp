#include "document/form_watch.h"

#include <QCoreApplication>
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
}

void FormWatch::follow(const QString& path) {
    stop();
    if (!QCoreApplication::instance())
        return;
    if (!watcher_) {
        watcher_ = std::make_unique<QFileSystemWatcher>();
        connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, &FormWatch::noticed);
        connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, &FormWatch::noticed);
    }
    path_ = path;
    rewatch();
    takeAsRead();
}

void FormWatch::rewatch() {
    // The file where it is, and its folder; while the folder is gone, the
    // nearest folder above it, which tells when the folder is made anew.
    QStringList wanted;
    const QFileInfo file(path_);
    if (file.exists())
        wanted << file.absoluteFilePath();
    QString folder = file.absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder)
            break;
        folder = above;
    }
    wanted << folder;
    const QStringList watched = watcher_->files() + watcher_->directories();
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            watcher_->removePath(path);
    }
    for (const QString& path : wanted) {
        if (!watched.contains(path))
            watcher_->addPath(path);
    }
}

void FormWatch::stop() {
    quiet_.stop();
    path_.clear();
    if (!watcher_)
        return;
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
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
    // A file renamed over the old one is a new file, which the watcher has not
    // seen; a folder removed and made anew is a new folder.
    rewatch();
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
