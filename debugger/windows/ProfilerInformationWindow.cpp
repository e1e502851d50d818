/*
 * Shows the process's memory counters from EngineMemory as formatted sizes, next to fixed rows for
 * the profiler.
 */
#include "debugger/windows/ProfilerInformationWindow.h"

#include "debugger/windows/EngineMemory.h"
#include "debugger/windows/InfoFormat.h"

namespace Debugger {

// The engine has no sampling profiler; the memory rows are the process's.
void ProfilerInformationWindow::DrawContent() {
    using namespace InfoFormat;
    // Both counters are read once, so the unused row is the difference of the very two values
    // shown above it. With 100 bytes reserved and 80 allocated it is 20; were reserved the
    // smaller, it would be 0, not negative.
    const std::int64_t allocated = EngineMemory::TotalAllocatedMemory();
    const std::int64_t reserved = EngineMemory::TotalReservedMemory();
    DrawSection("<b>Profiler Information</b>",
                {{"Supported", Bool(false)},
                 {"Enabled", Bool(false)},
                 {"Enable Binary Log", "False"},
                 {"Max Used Memory", FormatByteSize(EngineMemory::MaxUsedMemory())},
                 {"Total Allocated Memory", FormatByteSize(allocated)},
                 {"Total Reserved Memory", FormatByteSize(reserved)},
                 {"Total Unused Reserved Memory", FormatByteSize(reserved > allocated ? reserved - allocated : 0)},
                 {"Virtual Memory", FormatByteSize(EngineMemory::VirtualMemory())}});
}

} // namespace Debugger
