#pragma once
#include "model/gadget_record.h"

#include <array>
#include <cstdint>

namespace dw::test {

// The record with these plain marks, as a hand-edited project may leave them.
inline GadgetRecord Marked(GadgetRecord record, std::array<std::int32_t, 4> flags) {
    record.marks.flags = flags;
    return record;
}

} // namespace dw::test
