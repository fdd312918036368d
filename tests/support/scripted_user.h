/*
 * Plays the user for the operations. Each file dialog takes the next queued path, and each yes/no
 * or unsaved-changes question takes the next queued answer. Every call appends one line to log in
 * the order it happened, and file requests are also kept whole in dialogs. When a queue is empty
 * the call still returns a value (an empty path, false or Cancel) and logs an UNSCRIPTED line,
 * which is how a test sees that an operation asked more than was scripted.
 */
#pragma once
// Answers the operations' dialogs and questions from a script and records
// everything they showed, in order.
#include "user/user_seam.h"
#include "support/qt_print.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace dw::test {

class ScriptedUser : public UserSeam {
public:
    // Answers, used in order; a dialog or question without an answer left fails the test.
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<UnsavedAnswer> unsavedAnswers;

    // What happened, one line per effect ("message FEHLER!|text", "open title", ...).
    QStringList log;
    std::vector<FileDialogRequest> dialogs;

    QString chooseFileToOpen(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        log << QStringLiteral("open ") + request.title;
        return take(openAnswers);
    }
    QString chooseFileToSave(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        log << QStringLiteral("save ") + request.title;
        return take(saveAnswers);
    }
    void showMessage(const QString& title, const QString& text) override {
        log << QStringLiteral("message ") + title + u'|' + text;
    }
    void showStatus(const QString& text) override { log << QStringLiteral("status ") + text; }
    bool askYesNo(const QString& title, const QString& text) override {
        log << QStringLiteral("ask ") + title + u'|' + text;
        // Answers false so the run can go on; the marker logged just before is what lets the test
        // notice the unscripted question.
        if (yesNoAnswers.empty()) {
            log << QStringLiteral("UNSCRIPTED QUESTION");
            return false;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    UnsavedAnswer askUnsaved(const QString& title, const QString& text) override {
        log << QStringLiteral("unsaved ") + title + u'|' + text;
        if (unsavedAnswers.empty()) {
            log << QStringLiteral("UNSCRIPTED QUESTION");
            return UnsavedAnswer::Cancel;
        }
        const UnsavedAnswer answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }
    // filter matches by substring, so any log line containing "message " anywhere passes, not only
    // lines that start with it.
    QStringList messages() const { return log.filter(QStringLiteral("message ")); }

private:
    QString take(std::deque<QString>& answers) {
        if (answers.empty()) {
            log << QStringLiteral("UNSCRIPTED DIALOG");
            return QString();
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace dw::test
