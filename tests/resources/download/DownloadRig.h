#pragma once
// What the download tests share: a local file server whose answers a test
// scripts per file (whole, cut off after some bytes, corrupted, slow,
// missing), the manager's events in the order they came, and frames run
// until the downloads have ended.
#include "data/files/MD5Utils.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "resources/download/DownloadManager.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Framework::Download::Testing {

// A body of `size` bytes that differs per seed.
inline std::string Body(std::size_t size, unsigned seed) {
    std::string body(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : body) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return body;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How the server answers one request of a file.
// Whole answers by parts and sends the whole file to a range past its end;
// InOne answers in one piece and says 416 to such a range.
enum class Answer { Whole, InOne, CutOff, Corrupt, Slow, Missing };

class FileServer {
public:
    FileServer() {
        server_.server.Get(R"(/f/(?:[\w.]+/)*([\w.]+))", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
    }

    // Later requests of the file get the answers in turn, then Whole.
    void Put(const std::string& name, std::string body, std::vector<Answer> answers = {}) {
        const std::lock_guard<std::mutex> lock(mutex_);
        files_[name] = {std::move(body), std::move(answers)};
    }
    std::string Url(const std::string& name) const { return server_.Url("/f/" + name); }
    // Serves the files of a folder as they are now, by file name.
    void PutFolder(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) Put(entry.path().filename().string(), ReadFile(entry.path()));
    }
    std::vector<std::string> RangesAsked(const std::string& name) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return ranges_[name];
    }
    // Slow answers hold their second half until this is set.
    void ReleaseSlow() {
        const std::lock_guard<std::mutex> lock(mutex_);
        releaseSlow_ = true;
    }

private:
    struct File {
        std::string body;
        std::vector<Answer> answers;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::string body;
        Answer answer = Answer::Whole;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const auto found = files_.find(request.matches[1]);
            if (found == files_.end()) {
                response.status = 404;
                return;
            }
            ranges_[found->first].push_back(request.get_header_value("Range"));
            body = found->second.body;
            if (!found->second.answers.empty()) {
                answer = found->second.answers.front();
                found->second.answers.erase(found->second.answers.begin());
            }
        }
        if (answer == Answer::Missing) {
            response.status = 404;
            return;
        }
        if (answer == Answer::Corrupt) body[body.size() / 2] ^= 0x5A;
        if (answer == Answer::InOne) {
            response.set_content(body, "application/octet-stream");
            return;
        }
        const std::size_t size = body.size();
        // httplib slices the body by the request's range and says 206 or 416.
        response.set_content_provider(size, "application/octet-stream",
                                      [this, body, answer, size](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          // Both send the first half at once; then one drops the
                                          // connection and the other waits to be released.
                                          const bool held = answer == Answer::CutOff || answer == Answer::Slow;
                                          if (held && offset >= size / 2) {
                                              if (answer == Answer::CutOff) return false;
                                              while (!SlowReleased()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          }
                                          std::size_t end = offset + length;
                                          if (held && offset < size / 2) end = std::min(end, size / 2);
                                          if (end > offset) sink.write(body.data() + offset, end - offset);
                                          return true;
                                      });
    }
    bool SlowReleased() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return releaseSlow_;
    }

    Kelvo::Testing::LocalServer server_;
    std::mutex mutex_;
    std::map<std::string, File> files_;
    std::map<std::string, std::vector<std::string>> ranges_;
    bool releaseSlow_ = false;
};

inline DownloadCheck CheckOf(const std::string& body) { return {static_cast<std::int64_t>(body.size()), MD5Utils::MD5(body)}; }

// One event as a listener heard it.
struct Heard {
    char kind; // 's' start, 'u' update, 'k' success, 'f' failure
    int serial;
    std::int64_t length;
    std::string error;
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(1.0 / 60);
        DownloadManager& manager = DownloadManager::Instance();
        manager.DownloadStart.Add([this](const DownloadStartEventArgs& a) { heard.push_back({'s', a.SerialId, a.CurrentLength, {}}); });
        manager.DownloadUpdate.Add([this](const DownloadUpdateEventArgs& a) { heard.push_back({'u', a.SerialId, a.CurrentLength, {}}); });
        manager.DownloadSuccess.Add([this](const DownloadSuccessEventArgs& a) { heard.push_back({'k', a.SerialId, a.CurrentLength, {}}); });
        manager.DownloadFailure.Add([this](const DownloadFailureEventArgs& a) { heard.push_back({'f', a.SerialId, 0, a.ErrorMessage}); });
    }
    void TearDown() override {
        server.ReleaseSlow();
        DownloadManager::Instance().Shutdown();
        Kelvo::Engine::Reset();
    }

    std::string Path(const std::string& name) const { return (std::filesystem::path(folder.path()) / name).string(); }

    int Ends(int serial) const {
        int count = 0;
        for (const Heard& h : heard) count += h.serial == serial && (h.kind == 'k' || h.kind == 'f');
        return count;
    }
    const Heard* End(int serial) const {
        for (const Heard& h : heard)
            if (h.serial == serial && (h.kind == 'k' || h.kind == 'f')) return &h;
        return nullptr;
    }
    // Frames until every serial has ended (a real-time cap guards a hang).
    void RunUntilEnded(const std::vector<int>& serials, int seconds = 20) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        const auto allEnded = [&] {
            for (int serial : serials)
                if (!Ends(serial)) return false;
            return true;
        };
        while (!allEnded() && std::chrono::steady_clock::now() < giveUp) Frame();
    }
    void Frame() {
        Kelvo::Engine::RunFrame();
        Kelvo::WebRequest::WaitForActivity(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Temporary files left anywhere under the folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.path().extension() == ".download") found.push_back(entry.path().string());
        return found;
    }

    ::Testing::TempFolder folder{"vemt-download"};
    FileServer server;
    std::vector<Heard> heard;
};

} // namespace Framework::Download::Testing
