/*
 * Turns JSON text or a live object into immutable templates shared by pointer, and keeps the
 * loaded ones by path. Load tries the cache, then the text source, then Parse, which ends in
 * FromJson. The source and cache live in one static Library.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateBuilder.h"

#include <map>

namespace Kelvo {
namespace {

struct Library {
    TextSource source;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
};

Library& L() {
    static Library library;
    return library;
}

} // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string sourceName) {
    auto json = JsonText::Parse(text, "template " + sourceName);
    if (!json) return nullptr;
    return FromJson(std::move(*json), std::move(sourceName));
}

std::shared_ptr<const Template> Template::FromJson(Json root, std::string sourceName) {
    if (!root.is_object()) {
        Log::Error("Template " + sourceName + " is not a JSON object");
        return nullptr;
    }
    return std::shared_ptr<const Template>(new Template(std::move(root), std::move(sourceName)));
}

std::shared_ptr<const Template> Template::Capture(const SceneObject& object) {
    return std::shared_ptr<const Template>(new Template(TemplateBuilder::Capture(object), object.name()));
}

std::shared_ptr<const Template> Template::Load(const std::string& path) {
    auto& library = L();
    if (auto it = library.cache.find(path); it != library.cache.end()) return it->second;
    // The packaged folder is chosen at the first Load that finds no source set, so SetSource may
    // come earlier and replace it.
    if (!library.source) library.source = FolderSource(Paths::packagedDataPath());
    auto text = library.source(path);
    if (!text) {
        Log::Error("Template not found: " + path);
        return nullptr;
    }
    auto parsed = Parse(*text, path);
    // Failures are not cached, so the next Load of that path asks the source again.
    if (parsed) library.cache.emplace(path, parsed);
    return parsed;
}

void Template::SetSource(TextSource source) {
    L().source = std::move(source);
    // Entries came from the old source. Templates already handed out live on through their shared
    // pointers.
    L().cache.clear();
}

void Template::ClearCache() { L().cache.clear(); }

} // namespace Kelvo
