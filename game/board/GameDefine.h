#pragma once
// GameDefine — board and item constants shared by the game code.

namespace Proj_vemt {

struct GameDefine {
    static constexpr int Remove = 1001;
    static constexpr int PutIn = 1002;
    static constexpr int Item_Hint = 1003;
    static constexpr int Item_Move = 1004;
    static constexpr int Item_Refresh = 1005;
    static constexpr float PlateRadius = 0.5f;
    static constexpr const char* LinkTag = "Tag10";
};

} // namespace Proj_vemt
