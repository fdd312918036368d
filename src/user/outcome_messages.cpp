/*
 * Turns the outcomes of reading forms, loading projects and writing files into titled messages,
 * notes and line texts, all taken from the texts table and shown through its translation.
 * FormMessage builds on FormReadReason for the failures that carry a reason; RefusedProjectMessage
 * falls back to NotAProjectMessage; WriteFailedMessage appends WriteProblemText's sentence.
 */
#include "user/outcome_messages.h"

#include "user/texts.h"

#include <algorithm>

namespace dw {

// Missing gets the bare not-opened text, while Folder, NotRegular, Unreadable and TooLarge append
// their reason in parentheses; NotAForm alone takes the header error title, and Read falls through
// to the empty Message.
Message FormMessage(FormRead read) {
    switch (read) {
    case FormRead::Missing: return {texts::Tr(texts::kErrorTitle), texts::Tr(texts::kFormNotOpened)};
    case FormRead::Folder:
    case FormRead::NotRegular:
    case FormRead::Unreadable:
    case FormRead::TooLarge:
        return {texts::Tr(texts::kErrorTitle),
                texts::Tr(texts::kFormNotOpened) + QStringLiteral(" (") + FormReadReason(read) + u')'};
    case FormRead::NotAForm: return {texts::Tr(texts::kHeaderErrorTitle), texts::Tr(texts::kFormRefused)};
    case FormRead::Unfinished: return {texts::Tr(texts::kErrorTitle), texts::Tr(texts::kFormUnfinished)};
    case FormRead::Read: break;
    }
    return {};
}

QString FormReadReason(FormRead read) {
    switch (read) {
    case FormRead::Missing: return texts::Tr(texts::kRereadMissing);
    case FormRead::Folder: return texts::Tr(texts::kReadFolder);
    case FormRead::NotRegular: return texts::Tr(texts::kReadNotRegular);
    case FormRead::Unreadable: return texts::Tr(texts::kReadUnreadable);
    case FormRead::NotAForm: return texts::Tr(texts::kRereadNotAForm);
    // Shifting the byte limit right by 20 gives whole megabytes, rounded down: a limit of 52428800
    // bytes reads as 50.
    case FormRead::TooLarge: return texts::ReadTooLarge(kLargestFormBytes >> 20);
    case FormRead::Unfinished: return texts::Tr(texts::kRereadCut);
    case FormRead::Read: break;
    }
    return {};
}

Message NotAProjectMessage() {
    return {texts::Tr(texts::kHeaderErrorTitle), texts::NotAProject()};
}

// The notes come in a fixed order: doubled groups, unknown kinds, unknown output, then the moved
// form; an empty list means nothing to report.
QStringList ProjectNotes(const ProjectLoad& load) {
    QStringList notes;
    if (!load.doubledGroups.isEmpty())
        notes << texts::DoubledGroups(load.doubledGroups);
    if (!load.unknownArts.isEmpty())
        notes << texts::UnknownArts(load.unknownArts);
    if (!load.unknownOutput.isEmpty())
        notes << texts::UnknownOutput(load.unknownOutput);
    if (load.formMoved)
        notes << texts::FormFoundBeside(load.formPathWritten, load.formPath);
    return notes;
}

Message RefusedProjectMessage(const ProjectLoad& load) {
    if (load.tooLarge)
        return {texts::Tr(texts::kHeaderErrorTitle), texts::ProjectTooLarge(kLargestProjectBytes >> 20)};
    return NotAProjectMessage();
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
    // None and Unknown have no sentence, so WriteFailed then adds nothing after its first
    // sentence.
    case WriteProblem::None:
    case WriteProblem::Unknown: break;
    }
    return {};
}

Message WriteFailedMessage(const QString& path, platform::WriteProblem problem) {
    return {texts::Tr(texts::kErrorTitle), texts::WriteFailed(path, WriteProblemText(problem))};
}

Message LeftOverMarksMessage(const QStringList& names) {
    // At most twenty names are listed: with 25 names, the first 20 follow the text and a last line
    // counts the other 5.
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

// The window's sizing note comes first, and only MaximiseOnly is soft. Size scope says nothing
// more; Window adds the designer's procedure when it moves gadgets differently; Everything also
// names each marked shared variable.
std::vector<NoteText> ProgramNoteTexts(const ProgramNotes& notes, NoteScope scope) {
    std::vector<NoteText> said;
    if (notes.sizing == WindowSizing::Fixed)
        said.push_back({texts::WindowCannotResize(notes.window)});
    else if (notes.sizing == WindowSizing::MaximiseOnly)
        said.push_back({texts::WindowOnlyMaximises(notes.window), true});
    if (scope != NoteScope::Size && notes.designerDiffers > 0)
        said.push_back({texts::DesignerProcedureWins(notes.designerProcedure, notes.designerDiffers)});
    if (scope == NoteScope::Everything) {
        for (const SharedVariable& shared : notes.shared) {
            if (shared.marked)
                said.push_back({texts::VariableNamesGadgets(shared.name, shared.gadgets)});
        }
    }
    return said;
}

} // namespace dw
