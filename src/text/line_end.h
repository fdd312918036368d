#pragma once
// The end of every line the tool writes: CR LF on every platform, as the
// designer writes its own files, so that what is written moves between
// Windows and Linux unchanged and is the same bytes on both.
#include <QByteArray>
#include <QString>

namespace dw {

inline constexpr char kLineEnd[] = "\r\n";

// Appends the line end to a line being built; returns the line, so that a
// finished line can be handed on where it is made.
QByteArray& EndLine(QByteArray& line);
QString& EndLine(QString& line);

} // namespace dw
