#pragma once
// The engine's own scene (EngineScene.h) as a yardstick taken in turns with
// another frame. The engine holds one world at a time, so the scene runs in
// a child process, forked before the bench makes a GL context (the software
// driver's threads do not survive a fork): asked for a round, it runs that
// many frames and answers with their milliseconds per frame. The bench waits
// for the answer, so the two never run at once, and each round of the one
// sits beside a round of the other under the same load.
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "bench/EngineScene.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"

class EngineYardstick {
public:
    EngineYardstick() {
        int requests[2], answers[2];
        if (pipe(requests) != 0) return;
        if (pipe(answers) != 0) {
            close(requests[0]);
            close(requests[1]);
            return;
        }
        std::fflush(nullptr); // the child's copy of unwritten output would be written twice
        pid_ = fork();
        if (pid_ == 0) {
            close(requests[1]);
            close(answers[0]);
            Serve(requests[0], answers[1]);
        }
        close(requests[0]);
        close(answers[1]);
        request_ = requests[1];
        answer_ = answers[0];
    }
    ~EngineYardstick() {
        if (request_ >= 0) close(request_); // the child's cue to end
        if (answer_ >= 0) close(answer_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    EngineYardstick(const EngineYardstick&) = delete;
    EngineYardstick& operator=(const EngineYardstick&) = delete;

    // Milliseconds per frame over `frames` frames of the scene, GPU work
    // included; 0 without a GL context or a child.
    double RoundMilliseconds(int frames) {
        double milliseconds = 0;
        if (pid_ <= 0 || write(request_, &frames, sizeof frames) != sizeof frames ||
            read(answer_, &milliseconds, sizeof milliseconds) != sizeof milliseconds)
            return 0;
        return milliseconds;
    }

private:
    // The child's life: rounds until the bench closes its end.
    [[noreturn]] static void Serve(int requests, int answers) {
        Kelvo::Log::SetEcho(false);
        Kelvo::LaunchOptions options;
        options.headless = true;
        Kelvo::Engine::Init(options);
        auto display = Kelvo::Display::Open(options);
        if (display) {
            EngineScene::BuildScene();
            Kelvo::Engine::RunFrame(); // Awake/Start and first uploads stay out of the timing
        }
        int frames = 0;
        while (read(requests, &frames, sizeof frames) == sizeof frames) {
            double milliseconds = 0;
            if (display) {
                const auto start = std::chrono::steady_clock::now();
                for (int i = 0; i < frames; ++i) {
                    Kelvo::Engine::RunFrame();
                    glFinish();
                }
                const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
                milliseconds = spent.count() / frames;
            }
            if (write(answers, &milliseconds, sizeof milliseconds) != sizeof milliseconds) break;
        }
        if (display) Kelvo::Engine::Shutdown();
        display.reset();
        _exit(0); // the bench's own state is not this process's to tear down
    }

    pid_t pid_ = -1;
    int request_ = -1;
    int answer_ = -1;
};
