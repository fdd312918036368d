#pragma once
// Keeps the preview in step with the main window: marks and imports show at
// once, a row chosen in the list lights up its gadgets, and a gadget clicked in
// the preview becomes the list's row with its marks in the boxes.
#include "core/commands.h"
#include "core/event_router.h"
#include "model/tool.h"
#include "ui/preview/preview_window.h"

#include <QObject>
#include <QPointer>

namespace dw {

class MainWindow;

class PreviewLink : public QObject {
    Q_OBJECT
public:
    PreviewLink(Tool& tool, MainWindow& window, EventRouter& router, Commands& commands);
    ~PreviewLink() override;

    // Shows the preview of the current records, or raises it when it is open.
    void open();
    void marksChanged();
    // An import or a project load: the preview shows the new form, or closes when there is none.
    void recordsChanged();
    // The list's selected row changed: its gadgets are highlighted.
    void followSelection();
    void close();

    PreviewWindow* window() const { return preview_; }

private:
    void selectGadget(qsizetype index);

    Tool& tool_;
    MainWindow& main_;
    EventRouter& router_;
    Commands& commands_;
    QPointer<PreviewWindow> preview_;
};

} // namespace dw
