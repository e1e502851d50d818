#pragma once
// Kelvo::ComponentRegistry — component type name -> factory and field
// reader/writer, so templates and scenes can name components in text.
//
//   class Spinner : public Kelvo::Component {
//       float speed = 90;
//       KELVO_FIELDS(Spinner, speed)          // optional: fields a template may set
//   };
//   KELVO_REGISTER_COMPONENT(Spinner)         // in Spinner.cpp, at namespace scope
//
// The registrar lives in the component's .cpp; a static library only links
// that file when code uses the class (any AddComponent/GetComponent does), so
// a type named only by data must be referenced once from code.
#include "engine/io/Record.h"
#include "engine/scene/ObjectRefJson.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Kelvo {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> make;
        // Sets the fields present in the JSON object; may throw nlohmann errors.
        std::function<void(Component&, const Json&)> readFields;
        // The fields as a JSON object (empty for a type without KELVO_FIELDS).
        std::function<Json(const Component&)> writeFields;
    };

    static bool Register(Entry entry);
    template <class T> static bool Register(std::string name);

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
};

template <class T> bool ComponentRegistry::Register(std::string name) {
    Entry entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.make = [] { return std::make_unique<T>(); };
    if constexpr (requires(T& t, const Json& j) { from_json(j, t); }) {
        entry.readFields = [](Component& component, const Json& json) { json.get_to(static_cast<T&>(component)); };
        entry.writeFields = [](const Component& component) {
            Json json;
            to_json(json, static_cast<const T&>(component));
            return json;
        };
    } else {
        entry.readFields = [](Component&, const Json&) {};
        entry.writeFields = [](const Component&) { return Json::object(); };
    }
    return Register(std::move(entry));
}

} // namespace Kelvo

#define KELVO_CONCAT_INNER(a, b) a##b
#define KELVO_CONCAT(a, b) KELVO_CONCAT_INNER(a, b)
#define KELVO_REGISTER_COMPONENT_AS(Type, Name)                                                                    \
    [[maybe_unused]] static const bool KELVO_CONCAT(kelvoRegistered_, __COUNTER__) =                                \
        ::Kelvo::ComponentRegistry::Register<Type>(Name);
#define KELVO_REGISTER_COMPONENT(Type) KELVO_REGISTER_COMPONENT_AS(Type, #Type)
