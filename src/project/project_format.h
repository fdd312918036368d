#pragma once
#include <QStringView>
#include <cstdint>

namespace dw {

// The version of the project file's format, written into its "Version" group
// and required there on load. It is not the program's version and does not
// follow it: it changes only when the format does, so that a project saved by
// one release of the tool opens in every release before and after it that
// reads the same format.
inline constexpr QStringView kProjectFormatVersion = u"0.6";

// The largest project file that is read. A project holds some 20 to 50
// bytes a gadget, 120 with every value's kind written: 32 MB holds a million
// gadgets, a thousand times the largest forms people draw. A larger file is
// the wrong one or a runaway script's; reading it would take memory (some
// ten to thirty times its bytes) for nothing.
inline constexpr std::int64_t kLargestProjectBytes = std::int64_t(32) << 20;

} // namespace dw
