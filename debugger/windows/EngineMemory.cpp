#include "debugger/windows/EngineMemory.h"

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

// The sanitizers' allocator keeps its own count (malloc's statistics then
// read 0); these exist only in a sanitized build.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace Debugger {
namespace {

// A "VmRSS:   1234 kB" line of /proc/self/status, in bytes; 0 when missing.
std::int64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    std::int64_t kilobytes = 0;
    std::string unit;
    while (status >> name) {
        if (name == key + ":") {
            status >> kilobytes >> unit;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace

std::int64_t EngineMemory::TotalAllocatedMemory() {
    if (__sanitizer_get_current_allocated_bytes) return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t EngineMemory::TotalReservedMemory() { return StatusBytes("VmRSS"); }
std::int64_t EngineMemory::MaxUsedMemory() { return StatusBytes("VmHWM"); }
std::int64_t EngineMemory::VirtualMemory() { return StatusBytes("VmSize"); }

} // namespace Debugger
