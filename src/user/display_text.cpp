#include "user/display_text.h"

#include <QStringList>

namespace dw {

namespace {

QString ShownLine(QStringView line) {
    if (line.size() <= kLongestShownLine)
        return line.toString();
    // Both ends tell: a name by its beginning, a path by its file name. No cut
    // parts a surrogate pair.
    qsizetype headEnd = kLongestShownLine / 2;
    if (line[headEnd - 1].isHighSurrogate())
        --headEnd;
    qsizetype tailStart = line.size() - (kLongestShownLine / 2 - 1);
    if (line[tailStart - 1].isHighSurrogate())
        ++tailStart;
    return line.first(headEnd).toString() + u'…' + line.sliced(tailStart).toString();
}

} // namespace

QString ShownText(const QString& text) {
    if (text.size() <= kLongestShownLine)
        return text;
    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n'))
        lines << ShownLine(line);
    return lines.join(u'\n');
}

} // namespace dw
