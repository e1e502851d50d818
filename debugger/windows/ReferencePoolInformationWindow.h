#pragma once
// ReferencePoolInformationWindow — the framework's reference pools, one box
// per code module in order of first appearance, each type's six counters in
// a row, the types in name order (full or short names, per the toggle).
#include "framework/pool/ReferencePoolInfo.h"
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Debugger {

class ReferencePoolInformationWindow : public ScrollableDebuggerWindowBase {
public:
    using ModuleInfos = std::vector<std::pair<std::string, std::vector<Framework::ReferencePoolInfo>>>;

    // The infos grouped by module, each group in the order of CompareReferencePoolInfo.
    static ModuleInfos GroupByAssembly(const std::vector<Framework::ReferencePoolInfo>& infos, bool fullNames);
    // Text order of the current locale over the full or short type names.
    static bool CompareReferencePoolInfo(const Framework::ReferencePoolInfo& a, const Framework::ReferencePoolInfo& b,
                                         bool fullNames);

protected:
    void DrawContent() override;

private:
    void DrawReferencePoolInfo(const Framework::ReferencePoolInfo& info) const;

    ModuleInfos m_ReferencePoolInfosByAssembly;
    bool m_ShowFullClassName = false;
};

} // namespace Debugger
