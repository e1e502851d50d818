/*
 * Logs each lifecycle step, reading the stored text on init and writing str on save.
 */
#include "game/screens/leftovers/TestDataManager.h"

#include "framework/log/CLog.h"

namespace GanmeName {

void TestDataManager::OnInit() {
    Framework::CLog::Log("TestDataManager->OnInit");
    // The text is only logged; str is not changed by it.
    Framework::CLog::Log("str:" + ReadLocalData());
}

void TestDataManager::OnSave() {
    Framework::CLog::Log("TestDataManager->OnSave");
    SaveLocalData(str);
}

void TestDataManager::OnRelease() { Framework::CLog::Log("TestDataManager->OnRelease"); }

} // namespace GanmeName
