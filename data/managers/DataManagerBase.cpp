/*
 * Saves a manager's text to its local file and offers it to the server sync, and loads it back. A
 * save goes from SaveLocalData through an MD5 comparison with LastDataMd5 and WriteLocalFile to
 * OfferToServer; a load either asks the sync for the data or passes the local text to
 * UpdateDataCallBack. The login state from AccountState decides whether the comparison and the
 * file write take place.
 */
#include "data/managers/DataManagerBase.h"

#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/files/MD5Utils.h"
#include "data/managers/AccountState.h"
#include "data/managers/DataManagerPool.h"
#include "data/managers/DataServerSync.h"

namespace Framework {

void DataManagerBase::SaveLocalData(const std::string& text) {
    const AccountState& account = AccountState::Current();
    // Hashed once, and only where the text is compared or written.
    std::string md5;
    if (account.hasLoginProcedure && !account.isLogining) {
        md5 = MD5Utils::MD5(text);
        // A failed hash is empty and never counts as unchanged.
        if (!md5.empty() && md5 == LastDataMd5) {
            CLog::Log("[" + DataKey() + "]数据没有发生变化，不存储");
            // Still offered: a text whose upload failed must go out again.
            OfferToServer(text, false);
            return;
        }
    }
    // With IsWriteLocal off, as during ResaveForUpload, the write is skipped and the text goes to
    // the server step alone.
    OfferToServer(text, IsWriteLocal && WriteLocalFile(text, md5.empty() ? MD5Utils::MD5(text) : md5));
}

void DataManagerBase::OfferToServer(const std::string& text, bool wroteLocal) {
    if (DataServerSync* sync = DataManagerPool::Instance().ServerSync(); sync && AutoSyn && sync->IsActive(*this))
        sync->OnSave(*this, text, wroteLocal);
}

bool DataManagerBase::WriteLocalFile(const std::string& text) { return WriteLocalFile(text, MD5Utils::MD5(text)); }

bool DataManagerBase::WriteLocalFile(const std::string& text, const std::string& md5) {
    if (!AccountState::Current().WritesLocalFiles()) return false;
    if (!FileCipher::WriteDataFile(DataKey(), text, AutoSyn)) return false;
    LastDataMd5 = md5;
    return true;
}

void DataManagerBase::KeepLocalDataAside(const std::string& text, const std::string& reason) {
    if (FileCipher::ReadDataFile(DataKey(), AutoSyn) != text) return;
    FileCipher::KeepDamagedFile(FileCipher::DataFilePath(DataKey(), AutoSyn), reason);
}

std::string DataManagerBase::ReadLocalData() { return FileCipher::ReadDataFile(DataKey(), AutoSyn); }

void DataManagerBase::UpdataData(bool fromServer) {
    DataServerSync* sync = DataManagerPool::Instance().ServerSync();
    // The request replaces the local load: UpdateDataCallBack is not called on this path. Passing
    // false reads the file even while the sync is active.
    if (fromServer && AutoSyn && sync && sync->IsActive(*this)) {
        sync->RequestData(*this);
        return;
    }
    UpdateDataCallBack(ReadLocalData());
}

} // namespace Framework
