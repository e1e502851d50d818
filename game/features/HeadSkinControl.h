#pragma once
// HeadSkinControl and HeadFrameSkinControl — the player's head and head
// frame: the rows of their kind, the sprite names of their pictures
// ("head_NN", "head_frame_NN" of the "HeadAndFrame" atlas) and the skin in
// use as the rank rows show it (curSkinName, curResId).
#include "game/features/NewSkinControl.h"

#include <memory>
#include <string>

namespace Proj_vemt {

class HeadSkinControl : public NewSkinControl<HeadSkinData> {
public:
    explicit HeadSkinControl(HeadSkinManager& kindManager);
    static std::string GetSkinName(int resIndex) { return NewSkinConst::GetHeadName(resIndex); }
    std::string curSkinName() const { return GetSkinName(curResId()); }

protected:
    void InitSkin() override;
};

class HeadFrameSkinControl : public NewSkinControl<HeadFrameSkinData> {
public:
    explicit HeadFrameSkinControl(HeadFrameSkinManager& kindManager);
    static std::string GetSkinName(int resIndex) { return NewSkinConst::GetHeadFrameName(resIndex); }
    std::string curSkinName() const { return GetSkinName(curResId()); }

protected:
    void InitSkin() override;
};

// Makes the control of a kind of skin over its registered manager; none for
// another kind or when the kind's control is not one over T.
template <class T>
class NewSkinControlFactory {
public:
    static std::unique_ptr<NewSkinControl<T>> CreateSkinControl(NewSkinConst::SkinType type, HeadSkinManager& heads,
                                                               HeadFrameSkinManager& frames) {
        if constexpr (std::is_same_v<T, HeadSkinData>) {
            if (type == NewSkinConst::SkinType::headSkin) return std::make_unique<HeadSkinControl>(heads);
        } else if constexpr (std::is_same_v<T, HeadFrameSkinData>) {
            if (type == NewSkinConst::SkinType::headFramSkin) return std::make_unique<HeadFrameSkinControl>(frames);
        }
        return nullptr;
    }
};

} // namespace Proj_vemt
