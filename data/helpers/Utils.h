#pragma once
// Utils — small helpers used across the framework: parenting and finding
// scene objects, random numbers, conversions of loosely typed values.
#include "framework/core/AnyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Framework {

class Utils {
public:
    // ---- scene objects (missing ones are passed over) ------------------------
    // The child's local placement is kept; with reset it becomes the identity
    // and the child takes the parent's layer.
    static void SetParent(Kelvo::SceneObject* parent, Kelvo::SceneObject* child, bool reset);
    static Kelvo::SceneObject* NewSceneObject(Kelvo::SceneObject* parent, const std::string& name);
    static Kelvo::SceneObject* AddChildByGUI(Kelvo::SceneObject* parent, const Kelvo::SceneObject* templateObject);
    // A child, or a "a/b" path below the transform.
    static Kelvo::SceneObject* Child(const Kelvo::Transform* transform, std::string_view name);
    // The same lookup below the transform's parent.
    static Kelvo::SceneObject* Peer(const Kelvo::Transform* transform, std::string_view name);
    static Kelvo::SceneObject* Peer(const Kelvo::SceneObject* object, std::string_view name);
    // Destroys every child, last first (they go at the end of the frame).
    static void ClearChild(Kelvo::Transform* transform);
    // The loaders hand every loaded template and finished scene here. Our
    // materials find their shaders by name when drawn, so nothing needs
    // re-linking; the hook is where a build that did would do it.
    static void ResetShader(const void* object) {}

    // ---- values ------------------------------------------------------------------
    // From minimum (included) to maximum (excluded).
    static int Random(int minimum, int maximum);
    // Between the two, both included.
    static float Random(float minimum, float maximum);
    // Draws again while the value is excluded; at least one value of the
    // range must stay free.
    static int RandomId(int minimum, int maximum, const std::vector<int>* excluded);
    static std::int64_t Long(const AnyValue& value);
    static int Int(const AnyValue& value);
    // As a float, rounded to 2 decimals with ties to even.
    static float Float(const AnyValue& value);
    // The text after the last "_".
    static std::string Uid(std::string_view text);

    static void LogForMat(const std::string& format, const std::vector<std::string>& parts);
    // True when the first touch is over the interface; no touch gives false.
    static bool IsClickOnUI();
};

} // namespace Framework
