#pragma once
// UIUtils — the screen open and close animations, and reusing list rows.
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "ui/framework/EUINode.h"

#include <functional>
#include <vector>

namespace Kelvo { class SceneObject; }

namespace Framework {

class UIUtils {
public:
    // Fades (through a CanvasGroup when the target has one, else every
    // active graphic) or scales the target over duration seconds, then ends.
    // None, Customize and a missing target end at once.
    static Kelvo::Routine ObjectAnim(Kelvo::ObjectRef<Kelvo::SceneObject> target, EUIAnim anim, float duration);
    // The length UIModule::UIAnim gives each kind.
    static float AnimDuration(EUIAnim anim);

    // Gives a screen outside the window layer a canvas of its own, sorted
    // above the game's windows (which renumber theirs as they open) by the
    // given margin below the top order; it takes touches too.
    static void SortAboveWindows(Kelvo::SceneObject& object, int marginBelowTop = 0);

    // Binds data[i] to items[i] and shows those rows; hides the rows past the
    // data; asks onCreate for a row for each entry past the rows. Rows are
    // never destroyed, so hidden ones are reused later.
    template <class TItem, class TData>
    static void RefreshList(const std::vector<TItem*>& items, const std::vector<TData>& data,
                            const std::function<void(TItem*, const TData&)>& onBind,
                            const std::function<void(const TData&)>& onCreate) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool used = i < data.size();
            if (used && onBind) onBind(items[i], data[i]);
            items[i]->gameObject->SetActive(used);
        }
        if (!onCreate) return;
        for (std::size_t i = items.size(); i < data.size(); ++i) onCreate(data[i]);
    }
};

} // namespace Framework
