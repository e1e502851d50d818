#include "data/settings/ResourceCollection.h"

#include "app/framework/log/CLog.h"
#include "data/text/StringTools.h"
#include "data/userdata/SdkFacts.h"

namespace Framework {

namespace {

std::string GroupName(DomainGroup group) {
    static const char* names[] = {"O", "A", "B", "C", "D", "E"};
    return names[static_cast<int>(group)];
}

} // namespace

bool ResourceCollection::CheckDomainGroup() const {
    CLog::Log("检测域名是否合规");
    const SdkFacts& sdk = SdkFacts::Current();
    if (!sdk.gameNetGroup) return true;
    const std::string netGroup = sdk.gameNetGroup();
    const std::string expected = GroupName(domainGroup);
    if (netGroup == expected) return true;
    // The member name of None is "None"; the expected text for it is "O".
    const std::string shown = domainGroup == DomainGroup::None ? "None" : expected;
    CLog::Error(StringTools::Format("域名不合法：资管桶选择的是[{0}]域名，实际发布任务为[{1}]", {shown, netGroup}));
    if (sdk.showToast) sdk.showToast("错误!，域名隔离发生异常!!!");
    return false;
}

} // namespace Framework
