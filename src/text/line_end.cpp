/*
 * Appends the one CR LF line end to byte and text lines, returning each for chaining.
 */
#include "text/line_end.h"

namespace dw {

QByteArray& EndLine(QByteArray& line) {
    return line += kLineEnd;
}

QString& EndLine(QString& line) {
    return line += QLatin1StringView(kLineEnd);
}

} // namespace dw
