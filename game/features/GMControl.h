#pragma once
// GMControl — the GM tool that builds a plate by hand: the GM screen picks a
// food for each of the six slots, and CreateGMPlane puts a plate of exactly
// those foods into the first ready holder, where it is dragged and placed
// like any ready plate. A scene component on its own object ("Singleton"),
// kept across scene loads.
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace Proj_vemt {

class GMControl final : public Kelvo::Component {
public:
    static GMControl& I();
    ~GMControl() override;

    void Awake() override;
    void Start() override;

    // Every slot empty (0).
    void Clean();
    void SetChooseIndex(int index) { ChooseIndex = index; }
    // The slot being edited gets the food; the open GM screen shows the
    // choice (`onChooseItem`, given the choice index).
    void SetChooseItem(int foodId, int colorIndex);
    // False when there is no board with a ready area.
    bool CreateGMPlane();

    int ChooseIndex = 0;
    // Slot 0..5 -> food type id, 0 for empty.
    std::map<int, int> GMDic;
    std::function<void(int colorIndex)> onChooseItem;

private:
    static inline GMControl* instance = nullptr;
};

} // namespace Proj_vemt
