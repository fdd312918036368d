#pragma once
// How the command line shows its messages: one line each on standard error.

#include <QByteArrayView>
#include <QString>
#include <cstdio>

namespace dw {

// "dehnwerk: ", the text and a line end: control characters in the text (a
// line end in a path or a name, a terminal's escape) are shown escaped, so
// that every message is one line and shows what it says.
QString MessageLine(const QString& text);

// Bytes of a file name as text: what is UTF-8 as its characters, every other
// byte as \xHH.
QString ShownBytes(QByteArrayView bytes);

// Writes text as UTF-8, as it stands.
void Print(std::FILE* to, const QString& text);

} // namespace dw
