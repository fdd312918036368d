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

void AppendLine(QString& line, const GadgetRecord& r, const Followed& area, const std::array<MarkKind, 4>& kinds) {
    const AreaCall across{area.widthFunction, area.of};
    const AreaCall down{area.heightFunction, area.of};
    const std::array<MarkedValue, 4> values = MarkedValuesOf(r, area.designed.width, area.designed.height);
    line += u"ResizeGadget(";
    line += r.name;
    for (std::size_t v = 0; v < 4; ++v) {
        line += u',';
        RuleOf(kinds[v]).append(line, values[v], v % 2 == 0 ? across : down);
    }
    line += u')';
}

// A new line has room for the statements of nearly every gadget.
constexpr qsizetype kLineRoom = 160;

Followed WindowOf(const FormWindow& window) {
    return {u"WindowWidth", u"WindowHeight", window.windowVar, {DesignedWindowWidth(window), DesignedWindowHeight(window)}};
}

} // namespace

QString ResizeCommandLine(const GadgetRecord& r, const FormWindow& window) {
    QString line;
    line.reserve(kLineRoom);
    AppendLine(line, r, WindowOf(window), MarkKindsOf(r));
    return line;
}

QString ResizeCommandLine(const RecordList& records, qsizetype i, const FormWindow& window) {
    QString line;
    line.reserve(kLineRoom);
    AppendResizeCommandLine(line, records, i, window);
    return line;
}

void AppendResizeCommandLine(QString& line, const RecordList& records, qsizetype i, const FormWindow& window) {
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
