/*
 * Gives the scene tests a common fixture and a way to observe the order of component hooks. Make
 * creates an object carrying a Tracer, and each hook the Tracer overrides goes through Record,
 * which appends "<object>.<hook>" to the shared trace and then runs an action waiting under that
 * key. A test fills actions before running frames and compares the trace afterwards. SceneFixture
 * resets the engine and empties both containers, so tests deriving from it do not see each other's
 * entries.
 */
#pragma once
// Shared by the scene tests: a component that writes every hook it receives
// to a trace, and runs a one-shot action attached to "<object>.<hook>".
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace SceneTest {

// Being inline, these two are single objects shared by all sources that include this header, so
// they have to be cleared between tests.
inline std::vector<std::string> trace;
inline std::map<std::string, std::function<void()>> actions;

class Tracer : public Kelvo::Component {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* hook) {
        std::string key = name() + "." + hook;
        // The entry is written before the action runs, so hooks set off by the action appear after
        // the one that caused them.
        trace.push_back(key);
        if (auto it = actions.find(key); it != actions.end()) {
            // The function is moved out and its entry erased before the call. The action may then
            // register a new one under the same key, or clear the map, without destroying the
            // function that is running.
            auto action = std::move(it->second);
            actions.erase(it);
            action();
        }
    }
};

inline Kelvo::SceneObject* Make(const std::string& name, Kelvo::Transform* parent = nullptr) {
    auto* object = Kelvo::SceneObject::Create(name, parent);
    object->AddComponent<Tracer>();
    return object;
}

inline std::vector<std::string> Words(const std::string& text) {
    // Splits at whitespace of any length, so "A.Awake  A.Start" gives two words and an empty text
    // gives none.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Fresh engine state with 0.02 s frames: exactly one FixedUpdate per frame.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clearing, so hooks that record while old objects go away
        // leave nothing in the new test's trace.
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        trace.clear();
        actions.clear();
    }
    void TearDown() override {
        Kelvo::Engine::Reset();
        actions.clear();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
};

} // namespace SceneTest
