// The development server under load, beside a bare cpp-httplib server that
// answers a fixed JSON (the same library, workers and listen queue), in one
// run: clients doing login + upload for a fixed time, with a new connection
// per request and with keep-alive. Reports requests per second and the p99
// latency of both and their ratios (goal: rps_ratio >= 0.8, p99_ratio <= 1.5).
//
//   bench_DevServerBench --benchmark_counters_tabular=true
#include "tools/devserver/ListenQueue.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTime = std::chrono::milliseconds(1500);

// The login body of the protocol's record, every member present.
std::string LoginBody(const std::string& userId) {
    nlohmann::ordered_json body;
    for (const char* name : {"userId", "userCategory", "userExt", "phone", "channel", "env", "packVersion", "deviceID",
                             "packId", "os"})
        body[name] = nullptr;
    body["userId"] = userId;
    body["deviceID"] = "bench-device";
    return body.dump();
}

// The bare server: a fixed answer on both paths.
class BareServer {
public:
    BareServer() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        http_.set_keep_alive_timeout(1);
        http_.set_tcp_nodelay(true);
        const std::string reply = R"({"code":0,"msg":"ok","data":{"token":"t","uid":1,"version":{"K":1}}})";
        for (const char* path : {"/auth/login", "/data/private/update"})
            http_.Post(path, [reply](const httplib::Request&, httplib::Response& res) {
                res.set_content(reply, "application/json");
            });
        port_ = DevServer::BindWithQueue(http_, 0, 1024);
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~BareServer() {
        http_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

// The development server as a child process on a fresh data folder.
class DevServerChild {
public:
    DevServerChild() : folder_(std::filesystem::temp_directory_path() / ("devserver-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string portFile = (folder_ / "port").string(), data = (folder_ / "db").string();
        std::vector<std::string> args{VEMT_DEVSERVER, "--data", data, "--port-file", portFile};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, VEMT_DEVSERVER, nullptr, nullptr, argv.data(), environ) != 0) return;
        for (int i = 0; i < 250 && port_ <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream(portFile) >> port_;
        }
    }
    ~DevServerChild() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(folder_);
    }
    int port() const { return port_; }

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
    int port_ = 0;
};

struct LoadResult {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long failures = 0;
};

// `clients` threads, each logging in and uploading over and over.
LoadResult RunLoad(int port, int clients, bool keepAlive) {
    std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
    std::atomic<long> failures{0};
    const auto end = Clock::now() + kRunTime;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            const std::string login = LoginBody("bench-" + std::to_string(c));
            std::string token;
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(keepAlive);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(10, 0);
            for (int round = 0; Clock::now() < end; ++round) {
                const bool upload = !token.empty() && round % 2 == 1;
                const std::string body =
                    upload ? nlohmann::json{{"Datas", {{"K", "{\"round\":" + std::to_string(round) + "}"}}}}.dump() : login;
                const auto start = Clock::now();
                const auto reply = upload ? client.Post("/data/private/update", {{"token", token}}, body, "application/json")
                                          : client.Post("/auth/login", body, "application/json");
                latencies[static_cast<size_t>(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                const auto parsed = reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
                if (!parsed.is_object() || parsed.value("code", -1) != 0) {
                    ++failures;
                    continue;
                }
                if (!upload) token = parsed["data"].value("token", "");
            }
        });
    for (std::thread& t : threads) t.join();
    std::vector<double> all;
    for (const auto& list : latencies) all.insert(all.end(), list.begin(), list.end());
    LoadResult result;
    result.failures = failures;
    if (all.empty()) return result;
    std::sort(all.begin(), all.end());
    result.requestsPerSecond = static_cast<double>(all.size()) / std::chrono::duration<double>(kRunTime).count();
    result.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return result;
}

void BM_DevServerBesideBare(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    BareServer bare;
    DevServerChild dev;
    if (dev.port() <= 0) return state.SkipWithError("the development server did not start");
    LoadResult bareResult, devResult;
    for (auto _ : state) {
        bareResult = RunLoad(bare.port(), clients, keepAlive);
        devResult = RunLoad(dev.port(), clients, keepAlive);
        state.SetIterationTime(2 * std::chrono::duration<double>(kRunTime).count());
    }
    state.counters["bare_rps"] = bareResult.requestsPerSecond;
    state.counters["dev_rps"] = devResult.requestsPerSecond;
    state.counters["bare_p99_ms"] = bareResult.p99Ms;
    state.counters["dev_p99_ms"] = devResult.p99Ms;
    state.counters["rps_ratio"] = bareResult.requestsPerSecond > 0 ? devResult.requestsPerSecond / bareResult.requestsPerSecond : 0;
    state.counters["p99_ratio"] = bareResult.p99Ms > 0 ? devResult.p99Ms / bareResult.p99Ms : 0;
    state.counters["dev_failures"] = static_cast<double>(devResult.failures);
}

} // namespace

BENCHMARK(BM_DevServerBesideBare)
    ->ArgNames({"clients", "keepalive"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
