/*
 * Runs the UI module frame by frame against a scripted loader, so that tests decide when each
 * template arrives. The module sends its requests to FakeTemplateLoader, which answers inside Load
 * or queues the answer; UIRig::Frame ticks that queue before the engine, so an answer that falls
 * due is delivered ahead of the same frame's engine work. The loader counts loads in flight and
 * instances handed out per path, which lets a test check that loads and unloads balance. Engine,
 * modules and dispatcher are reached through static calls, so a second rig would reset the state
 * of one still in use.
 */
#pragma once
// A fixture for the UI module on fixed 20 ms frames: a canvas tagged
// "GFUICanvas" with its "UICamera", a template loader whose answers take a
// chosen number of frames (or fail), the root layout from content/, and the
// screen events recorded in order.
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/support/ErrorLines.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/IUITemplateLoader.h"
#include "ui/framework/UIModule.h"
#include "tests/support/FrameDelayQueue.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Framework::Testing {

// A file that does not open gives an empty string, so the problem first shows where the text is
// parsed.
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(VEMT_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A screen template: a stretched root with an image, a text child "txt_title"
// and an outlet list naming it (plus whatever extra outlets are given).
inline std::shared_ptr<const Kelvo::Template> ScreenTemplate(const std::string& name, const std::string& extraOutlets = "") {
    // Both arguments are pasted into the JSON as they are: name must need no escaping, and
    // extraOutlets must be empty or start with a comma followed by whole outlet objects.
    const std::string text = R"({ "name": ")" + name + R"(", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
        { "type": "Image", "fields": { "color": [0.2, 0.3, 0.4, 1] } },
        { "type": "UIOutlet", "fields": { "outletInfos": [
            { "Name": "txt_title", "ComponentType": "Text", "Object": "txt_title" })" + extraOutlets + R"( ] } } ],
      "children": [ { "name": "txt_title", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })";
    return Kelvo::Template::Parse(text, name);
}

// Answers loads by path after `frames` frames (counted by Tick), or fails.
class FakeTemplateLoader : public IUITemplateLoader {
public:
    struct Entry {
        std::shared_ptr<const Kelvo::Template> source;
        int frames = 0;
        bool fail = false;
    };
    void Set(const std::string& path, std::shared_ptr<const Kelvo::Template> source, int frames = 0, bool fail = false) {
        entries[path] = {std::move(source), frames, fail};
    }
    // The template set earlier is kept. For a path that was never Set this creates an entry
    // without a source, and such an entry answers null even when fail is false.
    void SetTiming(const std::string& path, int frames, bool fail) {
        entries[path].frames = frames;
        entries[path].fail = fail;
    }

    void Load(const std::string& path, Done done) override {
        loads.push_back(path);
        // Raised before Answer, which lowers it again. With frames = 0 the count goes 0, 1, 0
        // within this call, and done runs before Load returns.
        ++pendingByPath[path];
        // The entry is copied, so a later Set or SetTiming changes only later loads, not the one
        // already waiting.
        const Entry entry = entries[path];
        if (entry.frames <= 0) Answer(path, entry, std::move(done));
        else pending.Push({path, entry, entry.frames, std::move(done)});
    }
    // Both misuse counters are only recorded here, for the test to check. A failed load never
    // raises heldByPath, so unloading it takes the count from 0 to -1 and adds to
    // unloadWithoutLoad.
    void Unload(const std::string& path) override {
        unloads.push_back(path);
        if (pendingByPath[path] > 0) ++unloadWhilePending;
        if (--heldByPath[path] < 0) ++unloadWithoutLoad;
    }
    void Tick() {
        pending.Tick([this](Pending& load) { Answer(load.path, load.entry, std::move(load.done)); });
    }

