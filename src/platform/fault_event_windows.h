#pragma once
// A fatal fault as Windows delivers it to the unhandled-exception filter: for
// the crash report of Windows only.
#include "platform/process_end.h"

#include <windows.h>

namespace dw::platform {

struct FaultEvent {
    EXCEPTION_POINTERS* pointers = nullptr;  // the exception's record and the faulted thread's registers
};

} // namespace dw::platform
