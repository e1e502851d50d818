/*
 * Turns object references into JSON and back, relative to the innermost ReferenceContext on the
 * calling thread. A context is a scope: the constructor installs it and the destructor restores
 * the one before, so nested contexts must end in reverse order. Write produces index paths inside
 * the root's tree and instance ids elsewhere; ResolveObject follows paths and ResolveInstance
 * searches by id.
 */
#include "engine/scene/ObjectRefJson.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <charconv>

namespace Kelvo::detail {
namespace {

thread_local ReferenceContext* current = nullptr;

SceneObject* Step(SceneObject* at, std::string_view segment) {
    // "#2" parses to 2 and takes GetChild(2). Everything after the '#' must be a number: "#2a" or
    // a lone "#" is looked up as a child name instead.
    if (segment.size() > 1 && segment.front() == '#') {
        int index = -1;
        auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
        if (error == std::errc() && end == segment.data() + segment.size()) return at->GetChild(index);
    }
    Transform* child = at->transform()->Find(segment);
    return child ? child->sceneObject() : nullptr;
}

SceneObject* Walk(SceneObject* at, std::string_view path) {
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!segment.empty()) at = Step(at, segment);
    }
    return at;
}

} // namespace

ReferenceContext::ReferenceContext(SceneObject* root, Scene* scene) : root_(root), scene_(scene), outer_(current) {
    current = this;
}

ReferenceContext::~ReferenceContext() { current = outer_; }

Json ReferenceContext::Write(Object* target, SceneObject* targetObject) {
    if (current && current->root_) {
        std::string path;
        // Climbs from the target, prepending each sibling index: for the third child of the root's
        // second child, "#2" becomes "#1/#2". The root itself gives an empty path, and running off
        // the top means the target lies outside this tree.
        for (SceneObject* at = targetObject; at; at = at->parent()) {
            if (at == current->root_) return path;
            std::string segment = "#" + std::to_string(at->transform()->GetSiblingIndex());
            path = path.empty() ? segment : segment + "/" + path;
        }
    }
    Json json = Json::object();
    json["instance"] = target->instanceId();
    return json;
}

SceneObject* ReferenceContext::ResolveObject(const Json& json) {
    if (!json.is_string()) {
        Log::Warning("A reference must be a path, an {\"instance\": id} object or null");
        return nullptr;
    }
    std::string path = json.get<std::string>();
    SceneObject* found = nullptr;
    if (current && current->root_) {
        found = Walk(current->root_, path);
    } else if (current && current->scene_) {
        std::string_view rest = path;
        auto slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        for (SceneObject* root : current->scene_->GetRootSceneObjects()) {
            // The first root with this name decides; a later one of the same name is not tried,
            // even when the rest of the path fails.
            if (root->name() == rootName) {
                found = Walk(root, rest);
                break;
            }
        }
    }
    if (!found) Log::Warning("Reference '" + path + "' names no object here");
    return found;
}

Object* ReferenceContext::ResolveInstance(const Json& json) {
    auto id = json.find("instance");
    if (id == json.end() || !id->is_number_integer()) {
        Log::Warning("A reference object needs an integer \"instance\"");
        return nullptr;
    }
    int wanted = id->get<int>();
    Object* found = nullptr;
    SceneObject::ForEachObject([&](SceneObject& object) {
        // The callback cannot stop the walk, so after a match the remaining calls do nothing.
        if (found) return;
        if (object.instanceId() == wanted) found = &object;
        for (int i = 0; !found && i < object.componentCount(); ++i) {
            if (object.GetComponentAt(i)->instanceId() == wanted) found = object.GetComponentAt(i);
        }
    });
    return found;
}

} // namespace Kelvo::detail
