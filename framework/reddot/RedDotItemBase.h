#pragma once
// RedDotItemBase — a display of red dots: names the red-dot types it cares
// about and shows its dot while any of their triggers says yes.
//
// Hooks, in the order they fire:
//   Awake      SaveRedDotTyoes fills redDotTypes, then the item registers
//              under each of its types (making the module when needed)
//   Start      CheckRedDot
//   OnDestroy  the item leaves the module; no later NotifyAll reaches it
#include "engine/scene/Component.h"

#include <vector>

namespace Framework {

class RedDotArgsBase;

class RedDotItemBase : public Kelvo::Component {
public:
    // Evaluates the item with no args and refreshes it whatever it showed.
    void CheckRedDot();
    // Whether any of the item's types has a trigger that says yes.
    bool Evaluate(const RedDotArgsBase* args) const;

    bool shownState() const { return shown_; }
    // Used by the module when a notify changes the result.
    void Show(bool show);

    std::vector<int> redDotTypes;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SaveRedDotTyoes() = 0;
    virtual void RefreshRedDot(bool show) = 0;

private:
    bool shown_ = false;
    bool registered_ = false;
};

} // namespace Framework
