#pragma once
// Kelvo::Template — a tree of scene objects described in JSON, to be
// instantiated any number of times (Object::Instantiate).
//
// One object:
//   { "name": "Plate", "active": true, "tag": "Untagged", "layer": 0,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Spinner", "enabled": true, "fields": { "speed": 45 } } ],
//     "children": [ ...objects... ] }
// Every member but "name" may be left out. "position", "rotation" (Euler
// degrees, or [x, y, z, w] as a quaternion) and "scale" are local. A scene
// text is { "name": "GameScene", "objects": [ ...objects... ] }.
// Unknown component types and bad fields are logged and skipped; the rest of
// the tree is still built.
#include "engine/io/KelvoJson.h"
#include "engine/io/TextSource.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kelvo {

class SceneObject;

class Template {
public:
    // Null with an error line when the text is not a JSON object.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string sourceName);
    static std::shared_ptr<const Template> FromJson(Json root, std::string sourceName);
    // A snapshot of a live object and its descendants (registered components only).
    static std::shared_ptr<const Template> Capture(const SceneObject& object);

    // By path (e.g. "Templates/Cube1.template") through the template source,
    // by default the packaged folder; parsed once and cached. Null with an
    // error line when missing or bad.
    static std::shared_ptr<const Template> Load(const std::string& path);
    static void SetSource(TextSource source);
    static void ClearCache();

    const std::string& name() const { return name_; }
    const Json& root() const { return root_; }

private:
    Template(Json root, std::string name) : root_(std::move(root)), name_(std::move(name)) {}
    Json root_;
    std::string name_;
};

} // namespace Kelvo
