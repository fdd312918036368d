#pragma once
#include "model/designer_locks.h"

#include <QString>

namespace dw {

struct ToolState {
    QString formPath;
    QString projectPath;
    QString windowVar;
    QString windowWidthText;
    QString windowHeightText;
    bool dataLoaded = false;  // set by the form import, never cleared
    // The form and the project the window's two path lines name. They differ
    // from formPath and projectPath after a failure: a path that could not be
    // used is kept there (a later save suggests its name), but no line claims it.
    QString shownFormPath;
    QString shownProjectPath;
    // The locks of the form last read; unlike the window values, each read starts without.
    DesignerLocks designerLocks;
    // The form last read ended inside a procedure: it was cut short, or is
    // still being written.
    bool formCut = false;
};

} // namespace dw
