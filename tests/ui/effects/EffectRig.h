#pragma once
// A fixture for the effect module on fixed 20 ms frames: the table from a
// text of the test's own (or content/config), templates from a test source
// that answers at once, after some frames, or with a failure, and the error
// lines written meanwhile.
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/update/UpdateManager.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/core/Canvas.h"
#include "resources/config/ConfigRead.h"
#include "tests/support/ErrorLines.h"
#include "ui/effects/EffectModule.h"
#include "ui/effects/EffectRunner.h"
#include "ui/effects/EffectTemplateLoader.h"
#include "tests/support/FrameDelayQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Framework::Testing {

inline std::string ReadContentFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VEMT_SOURCE_DIR) / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Templates by path: a JSON text, how many frames the answer takes, and
// whether it fails. Unknown paths fail at once.
class TestTemplates {
public:
    struct Entry {
        std::string json;
        int delayFrames = 0;
        bool fail = false;
    };
    void Add(const std::string& path, std::string json, int delayFrames = 0) { entries_[path] = {std::move(json), delayFrames, false}; }
    void Fail(const std::string& path, int delayFrames = 0) { entries_[path] = {"", delayFrames, true}; }
    // The template as content/assets holds it.
    void AddContent(const std::string& path, int delayFrames = 0) {
        Add(path, ReadContentFile("assets/" + path + ".prefab"), delayFrames);
    }

    EffectTemplateLoader::Loader Loader() {
        return [this](const std::string& path, EffectTemplateLoader::Done done) {
            ++requests;
            const auto found = entries_.find(path);
            if (found == entries_.end()) {
                done(nullptr);
                return;
            }
            if (found->second.delayFrames <= 0) {
                done(Answer(found->second, path));
                return;
            }
            pending_.Push(Pending{found->second.delayFrames, path, found->second, std::move(done)});
        };
    }
    void Tick() {
        pending_.Tick([](Pending& load) { load.done(Answer(load.entry, load.path)); });
    }
    bool Loading() const { return !pending_.Empty(); }
    int requests = 0;

private:
    struct Pending {
        int frames;
        std::string path;
        Entry entry;
        EffectTemplateLoader::Done done;
    };
    static std::shared_ptr<const Kelvo::Template> Answer(const Entry& entry, const std::string& path) {
        return entry.fail ? nullptr : Kelvo::Template::Parse(entry.json, path);
    }
    std::map<std::string, Entry> entries_;
    ::Testing::FrameDelayQueue<Pending> pending_;
};

class EffectRig : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        Kelvo::Screen::SetSize(720, 1280);
        Kelvo::SortingLayer::Define({"Default", "UIWindow"});
        GameFrameEntry::ResetForTests();
        UpdateManager::DestroyInstance();
        AppSetting::UseNewRes = true;
        ConfigRead::IsUserJsonUtility = true;
        ConfigRead::newResTextLoader = [this](const std::string& table) -> std::optional<std::string> {
            if (table != "EffectConfig" || !tableText) return std::nullopt;
            return *tableText;
        };
        EffectTemplateLoader::NewResLoad = templates.Loader();
    }

    void TearDown() override {
        EffectRunner::DisposeAll();
        GameFrameEntry::ResetForTests();
        EffectTemplateLoader::NewResLoad = {};
        ConfigRead::newResTextLoader = {};
        ConfigRead::IsUserJsonUtility = false;
        AppSetting::UseNewRes = false;
        UpdateManager::DestroyInstance();
        Kelvo::Engine::Reset();
        Kelvo::SortingLayer::Define({});
        Kelvo::Screen::Reset();
    }

    // The module as start-up leaves it.
    EffectModule& Module() {
        auto& module = GameFrameEntry::GetModule<EffectModule>();
        if (!module.IsInitialized) GameFrameEntry::Initialize(module, nullptr, {});
        return module;
    }

    // ---- frames -------------------------------------------------------------------
    void Frame() {
        templates.Tick();
        Kelvo::Engine::RunFrame();
        UpdateManager::Instance().Update();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the effect is over, at most `limit`; how many it took.
    int FramesUntilOver(const std::shared_ptr<BaseEffect>& effect, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (effect->IsOver()) return i;
        }
        return -1;
    }

    // ---- scene --------------------------------------------------------------------
    // An overlay canvas tagged as the UI module's.
    Kelvo::Canvas* UICanvas(const std::string& layer = "UIWindow", int order = 0) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create("GFUICanvas");
        object->setTag("GFUICanvas");
        auto* canvas = object->AddComponent<Kelvo::Canvas>();
        canvas->setSortingLayerName(layer);
        canvas->sortingOrder = order;
        return canvas;
    }
    // Live (not destroyed) objects of that name anywhere in the scene.
    static int LiveObjects(const std::string& name) {
        int count = 0;
        Kelvo::SceneObject::ForEachObject([&](Kelvo::SceneObject& object) {
            if (object.name() == name && !object.destroyRequested()) ++count;
        });
        return count;
    }

    static std::string Table(const std::string& rows) { return "{\"Datas\":[" + rows + "]}"; }

    // A template with a sprite renderer (order 3) and an inner canvas
    // (order 2), no canvas at its root.
    static constexpr const char* kTestFx = R"({"name": "TestFx", "children": [
        {"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 3}}]},
        {"name": "Inner", "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 2}}]}]})";
    // One row of every kind on kTestFx, and rows whose templates fail or are slow.
    static constexpr const char* kRows = R"(
        {"id": 10, "type": 0, "res": "TestFx", "duration": 1.5},
        {"id": 11, "type": 0, "res": "TestFx", "duration": 0},
        {"id": 12, "type": 1, "res": "TestFx", "duration": 10},
        {"id": 13, "type": 2, "res": "TestFx", "duration": 0},
        {"id": 14, "type": 3, "res": "TestFx", "duration": 1},
        {"id": 15, "type": 0, "res": "Missing", "duration": 1},
        {"id": 16, "type": 0, "res": "Slow", "duration": 0.5})";
    static constexpr int kSlowFrames = 10;
    // The standard table and templates.
    void UseTestRows() {
        tableText = Table(kRows);
        for (const char* folder : {"UI/", "Fly/", "Line/", "Scene/"}) templates.Add(std::string("Effect/") + folder + "TestFx", kTestFx);
        templates.Add("Effect/UI/Slow", kTestFx, kSlowFrames);
    }

    std::optional<std::string> tableText;
    TestTemplates templates;
    ::Testing::ErrorLines errors;
};

} // namespace Framework::Testing
