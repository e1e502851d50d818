/*
 * Builds object trees from JSON and writes live trees back to JSON in the same shape. Building has
 * separate phases: Build creates the objects and components and notes their fields as pending,
 * ReadFields fills them in once the whole tree stands, and Lifecycle::SyncTree runs after the
 * BuildScope has closed. Fields can therefore refer to objects described later, and components are
 * synced with their fields already set. Pending entries point into the JSON, which must stay alive
 * and unchanged until ReadFields is done.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectRefJson.h"
#include "engine/scene/SceneObject.h"

#include <typeindex>

namespace Kelvo {
namespace {

// A vector member of an object description; false (with a warning) when
// present but not numbers of the right count.
bool ReadNumbers(const Json& description, const char* key, size_t count, float* out, const std::string& where) {
    auto it = description.find(key);
    if (it == description.end()) return false;
    bool ok = it->is_array() && it->size() == count;
    // All elements are checked before the first is written, so out is untouched when the result is
    // false. A missing key gives false without a warning, as placement members are optional.
    for (size_t i = 0; ok && i < count; ++i) ok = (*it)[i].is_number();
    if (!ok) {
        Log::Warning("Template " + where + ": \"" + key + "\" must be " + std::to_string(count) + " numbers");
        return false;
    }
    for (size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
    return true;
}

void ReadPlacement(const Json& description, Transform& transform, const std::string& where) {
    float v[4];
    if (ReadNumbers(description, "position", 3, v, where)) transform.setLocalPosition({v[0], v[1], v[2]});
    if (ReadNumbers(description, "scale", 3, v, where)) transform.setLocalScale({v[0], v[1], v[2]});
    auto rotation = description.find("rotation");
    if (rotation == description.end()) return;
    if (rotation->is_array() && rotation->size() == 4) {
        // The text has w last but the glm constructor takes it first: [0, 0, 0, 1] becomes quat(1,
        // 0, 0, 0), no rotation. Any length other than 4 goes to the three-number branch, which
        // warns if it isn't 3.
        if (ReadNumbers(description, "rotation", 4, v, where)) transform.setLocalRotation(glm::quat(v[3], v[0], v[1], v[2]));
    } else if (ReadNumbers(description, "rotation", 3, v, where)) {
        transform.setLocalEulerAngles({v[0], v[1], v[2]});
    }
}

} // namespace

void TemplateBuilder::ReadFields(const std::vector<PendingFields>& pending, const std::string& where) {
    for (const auto& item : pending) {
        Component* component = item.component.get();
        // The component may have been destroyed since it was noted, for instance while other
        // fields were read.
        if (!component) continue;
        // Looked up by the object's real type, not by Component. The entry is used without a test,
        // so pending may hold components of registered types only.
        const auto* entry = ComponentRegistry::Find(std::type_index(typeid(*component)));
        try {
            entry->readFields(*component, *item.fields);
        } catch (const nlohmann::json::exception& error) {
            Log::Warning("Template " + where + ": bad fields of " + entry->name + " on " + component->name() + ": " +
                         error.what());
        }
    }
}

namespace {

template <class Pending>
void ReadComponents(const Json& description, SceneObject& object, const std::string& where, Pending& pending) {
    auto list = description.find("components");
    if (list == description.end()) return;
    if (!list->is_array()) {
        Log::Warning("Template " + where + ": \"components\" must be an array");
        return;
    }
    for (const Json& item : *list) {
        std::string type = item.is_object() ? item.value("type", "") : "";
        const auto* entry = ComponentRegistry::Find(type);
        if (!entry) {
            Log::Warning("Template " + where + ": unknown component type '" + type + "' on " + object.name());
            continue;
        }
        // The callers hold a BuildScope, so adding the component doesn't sync it yet, and the
        // enabled flag below is set first.
        Component* component = object.AddComponent(type);
        if (auto enabled = item.find("enabled"); enabled != item.end() && enabled->is_boolean()) {
            component->setEnabled(enabled->get<bool>());
        }
        if (auto fields = item.find("fields"); fields != item.end()) pending.push_back({component, &*fields});
    }
}

} // namespace

SceneObject* TemplateBuilder::Build(const Json& description, Transform* parent, Scene* scene, const std::string& source,
                                    std::vector<PendingFields>& pending) {
    if (!description.is_object()) {
        Log::Warning("Template " + source + ": an object description must be a JSON object");
        return nullptr;
    }
    auto name = description.find("name");
    // Make has already placed the object in its parent or scene, so the pointer returned here owns
    // nothing.
    SceneObject* object = SceneObject::Make(name != description.end() && name->is_string() ? name->get<std::string>()
                                                                                             : "New SceneObject",
                                            parent, scene);
    if (auto tag = description.find("tag"); tag != description.end() && tag->is_string()) object->setTag(*tag);
    if (auto layer = description.find("layer"); layer != description.end() && layer->is_number_integer()) {
        object->setLayer(layer->get<int>());
    }
    // Set before the children are built, because Make copies the parent's state into each child:
    // with "active": false here, they start inactive in the hierarchy.
    if (auto active = description.find("active"); active != description.end() && active->is_boolean()) {
        object->SetActive(active->get<bool>());
    }
    ReadPlacement(description, *object->transform(), source);
    ReadComponents(description, *object, source, pending);
    if (auto children = description.find("children"); children != description.end() && children->is_array()) {
        // Children take their scene from the parent, hence the null. One that isn't an object is
        // skipped with a warning, and its siblings are still built.
        for (const Json& child : *children) Build(child, object->transform(), nullptr, source, pending);
    }
    return object;
}

SceneObject* TemplateBuilder::Instantiate(const Json& root, Transform* parent, const Placement* placement) {
    Lifecycle::WalkScope walk;
    SceneObject* object = nullptr;
    {
        Lifecycle::BuildScope build;
        std::string source = root.value("name", std::string("template"));
        std::vector<PendingFields> pending;
        object = Build(root, parent, nullptr, source, pending);
        if (!object) return nullptr;
        detail::ReferenceContext references(object, nullptr);
        ReadFields(pending, source);
        // Only the root is renamed: "Plate" becomes "Plate(Clone)", while its children keep their
        // names.
        object->setName(object->name() + "(Clone)");
        // Replaces the position and rotation read from the template; its scale stays.
        if (placement) object->transform()->SetPositionAndRotation(placement->position, placement->rotation);
    }
    ObjectRef<SceneObject> made(object);
    // Must come after the inner block, since syncing is held back while the BuildScope is open.
    Lifecycle::SyncTree(*object);
    // Its own Awake may have destroyed it.
    return made.get();
}

void TemplateBuilder::BuildScene(const Json& objects, Scene& scene, const std::string& sceneName) {
    Lifecycle::WalkScope walk;
    // Handles rather than pointers, because syncing one root may destroy another that is still
    // waiting.
    std::vector<ObjectRef<SceneObject>> roots;
    {
        Lifecycle::BuildScope build;
        std::vector<PendingFields> pending;
        for (const Json& description : objects) {
            if (SceneObject* root = Build(description, nullptr, &scene, sceneName, pending)) roots.emplace_back(root);
        }
        detail::ReferenceContext references(nullptr, &scene);
        // One pending list serves all roots and is read after the last is built, so a field may
        // refer to an object under a later root.
        ReadFields(pending, sceneName);
    }
    for (auto& root : roots) {
        if (root) Lifecycle::SyncTree(*root);
    }
}

namespace {

Json CaptureTree(const SceneObject& object) {
    const Transform& transform = *object.transform();
    Json json = Json::object();
    json["name"] = object.name();
    // The object's own flag is saved, not the hierarchy's. Otherwise an active object captured
    // under an inactive parent would come back switched off.
    json["active"] = object.activeSelf();
    json["tag"] = object.tag();
    json["layer"] = object.layer();
    json["position"] = transform.localPosition();
    json["rotation"] = transform.localRotation();
    json["scale"] = transform.localScale();
    Json components = Json::array();
    // The Transform is left out because Make gives every new object one, and its placement is
    // already written above.
    for (int i = 1; i < object.componentCount(); ++i) { // [0] is the Transform
        const Component& component = *object.GetComponentAt(i);
        if (!component.alive()) continue;
        const auto* entry = ComponentRegistry::Find(std::type_index(typeid(component)));
        if (!entry) {
            Log::Warning("A component of " + object.name() + " is not registered and is left out of the clone");
            continue;
        }
        Json item = Json::object();
        item["type"] = entry->name;
        item["enabled"] = component.enabled();
        item["fields"] = entry->writeFields(component);
        components.push_back(std::move(item));
    }
    json["components"] = std::move(components);
    Json children = Json::array();
    for (int i = 0; i < object.childCount(); ++i) children.push_back(CaptureTree(*object.GetChild(i)));
    json["children"] = std::move(children);
    return json;
}

} // namespace

Json TemplateBuilder::Capture(const SceneObject& object) {
    // One context, rooted at the captured object, covers the whole recursion, so it is set up here
    // and not in CaptureTree.
    detail::ReferenceContext references(const_cast<SceneObject*>(&object), nullptr);
    return CaptureTree(object);
}

} // namespace Kelvo
