#pragma once
// The drawing area of the preview: its size is the window size the gadgets are
// placed for, and every paint shows them where the statements would put them.
#include "preview/preview_scene.h"
#include "ui/preview/gadget_looks.h"
#include "ui/preview/name_labels.h"

#include <QWidget>

namespace dw {

class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(PreviewScene& scene, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

    // The scene holds other gadgets or other marks: place and draw them anew.
    void sceneChanged(bool otherGadgets);

    // Where a panel's tab is drawn; empty when it has no such tab.
    QRect tabRect(qsizetype panel, std::int32_t tab) const;

    // The tool tip for a point of the drawing: the topmost gadget's, or empty.
    QString toolTipAt(const QPoint& at) const;

signals:
    void gadgetClicked(qsizetype index);
    // The scene was placed for another size or other marks.
    void placed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();
    void drawGadget(QPainter& painter, qsizetype i, const QRect& visible);
    void drawName(QPainter& painter, qsizetype i, const QRect& r);
    void drawMarks(QPainter& painter, qsizetype i, const QRect& r);
    void drawTabs(QPainter& painter, qsizetype panel);
    // Where gadget i may show: the drawing (with some slack), or its containers' area.
    QRect visibleArea(qsizetype i, const QRect& bound) const;

    PreviewScene& scene_;
    GadgetLooks looks_;
    NameLabels names_;
};

} // namespace dw
