#pragma once
// The size handler include of a form as the window and the command line both
// write it: the same names, the same smallest size, the same bytes.
#include "model/form.h"
#include "platform/file_replacement.h"

#include <QString>
#include <QStringList>

namespace dw {

// The include's lines for the form loaded from formPath, with the marks of
// the project at projectPath (empty: none), to be written to includePath.
QStringList SizeHandlerFor(const Form& form, const QString& formPath, const QString& projectPath,
                           const QString& includePath);

// Writes those lines to path as the statements are written (UTF-8, CR LF),
// replacing a file there only once every line is written.
platform::WriteProblem WriteSizeHandlerFile(const Form& form, const QString& formPath, const QString& projectPath,
                                            const QString& path);

} // namespace dw
