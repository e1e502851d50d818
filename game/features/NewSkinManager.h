#pragma once
// NewSkinManager<T> — loads and saves one kind's skin record (T, a
// NewSkinData) under the manager's class name. Nothing saved, or a text
// that does not read, gives a fresh record with the kind's default skin
// (InitDefaultData); a record without owned skins owns the one in use.
#include "data/json/Json.h"
#include "data/managers/DataManagerBase.h"
#include "data/managers/SavedRecord.h"
#include "game/features/NewSkinData.h"

#include <string>

namespace Proj_vemt {

template <class T>
class NewSkinManager : public Framework::DataManagerBase {
public:
    void OnInit() override {
        const auto saved = Framework::ReadSavedRecord<NewSkinData>(*this, ReadLocalData(), DataKey() + ": the saved skin record");
        if (saved) {
            static_cast<NewSkinData&>(date) = *saved;
        } else {
            date = T{};
            InitDefaultData();
        }
        if (date.curUnlockSkinIds.empty()) date.curUnlockSkinIds = {date.curUseSkinId};
    }
    void OnSave() override { SaveLocalData(Framework::Tools::Json::ToJson(static_cast<const NewSkinData&>(date))); }
    void OnRelease() override {}

    virtual void InitDefaultData() {}

    T date;
};

class HeadSkinManager : public NewSkinManager<HeadSkinData> {
public:
    static constexpr int defaultSkinId = 301;
    std::string DataKey() const override { return "HeadSkinManager"; }
    void InitDefaultData() override { date.curUseSkinId = defaultSkinId; }
};

class HeadFrameSkinManager : public NewSkinManager<HeadFrameSkinData> {
public:
    static constexpr int defaultSkinId = 401;
    std::string DataKey() const override { return "HeadFrameSkinManager"; }
    void InitDefaultData() override { date.curUseSkinId = defaultSkinId; }
};

} // namespace Proj_vemt
