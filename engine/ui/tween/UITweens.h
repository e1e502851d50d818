#pragma once
// Kelvo::UITweens — tweens of UI values, one line each over Tween::To. Each
// tween targets the object it animates (TweenManager::Kill(target) stops it)
// and stops writing once that object is destroyed.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

class UITweens {
public:
    static std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& target, glm::vec3 end, float duration);
    static std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& target, float end, float duration);
    static std::shared_ptr<Tweener<glm::vec2>> DOAnchorPos(RectTransform& target, glm::vec2 end, float duration);
    static std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& target, float end, float duration);
    static std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& target, float end, float duration);
    static std::shared_ptr<Tweener<glm::vec2>> DOSizeDelta(RectTransform& target, glm::vec2 end, float duration);
    static std::shared_ptr<Tweener<glm::vec4>> DOColor(Graphic& target, Color end, float duration);
    static std::shared_ptr<Tweener<float>> DOFade(Graphic& target, float end, float duration);
    static std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& target, float end, float duration);
    static std::shared_ptr<Tweener<float>> DOFillAmount(Image& target, float end, float duration);
};

} // namespace Kelvo
