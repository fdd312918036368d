/*
 * Reads the faulted thread on x86-64 from the ucontext_t the kernel hands the signal handler: the
 * instruction and stack pointers, the low 32 bits of the report's nine registers, and a list of
 * return addresses that libunwind walks starting from the saved context itself.
 */
#include "crash/faulted_thread_posix.h"

#if defined(__x86_64__)

#include "crash/unwind_frames.h"

#include <ucontext.h>

namespace dw {

namespace {

} // namespace

DW_FAULT_PATH std::uintptr_t FaultingInstructionFromContext(void* signalContext) {
    return static_cast<std::uintptr_t>(static_cast<ucontext_t*>(signalContext)->uc_mcontext.gregs[REG_RIP]);
}

DW_FAULT_PATH FaultedThread ReadFaultedThreadFromContext(void* signalContext, std::uint32_t (&registers)[9],
                                                         std::uintptr_t* frames, int maxFrames) {
    auto* uc = static_cast<ucontext_t*>(signalContext);
    const greg_t* g = uc->uc_mcontext.gregs;
    FaultedThread thread;
    thread.codeAddress = static_cast<std::uintptr_t>(g[REG_RIP]);
    thread.stackPointer = static_cast<std::uintptr_t>(g[REG_RSP]);
    const int regs[9] = {REG_RAX, REG_RBX, REG_RCX, REG_RDX, REG_RBP, REG_RSI, REG_RDI, REG_RSP, REG_EFL};
    for (int i = 0; i < 9; ++i)
        registers[i] = Low32(static_cast<std::uint64_t>(g[regs[i]]));

    // Here the unwinder's context is the signal's own: the walk starts at the faulting frame.
    static unw_cursor_t cursor;
    // UNW_INIT_SIGNAL_FRAME marks the first frame as interrupted, so its instruction pointer is
    // taken as the faulting instruction rather than a return address.
    if (unw_init_local2(&cursor, reinterpret_cast<unw_context_t*>(uc), UNW_INIT_SIGNAL_FRAME) == 0) {
        thread.frameCount = CollectFrames(cursor, frames, maxFrames);
    } else {
        // When the cursor cannot start, the report still gets the faulting instruction as its
        // single frame; frames must therefore hold at least one entry.
        frames[thread.frameCount++] = thread.codeAddress;
    }
    return thread;
}

} // namespace dw

#endif
