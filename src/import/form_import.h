#pragma once
#include "import/form_read.h"
#include "model/form.h"

#include <QString>

namespace dw {

// A form file read: how it went, and what it holds (nothing unless Read).
struct FormImport {
    FormRead read = FormRead::Read;
    Form form;
};

// Reads the form file at path into a new form, its gadgets unmarked. Takes
// and changes nothing of the caller's, and asks and shows nothing: the caller
// decides what to keep and what to tell.
FormImport ImportFormFile(const QString& path);

} // namespace dw
