/*
 * Maps full class names to factories; Create runs the matching one on each call.
 */
#include "ui/framework/UIScreenTable.h"

#include "framework/log/CLog.h"

#include <map>

namespace Framework {

namespace {
std::map<std::string, UIScreenTable::Factory, std::less<>>& Table() {
    // Built on first use, because registrations run during static initialisation, before other
    // globals are sure to exist.
    static std::map<std::string, UIScreenTable::Factory, std::less<>> table;
    return table;
}
} // namespace

bool UIScreenTable::Register(std::string fullName, Factory factory) {
    // A duplicate name keeps the first factory.
    if (fullName.empty() || !factory || !Table().emplace(fullName, std::move(factory)).second) {
        CLog::Error("界面类注册失败:" + fullName);
        return false;
    }
    return true;
}

std::shared_ptr<BaseUI> UIScreenTable::Create(std::string_view fullName) {
    auto found = Table().find(fullName);
    return found == Table().end() ? nullptr : found->second();
}

bool UIScreenTable::Contains(std::string_view fullName) { return Table().contains(fullName); }

} // namespace Framework
