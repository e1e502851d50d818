#pragma once
// DataManagerPool — creates, holds and saves the running game's data
// managers. The game declares its manager classes once at start-up
// (DeclareManager); OnInit makes those of the current game.
//
// Each manager owns one file, so a second manager with the same data key, or
// one named like the version file "GameDataVer", is refused.
#include "data/managers/DataManagerBase.h"
#include "data/managers/ModelRegister.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Framework {

class DataServerSync;

class DataManagerPool {
public:
    static DataManagerPool& Instance();

    bool IsAutoRegister = true;

    // ---- the game's manager classes ----------------------------------------
    // Declaring a class again replaces its attribute. A class without one is
    // never made by OnInit, only added with AddModel.
    template <class T>
    void DeclareManager(std::optional<ModelRegister> attribute) {
        Declare({std::type_index(typeid(T)), std::move(attribute), [] { return std::make_unique<T>(); }});
    }
    // No class declared, as in a new process (for several starts in one).
    void ForgetDeclaredManagers() { catalog_.clear(); }

    // ---- lifecycle ----------------------------------------------------------
    void OnInit();
    void SaveData();
    // Saves, then releases every manager. A save made once the game was
    // asked to quit is not repeated: no frame runs after it, so nothing can
    // have changed. A run whose local data was wiped saves nothing here.
    void OnRelease();
    static void SetSaveDisabled(bool disabled);
    // The local data was wiped: saving stays off for the rest of the run,
    // the release's save too, unless switched on again by name.
    static void DisableSavingForTheRun();
    static bool IsSaveDisabled() { return isSaveDisabled_; }

    // ---- registry -----------------------------------------------------------
    // The manager now registered for T's class: the given one, or, when it is
    // refused, nullptr (an earlier one of the class stays).
    template <class T>
    T* AddModel(std::unique_ptr<T> manager, bool init) {
        return static_cast<T*>(Add(std::type_index(typeid(T)), std::move(manager), init));
    }
    template <class T>
    T* GetModel() {
        return dynamic_cast<T*>(Find(std::type_index(typeid(T)), typeid(T).name()));
    }

    // ---- server data --------------------------------------------------------
    void ApplyServerData(const std::string& key, const std::string& text);
    void ResaveForUpload(const std::vector<std::string>& keys);
    // The keys of the managers that take part in server sync, in pool order.
    std::vector<std::string> ServerSyncKeys() const;
    // Those managers read their local files again (a new user's folder).
    void ReloadServerSyncManagers();
    void SynServerTime(std::int64_t serverTime);
    void SetServerSync(DataServerSync* sync) { serverSync_ = sync; }
    DataServerSync* ServerSync() const { return serverSync_; }

private:
    struct Declared {
        std::type_index type;
        std::optional<ModelRegister> attribute;
        std::function<std::unique_ptr<DataManagerBase>()> make;
    };
    struct Entry {
        std::type_index type;
        std::unique_ptr<DataManagerBase> manager;
    };

    void Declare(Declared declared);
    DataManagerBase* Add(std::type_index type, std::unique_ptr<DataManagerBase> manager, bool init);
    DataManagerBase* Find(std::type_index type, const char* name);
    std::string RefusalOf(std::type_index type, const DataManagerBase& manager) const;

    std::vector<Declared> catalog_;
    std::vector<Entry> managers_;
    DataServerSync* serverSync_ = nullptr;
    bool savedAtQuit_ = false;
    static inline bool isSaveDisabled_ = false;
    static inline bool wipedThisRun_ = false;
};

} // namespace Framework
