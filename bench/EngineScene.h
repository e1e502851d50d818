#pragma once
// The engine's own scene for the frame benches: 2,000 scene objects, 500 of
// them drawn as lit boxes and 1,000 moving. One headless frame of it is the
// yardstick other frames are measured against (see EngineYardstick.h).
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace EngineScene {

// Moves up and down every frame, so world matrices are recomputed.
class Bob final : public Kelvo::Component {
protected:
    void Update() override {
        auto position = transform()->localPosition();
        position.y = 0.2f * std::sin(static_cast<float>(Kelvo::Time::time()) * 3 + static_cast<float>(instanceId()));
        transform()->setLocalPosition(position);
    }
};

inline void BuildScene() {
    Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 30, -25});
    eye->transform()->LookAt({0, 0, 0});
    eye->AddComponent<Kelvo::Camera>()->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    Kelvo::SceneObject::Create("Light")->AddComponent<Kelvo::Light>()->transform()->setEulerAngles({50, -30, 0});

    const auto box = Kelvo::Mesh::Box(glm::vec3(0.8f));
    const std::shared_ptr<Kelvo::Material> materials[] = {Kelvo::Material::Lit({0.9f, 0.3f, 0.2f, 1}),
                                                          Kelvo::Material::Lit({0.2f, 0.7f, 0.3f, 1}),
                                                          Kelvo::Material::Lit({0.2f, 0.4f, 0.9f, 1})};
    // 100 groups of 1 holder + 19 children = 2,000 objects (the camera and
    // light aside); 5 children of each group are drawn, 10 move.
    int drawn = 0;
    for (int group = 0; group < 100; ++group) {
        Kelvo::SceneObject* holder = Kelvo::SceneObject::Create("Group");
        holder->transform()->setPosition(
            {static_cast<float>(group % 10) * 4 - 18, 0, static_cast<float>(group / 10) * 4 - 18});
        for (int child = 0; child < 19; ++child) {
            Kelvo::SceneObject* object = Kelvo::SceneObject::Create("Item", holder->transform());
            object->transform()->setLocalPosition(
                {static_cast<float>(child % 5) * 0.8f - 1.6f, 0, static_cast<float>(child / 5) * 0.8f - 1.2f});
            if (child < 5) {
                auto* renderer = object->AddComponent<Kelvo::MeshRenderer>();
                renderer->mesh = box;
                renderer->material = materials[drawn++ % 3];
            }
            if (child < 10) object->AddComponent<Bob>();
        }
    }
}

} // namespace EngineScene
