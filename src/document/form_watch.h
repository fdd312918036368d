#pragma once
// Follows one file on disk and says when it has changed and settled. Editors
// and the designer save either in place or by writing a new file and renaming
// it over the old one, which ends a watch on the file itself; so its folder is
// watched too (or, while the folder is gone, the nearest folder above it), and
// the file is watched again whenever it is there. A change
// is reported once the file has stood still for a moment, so that a save in
// progress is not read half way.
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace dw {

class FormWatch : public QObject {
    Q_OBJECT
public:
    FormWatch();

    // Follows path from now on, taking what is there now as read.
    void follow(const QString& path);
    void stop();
    // What is there now counts as read: a later report needs a later change.
    void takeAsRead();

signals:
    // The file changed (or came or went) since it was last read, and has not
    // changed again for a moment.
    void settled();

private:
    // What tells one version of the file from another without reading it.
    struct Look {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QDateTime statusChanged;
        bool operator==(const Look&) const = default;
    };
    Look lookNow() const;
    // Watches what tells of a change of the file now: the file, its folder or the nearest folder above.
    void rewatch();
    void noticed();
    void check();

    // Made when a file is first followed, and only in a process with an event
    // loop to tell it in: a document without one follows nothing.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    QTimer quiet_;
    QString path_;
    Look read_;  // as it was when last read
    Look seen_;  // as it was at the last look
};

} // namespace dw
