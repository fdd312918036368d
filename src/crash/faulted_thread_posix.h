#pragma once
// What the fault handler reads about the thread that faulted: where it
// faulted, its stack pointer, the return addresses of its stack and the
// registers of the report. Only x86-64 has the registers the report lists, so
// only there are they read, from the signal's context; every other
// architecture reports them as 0 and finds the rest by unwinding through the
// signal frame. Called from a signal handler: nothing here may allocate.
#include <cstdint>

// The fault path runs outside the sanitizers' reach: on the alternate stack
// their bookkeeping of the thread's stack no longer holds.
#define DW_FAULT_PATH __attribute__((no_sanitize("address", "undefined")))

namespace dw {

struct FaultedThread {
    std::uintptr_t codeAddress = 0;   // the faulting instruction; 0: not found
    std::uintptr_t stackPointer = 0;  // 0: not found
    int frameCount = 0;               // frames[0] is the faulting instruction, the others return addresses
};

// Any architecture the unwinder knows. Must run inside the handler of the
// signal whose context it is given: it unwinds the handler's own stack and
// skips the frames up to the signal's.
FaultedThread ReadFaultedThreadByUnwinding(void* signalContext, std::uintptr_t* frames, int maxFrames);

#if defined(__x86_64__)
// From the registers saved in the signal's context (a ucontext_t).
FaultedThread ReadFaultedThreadFromContext(void* signalContext, std::uint32_t (&registers)[9], std::uintptr_t* frames,
                                           int maxFrames);
std::uintptr_t FaultingInstructionFromContext(void* signalContext);
#endif

DW_FAULT_PATH inline std::uint32_t Low32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

// The reader of this architecture. registers: EAX, EBX, ECX, EDX, EBP, ESI,
// EDI, ESP, EFLAGS (low 32 bits), left as they are where there are none.
DW_FAULT_PATH inline FaultedThread ReadFaultedThread(void* signalContext, std::uint32_t (&registers)[9],
                                                     std::uintptr_t* frames, int maxFrames) {
#if defined(__x86_64__)
    return ReadFaultedThreadFromContext(signalContext, registers, frames, maxFrames);
#else
    (void)registers;
    return ReadFaultedThreadByUnwinding(signalContext, frames, maxFrames);
#endif
}

// Where a fault inside the handler happened, for its last words; 0: not known
// (no unwinding there: the fault may be the unwinder's own).
DW_FAULT_PATH inline std::uintptr_t FaultingInstruction(void* signalContext) {
#if defined(__x86_64__)
    return FaultingInstructionFromContext(signalContext);
#else
    (void)signalContext;
    return 0;
#endif
}

} // namespace dw
