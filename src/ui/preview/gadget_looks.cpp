/*
 * Draws each gadget look once with the widget's style, at 320 by 160 and at a whole-number device
 * scale, and keeps its margins and the colour at its middle. drawBody then rebuilds a gadget of
 * any size from that drawing: corners copied unscaled, edges copied in pieces, and the centre
 * filled with the sampled colour or a problem hatch. prepare must run before any drawing, and
 * again after the style or palette changes, since every pixmap and colour is taken from the widget
 * at that moment.
 */
#include "ui/preview/gadget_looks.h"

#include "ui/preview/solid_fill.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace dw {

namespace {

// The size each look is drawn at: large enough that most edges are one copy
// each, since a stretched copy costs twice as much.
constexpr int kRenderWidth = 320;
constexpr int kRenderHeight = 160;
// The hatch repeats every kHatchTile pixels both ways. drawHatch copies it in pieces of at most
// kHatchWidth by kHatchHeight, both multiples of the tile, so the stripes of neighbouring pieces
// meet.
constexpr int kHatchTile = 16;
constexpr int kHatchWidth = 512;
constexpr int kHatchHeight = 256;

// Sizes are logical pixels. The pixmap holds scale device pixels for each one, so painting in
// logical coordinates stays sharp on a dense screen.
QPixmap Canvas(int width, int height, int scale) {
    QPixmap pixmap(width * scale, height * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Each kind's sign on the edges it moves, in the order of MarkKind: a fixed
// value has none.
struct SignLook {
    // In the table this is false only for fixed, so the fixed kind's signs stay null pixmaps.
    bool drawn;
    bool diamond;  // else an arrow toward the edge
    QRgb colour;
    bool hollow;
};
// Indexed by the MarkKind value, so the rows must follow the enum's order; the static_assert
// checks only the count.
constexpr SignLook kSignLooks[] = {
    {false, false, 0, false},                 // fixed
    {true, false, qRgb(32, 110, 220), false},  // edge: a blue arrow
    {true, true, qRgb(20, 150, 80), false},    // centred: a green diamond
    {true, false, qRgb(220, 120, 20), true},   // proportional: a hollow orange arrow
};
static_assert(std::size(kSignLooks) == kMarkKindCount);

QPixmap Sign(MarkKind kind, bool down, int scale) {
    const SignLook& look = kSignLooks[static_cast<std::size_t>(kind)];
    const bool diamond = look.diamond;
    // The arrow is 6 by 9 pointing right or 9 by 6 pointing down; the diamond is 9 by 9 whatever
    // the direction.
    const int w = diamond ? 9 : down ? 9 : 6;
    const int h = diamond ? 9 : down ? 6 : 9;
    QPixmap pixmap = Canvas(w, h, scale);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (diamond) {
        path.moveTo(w / 2.0, 0);
        path.lineTo(w, h / 2.0);
        path.lineTo(w / 2.0, h);
        path.lineTo(0, h / 2.0);
    } else if (down) {
        // The half-pixel insets keep most of a hollow sign's 1.4-pixel outline inside the pixmap.
        path.moveTo(0.5, 0.5);
        path.lineTo(w - 0.5, 0.5);
        path.lineTo(w / 2.0, h - 0.5);
    } else {
        path.moveTo(0.5, 0.5);
        path.lineTo(w - 0.5, h / 2.0);
        path.lineTo(0.5, h - 0.5);
    }
    path.closeSubpath();
    if (look.hollow) {
        p.setPen(QPen(QColor(look.colour), 1.4));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(look.colour));
    }
    p.drawPath(path);
    return pixmap;
}

} // namespace

void GadgetLooks::prepare(const QWidget& widget) {
    QStyle* style = widget.style();
    const QPalette palette = widget.palette();
    // The device ratio is rounded up: a ratio of 1.25 gives 2. Looks are then drawn at twice the
    // size and shrunk when copied, never enlarged.
    scale_ = std::max(1, static_cast<int>(std::ceil(widget.devicePixelRatioF())));
    background_ = palette.color(QPalette::Window);
    highlight_ = palette.color(QPalette::Highlight);
    text_ = palette.color(QPalette::WindowText);
    buttonText_ = palette.color(QPalette::ButtonText);
    // A fixed colour, not taken from the palette. It colours problem outlines and markers, and a
    // lighter shade of it makes the hatch stripes.
    warning_ = QColor(214, 92, 0);
    const QRect whole(0, 0, kRenderWidth, kRenderHeight);

    auto render = [&](GadgetLook look, QMargins margins, auto draw) {
        Sliced& s = looks_[static_cast<std::size_t>(look)];
        s.pixmap = Canvas(kRenderWidth, kRenderHeight, scale_);
        {
            // Scoped so that the painting is finished before the pixmap is read back below.
            QPainter p(&s.pixmap);
            draw(p);
        }
        s.margins = margins;
        // Sampled at the drawing's middle in device pixels, (160·scale, 80·scale). drawSliced
        // takes short side edges from around this same row.
        const QColor centre = s.pixmap.toImage().pixelColor(kRenderWidth / 2 * scale_, kRenderHeight / 2 * scale_);
        // Only a fully opaque middle becomes the fill. Otherwise drawSliced leaves the centre
        // unpainted and the canvas background shows. Any gradient in a style's centre is flattened
        // to this one colour.
        s.fillsCentre = centre.alpha() == 255;
        s.centre = centre;
    };
    auto frame = [&](QPainter& p, QFrame::Shape shape, QStyle::State sunken, bool fill) {
        if (fill)
            p.fillRect(whole, palette.base());
        QStyleOptionFrame o;
        o.initFrom(&widget);
        o.rect = whole;
        o.frameShape = shape;
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.state = QStyle::State_Enabled | sunken;
        style->drawControl(QStyle::CE_ShapedFrame, &o, &p, &widget);
    };

    render(GadgetLook::Button, QMargins(4, 4, 4, 4), [&](QPainter& p) {
        QStyleOptionButton o;
        o.initFrom(&widget);
        o.rect = whole;
        o.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p, &widget);
    });
    render(GadgetLook::Edit, QMargins(3, 3, 3, 3), [&](QPainter& p) {
        QStyleOptionFrame o;
        o.initFrom(&widget);
        o.rect = whole;
        o.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &widget);
        o.state = QStyle::State_Enabled | QStyle::State_Sunken;
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p, &widget);
    });
    {
        QStyleOptionComboBox o;
        o.initFrom(&widget);
        o.rect = whole;
        o.state = QStyle::State_Enabled;
        o.subControls = QStyle::SC_All;
        // The arrow's left edge sets the right margin, so the arrow is copied whole as part of the
        // right edge and is never repeated.
        const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, &widget);
        // For example, an arrow starting at x 296 gives 24. An empty arrow rect starts at 0 and
        // would give 320, which the clamp holds at 40.
        const int right = std::clamp(kRenderWidth - arrow.left(), 4, 40);
        render(GadgetLook::Combo, QMargins(4, 4, right, 4),
               [&](QPainter& p) { style->drawComplexControl(QStyle::CC_ComboBox, &o, &p, &widget); });
    }
    render(GadgetLook::List, QMargins(3, 3, 3, 3),
           [&](QPainter& p) { frame(p, QFrame::StyledPanel, QStyle::State_Sunken, true); });
    render(GadgetLook::Frame, QMargins(4, 4, 4, 4), [&](QPainter& p) {
        QStyleOptionFrame o;
        o.initFrom(&widget);
        o.rect = whole;
        o.lineWidth = 1;
        o.state = QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &o, &p, &widget);
    });
    render(GadgetLook::Box, QMargins(3, 3, 3, 3), [&](QPainter& p) {
        p.fillRect(whole, background_.darker(104));
        frame(p, QFrame::Box, QStyle::State_Raised, false);
    });
    render(GadgetLook::Panel, QMargins(4, 4, 4, 4), [&](QPainter& p) {
        p.fillRect(whole, background_.darker(104));
        QStyleOptionTabWidgetFrame o;
        o.initFrom(&widget);
        o.rect = whole;
        o.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &widget);
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, &widget);
    });
    // Boxes and captions have no frame of their own: a faint outline shows their extent.
    auto outline = [&](QPainter& p) {
        p.setPen(QPen(palette.color(QPalette::Mid), 1, Qt::DotLine));
        p.drawRect(whole.adjusted(0, 0, -1, -1));
    };
    // The check and option boxes come from indicator and are drawn apart from the body, so these
    // looks need only the dotted outline.
    render(GadgetLook::Check, QMargins(1, 1, 1, 1), outline);
    render(GadgetLook::Option, QMargins(1, 1, 1, 1), outline);
    render(GadgetLook::Text, QMargins(1, 1, 1, 1), outline);
    render(GadgetLook::Other, QMargins(3, 3, 3, 3), [&](QPainter& p) {
        p.fillRect(whole, palette.color(QPalette::Midlight));
        frame(p, QFrame::StyledPanel, QStyle::State_Raised, false);
    });

    auto indicator = [&](QStyle::PixelMetric metric, QStyle::PrimitiveElement element) {
        QStyleOptionButton o;
        o.initFrom(&widget);
        const int side = style->pixelMetric(metric, &o, &widget);
        o.rect = QRect(0, 0, side, side);
        o.state = QStyle::State_Enabled | QStyle::State_Off;
        QPixmap pixmap = Canvas(side, side, scale_);
        QPainter p(&pixmap);
        style->drawPrimitive(element, &o, &p, &widget);
        return pixmap;
    };
    check_ = indicator(QStyle::PM_IndicatorWidth, QStyle::PE_IndicatorCheckBox);
    radio_ = indicator(QStyle::PM_ExclusiveIndicatorWidth, QStyle::PE_IndicatorRadioButton);
    {
        // Opaque, so that it is copied rather than blended: a problem gadget costs what a fill costs.
        QPixmap hatch(kHatchWidth * scale_ + kHatchTile * scale_, kHatchHeight * scale_ + kHatchTile * scale_);
        // The pixmap is one tile larger each way than the largest piece drawHatch copies, since a
        // copy may start up to 15 pixels in.
        hatch.setDevicePixelRatio(scale_);
        // This pixel fill makes the hatch pixmap opaque, as the comment above requires.
        hatch.fill(QColor(255, 229, 204));
        QPainter p(&hatch);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(warning_.lighter(130), 2.5));
        // The stripes run at 45 degrees, down and to the left, one every 8 pixels. Their starting
        // points reach 800, which is past 528 plus 272, so stripes cover the pixmap up to its
        // bottom-right corner.
        const int span = kHatchWidth + kHatchHeight + 2 * kHatchTile;
        for (int at = 0; at <= span; at += kHatchTile / 2)
            p.drawLine(QPointF(at, -1), QPointF(at - kHatchHeight - kHatchTile - 2, kHatchHeight + kHatchTile + 1));
        hatch_ = hatch;
    }
    // Only kinds marked drawn get pixmaps. The fixed kind's two pixmaps stay null, and sign()
    // returns them as they are.
    for (const MarkKindEntry& entry : kMarkKinds) {
        if (!kSignLooks[static_cast<std::size_t>(entry.kind)].drawn)
            continue;
        for (bool down : {false, true})
            signs_[static_cast<std::size_t>(entry.kind)][down] = Sign(entry.kind, down, scale_);
    }
    prepared_ = true;
}

