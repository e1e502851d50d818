#pragma once
// CpuRelax — tells the CPU the thread is spinning on a word another thread
// will change: it eases off the pipeline (and, with two threads on a core,
// gives the other one its share) without giving the CPU up. Nothing where
// the CPU has no such hint.
namespace DevServer {

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield" ::: "memory");
#endif
}

} // namespace DevServer