    std::map<std::string, Entry> entries;
    std::vector<std::string> loads, unloads;
    std::map<std::string, int> pendingByPath, heldByPath;
    int unloadWhilePending = 0;
    int unloadWithoutLoad = 0;

private:
    struct Pending {
        std::string path;
        Entry entry;
        int frames;
        Done done;
    };
    // The counts are brought up to date before done runs, so a callback that loads or unloads the
    // same path sees this load as finished. The instance is handed over inactive, and null means
    // the load failed.
    void Answer(const std::string& path, const Entry& entry, Done done) {
        --pendingByPath[path];
        Kelvo::SceneObject* instance = nullptr;
        if (!entry.fail && entry.source) {
            instance = Kelvo::Object::Instantiate(*entry.source);
            instance->setName(entry.source->name());
            instance->SetActive(false);
            ++heldByPath[path];
        }
        done(instance);
    }
    ::Testing::FrameDelayQueue<Pending> pending;
};

class UIRig {
public:
    explicit UIRig(bool initialise = true, int rootFrames = 0) { Restart(initialise, rootFrames); }
    ~UIRig() {
        // Modules are dropped first, while the scene they were using still stands. The event
        // listeners capture this, so they must be cleared before the rig is gone.
        GameFrameEntry::ResetForTests();
        MsgDispatcher::ClearEvent();
        Kelvo::Engine::Reset();
    }

    // A fresh engine, canvas, loader and module; the root answers after rootFrames.
    void Restart(bool initialise = true, int rootFrames = 0) {
        events.clear();
        GameFrameEntry::ResetForTests();
        Kelvo::Engine::Reset();
        Kelvo::UIComponents::Register();
        Kelvo::Time::setFixedStep(0.02);
        GameFrameEntry::ResetForTests();
        // Without this, listeners from an earlier Restart would stay and each screen event would
        // be recorded twice.
        MsgDispatcher::ClearEvent();
        canvasObject = Kelvo::SceneObject::Create("Canvas");
        canvasObject->setTag("GFUICanvas");
        canvasObject->AddComponent<Kelvo::RectTransform>();
        canvasObject->AddComponent<Kelvo::Canvas>();
        Kelvo::SceneObject* camera = Kelvo::SceneObject::Create("UICamera", canvasObject->transform());
        camera->AddComponent<Kelvo::Camera>();
        loader = std::make_shared<FakeTemplateLoader>();
        loader->Set("UI/UIRoot", Kelvo::Template::Parse(ReadSource("content/assets/UI/UIRoot.prefab"), "UIRoot"), rootFrames);
        module = &GameFrameEntry::GetModule<UIModule>();
        // The loader is in place, with UI/UIRoot registered, before Initialize. With initialise =
        // false the test has to call Initialize itself.
        module->SetTemplateLoader(loader);
        for (const char* name : {"OpenUI", "CloseUI"}) {
            const std::string event = name;
            // The first event argument must hold a BaseUI pointer. Opening a screen whose class
            // name is Shop is recorded as "OpenUI:Shop".
            MsgDispatcher::AddEventListener(name, [this, event](const EventArgs* args) {
                events.push_back(event + ":" + args->at(0).Get<BaseUI*>()->ClassName());
            });
        }
        if (initialise) GameFrameEntry::Initialize(*module, {}, {});
    }

    void Frame() {
        loader->Tick();
        Kelvo::Engine::RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // At 0.02 s a frame, one second is 50 frames. Adding 0.5 rounds to the nearest count: 0.3 s
    // gives 15.5, cut to 15, even if the product falls just below 15.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5)); }

    // Hiding can be done by deactivating or by scaling to 0, so both are checked; 0.5 lies midway
    // between hidden and shown. While there is no loading object the answer is false.
    bool LoadingShown() const {
        Kelvo::SceneObject* loading = module->Loading();
        return loading && loading->activeInHierarchy() && loading->transform()->localScale().x > 0.5f;
    }

    Kelvo::SceneObject* canvasObject = nullptr;
    std::shared_ptr<FakeTemplateLoader> loader;
    // Not owned by the rig. Restart fetches it anew and also replaces canvasObject and loader, so
    // copies should not be kept across a Restart.
    UIModule* module = nullptr;
    std::vector<std::string> events;
};

} // namespace Framework::Testing
