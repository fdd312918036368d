#pragma once
// The size handler include: the statements inside a procedure the window's
// size event calls, and a procedure that sets the smallest size and binds
// that event, so that a program includes one file and never edits it.
#include "model/form.h"

#include <QString>
#include <QStringList>

namespace dw {

// What the include names besides the form itself.
struct SizeHandlerNames {
    QString writtenBy;        // "Dehnwerk 0.6beta"
    QString formFile;         // "fenster.pbf"
    QString projectFile;      // "fenster.dwkp"; empty without a project
    QString includeFile;      // "fenster_resize.pbi"
    QString boundsStatement;  // WindowBounds(...) as `dehnwerk bounds` prints it
};

// The procedure's name for this window: prefix and the window's name without
// its "#", every character no PureBasic name may hold made "_".
QString HandlerProcedureName(QStringView prefix, const QString& windowVar);

// The include's lines, without their line ends. Every line outside the two
// procedures is a comment or empty; the resize procedure holds exactly the
// statements of the plain lines that move something, in their order.
QStringList SizeHandlerLines(const Form& form, const SizeHandlerNames& names);

} // namespace dw
