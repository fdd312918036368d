#include "crash/faulted_thread_windows.h"

namespace dw {

int ReadFaultedThread(const CONTEXT& context, std::uint32_t (&registers)[9], std::uintptr_t* frames, int maxFrames) {
#if defined(__x86_64__)
    const DWORD64 values[9] = {context.Rax, context.Rbx, context.Rcx, context.Rdx, context.Rbp,
                               context.Rsi, context.Rdi, context.Rsp, context.EFlags};
    for (int i = 0; i < 9; ++i)
        registers[i] = Low32(values[i]);

    // The stack is walked with the unwind tables every x64 function carries
    // (.pdata), on a copy of the registers: the filter's own frames are not
    // on the way.
    static CONTEXT walk;
    walk = context;
    int count = 0;
    while (count < maxFrames && walk.Rip != 0) {
        frames[count++] = static_cast<std::uintptr_t>(walk.Rip);
        DWORD64 imageBase = 0;
        RUNTIME_FUNCTION* function = ::RtlLookupFunctionEntry(walk.Rip, &imageBase, nullptr);
        if (function) {
            void* handlerData = nullptr;
            DWORD64 establisherFrame = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, walk.Rip, function, &walk, &handlerData,
                               &establisherFrame, nullptr);
        } else {
            // A function without unwind data is a leaf: its return address is on top of the stack.
            if (walk.Rsp == 0)
                break;
            walk.Rip = *reinterpret_cast<const DWORD64*>(walk.Rsp);
            walk.Rsp += 8;
        }
    }
    return count;
#else
    (void)context;
    (void)registers;
    (void)frames;
    (void)maxFrames;
    return 0;
#endif
}

} // namespace dw
