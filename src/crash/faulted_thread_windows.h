#pragma once
// What the Windows fault hook reads of the thread that faulted, from the
// registers Windows saved in the exception's CONTEXT: where it faulted, the
// report's registers and the return addresses of its stack. Runs inside the
// unhandled-exception filter: nothing here may allocate.
#include <cstdint>

#include <windows.h>

namespace dw {

inline std::uint32_t Low32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

// registers: EAX, EBX, ECX, EDX, EBP, ESI, EDI, ESP, EFLAGS, the low 32 bits
// of their 64-bit registers. frames[0] is the faulting instruction, the
// others return addresses; returns how many were found.
int ReadFaultedThread(const CONTEXT& context, std::uint32_t (&registers)[9], std::uintptr_t* frames, int maxFrames);

} // namespace dw
