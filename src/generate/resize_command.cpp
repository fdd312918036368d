#include "generate/resize_command.h"

#include "text/text_ops.h"

namespace dw {

namespace {

// a + b + c in 64 bits, wrapping as the 64-bit integers of the target language do.
std::int64_t Sum(std::int64_t a, std::int64_t b, std::int64_t c) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b) +
                                     static_cast<std::uint64_t>(c));
}

// One of the four values, then closing: "#PB_Ignore", or
// "WindowWidth(var)-difference+last" (WindowHeight, or "-" before last).
void AppendValue(QString& line, std::int32_t flag, QStringView window, const QString& windowVar,
                 std::int64_t difference, QChar op, std::int32_t last, QChar closing) {
    // Only a hand-edited project brings flags other than 0 and 1; the value is
    // then left alone so that the statement stays complete.
    if (flag != 1) {
        line += u"#PB_Ignore";
    } else {
        line += window;
        line += u'(';
        line += windowVar;
        line += u")-";
        AppendInteger(line, LowBits32(difference));
        line += op;
        AppendInteger(line, last);
    }
    line += closing;
}

} // namespace

QString ResizeCommandLine(const GadgetRecord& r, const ToolState& state) {
    const std::int64_t w = ParseInteger(state.windowWidthText);
    const std::int64_t h = ParseInteger(state.windowHeightText);
    const QString& var = state.windowVar;
    QString line;
    line.reserve(160);
    line += u"ResizeGadget(";
    line += r.name;
    line += u',';
    AppendValue(line, r.dynX, u"WindowWidth", var, Sum(w, -std::int64_t(r.x), r.width), u'+', r.width, u',');
    AppendValue(line, r.dynY, u"WindowHeight", var, Sum(h, -std::int64_t(r.y), r.height), u'+', r.height, u',');
    AppendValue(line, r.dynWidth, u"WindowWidth", var, Sum(w, -std::int64_t(r.x), -std::int64_t(r.width)), u'-', r.x,
                u',');
    AppendValue(line, r.dynHeight, u"WindowHeight", var, Sum(h, -std::int64_t(r.y), -std::int64_t(r.height)), u'-',
                r.y, u')');
    return line;
}

} // namespace dw
