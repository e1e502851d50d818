#pragma once
// SceneLoader — loads a scene from its bundle; every load loads it again.
// The callbacks get null (scenes make no handle); a failed load ends in
// State_Error, and the scene bundle's reference is given back either way.
#include "engine/routine/Routine.h"
#include "resources/loader/ResLoader.h"

namespace Framework {

class SceneLoader : public ResLoader {
public:
    void Start(bool immediate) override;
    void LoadBundle() override;
    void Complete() override;
    void Drop() override;

    std::string levelName;
    bool isAdditive = false;

private:
    static Kelvo::Routine LoadFromPackage(std::shared_ptr<SceneLoader> self);
    Kelvo::RoutineHandle routine_;
};

} // namespace Framework
