#pragma once
// EngineMemory — the process's memory counters the debugger reports: bytes
// the allocator has handed out, and bytes the process holds from the system.
#include <cstdint>

namespace Debugger {

class EngineMemory {
public:
    static std::int64_t TotalAllocatedMemory();
    // Resident set: what the process holds in RAM.
    static std::int64_t TotalReservedMemory();
    // The largest resident set so far.
    static std::int64_t MaxUsedMemory();
    // Address space reserved (mapped), used or not.
    static std::int64_t VirtualMemory();
};

} // namespace Debugger
