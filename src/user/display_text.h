#pragma once
// Texts as the widgets show them. Qt lays out a line of text in one piece, and
// a line of some ten million characters (a gadget name of a hand-made form,
// say) breaks its layout; no real name or path comes near the limit here, so
// whatever is longer is shown shortened. The texts themselves stay whole.
#include <QString>

namespace dw {

// Lines of at most this many characters are shown as they are.
inline constexpr qsizetype kLongestShownLine = 1000;

// Each line longer than kLongestShownLine shows its beginning and its end with
// "…" between them; the rest of the text is unchanged.
QString ShownText(const QString& text);

} // namespace dw
