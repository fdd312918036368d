#include "assistant/smallest_size.h"

#include "assistant/size_check.h"
#include "text/text_ops.h"

#include <algorithm>

namespace dw {

WorkingSize SmallestWorkingSize(const RecordList& records, const ToolState& state) {
    SizeCheck check(records, state);
    WorkingSize size{std::max<std::int64_t>(check.designedWidth(), 1), std::max<std::int64_t>(check.designedHeight(), 1)};
    // Down from the designed size, one pixel at a time: a problem may come and
    // go again as gadgets pass each other, and the first one found is the bound.
    // The width first, at the designed height, then the height at that width,
    // and again while either still gives: a gadget that moves up with the
    // height may meet one that moved left with the width, and the size given
    // must work in both directions at once.
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        while (size.width > 1 && !check.hasProblem(size.width - 1, size.height)) {
            --size.width;
            shrunk = true;
        }
        while (size.height > 1 && !check.hasProblem(size.width, size.height - 1)) {
            --size.height;
            shrunk = true;
        }
    }
    return size;
}

QString WindowBoundsStatement(const ToolState& state, const WorkingSize& size) {
    QString line = QStringLiteral("WindowBounds(") + state.windowVar + QStringLiteral(", ");
    AppendInteger(line, size.width);
    line += QStringLiteral(", ");
    AppendInteger(line, size.height);
    line += QStringLiteral(", #PB_Ignore, #PB_Ignore)");
    return line;
}

} // namespace dw
