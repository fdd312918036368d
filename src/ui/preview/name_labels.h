#pragma once
// The gadgets' names, each drawn once into a small image: copying it costs a
// fraction of laying out and drawing its glyphs on every paint. A name too long
// for its gadget is cut after the last whole character that fits, and "…" follows.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <vector>

class QPainter;

namespace dw {

class NameLabels {
public:
    // Forgets every label: there are count other names, drawn in this font from now on.
    void reset(qsizetype count, const QFont& font, int scale);

    int height() const { return height_; }
    // The width label i takes in room pixels: the whole name, or its cut with "…".
    int shownWidth(qsizetype i, const QString& name, const QColor& color, int room);
    // Draws label i at x, y as shownWidth said.
    void draw(QPainter& painter, qsizetype i, int x, int y, int room);

private:
    struct Label {
        QPixmap pixmap;
        int width = -1;          // of the whole name; -1 until it is drawn
        std::vector<int> ends;   // where each character ends, once a cut was needed
        int cutFor = -1;         // the room the cut below was found for
        int cut = 0;             // how much of the name is shown before "…"
        QRgb color = 0;
    };
    Label& label(qsizetype i, const QString& name, const QColor& color);
    int cutFor(Label& l, const QString& name, int room);
    const QPixmap& ellipsis(QRgb color);

    std::vector<Label> labels_;
    QFont font_;
    std::vector<std::pair<QRgb, QPixmap>> ellipses_;  // one per text colour
    int ellipsisWidth_ = 0;
    int height_ = 0;
    int ascent_ = 0;
    int scale_ = 1;
};

} // namespace dw
