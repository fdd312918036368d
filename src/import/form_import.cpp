#include "import/form_import.h"

#include "import/form_line.h"
#include "text/text_file.h"

namespace dw {

FormRead ImportFormFile(Tool& tool, const QString& path) {
    tool.state.formPath = path;
    tool.records.clear();

    TextReader form;
    const bool opened = form.open(path);
    if (opened) {
        // The header must stand in the first line; a file that is no form may have
        // no line end at all, so the line is skimmed rather than kept.
        if (!form.skimLineFor({"Form Designer for Purebasic - 5.21", "Form Designer for Purebasic - 5.22"}))
            return FormRead::NotAForm;
        OpenGadgetLists open;
        while (!form.atEnd())
            ProcessFormLine(form.readLine(), tool.state, tool.records, open);
    }

    tool.state.dataLoaded = true;
    tool.state.shownFormPath = path;
    tool.state.shownProjectPath.clear();
    return opened ? FormRead::Read : FormRead::NotOpened;
}

} // namespace dw
