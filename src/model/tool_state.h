#pragma once
#include <QString>

namespace dw {

struct ToolState {
    QString formPath;
    QString projectPath;
    QString windowVar;
    QString windowWidthText;
    QString windowHeightText;
    bool dataLoaded = false;  // set by the form import, never cleared
};

} // namespace dw
