#pragma once
// Every solid fill of the preview's repaint goes through here.
#include "platform/vector_state.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace dw {

// Qt's raster fill of a solid colour (qt_memfill32, AVX2 in Qt 6.4) returns
// with the upper halves of the vector registers in use, and every narrower
// vector instruction after it, ours and Qt's, waits on them until they are
// cleared. The repaint of the bench's 1k form took 2.2 ms with the state left
// so and 1.6 ms with it cleared after each fill.
inline void FillSolid(QPainter& painter, const QRect& r, const QColor& color) {
    painter.fillRect(r, color);
    platform::ClearVectorState();
}

} // namespace dw
