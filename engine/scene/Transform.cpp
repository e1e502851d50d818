/*
 * Stores placement as local position, rotation and scale and derives world values on demand. A
 * setter that changes a local value calls MarkDirty, which flags the whole subtree;
 * localToWorldMatrix later rebuilds the cached matrix, parents first. World setters convert into
 * the parent's space and end in the local setters, so dirty marking and the driven-move count
 * cover them too. The tree itself lives in SceneObject (parent_, children_) and Scene (roots_):
 * SetParent moves the owning pointer between those lists and can then restore the world placement.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Kelvo {
namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its argument: -90 stays -90 and needs the extra turn to become 270,
    // while 725 gives 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // -0.0001 wraps to 359.9999; snap float noise next to 360 back to 0.
    return wrapped >= 359.9995f ? 0.0f : wrapped;
}

// Yields 0 for a divisor near zero, so SetParent gets a finite local scale under a parent
// flattened on some axis.
float SafeDivide(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }

} // namespace

// ---- Euler angles ------------------------------------------------------------------------

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first on a vector, hence roll, pitch, yaw. QuatToEuler takes this
    // same product apart, so the two must change together.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this order the third column is (sin y cos x, -sin x, cos y cos x), which gives the pitch
    // directly. Rounding can push the entry just past 1, where asin would return NaN, hence the
    // clamp.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Both arguments of each atan2 carry the factor cos x, which cancels. Near 90 degrees of pitch
    // it approaches zero and the quotients would be mostly rounding noise.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else { // looking straight up or down: roll folds into yaw
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    // asin limits the pitch to -90..90 before wrapping, so -30 reads back as 330, and (100, 0, 0)
    // comes back as (80, 180, 180): the same rotation in other angles.
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

// ---- Local placement ----------------------------------------------------------------------

void Transform::setLocalPosition(const glm::vec3& position) {
    // Writing the same position again neither counts as a driven move nor throws away cached
    // matrices.
    if (position == localPosition_) return;
    if (driven_) ++drivenMoves_;
    PlaceLocally(position);
}

// Calls PlaceLocally directly, past the counter in setLocalPosition, so the driving component's
// own writes are not taken for outside moves.
void Transform::DriveLocalPosition(const glm::vec3& position) {
    driven_ = true;
    if (position != localPosition_) PlaceLocally(position);
}

void Transform::PlaceLocally(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
    // Normalized before the comparison, so the stored value stays at unit length and a scaled copy
    // of the current rotation counts as no change.
    const glm::quat normalized = glm::normalize(rotation);
    if (normalized == localRotation_) return;
    localRotation_ = normalized;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(EulerToQuat(degrees)); }

void Transform::setLocalScale(const glm::vec3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkDirty();
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are all dirty already.
    if (dirty_) return;
    // The early return above relies on localToWorldMatrix cleaning the ancestors before the
    // transform itself, so a clean child never sits under a dirty parent. Clearing dirty_ anywhere
    // else without that order would leave stale matrices below.
    dirty_ = true;
    for (auto& child : sceneObject()->children_) child->transform_->MarkDirty();
}

// ---- World placement -----------------------------------------------------------------------

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Translate * rotate * scale, composed in place: the rotation's
        // columns scaled, the position as the last column.
        glm::mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = glm::vec4(localPosition_, 1.0f);
        Transform* up = parent();
        // The recursion stops at the first clean ancestor, so a repeated read costs nothing and a
        // read after a move recomputes only the dirty part of the chain.
        world_ = up ? up->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(const glm::vec3& position) {
    Transform* up = parent();
    // Only the parent's matrix is inverted, since the local position is expressed in the parent's
    // space. A root's local position is its world position.
    setLocalPosition(up ? glm::vec3(up->worldToLocalMatrix() * glm::vec4(position, 1.0f)) : position);
}

// Multiplies the local rotations up the chain instead of reading the world matrix, whose columns
// also contain scale and possibly shear.
glm::quat Transform::rotation() const {
    glm::quat result = localRotation_;
    for (Transform* up = parent(); up; up = up->parent()) result = up->localRotation_ * result;
    return result;
}

void Transform::setRotation(const glm::quat& rotation) {
    Transform* up = parent();
    // Solves parent * local = world for local, so the parent's inverse has to stand on the left.
    setLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    glm::vec3 result = localScale_;
    for (Transform* up = parent(); up; up = up->parent()) result *= up->localScale_;
    return result;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // The two calls are independent: turning an object does not move its own origin.
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::Translate(const glm::vec3& offset, bool worldSpace) {
    // A local offset is turned but not scaled: (0, 0, 1) moves an object of scale 2 by one world
    // unit along its forward axis.
    setPosition(position() + (worldSpace ? offset : rotation() * offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat turn = EulerToQuat(eulerDegrees);
    // A turn multiplied on the left acts about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) setRotation(turn * rotation());
    else setLocalRotation(localRotation_ * turn);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 ahead = target - position();
    // With the target practically at this position there is no direction to normalize, so the
    // rotation stays as it is.
    if (glm::dot(ahead, ahead) < 1e-12f) return;
    ahead = glm::normalize(ahead);
    glm::vec3 side = glm::cross(worldUp, ahead);
    // Looking straight up with worldUp +Y, this gives side = +X and top = -Z. If the view also
    // runs along Z, this product vanishes too and the next line takes the X axis.
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(glm::vec3(0, 0, -1), ahead); // up is parallel
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(glm::vec3(1, 0, 0), ahead);
    side = glm::normalize(side);
    glm::vec3 top = glm::cross(ahead, side);
    // The columns are the images of X, Y and Z, so side, top, ahead must stay in this order.
    setRotation(glm::quat_cast(glm::mat3(side, top, ahead)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

// ---- Tree ------------------------------------------------------------------------------------

Transform* Transform::parent() const {
    SceneObject* up = sceneObject()->parent_;
    return up ? up->transform_ : nullptr;
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (Transform* up = top->parent()) top = up;
    return const_cast<Transform*>(top);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* self = sceneObject();
    if (!alive() || self->tearingDown()) return;
    if (newParent && (!newParent->alive() || newParent->sceneObject()->tearingDown())) {
        Log::Warning("Cannot parent " + self->name() + " to an object that is being destroyed");
        return;
    }
    // An unchanged parent returns early, so the sibling order stays untouched as well.
    if (newParent == parent()) return;
    // IsChildOf is true for the object itself, so this one test rejects both self-parenting and
    // cycles, which would make the walks up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Warning("Cannot parent " + self->name() + " to itself or one of its children");
        return;
    }
    // Read before the move, because afterwards these getters would go through the new parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();

    // Move the ownership from the old container to the new one.
    auto& from = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [self](auto& owned) { return owned.get() == self; });
    // The pointer is taken out before the erase; erasing the entry while it still owned the object
    // would destroy the object.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    SceneObject* parentObject = newParent ? newParent->sceneObject() : nullptr;
    self->parent_ = parentObject;
    SceneStructure::Changed();
    if (parentObject) {
        if (parentObject->scene_ != self->scene_) {
            // The whole subtree follows into the other scene, since each object holds its own
            // scene_. Without a new parent the object becomes a root of the scene it is already
            // in.
            Scene* scene = parentObject->scene_;
            self->ForEachInTree([scene](SceneObject& object) { object.scene_ = scene; });
        }
        parentObject->children_.push_back(std::move(owned));
    } else {
        self->scene_->roots_.push_back(std::move(owned));
    }
    // Needed even if no local value changes, as the cached matrices were built with the old
    // parent.
    MarkDirty();

    if (worldPositionStays) {
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // For example, world scale 6 under a parent of scale 2 becomes local scale 3.
        setLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
        setRotation(worldRotation);
        setPosition(worldPosition);
    }
    // Runs last, so anything SyncTree triggers sees the final owner and placement.
    if (self->RefreshActive() && !Lifecycle::building()) Lifecycle::SyncTree(*self);
}

int Transform::childCount() const { return sceneObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    SceneObject* child = sceneObject()->GetChild(index);
    return child ? child->transform_ : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const SceneObject* at = sceneObject();
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty segments, so "/a//b" finds the same object as "a/b".
        if (segment.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& child : at->children_) {
            // The first child with the name wins, and the search does not return to a later
            // namesake if the rest of the path fails below it.
            if (child->name() == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path, or one of slashes only, never leaves the start and gives null.
    return at == sceneObject() ? nullptr : at->transform_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    SceneObject* self = sceneObject();
    auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* self = sceneObject();
    auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Rotating shifts the siblings between by one and keeps their order: in A B C D, moving B to 3
    // gives A C D B, and moving D to 1 gives A D B C.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else if (from > to) std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    if (from != to) SceneStructure::Changed();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// SetSiblingIndex clamps this to the last valid index.
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::DetachChildren() {
    // Each detached child leaves the list, so the next one is again at 0. The count taken at the
    // start ends the loop even if SetParent refuses a child.
    for (int i = childCount(); i > 0 && childCount() > 0; --i) GetChild(0)->SetParent(nullptr, true);
}

} // namespace Kelvo
