/*
 * Totals one sample of the engine's objects by type when its button is pressed, and draws the
 * stored totals until the next press. TakeSample gets the objects, keeps their count and size, and
 * passes them to Summarize; the object list itself is dropped afterwards.
 */
#include "debugger/windows/RuntimeMemorySummaryWindow.h"

#include <algorithm>

#include "debugger/gui/DebugGui.h"
#include "debugger/windows/SampleTime.h"

namespace Debugger {

std::vector<RuntimeMemorySummaryWindow::TypeTotal> RuntimeMemorySummaryWindow::Summarize(
    const std::vector<SampledObject>& objects) {
    std::vector<TypeTotal> totals;
    for (const SampledObject& object : objects) {
        auto it = std::find_if(totals.begin(), totals.end(), [&](const TypeTotal& t) { return t.Name == object.type; });
        // A new type starts at zero, so the two lines below count its first object like the rest.
        if (it == totals.end()) it = totals.insert(totals.end(), TypeTotal{object.type, 0, 0});
        ++it->Count;
        it->Size += object.size;
    }
    // Two textures of 100 bytes and one mesh of 200 tie at 200 bytes, so Mesh comes first with its
    // lower count. Each name occurs once in the totals, so the last comparison settles any tie.
    std::stable_sort(totals.begin(), totals.end(), [](const TypeTotal& a, const TypeTotal& b) {
        if (a.Size != b.Size) return a.Size > b.Size;
        if (a.Count != b.Count) return a.Count < b.Count;
        return a.Name < b.Name;
    });
    return totals;
}

void RuntimeMemorySummaryWindow::TakeSample() {
    const std::vector<SampledObject> objects = RuntimeMemorySampler::Sample(MemoryKind::All);
    m_SampleTime = std::chrono::system_clock::now();
    m_SampleCount = static_cast<int>(objects.size());
    m_SampleSize = 0;
    for (const SampledObject& object : objects) m_SampleSize += object.size;
    m_Records = Summarize(objects);
}

void RuntimeMemorySummaryWindow::DrawContent() {
    Gui::Label("<b>Runtime Memory Summary</b>");
    Gui::BeginBox();
    if (Gui::Button("Take Sample", 0, 30)) TakeSample();
    if (!m_SampleTime) {
        Gui::Label("<b>Please take sample first.</b>");
    } else {
        Gui::Label("<b>" + std::to_string(m_SampleCount) + " Objects (" + FormatByteSize(m_SampleSize) +
                   ") obtained at " + SampleTime::Format(*m_SampleTime) + ".</b>");
        Gui::Cell("<b>Type</b>", 360);
        Gui::Cell("<b>Count</b>", 120);
        Gui::Label("<b>Size</b>");
        for (const TypeTotal& record : m_Records) {
            Gui::Cell(record.Name, 360);
            Gui::Cell(std::to_string(record.Count), 120);
            Gui::Label(FormatByteSize(record.Size));
        }
    }
    Gui::EndBox();
}

} // namespace Debugger
