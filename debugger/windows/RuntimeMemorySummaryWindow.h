#pragma once
// RuntimeMemorySummaryWindow — on "Take Sample", every live engine object
// totalled by its run-time type: the largest total first (at equal size the
// type with fewer objects, then by name). Nothing is measured per frame.
#include "debugger/windows/RuntimeMemorySampler.h"
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <chrono>
#include <optional>

namespace Debugger {

class RuntimeMemorySummaryWindow : public ScrollableDebuggerWindowBase {
public:
    struct TypeTotal {
        std::string Name;
        int Count = 0;
        std::int64_t Size = 0;
    };

    void TakeSample();
    // The totals of one sample, in display order.
    static std::vector<TypeTotal> Summarize(const std::vector<SampledObject>& objects);
    const std::vector<TypeTotal>& Records() const { return m_Records; }

protected:
    void DrawContent() override;

private:
    std::vector<TypeTotal> m_Records;
    std::optional<std::chrono::system_clock::time_point> m_SampleTime;
    int m_SampleCount = 0;
    std::int64_t m_SampleSize = 0;
};

} // namespace Debugger
