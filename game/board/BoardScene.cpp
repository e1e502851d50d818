/*
 * Assembles the scene in one pass: camera, light, table top, drag surface, cell grid and ready
 * holders. Everything on the board hangs under one root at the origin, and cell positions derive
 * from PlaneControl's spacing, so the drawn grid and the control's offsets agree. The caller
 * receives only the two parent transforms that PlaneControl needs.
 */
#include "game/board/BoardScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/FoodArt.h"
#include "game/board/PlaneBoard.h"
#include "game/board/PlaneControl.h"
#include "game/board/PlaneEntity.h"

#include <string>

namespace Proj_vemt {

BoardScene::Parts BoardScene::Build() {
    Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 9.2f, -6.6f});
    // The aim is taken from the current position, so the camera has to be moved first.
    eye->transform()->LookAt({0, 0, -0.8f});
    auto* camera = eye->AddComponent<Kelvo::Camera>();
    camera->fieldOfView = 55;
    camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.98f, 0.84f, 0.7f, 1};

    Kelvo::SceneObject* sun = Kelvo::SceneObject::Create("Directional Light");
    sun->transform()->setEulerAngles({55, -25, 0});
    sun->AddComponent<Kelvo::Light>()->color = {1, 0.97f, 0.9f, 1};
    Kelvo::RenderSettings::setAmbientLight({0.45f, 0.44f, 0.48f, 1});

    // The board's centre is the origin; rows run away from the camera.
    const float spacing = PlaneControl::cellSpacing;
    Kelvo::SceneObject* root = Kelvo::SceneObject::Create("Board");
    // The position set here replaces the one BuildTable gave. With the centre at -0.12 the cloth's
    // top ends at -0.01, just under the tiles, whose undersides are at -0.005.
    FoodArt::BuildTable(root->transform(), spacing * PlaneBoard::column + 1.0f,
                        spacing * PlaneBoard::row + 3.6f)
        ->transform()
        ->setLocalPosition({0, -0.12f, -1.1f});

    Kelvo::SceneObject* surface = Kelvo::SceneObject::Create("DragPlane", root->transform());
    surface->setLayer(dragLayer);
    // Raised above the cells, so a plate following this surface is carried over those already
    // standing on the board.
    surface->transform()->setLocalPosition({0, 0.6f, 0});
    surface->AddComponent<Kelvo::PlaneCollider>()->size = {20, 20};

    Kelvo::SceneObject* table = Kelvo::SceneObject::Create("Table", root->transform());
    // Half the distance between the outermost cell centres on each axis, which centres the grid on
    // the origin: 4 columns and 5 rows give (-1.5, 0, 2) spacings.
    const glm::vec3 corner{-spacing * (PlaneBoard::column - 1) / 2, 0, spacing * (PlaneBoard::row - 1) / 2};
    for (int i = 0; i < PlaneBoard::row * PlaneBoard::column; ++i) {
        // Row by row: with 4 columns, i = 6 gives row 1, column 2.
        const Cell cell{i / PlaneBoard::column, i % PlaneBoard::column};
        Kelvo::SceneObject* object =
            Kelvo::SceneObject::Create("Cell_" + std::to_string(cell.x) + "_" + std::to_string(cell.y), table->transform());
        object->setLayer(cellLayer);
        object->transform()->setLocalPosition(corner + PlaneControl::CellOffset(cell));
        auto* collider = object->AddComponent<Kelvo::BoxCollider>();
        // Narrower than the spacing, so neighbouring colliders leave a gap and do not overlap.
        collider->size = {spacing * 0.9f, 0.1f, spacing * 0.9f};
        // Records which cell this object stands for, so a hit on its collider can be turned back
        // into board coordinates.
        object->AddComponent<PlaneEntity>()->pos = cell;
        // A tile under each cell shows the grid.
        auto* tile = Kelvo::SceneObject::Create("Tile", object->transform())->AddComponent<Kelvo::MeshRenderer>();
        tile->mesh = Kelvo::Mesh::Box({spacing * 0.92f, 0.01f, spacing * 0.92f});
        tile->material = Kelvo::Material::Lit({0.55f, 0.76f, 0.64f, 1});
    }

    Kelvo::SceneObject* ready = Kelvo::SceneObject::Create("refreshPar", root->transform());
    // One full spacing beyond the row nearest the camera, plus 0.6 of clearance.
    ready->transform()->setLocalPosition({0, 0, corner.z - spacing * PlaneBoard::row - 0.6f});
    for (int i = 0; i < ReadyPlateGenerator::readyNum; ++i) {
        Kelvo::SceneObject* holder = Kelvo::SceneObject::Create("Ready" + std::to_string(i), ready->transform());
        // Subtracting one centres the row of three: x is -1.7, 0 and 1.7.
        holder->transform()->setLocalPosition({(i - 1) * 1.7f, 0, 0});
    }
    return {table->transform(), ready->transform()};
}

} // namespace Proj_vemt
