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

QString Line(const GadgetRecord& r, const Followed& area) {
    const AreaCall across{area.widthFunction, area.of};
    const AreaCall down{area.heightFunction, area.of};
    const std::array<MarkedValue, 4> values = MarkedValuesOf(r, area.designed.width, area.designed.height);
    const std::array<MarkKind, 4> kinds = MarkKindsOf(r);
    QString line;
    line.reserve(160);
    line += u"ResizeGadget(";
    line += r.name;
    for (std::size_t v = 0; v < 4; ++v) {
        line += u',';
        RuleOf(kinds[v]).append(line, values[v], v % 2 == 0 ? across : down);
    }
    line += u')';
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
