#include "data/helpers/Utils.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "data/helpers/ClickIsOverUI.h"
#include "data/text/StringTools.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

namespace Framework {

void Utils::SetParent(Kelvo::SceneObject* parent, Kelvo::SceneObject* child, bool reset) {
    if (!parent || !child) return;
    child->transform()->SetParent(parent->transform(), false);
    if (!reset) return;
    child->transform()->setLocalPosition(glm::vec3(0.0f));
    child->transform()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    child->transform()->setLocalScale(glm::vec3(1.0f));
    child->setLayer(parent->layer());
}

Kelvo::SceneObject* Utils::NewSceneObject(Kelvo::SceneObject* parent, const std::string& name) {
    Kelvo::SceneObject* object = name.empty() ? Kelvo::SceneObject::Create() : Kelvo::SceneObject::Create(name);
    SetParent(parent, object, true);
    return object;
}

Kelvo::SceneObject* Utils::AddChildByGUI(Kelvo::SceneObject* parent, const Kelvo::SceneObject* templateObject) {
    if (!templateObject) return nullptr;
    Kelvo::SceneObject* copy = Kelvo::Object::Instantiate(*templateObject);
    SetParent(parent, copy, true);
    return copy;
}

Kelvo::SceneObject* Utils::Child(const Kelvo::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    const Kelvo::Transform* found = transform->Find(name);
    return found ? found->sceneObject() : nullptr;
}

Kelvo::SceneObject* Utils::Peer(const Kelvo::Transform* transform, std::string_view name) {
    if (!transform || !transform->parent()) return nullptr;
    return Child(transform->parent(), name);
}

Kelvo::SceneObject* Utils::Peer(const Kelvo::SceneObject* object, std::string_view name) {
    return object ? Peer(object->transform(), name) : nullptr;
}

void Utils::ClearChild(Kelvo::Transform* transform) {
    if (!transform) return;
    for (int i = transform->childCount() - 1; i >= 0; --i) Kelvo::Object::Destroy(transform->GetChild(i)->sceneObject());
}

int Utils::Random(int minimum, int maximum) {
    // The shared generator draws both ends included; here the maximum is out.
    return maximum > minimum ? RandomHelper::Random(minimum, maximum - 1) : minimum;
}

float Utils::Random(float minimum, float maximum) {
    std::uniform_real_distribution<float> draw(minimum, std::nextafter(maximum, maximum + 1.0f));
    return draw(RandomHelper::Generator());
}

int Utils::RandomId(int minimum, int maximum, const std::vector<int>* excluded) {
    int value = Random(minimum, maximum);
    while (excluded && std::find(excluded->begin(), excluded->end(), value) != excluded->end())
        value = Random(minimum, maximum);
    return value;
}

namespace {

double NumberOf(const AnyValue& value) {
    if (value.IsNull()) return 0;
    if (const auto* i = value.TryGet<int>()) return *i;
    if (const auto* l = value.TryGet<std::int64_t>()) return static_cast<double>(*l);
    if (const auto* f = value.TryGet<float>()) return *f;
    if (const auto* d = value.TryGet<double>()) return *d;
    if (const auto* text = value.TryGet<std::string>()) {
        const std::string trimmed = StringTools::Trim(*text);
        double parsed = 0;
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
        return parsed;
    }
    return 0;
}

} // namespace

std::int64_t Utils::Long(const AnyValue& value) {
    if (const auto* l = value.TryGet<std::int64_t>()) return *l;
    if (const auto* text = value.TryGet<std::string>()) {
        const std::string trimmed = StringTools::Trim(*text);
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
        if (error == std::errc() && end == trimmed.data() + trimmed.size()) return parsed;
    }
    return static_cast<std::int64_t>(NumberOf(value));
}

int Utils::Int(const AnyValue& value) { return static_cast<int>(Long(value)); }

float Utils::Float(const AnyValue& value) {
    const float asFloat = static_cast<float>(NumberOf(value));
    return static_cast<float>(std::nearbyint(static_cast<double>(asFloat) * 100.0) / 100.0);
}

std::string Utils::Uid(std::string_view text) {
    const auto at = text.rfind('_');
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

void Utils::LogForMat(const std::string& format, const std::vector<std::string>& parts) {
    CLog::GFDefaultLog(StringTools::Format(format, parts));
}

bool Utils::IsClickOnUI() {
    if (Kelvo::Input::touchCount() < 1) return false;
    const auto touch = Kelvo::Input::GetTouch(0);
    return ClickIsOverUI::Instance().IsPointerOverUIObject(touch.position.x, touch.position.y);
}

} // namespace Framework
