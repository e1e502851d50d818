#pragma once
// RuntimeMemoryInformationWindow — on "Take Sample for <kind>", the live
// engine objects of one kind, largest first (then by type and name), with
// probable duplicates (same name, type and size as the row before) in
// yellow. At most MaxListedSamples rows are drawn; the label counts all.
#include "debugger/windows/RuntimeMemorySampler.h"
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <chrono>
#include <optional>

namespace Debugger {

class RuntimeMemoryInformationWindow : public ScrollableDebuggerWindowBase {
public:
    static constexpr int MaxListedSamples = 300;

    struct ObjectSample {
        std::string Name;
        std::string Type;
        std::int64_t Size = 0;
        bool Highlight = false;
    };
    struct Duplicates {
        int count = 0;
        std::int64_t size = 0;
    };

    explicit RuntimeMemoryInformationWindow(MemoryKind kind) : m_Kind(kind) {}

    void TakeSample();
    // Sorts the records and marks all but the first of each run of equal ones.
    static Duplicates SortAndMark(std::vector<ObjectSample>& records);
    const std::vector<ObjectSample>& Records() const { return m_Records; }

protected:
    void DrawContent() override;

private:
    MemoryKind m_Kind;
    std::vector<ObjectSample> m_Records;
    std::optional<std::chrono::system_clock::time_point> m_SampleTime;
    std::int64_t m_SampleSize = 0;
    Duplicates m_Duplicates;
};

} // namespace Debugger
