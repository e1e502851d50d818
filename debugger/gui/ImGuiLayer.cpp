/*
 * Owns the ImGui context and ties it to the engine through an input filter and an overlay pass.
 * Each pass sets the display size and time step, readies the GL objects, runs the GUI callback and
 * draws the result. Texts noted during the pass gather in drawing_ and replace shown_ at its end,
 * so queries are answered from the last finished pass. The static functions reach the layer
 * through the file's current pointer.
 */
#include "debugger/gui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/FontLibrary.h"

namespace Debugger {
namespace {

ImGuiLayer* current = nullptr;
// Phone-sized text on the 720-pixel-wide portrait window.
constexpr float kFontSize = 22.0f;
// Characters of the overlay's own texts and the game's test functions that
// the common Chinese set lacks.
constexpr const char* kOwnTexts = "帧率游戏日志系统关闭总览贴图材质动画音频序列化正式包资源是否加密发布渠道测试包去广告"
                                  "输入对应的数值多数据用空格分开选择测试功能增加金币数量跳关过关设置签到活动登录天数"
                                  "挑战调试键商店卓";

} // namespace

ImGuiLayer::ImGuiLayer(std::function<void()> guiPass) : guiPass_(std::move(guiPass)) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // The layout is kept in the settings store, not in an ini file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "vemt-gl3";
    // Promises that draw commands may carry a vertex offset, which lets one list outgrow 16-bit
    // indices; ImGuiRenderer applies that offset when drawing.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    input_.Install();
    LoadFonts();
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.ScrollbarSize = 24;
    style.Colors[ImGuiCol_WindowBg].w = 0.86f;
    current = this;
    // Both hooks capture this, so the destructor has to remove them before the context goes.
    Kelvo::Engine::SetInputFilter([this](const SDL_Event& event) {
        ImGui::SetCurrentContext(context_);
        return input_.Handle(event);
    });
    overlayHook_ = Kelvo::RenderPipeline::overlayPass().Add([this] { RunPass(); });
}

ImGuiLayer::~ImGuiLayer() {
    Kelvo::RenderPipeline::overlayPass().Remove(overlayHook_);
    Kelvo::Engine::SetInputFilter(nullptr);
    // A layer built later may have taken over the pointer; then it is left alone.
    if (current == this) current = nullptr;
    ImGui::SetCurrentContext(context_);
    ImGui::DestroyContext(context_);
}

ImGuiLayer* ImGuiLayer::Current() { return current; }

void ImGuiLayer::SetScale(float scale) {
    // Written as a negation so that NaN is refused along with zero and negative values; the scale
    // is used as a divisor.
    if (!(scale > 0)) return;
    scale_ = scale;
    input_.SetScale(scale);
}

void ImGuiLayer::LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    // The debugger's own texts and the game's logs are Chinese as often as not.
    const Kelvo::FontSelection cjk = Kelvo::FontLibrary::Default().Family("Noto Sans CJK SC", false, false);
    if (cjk) {
        ImFontConfig config;
        config.FontNo = cjk.face->FaceIndex();
        // No oversampling, which keeps the atlas small for a set of thousands of Chinese glyphs.
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        builder.AddText(kOwnTexts);
        builder.BuildRanges(&glyphRanges_);
        // ImGui keeps the pointer to the ranges until the atlas is built, so they live in a member
        // and not on the stack. If no font comes back, control falls through to the Latin default.
        if (io.Fonts->AddFontFromFileTTF(cjk.face->Path().c_str(), kFontSize, &config, glyphRanges_.Data)) return;
    }
    Kelvo::Log::Warning("[Debugger] no CJK font found: the overlay shows Latin text only");
    ImFontConfig config;
    config.SizePixels = kFontSize;
    io.Fonts->AddFontDefault(&config);
}

void ImGuiLayer::NoteText(std::string_view text) {
    if (current) current->drawing_.emplace(text);
}

bool ImGuiLayer::IsTextShown(std::string_view text) {
    if (!current) return false;
    // Matches parts of texts too: "Log" is found in a noted "Log window".
    return std::any_of(current->shown_.begin(), current->shown_.end(),
                       [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void ImGuiLayer::RunPass() {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // 720 pixels at scale 1.5 give a layout 480 units wide; the framebuffer scale brings it back
    // to 720 when drawn.
    io.DisplaySize = ImVec2(static_cast<float>(Kelvo::Screen::width()) / scale_, static_cast<float>(Kelvo::Screen::height()) / scale_);
    io.DisplayFramebufferScale = ImVec2(scale_, scale_);
    // ImGui requires a time step above zero, which a paused or first frame might not have.
    io.DeltaTime = std::max(Kelvo::Time::unscaledDeltaTime(), 1.0f / 1000.0f);
    // Must come before ImGui's NewFrame, which needs a built font atlas; creating the GL objects
    // builds it. On failure the pass is skipped, shown_ stays as it was, and a pending click waits
    // for the next pass.
    if (!renderer_.Prepare()) return;
    input_.NewFrame();
    drawing_.clear();
    ImGui::NewFrame();
    if (guiPass_) guiPass_();
    ImGui::Render();
    renderer_.RenderDrawData(ImGui::GetDrawData());
    shown_.swap(drawing_);
}

} // namespace Debugger
