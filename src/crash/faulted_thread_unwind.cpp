#include "crash/faulted_thread_posix.h"
#include "crash/unwind_frames.h"

namespace dw {

DW_FAULT_PATH int CollectFrames(unw_cursor_t& cursor, std::uintptr_t* frames, int maxFrames) {
    int frameCount = 0;
    do {
        unw_word_t ip = 0;
        if (unw_get_reg(&cursor, UNW_REG_IP, &ip) != 0 || ip == 0)
            break;
        frames[frameCount++] = static_cast<std::uintptr_t>(ip);
    } while (frameCount < maxFrames && unw_step(&cursor) > 0);
    return frameCount;
}

DW_FAULT_PATH FaultedThread ReadFaultedThreadByUnwinding(void* signalContext, std::uintptr_t* frames, int maxFrames) {
    // The handler's own frames and the kernel's signal frame, which holds the
    // context, lie between here and the context on the stack the handler runs
    // on (stacks grow down on every architecture Debian ships). The first
    // frame outside that stretch is the one the signal interrupted, on this
    // stack above the context or on another one when the handler runs on an
    // alternate stack. The unwinders do not agree on which frame they call
    // the signal frame, so that is not asked.
    constexpr int kHandlerDepth = 16;
    static unw_context_t context;
    static unw_cursor_t cursor;
    FaultedThread thread;
    unw_word_t handlerSp = 0;
    if (unw_getcontext(&context) != 0 || unw_init_local(&cursor, &context) != 0 ||
        unw_get_reg(&cursor, UNW_REG_SP, &handlerSp) != 0)
        return thread;
    const auto contextAddress = reinterpret_cast<unw_word_t>(signalContext);
    unw_word_t sp = 0;
    for (int depth = 0;; ++depth) {
        if (depth == kHandlerDepth || unw_step(&cursor) <= 0 || unw_get_reg(&cursor, UNW_REG_SP, &sp) != 0)
            return thread;
        if (sp < handlerSp || sp > contextAddress)
            break;
    }
    // Its instruction pointer is the faulting instruction itself, not a return address.
    unw_word_t ip = 0;
    if (unw_get_reg(&cursor, UNW_REG_IP, &ip) != 0 || ip == 0)
        return thread;
    thread.codeAddress = static_cast<std::uintptr_t>(ip);
    thread.stackPointer = static_cast<std::uintptr_t>(sp);
    thread.frameCount = CollectFrames(cursor, frames, maxFrames);
    return thread;
}

} // namespace dw
