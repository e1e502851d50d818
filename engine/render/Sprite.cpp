/*
 * Builds sprites whose rect and border are clamped to fit, and turns the rect into texture
 * coordinates. The short Create ends in the longer one, which refuses a null texture, so uvRect
 * can use the texture unchecked.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Kelvo {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    if (!texture) {
        Log::Error("[Sprite] " + name + " has no texture");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    const auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    rect.x = std::clamp(rect.x, 0.0f, w);
    rect.y = std::clamp(rect.y, 0.0f, h);
    // The origin is clamped first, since the size may only fill what is left: x 50 and width 30 in
    // a 64 pixel texture give width 14.
    rect.width = std::clamp(rect.width, 0.0f, w - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, h - rect.y);
    sprite->name_ = std::move(name);
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // worldSize divides by this, so zero or a negative value is replaced by 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border_ = glm::clamp(border, glm::vec4(0), glm::vec4(rect.width, rect.height, rect.width, rect.height));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture) {
    if (!texture) return Create(std::move(name), nullptr, {});
    // Measured before the call below, which moves the texture away.
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(name), std::move(texture), whole);
}

Rect Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

} // namespace Kelvo
