#include "generate/size_handler.h"

#include "generate/resize_command.h"

namespace dw {

namespace {

const QString kIndent = QStringLiteral("  ");
// A statement that changes none of the four values does nothing when called.
constexpr QStringView kMovesNothing = u",#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)";

bool IsNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

QString HandlerProcedureName(QStringView prefix, const QString& windowVar) {
    QString name = prefix.toString();
    for (const QChar c : windowVar.startsWith(u'#') ? windowVar.mid(1) : windowVar)
        name += IsNameCharacter(c) ? c : u'_';
    return name;
}

QStringList SizeHandlerLines(const Form& form, const SizeHandlerNames& names) {
    const QString& window = form.window.windowVar;
    const QString resize = HandlerProcedureName(u"DehnwerkResize_", window);
    const QString bind = HandlerProcedureName(u"DehnwerkBind_", window);
    const QString project = names.projectFile.isEmpty() ? QString() : QStringLiteral(" (project ") + names.projectFile + u')';
    const QString opened = form.window.openProcedure.isEmpty() ? QStringLiteral("the window is opened")
                                                                 : form.window.openProcedure + QStringLiteral("()");
    QStringList lines = {
        QStringLiteral("; ") + names.writtenBy + QStringLiteral(": size handler for ") + names.formFile + project +
            QStringLiteral(". Written by the tool; save again instead of editing."),
        QStringLiteral("; XIncludeFile \"") + names.includeFile + QStringLiteral("\" after the form's code, then call ") +
            bind + QStringLiteral("() right after ") + opened + u'.',
        QString(),
        QStringLiteral("Procedure ") + resize + QStringLiteral("()"),
    };
    const qsizetype first = lines.size();
    ForEachResizeCommandLine(form.records, form.window, [&](const QString& line) {
        if (!line.endsWith(kMovesNothing))
            lines << kIndent + line;
    });
    if (lines.size() == first)
        lines << kIndent + QStringLiteral("; No gadget follows the window's size: there is nothing to resize.");
    lines << QStringLiteral("EndProcedure") << QString() << QStringLiteral("Procedure ") + bind + QStringLiteral("()")
          << kIndent + names.boundsStatement
          << kIndent + QStringLiteral("BindEvent(#PB_Event_SizeWindow, @") + resize + QStringLiteral("(), ") + window + u')'
          << QStringLiteral("EndProcedure");
    return lines;
}

} // namespace dw
