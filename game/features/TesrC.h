#pragma once
// TesrC — the test keys of a test build, or of a release build once the
// debugger has been turned on by the test gesture ("GF_GMWindowShow"):
//   P  the game's time scale between 0 and 1 (pause and resume)
//   L  opens the GM plate screen
#include "framework/core/AnyValue.h"
#include "framework/logic/ControlBase.h"

namespace Proj_vemt {

class TesrC : public Framework::ControlBase<TesrC> {
public:
    static constexpr const char* TypeName = "TesrC";
    static constexpr const char* GMScreenNameSpace = "Proj_vemt.UI.MainMenu";
    static constexpr const char* GMScreen = "GMUI";

    bool ActiveUpdate = true;

    void OnInit() override;
    void Updata(float, float) override;
    void OnDispose() override;

    // The P key's step: 0 unless the scale was 0, then 1.
    static float ToggledTimeScale(float scale) { return scale != 0 ? 0.0f : 1.0f; }

private:
    friend class Framework::ControlBase<TesrC>;
    TesrC() = default;
    void OnGMWindowShow(const Framework::EventArgs*) { gmUnlocked = true; }

    bool gmUnlocked = false;
};

} // namespace Proj_vemt
