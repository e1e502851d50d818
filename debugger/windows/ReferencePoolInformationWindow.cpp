/*
 * Takes a fresh snapshot of the reference pools on each draw and shows it as one box per assembly.
 * GroupByAssembly splits the list and sorts each part with CompareReferencePoolInfo, and
 * DrawReferencePoolInfo prints one row of it. The full-name flag runs through all of these, so the
 * name that is sorted by is also the name that is shown.
 */
#include "debugger/windows/ReferencePoolInformationWindow.h"

#include "framework/pool/ReferencePool.h"
#include "debugger/gui/DebugGui.h"
#include "debugger/windows/InfoFormat.h"

#include <algorithm>
#include <locale>

namespace Debugger {
namespace {

constexpr float CounterWidth = 60;

// Returns a reference into info, so the result must not outlive it.
const std::string& NameOf(const Framework::ReferencePoolInfo& info, bool fullNames) {
    return fullNames ? info.Type.FullName : info.Type.Name;
}

} // namespace

bool ReferencePoolInformationWindow::CompareReferencePoolInfo(const Framework::ReferencePoolInfo& a,
                                                              const Framework::ReferencePoolInfo& b, bool fullNames) {
    const std::string& left = NameOf(a, fullNames);
    const std::string& right = NameOf(b, fullNames);
    // The global locale decides the order. Under the classic "C" locale it compares bytes, so
    // "Zeta" comes before "alpha".
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    return collate.compare(left.data(), left.data() + left.size(), right.data(), right.data() + right.size()) < 0;
}

ReferencePoolInformationWindow::ModuleInfos
ReferencePoolInformationWindow::GroupByAssembly(const std::vector<Framework::ReferencePoolInfo>& infos, bool fullNames) {
    ModuleInfos modules;
    for (const Framework::ReferencePoolInfo& info : infos) {
        // A linear search over a vector keeps the modules in order of first appearance, which a
        // sorted map would lose.
        auto module = std::find_if(modules.begin(), modules.end(),
                                   [&](const auto& entry) { return entry.first == info.Type.Assembly; });
        // insert may move the vector's storage, so the iterator is taken from its return value.
        if (module == modules.end()) module = modules.insert(modules.end(), {info.Type.Assembly, {}});
        module->second.push_back(info);
    }
    // Equal names, such as one short name in two namespaces, keep the order in which they came in.
    for (auto& [name, list] : modules)
        std::stable_sort(list.begin(), list.end(), [fullNames](const auto& a, const auto& b) {
            return CompareReferencePoolInfo(a, b, fullNames);
        });
    return modules;
}

void ReferencePoolInformationWindow::DrawContent() {
    DrawSection("<b>Reference Pool Information</b>",
                {{"Enable Strict Check", InfoFormat::Bool(Framework::ReferencePool::EnableStrictCheck())},
                 {"Reference Pool Count", std::to_string(Framework::ReferencePool::Count())}});
    Gui::Toggle("Show Full Class Name", m_ShowFullClassName);
    m_ReferencePoolInfosByAssembly = GroupByAssembly(Framework::ReferencePool::GetAllReferencePoolInfos(), m_ShowFullClassName);
    for (const auto& [assembly, infos] : m_ReferencePoolInfosByAssembly) {
        Gui::Label("<b>Assembly: " + assembly + "</b>");
        Gui::BeginBox();
        Gui::Cell(m_ShowFullClassName ? "<b>Full Class Name</b>" : "<b>Class Name</b>", TitleWidth);
        for (const char* header : {"<b>Unused</b>", "<b>Using</b>", "<b>Acquire</b>", "<b>Release</b>", "<b>Add</b>"})
            Gui::Cell(header, CounterWidth);
        Gui::Label("<b>Remove</b>");
        if (infos.empty()) Gui::Label("<i>Reference Pool is Empty ...</i>");
        for (const Framework::ReferencePoolInfo& info : infos) DrawReferencePoolInfo(info);
        Gui::EndBox();
    }
}

void ReferencePoolInformationWindow::DrawReferencePoolInfo(const Framework::ReferencePoolInfo& info) const {
    Gui::Cell(NameOf(info, m_ShowFullClassName), TitleWidth);
    // The counters must stay in the order of the headers in DrawContent, with the remove count
    // last.
    for (int count : {info.UnusedReferenceCount, info.UsingReferenceCount, info.AcquireReferenceCount,
                      info.ReleaseReferenceCount, info.AddReferenceCount})
        Gui::Cell(std::to_string(count), CounterWidth);
    Gui::Label(std::to_string(info.RemoveReferenceCount));
}

} // namespace Debugger
