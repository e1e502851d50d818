#pragma once
// The development server (tools/devserver) as a child process on a free
// port, for tests that talk to a real protocol server. A test executable
// that uses it depends on the devserver target.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace Testing {

// The development server as a child process on a free port.
class DevServerProcess {
public:
    // `files`: the folder served under /files/ (none when empty); `options`:
    // the server's other options (the control routes by default).
    explicit DevServerProcess(const std::string& folder, std::string files = {},
                              std::vector<std::string> options = {"--control"})
        : folder_(folder), files_(std::move(files)), options_(std::move(options)) {
        Start();
    }
    ~DevServerProcess() { Stop(); }

    void Start() {
        Spawn();
        const std::string portFile = PortFile();
        for (int i = 0; i < 200 && !std::filesystem::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream(portFile) >> port_;
        ASSERT_GT(port_, 0);
    }
    // A start the server refuses: true when it ends by itself with a failure
    // within 10 s, never having taken a port.
    bool StartIsRefused() {
        Spawn();
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 1000 && !(ended = waitpid(pid_, &status, WNOHANG) == pid_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended) {
            Stop(SIGKILL);
            return false;
        }
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) != 0 && !std::filesystem::exists(PortFile());
    }
    // SIGKILL: the server dies at once, as in a crash. False when it had not
    // ended 10 s after the signal (it is killed then).
    bool Stop(int signal = SIGTERM) {
        if (pid_ <= 0) return true;
        kill(pid_, signal);
        bool ended = false;
        for (int i = 0; i < 1000 && !(ended = waitpid(pid_, nullptr, WNOHANG) == pid_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
        return ended;
    }
    // Everything the server wrote to its error output, over all its starts.
    std::string Log() const {
        std::ifstream in(LogFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    void Fault(const std::string& mode) {
        httplib::Client client("127.0.0.1", port_);
        ASSERT_TRUE(client.Post(("/dev/fault?mode=" + mode).c_str(), "", "text/plain"));
    }
    // A login body with every member of the record; the rest null.
    static std::string LoginBody(const std::string& userId, const std::string& deviceId = "") {
        nlohmann::ordered_json body;
        for (const char* name : {"userId", "userCategory", "userExt", "phone", "channel", "env", "packVersion", "deviceID",
                                 "packId", "os"})
            body[name] = nullptr;
        body["userId"] = userId;
        body["deviceID"] = deviceId.empty() ? "device-of-" + userId : deviceId;
        return body.dump();
    }
    // Logs in; the reply's data member.
    nlohmann::json LoginAs(const std::string& userId, const std::string& deviceId = "") {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post("/auth/login", LoginBody(userId, deviceId), "application/json");
        if (!reply) return nullptr;
        return nlohmann::json::parse(reply->body)["data"];
    }
    // The stored text and version of a key, or none.
    std::optional<std::pair<std::string, int>> Stored(const std::string& userId, const std::string& key) {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Get(("/dev/account?userId=" + userId).c_str());
        if (!reply || reply->status != 200) return std::nullopt;
        const auto account = nlohmann::json::parse(reply->body);
        if (!account["data"].contains(key)) return std::nullopt;
        return std::pair{account["data"][key]["text"].get<std::string>(), account["data"][key]["version"].get<int>()};
    }
    std::string DataFolder() const { return folder_ + "/db"; }
    std::string LogFile() const { return folder_ + "/server.log"; }

private:
    std::string PortFile() const { return folder_ + "/port"; }
    void Spawn() {
        const std::string portFile = PortFile();
        std::filesystem::remove(portFile);
        const std::string program = std::string(VEMT_BINARY_DIR) + "/tools/devserver";
        const std::string data = folder_ + "/db";
        std::vector<std::string> args{program, "--data", data, "--port", std::to_string(port_), "--port-file", portFile};
        if (!files_.empty()) args.insert(args.end(), {"--files", files_});
        args.insert(args.end(), options_.begin(), options_.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // What it says goes to its log file, after what it said before.
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, STDERR_FILENO, LogFile().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int spawned = posix_spawn(&pid_, program.c_str(), &output, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&output);
        ASSERT_EQ(spawned, 0);
    }

    std::string folder_, files_;
    std::vector<std::string> options_;
    pid_t pid_ = 0;
    int port_ = 0;
};

} // namespace Testing
