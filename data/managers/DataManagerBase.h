#pragma once
// DataManagerBase — one persistent feature's data: a JSON text saved
// enciphered into "<DataKey>.txt". A save is skipped when its text equals
// the file on disk; the remembered MD5 is always that of the last text that
// reached the disk, so a failed write is retried by the next save.
#include <cstdint>
#include <string>

namespace Framework {

class DataManagerBase {
public:
    virtual ~DataManagerBase() = default;

    bool IsWriteLocal = true;
    bool AutoSyn = true;
    // MD5 of the text in the manager's file (empty until one was written).
    std::string LastDataMd5;

    // The file's name without ".txt": the manager class's own name.
    virtual std::string DataKey() const = 0;
    virtual void OnInit() = 0;
    virtual void OnSave() = 0;
    virtual void OnRelease() = 0;
    virtual void SaveLocalData(const std::string& text);
    virtual std::string ReadLocalData();
    virtual void UpdataData(bool fromServer);
    // The game's managers parse their record here; empty text means none.
    virtual void UpdateDataCallBack(const std::string& text) {}
    virtual void SynServerTime(std::int64_t serverTime) {}

    // Writes the file when the account kind keeps local files; true when the
    // text is now on disk.
    bool WriteLocalFile(const std::string& text);
    // Moves the manager's file to "<file>.bad" when it holds `text`, a text
    // the manager could not read (a text from the server leaves it alone).
    void KeepLocalDataAside(const std::string& text, const std::string& reason);
    void NotifyServerTime(std::int64_t serverTime) { SynServerTime(serverTime); }

private:
    // Hands the saved text to the server step, which decides what goes out.
    void OfferToServer(const std::string& text, bool wroteLocal);
    // `md5` is the text's hash, taken once per save.
    bool WriteLocalFile(const std::string& text, const std::string& md5);
};

} // namespace Framework
