/*
 * Builds the lines of a form's size handler include and writes them to a file. SizeHandlerFor
 * gathers the bare file names, the tool's name and a WindowBounds statement from the smallest
 * working size, then hands them to SizeHandlerLines. WriteSizeHandlerFile streams those lines
 * through a TextWriter and turns any failure into a WriteProblem.
 */
#include "assistant/size_handler_file.h"

#include "assistant/smallest_size.h"
#include "generate/size_handler.h"
#include "text/text_file.h"
#include "user/texts.h"

#include <QFileInfo>

namespace dw {

QStringList SizeHandlerFor(const Form& form, const QString& formPath, const QString& projectPath,
                           const QString& includePath) {
    SizeHandlerNames names;
    names.writtenBy = texts::NameAndVersion();
    names.formFile = QFileInfo(formPath).fileName();
    names.projectFile = projectPath.isEmpty() ? QString() : QFileInfo(projectPath).fileName();
    names.includeFile = QFileInfo(includePath).fileName();
    names.boundsStatement = WindowBoundsStatement(form.window, SmallestWorkingSize(form.records, form.window));
    return SizeHandlerLines(form, names);
}

platform::WriteProblem WriteSizeHandlerFile(const Form& form, const QString& formPath, const QString& projectPath,
                                            const QString& path) {
    TextWriter file;
    if (file.create(path)) {
        for (const QString& line : SizeHandlerFor(form, formPath, projectPath, path))
            file.writeLine(line);
        if (file.close())
            return platform::WriteProblem::None;
    }
    // Reached when create or close fails. The writer's recorded problem says which one failed.
    return platform::FailureOf(file.problem());
}

} // namespace dw
