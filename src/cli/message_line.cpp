/*
 * Formats what the command line prints. MessageLine escapes control characters so that each
 * message stays on one line, ShownBytes turns file name bytes into readable text, and Print writes
 * UTF-8 unchanged.
 */
#include "cli/message_line.h"

#include <algorithm>

namespace dw {

QString MessageLine(const QString& text) {
    QString line = QStringLiteral("dehnwerk: ");
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            line += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\n': line += QStringLiteral("\\n"); break;
        case u'\r': line += QStringLiteral("\\r"); break;
        case u'\t': line += QStringLiteral("\\t"); break;
        // Any other control character becomes two lowercase hex digits, for example 0x1B gives
        // \x1b.
        default: line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')); break;
        }
    }
    return line + u'\n';
}

QString ShownBytes(QByteArrayView bytes) {
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The length comes from the lead byte alone. A stray continuation byte taken as a lead
        // gets length 2, but it fails the round trip below and is shown as \xHH.
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A sequence counts as UTF-8 when its character gives back the same bytes.
        const QByteArrayView piece = bytes.sliced(i, std::min(length, bytes.size() - i));
        const QString character = QString::fromUtf8(piece);
        // A piece shorter than length means the bytes ran out in mid-sequence, so a lone 0xC3 at
        // the end is shown as \xc3.
        if (piece.size() == length && character.toUtf8() == piece) {
            shown += character;
            i += length;
        } else {
            shown += QStringLiteral("\\x%1").arg(lead, 2, 16, QChar(u'0'));
            ++i;
        }
    }
    return shown;
}

void Print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

} // namespace dw
