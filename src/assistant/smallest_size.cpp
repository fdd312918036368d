#include "assistant/smallest_size.h"

#include "text/text_ops.h"

namespace dw {

namespace {

constexpr std::uint8_t kOwnKinds = kNoWidth | kNoHeight | kOutside;

} // namespace

SizeCheck::SizeCheck(const RecordList& records, const ToolState& state)
    : width_(DesignedWindowWidth(state)), height_(DesignedWindowHeight(state)) {
    ResizesOf(records, state, resizes_, holding_);
    PlaceAll(resizes_, holding_, width_, height_, designed_, true);
    find(width_, height_);
    alreadyThere_.resize(problems_.size());
    for (std::size_t i = 0; i < problems_.size(); ++i)
        alreadyThere_[i] = problems_[i].kinds & kOwnKinds;
}

void SizeCheck::find(std::int64_t width, std::int64_t height) {
    PlaceAll(resizes_, holding_, width, height, now_);
    PlacesAt(holding_, now_, width, height, places_);
    FindProblems(now_, designed_, places_, problems_, order_);
}

bool SizeCheck::hasProblem(std::int64_t width, std::int64_t height) {
    find(width, height);
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        if ((problems_[i].kinds & ~alreadyThere_[i]) != 0)
            return true;
    }
    return false;
}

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
