#pragma once
// ImGuiRenderer — draws Dear ImGui's draw lists with OpenGL 3.3 core, over
// whatever the frame already holds. It saves and restores the GL state it
// changes, so the game's next frame starts as it left it. GL objects are made
// on the first draw (a context must be current) and freed with the renderer
// while that context lives.
#include <cstdint>
#include <memory>

#include "engine/render/Shader.h"

struct ImDrawData;

namespace Debugger {

class ImGuiRenderer {
public:
    ImGuiRenderer() = default;
    ~ImGuiRenderer();
    ImGuiRenderer(const ImGuiRenderer&) = delete;
    ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

    // Builds the font atlas and the GL objects when the context has none yet;
    // runs before the first frame, which needs the atlas.
    bool Prepare();
    void RenderDrawData(ImDrawData* drawData);

private:
    bool CreateObjects();
    void DestroyObjects();

    std::uint32_t generation_ = 0; // GL context the objects belong to
    std::unique_ptr<Kelvo::Shader> shader_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, fontTexture_ = 0;
    int projectionLocation_ = -1, textureLocation_ = -1;
};

} // namespace Debugger
