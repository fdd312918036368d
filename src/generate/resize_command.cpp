/*
 * Writes a gadget's ResizeGadget statement: its name, then four arguments for x, y, width and
 * height, each printed by the rule of its mark kind over the size of an area. A gadget with no
 * parent follows the window; any other follows GadgetWidth and GadgetHeight of its parent's row.
 */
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
    // Held by reference: a Followed must not outlive the window or record whose name it points to.
    const QString& of;
    AreaSize designed;
};

void AppendLine(StatementText& line, const GadgetRecord& r, const Followed& area, const std::array<MarkKind, 4>& kinds) {
    const AreaCall across{area.widthFunction, area.of};
    const AreaCall down{area.heightFunction, area.of};
    const std::array<MarkedValue, 4> values = MarkedValuesOf(r, area.designed.width, area.designed.height);
    line += u"ResizeGadget(";
    line += r.name;
    for (std::size_t v = 0; v < 4; ++v) {
        line += u',';
        // Even values, x and width, are measured across the area, and odd ones, y and height, down
        // it. Button_0 with every kind Fixed gives
        // "ResizeGadget(Button_0,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)".
        RuleOf(kinds[v]).append(line, values[v], v % 2 == 0 ? across : down);
    }
    line += u')';
}

Followed WindowOf(const FormWindow& window) {
    return {u"WindowWidth", u"WindowHeight", window.windowVar, {DesignedWindowWidth(window), DesignedWindowHeight(window)}};
}

} // namespace

// Takes the kinds from the record alone and always measures against the window, whatever its
// parent.
QString ResizeCommandLine(const GadgetRecord& r, const FormWindow& window) {
    StatementText line;
    AppendLine(line, r, WindowOf(window), MarkKindsOf(r));
    return line.view().toString();
}

QString ResizeCommandLine(const RecordList& records, qsizetype i, const FormWindow& window) {
    StatementText line;
    AppendResizeCommandLine(line, records, i, window);
    return line.view().toString();
}

void AppendResizeCommandLine(StatementText& line, const RecordList& records, qsizetype i, const FormWindow& window) {
    const GadgetRecord& r = records[i];
    const std::array<MarkKind, 4> kinds = WrittenKindsOf(records, i);
    if (r.parent < 0) {
        AppendLine(line, r, WindowOf(window), kinds);
        return;
    }
    const GadgetRecord& parent = records[r.parent];
    AppendLine(line, r, {u"GadgetWidth", u"GadgetHeight", parent.name, DesignedAreaOf(records, i, window)}, kinds);
}

} // namespace dw
