#include "generate/resize_command.h"

#include "generate/resize_geometry.h"
#include "text/text_ops.h"

namespace dw {

namespace {

// What the marked values are written over: "WindowWidth(var)" and
// "WindowHeight(var)", or "GadgetWidth(parent)" and "GadgetHeight(parent)".
struct Followed {
    QStringView widthFunction;
    QStringView heightFunction;
    const QString& of;
    AreaSize designed;
};

// One of the four values, then closing: "#PB_Ignore", or
// "WindowWidth(var)-difference+last" (WindowHeight, or "-" before last).
void AppendValue(QString& line, std::int32_t flag, QStringView function, const QString& of, std::int32_t difference,
                 QChar op, std::int32_t last, QChar closing) {
    // Only a hand-edited project brings flags other than 0 and 1; the value is
    // then left alone so that the statement stays complete.
    if (flag != 1) {
        line += u"#PB_Ignore";
    } else {
        line += function;
        line += u'(';
        line += of;
        line += u")-";
        AppendInteger(line, difference);
        line += op;
        AppendInteger(line, last);
    }
    line += closing;
}

QString Line(const GadgetRecord& r, const Followed& area) {
    const std::array<std::int32_t, 4> d = WrittenDifferences(r, area.designed.width, area.designed.height);
    QString line;
    line.reserve(160);
    line += u"ResizeGadget(";
    line += r.name;
    line += u',';
    AppendValue(line, r.dynX, area.widthFunction, area.of, d[0], u'+', r.width, u',');
    AppendValue(line, r.dynY, area.heightFunction, area.of, d[1], u'+', r.height, u',');
    AppendValue(line, r.dynWidth, area.widthFunction, area.of, d[2], u'-', r.x, u',');
    AppendValue(line, r.dynHeight, area.heightFunction, area.of, d[3], u'-', r.y, u')');
    return line;
}

} // namespace

QString ResizeCommandLine(const GadgetRecord& r, const ToolState& state) {
    return Line(r, {u"WindowWidth", u"WindowHeight", state.windowVar,
                    {DesignedWindowWidth(state), DesignedWindowHeight(state)}});
}

QString ResizeCommandLine(const RecordList& records, qsizetype i, const ToolState& state) {
    const GadgetRecord& r = records[i];
    // A statement that moved a splitter's gadget would fight the splitter,
    // which places it anew whenever the splitter itself changes.
    if (r.splitter >= 0 || !MarksCanMove(records, i)) {
        GadgetRecord left = r;
        left.dynX = left.dynY = left.dynWidth = left.dynHeight = 0;
        return ResizeCommandLine(left, state);
    }
    if (r.parent < 0)
        return ResizeCommandLine(r, state);
    const GadgetRecord& parent = records[r.parent];
    return Line(r, {u"GadgetWidth", u"GadgetHeight", parent.name, DesignedAreaOf(records, i, state)});
}

} // namespace dw
