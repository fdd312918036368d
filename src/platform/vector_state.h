#pragma once
// The processor's vector registers once the window system is up. Starting
// Qt's GUI leaves the upper halves of the x86-64 vector registers in use
// (some library it loads runs wide vector code and does not clear them on
// the way out), and from then on every narrower vector instruction, which
// Qt's string code and the C library's copies are full of, waits on them:
// building the statements of 100k gadgets took five times as long in a
// process with a QApplication as in one without. Clearing them once the GUI
// has started gives that back; on other processors this does nothing.

namespace dw::platform {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) inline void ClearUpperVectorHalves() {
    __builtin_ia32_vzeroupper();
}

inline void ClearVectorState() {
    if (__builtin_cpu_supports("avx"))
        ClearUpperVectorHalves();
}
#else
inline void ClearVectorState() {}
#endif

} // namespace dw::platform
