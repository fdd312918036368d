#pragma once
#include <QStringView>

namespace dw {

// The version of the project file's format, written into its "Version" group
// and required there on load. It is not the program's version and does not
// follow it: it changes only when the format does, so that a project saved by
// one release of the tool opens in every release before and after it that
// reads the same format.
inline constexpr QStringView kProjectFormatVersion = u"0.6";

} // namespace dw
