#include "ui/qt_user_seam.h"

#include "platform/file_paths.h"
#include "user/display_text.h"
#include "user/texts.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace dw {

QStringList NameFiltersFromPatterns(const QString& patterns) {
    const QStringList parts = patterns.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = QString(parts[i + 1]).replace(u';', u' ');
        // "*.*" means every file where the patterns come from; here it would
        // hide every name without a dot.
        if (pattern == u"*.*")
            pattern = QStringLiteral("*");
        // Qt reads the patterns from the parentheses at the end of a filter and,
        // with HideNameFilterDetails, shows only what stands before them: the label.
        filters << parts[i] + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}

QString QtUserSeam::runFileDialog(const FileDialogRequest& request, bool forSaving) {
    QFileDialog dialog(owner_, request.title, request.folder);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes names of files that are not there; the caller reports them.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The only overwrite question is the tool's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = NameFiltersFromPatterns(request.patterns);
    dialog.setNameFilters(filters);
    if (request.patternIndex >= 0 && request.patternIndex < filters.size())
        dialog.selectNameFilter(filters[request.patternIndex]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    // The dialog shows bytes that are no UTF-8 as U+FFFD: such a text names
    // another file than the one chosen, or none. A name that really holds
    // the character names a file that is there.
    if (chosen.contains(QChar(QChar::ReplacementCharacter)) && platform::FileSizeOf(chosen) == -1) {
        showMessage(texts::Tr(texts::kErrorTitle), texts::NotUtf8(chosen));
        return QString();
    }
    return chosen;
}

QString QtUserSeam::chooseFileToOpen(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

QString QtUserSeam::chooseFileToSave(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

void QtUserSeam::showMessage(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, ShownText(text), QMessageBox::Ok, owner_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtUserSeam::showStatus(const QString& text) {
    if (auto* window = qobject_cast<QMainWindow*>(owner_))
        window->statusBar()->showMessage(ShownText(text));
}

bool QtUserSeam::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, ShownText(text), QMessageBox::Yes | QMessageBox::No, owner_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

UnsavedAnswer QtUserSeam::askUnsaved(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, ShownText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner_);
    // The tool's own words, also where Qt's translation is missing.
    box.button(QMessageBox::Save)->setText(texts::Tr(texts::kAnswerSave));
    box.button(QMessageBox::Discard)->setText(texts::Tr(texts::kAnswerDiscard));
    box.button(QMessageBox::Cancel)->setText(texts::Tr(texts::kAnswerCancel));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Save: return UnsavedAnswer::Save;
    case QMessageBox::Discard: return UnsavedAnswer::Discard;
    default: return UnsavedAnswer::Cancel;
    }
}

} // namespace dw
