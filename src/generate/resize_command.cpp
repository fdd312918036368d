#include "generate/resize_command.h"

#include "generate/resize_geometry.h"
#include "text/text_ops.h"

namespace dw {

namespace {

// One of the four values, then closing: "#PB_Ignore", or
// "WindowWidth(var)-difference+last" (WindowHeight, or "-" before last).
void AppendValue(QString& line, std::int32_t flag, QStringView window, const QString& windowVar,
                 std::int32_t difference, QChar op, std::int32_t last, QChar closing) {
    // Only a hand-edited project brings flags other than 0 and 1; the value is
    // then left alone so that the statement stays complete.
    if (flag != 1) {
        line += u"#PB_Ignore";
    } else {
        line += window;
        line += u'(';
        line += windowVar;
        line += u")-";
        AppendInteger(line, difference);
        line += op;
        AppendInteger(line, last);
    }
    line += closing;
}

} // namespace

QString ResizeCommandLine(const GadgetRecord& r, const ToolState& state) {
    const std::array<std::int32_t, 4> d =
        WrittenDifferences(r, DesignedWindowWidth(state), DesignedWindowHeight(state));
    const QString& var = state.windowVar;
    QString line;
    line.reserve(160);
    line += u"ResizeGadget(";
    line += r.name;
    line += u',';
    AppendValue(line, r.dynX, u"WindowWidth", var, d[0], u'+', r.width, u',');
    AppendValue(line, r.dynY, u"WindowHeight", var, d[1], u'+', r.height, u',');
    AppendValue(line, r.dynWidth, u"WindowWidth", var, d[2], u'-', r.x, u',');
    AppendValue(line, r.dynHeight, u"WindowHeight", var, d[3], u'-', r.y, u')');
    return line;
}

} // namespace dw
