#pragma once
#include "import/form_read.h"
#include "model/tool.h"

#include <QString>

namespace dw {

// Reads the form file at path into the tool: its records replace the old ones
// (also when it fails), its window lines set the window values, and the path
// becomes the form the tool works on. A file that is no form leaves the path
// lines and dataLoaded alone; one that does not open is still taken as the
// loaded form, empty. Asks and shows nothing: the caller tells the user.
FormRead ImportFormFile(Tool& tool, const QString& path);

} // namespace dw
