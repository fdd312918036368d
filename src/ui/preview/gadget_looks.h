#pragma once
// The platform's look of each kind of gadget, drawn once by the style and cut
// into corners, edges and a centre: a gadget of any size then costs a few
// unscaled copies, so that a thousand of them repaint within a frame.
#include "preview/preview_scene.h"

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <array>

class QPainter;
class QWidget;

namespace dw {

class GadgetLooks {
public:
    // Draws every look with the widget's style and palette.
    void prepare(const QWidget& widget);
    bool isPrepared() const { return prepared_; }

    // The look's frame and centre; a hatched centre marks a problem.
    void drawBody(QPainter& painter, GadgetLook look, const QRect& r, bool hatched) const;
    // Where a look keeps its name: inside its frame.
    QMargins textMargins(GadgetLook look) const { return sliced(look).margins + QMargins(2, 0, 2, 0); }
    QColor textColor(GadgetLook look) const;

    // The box of a check box, the circle of a radio button; a null pixmap for other looks.
    const QPixmap& indicator(GadgetLook look) const;
    // The sign on an edge that follows the window, one per kind of value: an
    // arrow for the edge, a diamond for the middle, a hollow arrow for a
    // proportional value; pointing right for a left or right edge, down for a
    // top or bottom edge. A null pixmap for a fixed value.
    const QPixmap& sign(MarkKind kind, bool down) const { return signs_[static_cast<std::size_t>(kind)][down]; }

    QColor warning() const { return warning_; }
    QColor highlight() const { return highlight_; }
    QColor background() const { return background_; }

private:
    struct Sliced {
        QPixmap pixmap;
        QMargins margins;
        QColor centre;
        bool fillsCentre = true;
    };
    const Sliced& sliced(GadgetLook look) const { return looks_[static_cast<std::size_t>(look)]; }
    void drawSliced(QPainter& painter, const Sliced& look, const QRect& r, bool hatched) const;
    void drawHatch(QPainter& painter, const QRect& r) const;

    std::array<Sliced, 11> looks_;
    QPixmap hatch_;
    QPixmap check_;
    QPixmap radio_;
    QPixmap none_;
    std::array<std::array<QPixmap, 2>, kMarkKindCount> signs_;
    QColor warning_;
    QColor highlight_;
    QColor background_;
    QColor text_;
    QColor buttonText_;
    int scale_ = 1;
    bool prepared_ = false;
};

} // namespace dw
