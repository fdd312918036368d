#pragma once
// How small the window may get before a gadget collapses, leaves its area or
// runs into another one: the numbers for WindowBounds.
#include "model/record_list.h"
#include "model/form.h"

#include <QString>
#include <cstdint>
#include <stop_token>

namespace dw {

struct WorkingSize {
    std::int64_t width = 1;
    std::int64_t height = 1;
    bool operator==(const WorkingSize&) const = default;
};

// The smallest window size such that no size from it up to the designed one,
// smaller in either direction or in both at once, has a problem SizeCheck
// counts: of all such sizes the one of least area, then of least width plus
// height, then the narrowest. A designed side below 1 gives 1.
// Once stop is requested it returns early with a size that means nothing.
WorkingSize SmallestWorkingSize(const RecordList& records, const FormWindow& window, std::stop_token stop = {});

// WindowBounds(<window>, W, H, #PB_Ignore, #PB_Ignore), the window named as the statements name it.
QString WindowBoundsStatement(const FormWindow& window, const WorkingSize& size);

} // namespace dw
