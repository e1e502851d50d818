#pragma once
// ExtensionMethods — resetting scene objects and showing or hiding them by
// scale (a hidden object stays active, so its routines keep running).
namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Framework::ExtensionMethods {

void ResetTransformation(Kelvo::Transform& transform);
void SetVisible(Kelvo::SceneObject& object, bool visible);
bool IsVisible(const Kelvo::SceneObject& object);

} // namespace Framework::ExtensionMethods
