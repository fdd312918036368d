/*
 * Builds the lines of the PureBasic include that makes a window follow its size: header comments
 * naming the files and how to include and bind, notes on what keeps it from working, a resize
 * procedure holding every resize statement that moves something, and a bind procedure that sets
 * the window's bounds, binds the size event to the resize procedure and calls it once. The
 * statements come from ForEachResizeCommandLine in record order.
 */
#include "generate/size_handler.h"

#include "generate/program_notes.h"
#include "generate/resize_command.h"

namespace dw {

namespace {

const QString kIndent = QStringLiteral("  ");
// A statement that changes none of the four values does nothing when called.
constexpr QStringView kMovesNothing = u",#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)";

// Only ASCII letters, digits and "_"; any other character, a non-ASCII letter included, is made
// "_" by HandlerProcedureName.
bool IsNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// What keeps the include from working in the program, as comments under its
// header: a program's reader finds them where the include is used. Always in
// English, as the rest of the include.
QStringList NoteComments(const ProgramNotes& notes) {
    QStringList comments;
    // Fixed and MaximiseOnly exclude each other; a resizable or unknown sizing gets no note.
    if (notes.sizing == WindowSizing::Fixed)
        comments << QStringLiteral("; Note: the window ") + notes.window +
                        QStringLiteral(" has no sizing border, so it cannot change its size and this procedure never "
                                       "runs. Set the window's \"SizeGadget\" flag (#PB_Window_SizeGadget) in the "
                                       "Form Designer.");
    else if (notes.sizing == WindowSizing::MaximiseOnly)
        comments << QStringLiteral("; Note: the window ") + notes.window +
                        QStringLiteral(" changes its size only when maximised; the \"SizeGadget\" flag "
                                       "(#PB_Window_SizeGadget) gives it a sizing border.");
    // The count picks singular or plural: 1 gives "moves 1 gadget", 3 "moves 3 gadgets".
    if (notes.designerDiffers > 0)
        comments << QStringLiteral("; Note: the form's own ") + notes.designerProcedure +
                        QStringLiteral("() runs after this procedure on every size event and moves ") +
                        QString::number(notes.designerDiffers) +
                        (notes.designerDiffers == 1 ? QStringLiteral(" gadget") : QStringLiteral(" gadgets")) +
                        QStringLiteral(" otherwise than the marks: its statements win. Unlock them in the Form "
                                       "Designer, or take its locks as marks.");
    // Only a shared variable that is marked gets a note.
    for (const SharedVariable& shared : notes.shared) {
        if (shared.marked)
            comments << QStringLiteral("; Note: the variable ") + shared.name + QStringLiteral(" names ") +
                            QString::number(shared.gadgets) +
                            QStringLiteral(" gadgets; the program holds only the last one in it, so only that one "
                                           "is moved.");
    }
    return comments;
}

} // namespace

QString HandlerProcedureName(QStringView prefix, const QString& windowVar) {
    QString name = prefix.toString();
    // Only one leading "#" is dropped: "#Window_0" with prefix "DehnwerkResize_" gives
    // "DehnwerkResize_Window_0", and "Fenster-1" gives "DehnwerkResize_Fenster_1".
    for (const QChar c : windowVar.startsWith(u'#') ? windowVar.mid(1) : windowVar)
        name += IsNameCharacter(c) ? c : u'_';
    return name;
}

QStringList SizeHandlerLines(const Form& form, const SizeHandlerNames& names) {
    const QString& window = form.window.windowVar;
    const QString resize = HandlerProcedureName(u"DehnwerkResize_", window);
    const QString bind = HandlerProcedureName(u"DehnwerkBind_", window);
    // Without a project file the header names the form alone.
    const QString project = names.projectFile.isEmpty() ? QString() : QStringLiteral(" (project ") + names.projectFile + u')';
    // Without a known open procedure the instruction refers to the window's opening in general
    // words.
    const QString opened = form.window.openProcedure.isEmpty() ? QStringLiteral("the window is opened")
                                                                 : form.window.openProcedure + QStringLiteral("()");
    QStringList lines = {
        QStringLiteral("; ") + names.writtenBy + QStringLiteral(": size handler for ") + names.formFile + project +
            QStringLiteral(". Written by the tool; save again instead of editing."),
        QStringLiteral("; XIncludeFile \"") + names.includeFile + QStringLiteral("\" after the form's code, then call ") +
            bind + QStringLiteral("() right after ") + opened + u'.',
    };
    lines << NoteComments(NotesOn(form));
    lines << QString() << QStringLiteral("Procedure ") + resize + QStringLiteral("()");
    // Where the statements begin, so that the check below can tell whether any was kept.
    const qsizetype first = lines.size();
    ForEachResizeCommandLine(form.records, form.window, [&](const QString& line) {
        // A statement whose four values are all #PB_Ignore is dropped, as it would change nothing.
        if (!line.endsWith(kMovesNothing))
            lines << kIndent + line;
    });
    // A procedure with no statement still gets a comment in its body saying there is nothing to
    // resize.
    if (lines.size() == first)
        lines << kIndent + QStringLiteral("; No gadget follows the window's size: there is nothing to resize.");
    // The bind procedure sets the bounds first, then binds the size event of this window to the
    // resize procedure.
    lines << QStringLiteral("EndProcedure") << QString() << QStringLiteral("Procedure ") + bind + QStringLiteral("()")
          << kIndent + names.boundsStatement
          << kIndent + QStringLiteral("BindEvent(#PB_Event_SizeWindow, @") + resize + QStringLiteral("(), ") + window + u')'
          // A window opened at another size than the designed one is laid out at once, not at the first drag.
          << kIndent + resize + QStringLiteral("()")
          << QStringLiteral("EndProcedure");
    return lines;
}

} // namespace dw
