#pragma once
// DataServerSync — the server steps the game-data version sync adds to a
// manager's save and load. The pool holds at most one; without it managers
// only use their local files.
#include <string>

namespace Framework {

class DataManagerBase;

class DataServerSync {
public:
    virtual ~DataServerSync() = default;
    // True while the server is in use for this manager.
    virtual bool IsActive(const DataManagerBase& manager) const = 0;
    // After every save, also of an unchanged text (wroteLocal false): the
    // step raises the key's version for a new text and queues what the
    // server still lacks.
    virtual void OnSave(DataManagerBase& manager, const std::string& text, bool wroteLocal) = 0;
    // Ask the server for the manager's data; it arrives through
    // DataManagerPool::ApplyServerData.
    virtual void RequestData(DataManagerBase& manager) = 0;
};

} // namespace Framework
