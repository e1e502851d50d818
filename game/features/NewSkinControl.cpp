/*
 * Resolves a skin id to a table row through a chain of fallbacks, so that a stale id still shows
 * something.
 */
#include "game/features/NewSkinControl.h"

#include "framework/log/CLog.h"

namespace Proj_vemt {

const NewSkinConfig* SkinRow(const ConfigMgr::SkinTable& rows, int id, int kindDefaultId) {
    // The pointer leads into the caller's table and lasts only as long as that row does.
    if (auto found = rows.find(id); found != rows.end()) return &found->second;
    if (rows.empty()) {
        Framework::CLog::Error("NewSkinControl: the skin table has no rows of this kind, skin " + std::to_string(id) + " shows nothing");
        return nullptr;
    }
    auto fallback = rows.find(kindDefaultId);
    if (fallback == rows.end()) fallback = rows.find(ConfigMgr::GetDefaultSkinId(rows));
    if (fallback == rows.end()) fallback = rows.begin();
    // Only the returned row differs; the skin id in use is not rewritten, so each lookup of a
    // missing id logs again.
    Framework::CLog::Warning("NewSkinControl: skin " + std::to_string(id) + " is not in the skin table, showing " +
                             std::to_string(fallback->second.id));
    return &fallback->second;
}

} // namespace Proj_vemt
