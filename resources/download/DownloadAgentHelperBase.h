#pragma once
// DownloadAgentHelperBase — the component every download agent helper
// derives from. A helper lives on its own scene object, which survives scene
// loads, and polls its download in its own Update; Shutdown destroys that
// object.
#include "engine/scene/Component.h"
#include "resources/download/IDownloadAgentHelper.h"

namespace Framework::Download {

class DownloadAgentHelperBase : public Kelvo::Component, public IDownloadAgentHelper {
public:
    // The answer to a range past the end of the file: what was kept is of no use.
    static constexpr long RangeNotSatisfiableErrorCode = 416;

protected:
    void Awake() override;
};

} // namespace Framework::Download
