#pragma once
// How small the window may get before a gadget collapses, leaves its area or
// runs into another one: the numbers for WindowBounds.
#include "model/record_list.h"
#include "model/tool_state.h"

#include <QString>
#include <cstdint>

namespace dw {

struct WorkingSize {
    std::int64_t width = 1;
    std::int64_t height = 1;
    bool operator==(const WorkingSize&) const = default;
};

// The smallest width w from 1 to the designed width such that no width from w
// up to the designed one has a problem at the designed height; then the
// smallest height likewise at that width, and so on while either shrinks: at
// the size given there is no problem, and one pixel less either way has one
// (unless that side is 1). A designed side below 1 gives 1.
WorkingSize SmallestWorkingSize(const RecordList& records, const ToolState& state);

// WindowBounds(<window>, W, H, #PB_Ignore, #PB_Ignore), the window named as the statements name it.
QString WindowBoundsStatement(const ToolState& state, const WorkingSize& size);

} // namespace dw
