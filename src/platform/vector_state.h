#pragma once
// The processor's vector registers before a run of string or drawing work.
// Filling a QHash keyed by strings, starting Qt's GUI and every solid fill
// of Qt's raster painter (its AVX2 qt_memfill32 returns without clearing
// them) leave the upper halves of the x86-64 vector registers in use, and
// from then on every narrower vector instruction, which Qt's string and
// drawing code and the C library's copies are full of, waits on them: the
// same 100k lines of QString appends took 27 ms before a QHash was filled
// and 146 ms after it. Clearing them where such a run starts gives that
// back; on other processors, and where nothing left them in use, this does
// nothing.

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
