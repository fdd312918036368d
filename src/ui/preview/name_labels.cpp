/*
 * Caches one rendered image per gadget name and, once a name must be cut, where each of its
 * characters ends. Drawing a name is then one pixmap copy, and cutting it is a binary search.
 * shownWidth must be called with the same room before draw: draw uses only the width and cut that
 * call found, and draws nothing for a label never measured.
 */
#include "ui/preview/name_labels.h"

#include "user/display_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace dw {

namespace {

// The baseline sits at ascent, so the text's top meets the image's top. Each side is at least 1,
// so the pixmap is never null.
QPixmap TextImage(const QString& text, int width, int height, int ascent, const QFont& font, const QColor& color,
                  int scale) {
    QPixmap pixmap(std::max(1, width) * scale, std::max(1, height) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setFont(font);
    p.setPen(color);
    p.drawText(0, ascent, text);
    return pixmap;
}

} // namespace

// Every label returns to width -1 and the ellipsis images are dropped, since both depend on the
// font and the scale.
void NameLabels::reset(qsizetype count, const QFont& font, int scale) {
    labels_.assign(static_cast<std::size_t>(count), Label{});
    font_ = font;
    scale_ = scale;
    const QFontMetrics metrics(font_);
    height_ = metrics.height();
    ascent_ = metrics.ascent();
    ellipses_.clear();
    ellipsisWidth_ = metrics.horizontalAdvance(QStringLiteral("…"));
}

NameLabels::Label& NameLabels::label(qsizetype i, const QString& name, const QColor& color) {
    Label& l = labels_[static_cast<std::size_t>(i)];
    // A label is drawn on first use; until then its width of -1 tells draw to skip it.
    if (l.width < 0) {
        // A name of millions of characters would break the text layout; what shows of it is far shorter.
        const QString shown = ShownText(name);
        l.width = QFontMetrics(font_).horizontalAdvance(shown);
        l.pixmap = TextImage(shown, l.width + 1, height_, ascent_, font_, color, scale_);
        l.color = color.rgba();
    }
    return l;
}

const QPixmap& NameLabels::ellipsis(QRgb color) {
    for (const auto& [rgba, pixmap] : ellipses_) {
        if (rgba == color)
            return pixmap;
    }
    ellipses_.emplace_back(color, TextImage(QStringLiteral("…"), ellipsisWidth_ + 1, height_, ascent_, font_,
                                            QColor::fromRgba(color), scale_));
    return ellipses_.back().second;
}

int NameLabels::cutFor(Label& l, const QString& name, int room) {
    if (l.cutFor == room)
        return l.cut;
    if (l.ends.empty()) {
        // One layout of the name as its image shows it gives where every character ends; each later cut is a search.
        const QString shown = ShownText(name);
        QTextLayout layout(shown, font_);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        l.ends.reserve(static_cast<std::size_t>(shown.size()) + 1);
        // cursorToX(k) is the x after k characters, rounded up. The vector starts at 0 and has one
        // more entry than there are characters.
        for (qsizetype k = 0; k <= shown.size(); ++k)
            l.ends.push_back(static_cast<int>(std::ceil(line.cursorToX(static_cast<int>(k)))));
    }
    // The room is shared with the ellipsis. With ends 0, 7, 14, 21, room 20 and an ellipsis 8
    // wide, fits is 12; the first end past it is 14, so the cut is 7. A room narrower than the
    // ellipsis finds no end and gives -1.
    const int fits = room - ellipsisWidth_;
    const auto past = std::upper_bound(l.ends.begin(), l.ends.end(), fits);
    l.cut = past == l.ends.begin() ? -1 : *(past - 1);
    l.cutFor = room;
    return l.cut;
}

int NameLabels::shownWidth(qsizetype i, const QString& name, const QColor& color, int room) {
    Label& l = label(i, name, color);
    if (l.width <= room)
        return l.width;
    const int cut = cutFor(l, name, room);
    return cut < 0 ? 0 : cut + ellipsisWidth_;
}

void NameLabels::draw(QPainter& painter, qsizetype i, int x, int y, int room) {
    Label& l = labels_[static_cast<std::size_t>(i)];
    if (l.width < 0)
        return;
    const int s = scale_;
    if (l.width <= room) {
        painter.drawPixmap(x, y, l.pixmap);
        return;
    }
    // Draws nothing unless shownWidth found a cut for exactly this room and that cut is not -1.
    if (l.cutFor != room || l.cut < 0)
        return;
    painter.drawPixmap(QRect(x, y, l.cut, height_), l.pixmap, QRect(0, 0, l.cut * s, height_ * s));
    painter.drawPixmap(x + l.cut, y, ellipsis(l.color));
}

} // namespace dw
