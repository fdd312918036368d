#pragma once
// Keeps the preview in step with the main window: marks and imports show at
// once, a row chosen in the list lights up its gadgets, and a gadget clicked in
// the preview becomes the list's row with its marks in the boxes.
#include "document/document.h"
#include "ui/operation.h"
#include "ui/preview/preview_window.h"

#include <QObject>
#include <QPointer>

namespace dw {

class MainWindow;
class OperationQueue;

class PreviewLink : public QObject {
    Q_OBJECT
public:
    PreviewLink(const Document& document, MainWindow& window, OperationQueue& queue);
    ~PreviewLink() override;

    // Shows the preview of the current records, or raises it when it is open.
    void open();
    // Shows what changed: other records (the preview shows the new form, or
    // closes when there is none) or other marks.
    void showTool(ToolChange change);
    // The list's selected row changed: its gadgets are highlighted.
    void followSelection();
    void close();

    PreviewWindow* window() const { return preview_; }

private:
    void selectGadget(qsizetype index);

    const Document& document_;
    MainWindow& main_;
    OperationQueue& queue_;
    QPointer<PreviewWindow> preview_;
};

} // namespace dw
