#include "import/form_import.h"

#include "user/file_requester.h"
#include "user/texts.h"
#include "import/form_line.h"
#include "text/text_file.h"

namespace dw {

void ImportFormFile(Tool& tool, bool fromProject) {
    if (!fromProject) {
        const QString chosen =
            AskOpenFile(tool.user, texts::kOpenFormTitle, QString(), texts::kFormPatterns, 0, tool.state.dataLoaded);
        if (chosen.isEmpty())
            return;
        tool.state.formPath = chosen;
    }

    tool.records.clear();
    tool.user.clearGadgetRows();

    TextReader form;
    const bool opened = form.open(tool.state.formPath);
    if (opened) {
        // The header must stand in the first line; a file that is no form may have
        // no line end at all, so the line is skimmed rather than kept.
        if (!form.skimLineFor({"Form Designer for Purebasic - 5.21", "Form Designer for Purebasic - 5.22"})) {
            form.close();
            tool.user.showMessage(texts::Tr(texts::kHeaderErrorTitle), texts::Tr(texts::kFormRefused));
            return;
        }
        OpenGadgetLists open;
        while (!form.atEnd())
            ProcessFormLine(form.readLine(), tool.state, tool.records, open);
        form.close();
    }

    tool.user.setFormFileLabel(texts::Tr(texts::kFormLabel) + tool.state.formPath);
    tool.state.dataLoaded = true;
    tool.user.setProjectFileLabel(texts::Tr(texts::kProjectLabel));
    tool.user.appendGadgetRows(std::span<const GadgetRecord>(tool.records.begin(), tool.records.end()));

    if (!opened)
        tool.user.showMessage(texts::Tr(texts::kErrorTitle), texts::Tr(texts::kFormNotOpened));
}

} // namespace dw
