#pragma once
// Names shared by the tween headers, so the manager needs no tween definitions.
#include <functional>
#include <memory>

namespace Kelvo {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;
// The owner of a tween (any object address); TweenManager::Kill(target) ends
// every tween of one owner.
using TweenTarget = const void*;

} // namespace Kelvo
