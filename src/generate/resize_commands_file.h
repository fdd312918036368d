#pragma once
#include "model/form.h"
#include "platform/file_replacement.h"

#include <QString>

namespace dw {

// Writes one ResizeGadget line per record, in list order, to path, replacing
// what it holds only once every line is written. WriteProblem::None when
// the file was written.
platform::WriteProblem WriteResizeCommandsFile(const Form& form, const QString& path);

} // namespace dw