const QPixmap& GadgetLooks::indicator(GadgetLook look) const {
    if (look == GadgetLook::Check)
        return check_;
    // none_ is never drawn into, so every look other than check and option gets a null pixmap,
    // which callers test with isNull.
    return look == GadgetLook::Option ? radio_ : none_;
}

QColor GadgetLooks::textColor(GadgetLook look) const {
    return look == GadgetLook::Button || look == GadgetLook::Combo ? buttonText_ : text_;
}

void GadgetLooks::drawBody(QPainter& painter, GadgetLook look, const QRect& r, bool hatched) const {
    drawSliced(painter, sliced(look), r, hatched);
}

void GadgetLooks::drawHatch(QPainter& painter, const QRect& r) const {
    // Stripes stay in step from one gadget to the next: the copy starts at the
    // place of the tile that the window position would have.
    const int sx = ((r.x() % kHatchTile) + kHatchTile) % kHatchTile;
    // The double modulo keeps the offset in 0..15 for negative positions too. For x -5, -5 % 16 is
    // -5, adding 16 gives 11, and 11 % 16 is 11.
    const int sy = ((r.y() % kHatchTile) + kHatchTile) % kHatchTile;
    const int s = scale_;
    // Each step is 512 or 256, both multiples of 16, so every piece starts at the same tile offset
    // and the stripes run on across piece borders.
    for (int y = 0; y < r.height(); y += kHatchHeight) {
        const int h = std::min(kHatchHeight, r.height() - y);
        for (int x = 0; x < r.width(); x += kHatchWidth) {
            const int w = std::min(kHatchWidth, r.width() - x);
            painter.drawPixmap(QRect(r.x() + x, r.y() + y, w, h), hatch_, QRect(sx * s, sy * s, w * s, h * s));
        }
    }
}

