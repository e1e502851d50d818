/*
 * Samples the live objects of one kind when its button is pressed and then shows that same sample
 * on each draw until the next press. TakeSample fills the records and the total, and SortAndMark
 * orders them and finds likely duplicates. The sample time doubles as the sign that a sample
 * exists, so DrawContent shows no figures before it is set.
 */
#include "debugger/windows/RuntimeMemoryInformationWindow.h"

#include <algorithm>

#include "debugger/gui/DebugGui.h"
#include "debugger/windows/SampleTime.h"

namespace Debugger {

RuntimeMemoryInformationWindow::Duplicates RuntimeMemoryInformationWindow::SortAndMark(
    std::vector<ObjectSample>& records) {
    // Comparing all three fields puts equal records side by side, which the loop below relies on,
    // as it looks only one row back.
    std::stable_sort(records.begin(), records.end(), [](const ObjectSample& a, const ObjectSample& b) {
        if (a.Size != b.Size) return a.Size > b.Size;
        if (a.Type != b.Type) return a.Type < b.Type;
        return a.Name < b.Name;
    });
    Duplicates duplicates;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const ObjectSample& before = records[i - 1];
        ObjectSample& record = records[i];
        if (record.Name != before.Name || record.Type != before.Type || record.Size != before.Size) continue;
        // For three equal records of 100 bytes the second and third are marked, giving a count of
        // 2 and a size of 200: the bytes beyond a single copy.
        record.Highlight = true;
        ++duplicates.count;
        duplicates.size += record.Size;
    }
    return duplicates;
}

void RuntimeMemoryInformationWindow::TakeSample() {
    m_SampleTime = std::chrono::system_clock::now();
    m_SampleSize = 0;
    m_Records.clear();
    for (const SampledObject& object : RuntimeMemorySampler::Sample(m_Kind)) {
        m_SampleSize += object.size;
        m_Records.push_back({object.name, object.type, object.size, false});
    }
    m_Duplicates = SortAndMark(m_Records);
}

void RuntimeMemoryInformationWindow::DrawContent() {
    const std::string kind = RuntimeMemorySampler::KindName(m_Kind);
    Gui::Label("<b>" + kind + " Runtime Memory Information</b>");
    Gui::BeginBox();
    if (Gui::Button("Take Sample for " + kind, 0, 30)) TakeSample();
    if (!m_SampleTime) {
        Gui::Label("<b>Please take sample for " + kind + " first.</b>");
        // The box must be closed on this early way out too.
        Gui::EndBox();
        return;
    }
    std::string summary = "<b>" + std::to_string(m_Records.size()) + " " + kind + "s (" + FormatByteSize(m_SampleSize) +
                          ") obtained at " + SampleTime::Format(*m_SampleTime);
    if (m_Duplicates.count > 0)
        summary += ", while " + std::to_string(m_Duplicates.count) + " " + kind + "s (" +
                   FormatByteSize(m_Duplicates.size) + ") might be duplicated";
    Gui::Label(summary + ".</b>");
    if (!m_Records.empty()) {
        Gui::Cell("<b>" + kind + " Name</b>", 300);
        Gui::Cell("<b>Type</b>", 240);
        Gui::Label("<b>Size</b>");
    }
    // With 1000 records 300 rows are drawn, and they are the largest ones, as the list is already
    // sorted.
    const int shown = std::min<int>(MaxListedSamples, static_cast<int>(m_Records.size()));
    for (int i = 0; i < shown; ++i) {
        const ObjectSample& record = m_Records[i];
        auto mark = [&](const std::string& text) {
            return record.Highlight ? "<color=yellow>" + text + "</color>" : text;
        };
        Gui::Cell(mark(record.Name), 300);
        Gui::Cell(mark(record.Type), 240);
        Gui::Label(mark(FormatByteSize(record.Size)));
    }
    Gui::EndBox();
}

} // namespace Debugger
