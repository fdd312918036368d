/*
 * Paints the preview of a scene it does not own, laid out for the widget's size, in passes. Gadget
 * bodies come first in the scene's draw order, each clipped to its container. Problem and
 * highlight outlines follow, then dashed frames, then markers. Looks are prepared on first paint
 * and names are cached per gadget index, so both are reset when the style, palette, font or set of
 * gadgets changes. A click switches a panel's tab or reports the gadget hit.
 */
#include "ui/preview/preview_canvas.h"

#include "ui/preview/solid_fill.h"
#include "user/display_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace dw {

namespace {

// How far past the drawing area a gadget is still drawn as it is: beyond that
// nothing of its frame can show, and clamping keeps far coordinates in int range.
constexpr int kSlack = 64;

// Cuts a gadget rectangle to bound using 64-bit arithmetic, so that far coordinates never pass
// through int. Bound's ends are made exclusive by adding 1, and no overlap gives an empty QRect.
QRect Bounded(const GadgetRect& r, const QRect& bound) {
    const std::int64_t left = std::max<std::int64_t>(r.x, bound.left());
    const std::int64_t top = std::max<std::int64_t>(r.y, bound.top());
    const std::int64_t right = std::min<std::int64_t>(r.right(), std::int64_t(bound.right()) + 1);
    const std::int64_t bottom = std::min<std::int64_t>(r.bottom(), std::int64_t(bound.bottom()) + 1);
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// A line of thickness t around the inside of r.
void Outline(QPainter& painter, const QRect& r, int t, const QColor& color) {
    // The side strips leave out the corners the top and bottom strips already filled, so no pixel
    // is filled twice.
    FillSolid(painter, QRect(r.x(), r.y(), r.width(), t), color);
    FillSolid(painter, QRect(r.x(), r.y() + r.height() - t, r.width(), t), color);
    FillSolid(painter, QRect(r.x(), r.y() + t, t, r.height() - 2 * t), color);
    FillSolid(painter, QRect(r.x() + r.width() - t, r.y() + t, t, r.height() - 2 * t), color);
}

} // namespace

PreviewCanvas::PreviewCanvas(PreviewScene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
    // Opaque paint events are safe because paintEvent fills the whole dirty area itself before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    scene_.setTabBarHeight(fontMetrics().height() + 8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PreviewCanvas::sizeHint() const {
    return QSize(scene_.startSize().width, scene_.startSize().height);
}

// A new set of gadgets makes every cached label stale and may change the start size that sizeHint
// reports.
void PreviewCanvas::sceneChanged(bool otherGadgets) {
    if (otherGadgets) {
        names_.reset(scene_.size(), font(), std::max(1, static_cast<int>(std::ceil(devicePixelRatioF()))));
        updateGeometry();
    }
    scene_.layout(width(), height());
    emit placed();
    update();
}

// The scene is laid out only when its size differs from the widget's, so a paint after a resize
// that was already handled skips it.
void PreviewCanvas::place() {
    if (scene_.width() == width() && scene_.height() == height())
        return;
    scene_.layout(width(), height());
    emit placed();
}

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
    // Preparing here rather than in the constructor uses the style and palette the widget has once
    // shown; event() clears the looks when either changes.
    if (!looks_.isPrepared())
        looks_.prepare(*this);
    place();
    QPainter painter(this);
    const QRect dirty = event->rect();
    FillSolid(painter, dirty, looks_.background());
    // Gadgets are clamped to the widget plus 64 pixels on each side, so any cut edge of a frame
    // falls outside the window.
    const QRect bound = rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    const std::vector<qsizetype>& order = scene_.drawOrder();
    for (qsizetype i : order) {
        if (!scene_.isShown(i) || scene_.showsAsMarker(i))
            continue;
        const QRect area = visibleArea(i, bound);
        if (!Bounded(scene_.rect(i), area).intersects(dirty))
            continue;
        // A gadget in a container shows only within it: drawn whole and cut,
        // so that its frame ends where the container's area ends.
        painter.save();
        painter.setClipRect(area);
        drawGadget(painter, i, Bounded(scene_.rect(i), bound));
        painter.restore();
    }
    // Problem and highlight outlines over everything: a gadget that slid under
    // another still shows where it is.
    for (qsizetype i : order) {
        // A problem gets a 2-pixel warning line inside the rectangle and a highlight a 2-pixel
        // line just outside it, so both show together.
        const bool problem = scene_.problems(i).kinds != 0;
        if ((!problem && !scene_.isHighlighted(i)) || scene_.showsAsMarker(i) || !scene_.isShown(i))
            continue;
        const QRect r = Bounded(scene_.rect(i), visibleArea(i, bound));
        if (r.isEmpty())
            continue;
        if (problem)
            Outline(painter, r, 2, looks_.warning());
        if (scene_.isHighlighted(i))
            Outline(painter, r.adjusted(-2, -2, 2, 2), 2, looks_.highlight());
    }
    // A gadget whose variable a later one took cannot be moved: dashed, where it was designed.
    for (qsizetype i : order) {
        if (!scene_.variableTakenLater(i) || scene_.showsAsMarker(i) || !scene_.isShown(i))
            continue;
        const QRect r = Bounded(scene_.rect(i), visibleArea(i, bound));
        if (r.isEmpty())
            continue;
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    // Markers go last, in index order, so they lie over every gadget.
    for (qsizetype i = 0; i < scene_.size(); ++i) {
        if (!scene_.showsAsMarker(i) || !scene_.isShown(i))
            continue;
        const GadgetRect m = scene_.markerRect(i);
        const QRect r(m.x, m.y, m.width, m.height);
        FillSolid(painter, r, looks_.warning());
        Outline(painter, r, 1, scene_.isHighlighted(i) ? looks_.highlight() : Qt::black);
    }
}

QRect PreviewCanvas::visibleArea(qsizetype i, const QRect& bound) const {
    if (!scene_.isClipped(i))
        return bound;
    return Bounded(scene_.clip(i), bound);
}

// Tabs start 2 pixels into the bar, each as wide as its first 64 characters plus 12. drawTabs and
// mousePressEvent both use this, so drawn and hit tabs agree. An index out of range gives an empty
// rectangle.
QRect PreviewCanvas::tabRect(qsizetype panel, std::int32_t tab) const {
    const GadgetRect bar = scene_.tabBar(panel);
    int x = bar.x + 2;
    const QFontMetrics metrics = fontMetrics();
    for (std::int32_t t = 0; t < scene_.tabs(panel).size(); ++t) {
        const int width = metrics.horizontalAdvance(scene_.tabs(panel)[t].left(64)) + 12;
        if (t == tab)
            return QRect(x, bar.y, width, bar.height);
        x += width;
    }
    return QRect();
}

void PreviewCanvas::drawTabs(QPainter& painter, qsizetype panel) {
    const QStringList& tabs = scene_.tabs(panel);
    for (std::int32_t t = 0; t < tabs.size(); ++t) {
        const QRect r = tabRect(panel, t);
        const bool current = t == scene_.currentTab(panel);
        // A tab not in front is lowered by 2 pixels at the top and 1 at the bottom. The -1 on the
        // right allows for drawRect covering one pixel more than its rectangle.
        const QRect shape = r.adjusted(0, current ? 0 : 2, -1, current ? 0 : -1);
        // The tab in front stands out; the others recede.
        FillSolid(painter, shape, current ? looks_.background() : palette().color(QPalette::Mid).lighter(125));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(shape);
        painter.setPen(palette().color(current ? QPalette::WindowText : QPalette::PlaceholderText));
        painter.drawText(r.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         tabs[t].left(64));
    }
}

void PreviewCanvas::drawGadget(QPainter& painter, qsizetype i, const QRect& r) {
    const GadgetLook look = scene_.look(i);
    const bool problem = scene_.problems(i).kinds != 0;
    QRect body = r;
    if (look == GadgetLook::Frame)  // the frame's line runs through the middle of its title
        body.setTop(std::min(r.bottom(), r.top() + names_.height() / 2));
    looks_.drawBody(painter, look, body, problem);
    // A panel with tabs shows only its tabs, with no name, indicator or marks.
    if (scene_.isPanel(i) && !scene_.tabs(i).isEmpty()) {
        drawTabs(painter, i);
        return;
    }
    if (const QPixmap& box = looks_.indicator(look); !box.isNull()) {
        const QSize side = box.deviceIndependentSize().toSize();
        painter.drawPixmap(r.x() + 2, r.y() + (r.height() - side.height()) / 2, box);
    }
    // With a problem the hatch already fills the body, so no tint is added.
    if (scene_.isHighlighted(i) && !problem) {
        QColor tint = looks_.highlight();
        tint.setAlpha(48);
        FillSolid(painter, r, tint);
    }
    drawName(painter, i, r);
    drawMarks(painter, i, r);
}

void PreviewCanvas::drawName(QPainter& painter, qsizetype i, const QRect& r) {
    const GadgetLook look = scene_.look(i);
    // The name stays in the part that shows, even when the gadget reaches out of the window.
    QRect area = r.intersected(rect()).marginsRemoved(looks_.textMargins(look));
    if (const QPixmap& box = looks_.indicator(look); !box.isNull())
        area.setLeft(area.left() + box.deviceIndependentSize().toSize().width() + 2);
    if (look == GadgetLook::Frame)
        area.setLeft(area.left() + 4);
    if (area.width() < 4 || area.height() < 6)
        return;
    const int room = area.width();
    const int textWidth = names_.shownWidth(i, scene_.shownName(i), looks_.textColor(look), room);
    if (textWidth <= 0)
        return;
    const int textHeight = names_.height();
    int x = area.left();
    int y = area.top() + (area.height() - textHeight) / 2;
    // Buttons and other gadgets centre the name. Lists, boxes and panels put it at the top. Every
    // remaining look keeps it at the left, centred vertically.
    switch (look) {
    case GadgetLook::Button:
    case GadgetLook::Other:
        x += (room - textWidth) / 2;
        break;
    case GadgetLook::Frame:
        // A group box's title, on the frame line.
        y = r.y();
        // The background fill under the title breaks the frame line behind it.
        FillSolid(painter, QRect(x - 2, y, textWidth + 4, textHeight), looks_.background());
        break;
    case GadgetLook::List:
    case GadgetLook::Box:
    case GadgetLook::Panel:
        y = area.top() + 1;
        break;
    default:
        break;
    }
    // Clipping happens only when the area is lower than a line of text, so the name stays inside a
    // flat gadget.
    const bool clip = area.height() < textHeight;
    if (clip) {
        painter.save();
        painter.setClipRect(area);
    }
    names_.draw(painter, i, x, y, room);
    if (clip)
        painter.restore();
}

void PreviewCanvas::drawMarks(QPainter& painter, qsizetype i, const QRect& r) {
    const GadgetResize& resize = scene_.resize(i);
    // The near edge moves as the position's kind says, the far one as the
    // size's, or along with the near one where the size stays.
    const MarkKind left = resize.kind(0), top = resize.kind(1);
    const MarkKind right = resize.follows(2) ? resize.kind(2) : left;
    const MarkKind bottom = resize.follows(3) ? resize.kind(3) : top;
    // Each sign sits 2 pixels inside its edge and is centred along it. Right-pointing signs go on
    // the left and right edges, down-pointing ones on the top and bottom.
    const auto draw = [&](MarkKind kind, bool down, bool far) {
        if (kind == MarkKind::Fixed)
            return;
        const QPixmap& sign = looks_.sign(kind, down);
        const QSize s = sign.deviceIndependentSize().toSize();
        if (down)
            painter.drawPixmap(r.x() + (r.width() - s.width()) / 2,
                               far ? r.y() + r.height() - s.height() - 2 : r.y() + 2, sign);
        else
            painter.drawPixmap(far ? r.x() + r.width() - s.width() - 2 : r.x() + 2,
                               r.y() + (r.height() - s.height()) / 2, sign);
    };
    draw(left, false, false);
    draw(right, false, true);
    draw(top, true, false);
    draw(bottom, true, true);
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const qsizetype hit = scene_.gadgetAt(at.x(), at.y());
    // Tabs are tested first, so a click on a tab switches it and is not reported as a click on the
    // panel.
    if (hit >= 0 && scene_.isPanel(hit)) {
        for (std::int32_t t = 0; t < scene_.tabs(hit).size(); ++t) {
            if (tabRect(hit, t).contains(at)) {
                scene_.showTab(hit, t);
                update();
                return;
            }
        }
    }
    if (hit >= 0)
        emit gadgetClicked(hit);
}

QString PreviewCanvas::toolTipAt(const QPoint& at) const {
    const qsizetype hit = scene_.gadgetAt(at.x(), at.y());
    return hit < 0 ? QString() : scene_.toolTip(hit);
}

bool PreviewCanvas::event(QEvent* event) {
    // A tooltip event is always taken here. With no text at that point, any open tooltip is
    // hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), ShownText(text), this);
        }
        return true;
    }
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        looks_ = GadgetLooks();
    if (event->type() == QEvent::FontChange)
        scene_.setTabBarHeight(fontMetrics().height() + 8);
    if (event->type() == QEvent::FontChange)
        names_.reset(scene_.size(), font(), std::max(1, static_cast<int>(std::ceil(devicePixelRatioF()))));
    return QWidget::event(event);
}

} // namespace dw
