#pragma once
// Kelvo::Transform — placement of a scene object and its place in the tree.
//
// Axes are left-handed: +X right, +Y up, +Z forward. Euler angles are in
// degrees and applied Z, then X, then Y (roll, pitch, yaw); read back they lie
// in [0, 360). Every object has exactly one Transform, made with it.
// World values are cached and recomputed only after a change up the tree.
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>

namespace Kelvo {

class Transform final : public Component {
public:
    // ---- Local placement --------------------------------------------------------
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);

    // ---- World placement ----------------------------------------------------------
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    // World scale, exact without rotated non-uniform scale up the tree.
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 forward() const; // +Z of the object in world space
    glm::vec3 up() const;
    glm::vec3 right() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    void Translate(const glm::vec3& offset, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    // Turns +Z toward the target, +Y toward worldUp.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});

    // ---- Tree -----------------------------------------------------------------------
    Transform* parent() const;
    Transform* root() const;
    // Null parent makes it a root of its scene. With worldPositionStays the
    // world placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by name or "a/b" path, inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    // ---- Driven placement ---------------------------------------------------------
    // A component that keeps the local position (a UI rectangle) sets it
    // here. Any other change of a driven local position is counted, so that
    // component can put it back on its next pass.
    void DriveLocalPosition(const glm::vec3& position);
    void StopDriving() { driven_ = false; }
    static std::uint64_t drivenMoves() { return drivenMoves_; }

private:
    friend class SceneObject;
    Transform() = default;
    void MarkDirty();
    void PlaceLocally(const glm::vec3& position);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    bool driven_ = false;
    static inline std::uint64_t drivenMoves_ = 0;
};

// Quaternion from engine Euler angles (degrees, Z then X then Y) and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);

} // namespace Kelvo
