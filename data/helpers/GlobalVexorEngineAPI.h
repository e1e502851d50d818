#pragma once
// GlobalVexorEngineAPI — destroy and copy of engine objects, safe to call
// with a missing object.
namespace Kelvo {
class Object;
class SceneObject;
} // namespace Kelvo

namespace Framework::GlobalVexorEngineAPI {

void Destroy(Kelvo::Object* target, float delaySeconds = 0);
// A new copy, or nullptr for a missing source.
Kelvo::SceneObject* Instantiate(const Kelvo::SceneObject* source);

} // namespace Framework::GlobalVexorEngineAPI
