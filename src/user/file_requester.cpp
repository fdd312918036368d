#include "user/file_requester.h"

#include "platform/file_paths.h"
#include "user/texts.h"

#include <QDir>
#include <QFileInfo>

namespace dw {

namespace {

bool IsValidFileName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 32)
            return false;
        switch (c.unicode()) {
        case u'"': case u'*': case u'/': case u':': case u'<':
        case u'>': case u'?': case u'\\': case u'|':
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

FileDialogRequest MakeDialogRequest(QStringView title, const QString& defaultPath, QStringView patterns,
                                    int patternIndex) {
    FileDialogRequest request{texts::Tr(title), QString(), QString(), texts::Tr(patterns), patternIndex};
    // Qt writes paths with a slash on every system; where the system's own
    // separator is another (a backslash on Windows), a path may carry that one too.
    const QString path = QDir::fromNativeSeparators(defaultPath);
    const QFileInfo file(path);
    // A bare name has no folder of its own: the dialog opens where it likes.
    if (path.contains(u'/'))
        request.folder = file.path();
    const QString name = file.fileName();
    if (IsValidFileName(name))
        request.fileName = name;
    return request;
}

QString AskOpenFile(UserSeam& user, QStringView title, const QString& defaultPath, QStringView patterns,
                    int patternIndex) {
    return user.chooseFileToOpen(MakeDialogRequest(title, defaultPath, patterns, patternIndex));
}

QString AskSaveFile(UserSeam& user, QStringView title, const QString& defaultPath, QStringView patterns,
                    int patternIndex, const QString& formPath, const QString& projectPath) {
    const QString chosen = user.chooseFileToSave(MakeDialogRequest(title, defaultPath, patterns, patternIndex));
    if (chosen.isEmpty())
        return QString();
    if (platform::FileSizeOf(chosen) < 0)
        return chosen;
    QString question = texts::Overwrite(chosen);
    if (platform::SameFile(chosen, formPath))
        question = texts::OverwriteForm(chosen);
    else if (platform::SameFile(chosen, projectPath))
        question = texts::OverwriteProject(chosen);
    if (!user.askYesNo(texts::Tr(texts::kQuestionTitle), question))
        return QString();
    return chosen;
}

} // namespace dw
