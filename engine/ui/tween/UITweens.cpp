/*
 * Animates transform, graphic and canvas group values by wrapping each one in a getter and setter
 * pair for Tween::To. The public functions differ only in which value they read and write; the
 * local template Over builds the tween for them. It captures the component through an ObjectRef
 * and registers it as the tween's target. The tween is returned as a shared pointer so the caller
 * can configure it further.
 */
#include "engine/ui/tween/UITweens.h"

#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace Kelvo {

namespace {
// A tween over a member of a component, through a handle so a destroyed
// target is read as a default value and never written.
template <class T, class C, class Get, class Set>
std::shared_ptr<Tweener<T>> Over(C& target, Get get, Set set, T end, float duration) {
    // The lambdas outlive this call, so they hold the handle and not the reference, which would
    // dangle once the component is destroyed.
    ObjectRef<C> ref(&target);
    // T{} gives the getter something to return for a dead target, such as 0 or a zero vector.
    auto tween = Tween::To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                              [ref, set](T value) {
                                  if (ref) set(*ref, value);
                              },
                              end, duration);
    // The target is the component itself, so a kill by target must be given the same component and
    // not its scene object.
    tween->SetTarget(&target);
    return tween;
}
} // namespace

std::shared_ptr<Tweener<glm::vec3>> UITweens::DOScale(Transform& t, glm::vec3 end, float duration) {
    return Over<glm::vec3>(t, [](Transform& x) { return x.localScale(); },
                           [](Transform& x, glm::vec3 v) { x.setLocalScale(v); }, end, duration);
}

// Uniform scale: an end of 1.5 becomes (1.5, 1.5, 1.5), so x, y and z all head for the same value.
std::shared_ptr<Tweener<glm::vec3>> UITweens::DOScale(Transform& t, float end, float duration) {
    return DOScale(t, glm::vec3(end), duration);
}

std::shared_ptr<Tweener<glm::vec2>> UITweens::DOAnchorPos(RectTransform& r, glm::vec2 end, float duration) {
    return Over<glm::vec2>(r, [](RectTransform& x) { return x.anchoredPosition(); },
                           [](RectTransform& x, glm::vec2 v) { x.setAnchoredPosition(v); }, end, duration);
}

// The setter reads y afresh on each write and replaces x alone, so this can run beside
// DOAnchorPosY on the same rect without either undoing the other.
std::shared_ptr<Tweener<float>> UITweens::DOAnchorPosX(RectTransform& r, float end, float duration) {
    return Over<float>(r, [](RectTransform& x) { return x.anchoredPosition().x; },
                       [](RectTransform& x, float v) { x.setAnchoredPosition({v, x.anchoredPosition().y}); }, end,
                       duration);
}

std::shared_ptr<Tweener<float>> UITweens::DOAnchorPosY(RectTransform& r, float end, float duration) {
    return Over<float>(r, [](RectTransform& x) { return x.anchoredPosition().y; },
                       [](RectTransform& x, float v) { x.setAnchoredPosition({x.anchoredPosition().x, v}); }, end,
                       duration);
}

std::shared_ptr<Tweener<glm::vec2>> UITweens::DOSizeDelta(RectTransform& r, glm::vec2 end, float duration) {
    return Over<glm::vec2>(r, [](RectTransform& x) { return x.sizeDelta(); },
                           [](RectTransform& x, glm::vec2 v) { x.setSizeDelta(v); }, end, duration);
}

// Writes the whole colour, alpha included, so a DOFade running on the same graphic writes to the
// same alpha.
std::shared_ptr<Tweener<glm::vec4>> UITweens::DOColor(Graphic& g, Color end, float duration) {
    return Over<glm::vec4>(g, [](Graphic& x) { return x.color; }, [](Graphic& x, glm::vec4 v) { x.color = v; }, end,
                           duration);
}

// Touches alpha alone and leaves the graphic's rgb as it is.
std::shared_ptr<Tweener<float>> UITweens::DOFade(Graphic& g, float end, float duration) {
    return Over<float>(g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, end,
                       duration);
}

std::shared_ptr<Tweener<float>> UITweens::DOFade(CanvasGroup& g, float end, float duration) {
    return Over<float>(g, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; }, end,
                       duration);
}

std::shared_ptr<Tweener<float>> UITweens::DOFillAmount(Image& image, float end, float duration) {
    return Over<float>(image, [](Image& x) { return x.fillAmount; }, [](Image& x, float v) { x.fillAmount = v; },
                       end, duration);
}

} // namespace Kelvo