void GadgetLooks::drawSliced(QPainter& painter, const Sliced& look, const QRect& r, bool hatched) const {
    const QMargins& m = look.margins;
    const int s = scale_;
    // With margins of 4 on every side, a gadget narrower or lower than 9 pixels has no room for
    // even one centre pixel.
    if (r.width() < m.left() + m.right() + 1 || r.height() < m.top() + m.bottom() + 1) {
        // Too small for the frame: a plain box.
        if (hatched)
            drawHatch(painter, r);
        else if (look.fillsCentre)
            FillSolid(painter, r, look.centre);
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // The centre is painted first, so the frame pieces copied after it lie on top.
    const QRect inner = r.marginsRemoved(m);
    if (hatched)
        drawHatch(painter, inner);
    else if (look.fillsCentre)
        FillSolid(painter, inner, look.centre);
    const QPixmap& pm = look.pixmap;
    // Source coordinates are logical and are multiplied by the scale to reach device pixels.
    // Target and source differ only by that factor, so nothing is stretched.
    auto copy = [&](int x, int y, int w, int h, int sx, int sy) {
        painter.drawPixmap(QRect(x, y, w, h), pm, QRect(sx * s, sy * s, w * s, h * s));
    };
    const int right = r.x() + r.width() - m.right();
    const int bottom = r.y() + r.height() - m.bottom();
    copy(r.x(), r.y(), m.left(), m.top(), 0, 0);
    copy(right, r.y(), m.right(), m.top(), kRenderWidth - m.right(), 0);
    copy(r.x(), bottom, m.left(), m.bottom(), 0, kRenderHeight - m.bottom());
    copy(right, bottom, m.right(), m.bottom(), kRenderWidth - m.right(), kRenderHeight - m.bottom());
    // The top and bottom edges are repeated in pieces as long as the drawing's edge between its
    // corners. For a button with margins of 4 each piece is 312 wide, so a 700-wide button takes
    // pieces of 312, 312 and 68.
    const int piece = kRenderWidth - m.left() - m.right();
    for (int x = r.x() + m.left(); x < right; x += piece) {
        const int w = std::min(piece, right - x);
        copy(x, r.y(), w, m.top(), m.left(), 0);
        copy(x, bottom, w, m.bottom(), m.left(), kRenderHeight - m.bottom());
    }
    // The side edges come from around the middle of the drawing, where the centre's
    // colour was taken: a style that shades along them (a button's gradient) still meets the centre.
    const int middle = kRenderHeight - m.top() - m.bottom();
    for (int y = inner.top(); y <= inner.bottom(); y += middle) {
        const int h = std::min(middle, inner.bottom() + 1 - y);
        // A short piece comes from the middle of the side edge. With margins of 4 the middle span
        // is 152; a 20-row piece then starts at 4 + 66 = 70 and covers rows 70 to 89, centred on
        // row 80 where the colour was sampled.
        const int from = m.top() + (middle - h) / 2;
        copy(r.x(), y, m.left(), h, 0, from);
        copy(right, y, m.right(), h, kRenderWidth - m.right(), from);
    }
}

} // namespace dw
