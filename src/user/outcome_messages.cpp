#include "user/outcome_messages.h"

#include "user/texts.h"

#include <QFileInfo>
#include <algorithm>

namespace dw {

Message FormMessage(FormRead read) {
    switch (read) {
    case FormRead::NotOpened: return {texts::Tr(texts::kErrorTitle), texts::Tr(texts::kFormNotOpened)};
    case FormRead::NotAForm: return {texts::Tr(texts::kHeaderErrorTitle), texts::Tr(texts::kFormRefused)};
    case FormRead::Read: break;
    }
    return {};
}

Message NotAProjectMessage() {
    return {texts::Tr(texts::kHeaderErrorTitle), texts::NotAProject()};
}

QStringView WriteProblemText(platform::WriteProblem problem) {
    using platform::WriteProblem;
    switch (problem) {
    case WriteProblem::ReadOnly: return texts::kReadOnlyFile;
    case WriteProblem::IsFolder: return texts::kIsFolder;
    case WriteProblem::MissingFolder: return texts::kMissingFolder;
    case WriteProblem::FolderTakesNoFile: return texts::kFolderTakesNoFile;
    case WriteProblem::NameTooLong: return texts::kNameTooLong;
    case WriteProblem::DiskFull: return texts::kDiskFull;
    case WriteProblem::None:
    case WriteProblem::Unknown: break;
    }
    return {};
}

Message WriteFailedMessage(const QString& path, platform::WriteProblem problem) {
    return {texts::Tr(texts::kErrorTitle), texts::WriteFailed(path, WriteProblemText(problem))};
}

Message LeftOverMarksMessage(const QStringList& names) {
    constexpr qsizetype kShown = 20;
    QString text = texts::Tr(texts::kLeftOverMarks);
    for (const QString& name : names.first(std::min(kShown, names.size())))
        text += u'\n' + name;
    if (names.size() > kShown)
        text += u'\n' + texts::MoreNames(names.size() - kShown);
    return {texts::Tr(texts::kNoticeTitle), text};
}

QString FormLineText(const QString& path) {
    return texts::Tr(texts::kFormLabel) + path;
}

QString ProjectLineText(const QString& path) {
    return texts::Tr(texts::kProjectLabel) + path;
}

QString FormRereadStatus(const FormReread& reread) {
    const QString file = QFileInfo(reread.path).fileName();
    switch (reread.outcome) {
    case FormReread::Outcome::Read: return texts::FormReadAgain(file, reread.came, reread.went);
    case FormReread::Outcome::Missing: return texts::FormNotReadAgain(file, texts::Tr(texts::kRereadMissing));
    case FormReread::Outcome::NotAForm: return texts::FormNotReadAgain(file, texts::Tr(texts::kRereadNotAForm));
    case FormReread::Outcome::Cut: return texts::FormNotReadAgain(file, texts::Tr(texts::kRereadCut));
    }
    return {};
}

} // namespace dw
