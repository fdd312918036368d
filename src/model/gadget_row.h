#pragma once
#include "model/gadget_record.h"

#include <QString>

namespace dw {

// The text of column 0 to 5 of a record's row in the gadget list (and of
// `dehnwerk list`): name, type, x, y, width, height in plain decimal. The
// numbers become text only when a row is drawn, so that showing many rows
// stays cheap.
QString GadgetRowText(const GadgetRecord& record, int column);

} // namespace dw
