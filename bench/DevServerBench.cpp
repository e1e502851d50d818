// The development server under load, beside a bare cpp-httplib server that
// answers a fixed JSON (the same library, workers, keep-alive and listen
// queue), each in a process of its own: clients doing login + upload, with a
// new connection per request and with keep-alive, at 50 and 200 clients.
//
// The servers take turns in short rounds within one run (A B, B A, A B ...),
// and the figures are the medians of the per-round ratios, so that a change
// of the machine's load between rounds falls on both sides. Reported: the
// median ratios of requests per second and of p99 latency (goal:
// rps_ratio >= 0.8, p99_ratio <= 1.5) with their quartiles, each server's
// median requests per second, p99 and CPU time per request, and the load
// average before and after.
//
//   bench_DevServerBench --benchmark_counters_tabular=true
//
// DEVSERVER_BENCH_CPUS=0-5  pins the clients and both servers to these cores.
// DEVSERVER_BENCH_BEFORE=F  also runs the devserver executable F (an earlier
//                           build) in the same rounds: before_* figures.
#include "tools/devserver/ListenQueue.h"

#include "bench/RoundStats.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using RoundStats::LoadAverage;
using RoundStats::Quantile;
using Clock = std::chrono::steady_clock;
constexpr auto kRoundTime = std::chrono::milliseconds(300);
constexpr auto kWarmUpTime = std::chrono::milliseconds(150);
constexpr int kRounds = 12; // per server and case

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

// "0-3,6" → those cores; the whole process (and every child) runs on them.
void PinTo(const char* cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream list(cores);
    for (std::string range; std::getline(list, range, ',');) {
        const auto dash = range.find('-');
        const int first = std::atoi(range.c_str());
        const int last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
        for (int cpu = first; cpu <= last; ++cpu) CPU_SET(cpu, &set);
    }
    sched_setaffinity(0, sizeof set, &set);
}

// A server in a child process: its port, and the CPU time it has used.
class ServerProcess {
public:
    ServerProcess() = default;
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    virtual ~ServerProcess() { Stop(); }
    int port() const { return port_; }
    // User and system time of every thread, in seconds.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 1; i <= 13 && fields >> field; ++i)
            if (i >= 12) ticks += std::atof(field.c_str());
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

protected:
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    pid_t pid_ = 0;
    int port_ = 0;
};

// The bare server, forked before any thread of the bench runs.
class BareServer : public ServerProcess {
public:
    BareServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            Serve(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        if (pid_ > 0 && read(pipeEnds[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        close(pipeEnds[0]);
    }

private:
    [[noreturn]] static void Serve(int portPipe) {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stop, nullptr); // every thread made below inherits the mask
        httplib::Server http;
        http.new_task_queue = [] { return new httplib::ThreadPool(64); };
        http.set_keep_alive_timeout(1);
        http.set_tcp_nodelay(true);
        const std::string reply = R"({"code":0,"msg":"ok","data":{"token":"t","uid":1,"version":{"K":1}}})";
        for (const char* path : {"/auth/login", "/data/private/update"})
            http.Post(path, [reply](const httplib::Request&, httplib::Response& res) {
                res.set_content(reply, "application/json");
            });
        const int port = DevServer::BindWithQueue(http, 0, 1024);
        std::thread listening([&http] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (write(portPipe, &port, sizeof port) != sizeof port) std::_Exit(1);
        int signal = 0;
        sigwait(&stop, &signal);
        http.stop();
        listening.join();
        std::_Exit(0);
    }
};

// A development server executable on a fresh data folder.
class DevServerChild : public ServerProcess {
public:
    DevServerChild(const std::string& program, const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / ("devserver-bench-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string portFile = (folder_ / "port").string(), data = (folder_ / "db").string();
        std::vector<std::string> args{program, "--data", data, "--port-file", portFile};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Its greeting would land among the bench's figures.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, program.c_str(), &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) return;
        for (int i = 0; i < 250 && port_ <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream(portFile) >> port_;
        }
    }
    ~DevServerChild() override {
        Stop();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

struct RoundResult {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    double cpuUsPerRequest = 0;
    long failures = 0;
};

// `clients` threads, each logging in and uploading over and over.
RoundResult RunRound(const ServerProcess& server, int clients, bool keepAlive, Clock::duration length) {
    std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
    std::atomic<long> failures{0};
    const double cpuBefore = server.CpuSeconds();
    const auto end = Clock::now() + length;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            const std::string login = LoginBody("bench-" + std::to_string(c));
            std::string token;
            httplib::Client client("127.0.0.1", server.port());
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
    RoundResult result;
    result.failures = failures;
    if (all.empty()) return result;
    std::sort(all.begin(), all.end());
    result.requestsPerSecond = static_cast<double>(all.size()) / std::chrono::duration<double>(length).count();
    result.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    result.cpuUsPerRequest = 1e6 * (server.CpuSeconds() - cpuBefore) / static_cast<double>(all.size());
    return result;
}

void BM_DevServerBesideBare(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    if (const char* cores = std::getenv("DEVSERVER_BENCH_CPUS")) PinTo(cores);
    const double loadBefore = LoadAverage();
    // Forked first, while the bench has no other thread.
    BareServer bare;
    struct Contender {
        Contender(std::string n, const std::string& program)
            : name(std::move(n)), server(std::make_unique<DevServerChild>(program, name)) {}
        std::string name;
        std::unique_ptr<DevServerChild> server;
        std::vector<double> rps, p99, rpsRatios, p99Ratios, cpuUs;
        long failures = 0;
    };
    std::vector<Contender> devs;
    devs.emplace_back("dev", VEMT_DEVSERVER);
    if (const char* before = std::getenv("DEVSERVER_BENCH_BEFORE")) devs.emplace_back("before", before);
    if (bare.port() <= 0) return state.SkipWithError("the bare server did not start");
    for (const Contender& dev : devs)
        if (dev.server->port() <= 0) return state.SkipWithError(("the " + dev.name + " server did not start").c_str());
    std::vector<const ServerProcess*> order{&bare};
    for (const Contender& dev : devs) order.push_back(dev.server.get());
    for (const ServerProcess* server : order) RunRound(*server, clients, keepAlive, kWarmUpTime);

    std::vector<double> bareRps, bareP99, bareCpuUs;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // Each server leads in turn, so none always runs right after another.
            std::vector<RoundResult> results(order.size());
            for (size_t turn = 0; turn < order.size(); ++turn) {
                const size_t which = (turn + static_cast<size_t>(round)) % order.size();
                results[which] = RunRound(*order[which], clients, keepAlive, kRoundTime);
            }
            bareRps.push_back(results[0].requestsPerSecond);
            bareP99.push_back(results[0].p99Ms);
            bareCpuUs.push_back(results[0].cpuUsPerRequest);
            for (size_t d = 0; d < devs.size(); ++d) {
                const RoundResult& mine = results[d + 1];
                Contender& dev = devs[d];
                dev.rps.push_back(mine.requestsPerSecond);
                dev.p99.push_back(mine.p99Ms);
                dev.cpuUs.push_back(mine.cpuUsPerRequest);
                dev.rpsRatios.push_back(results[0].requestsPerSecond > 0 ? mine.requestsPerSecond / results[0].requestsPerSecond : 0);
                dev.p99Ratios.push_back(results[0].p99Ms > 0 ? mine.p99Ms / results[0].p99Ms : 0);
                dev.failures += mine.failures;
            }
        }
        state.SetIterationTime(static_cast<double>(kRounds * order.size()) * std::chrono::duration<double>(kRoundTime).count());
    }
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = LoadAverage();
    state.counters["bare_rps"] = Quantile(bareRps, 0.5);
    state.counters["bare_p99_ms"] = Quantile(bareP99, 0.5);
    state.counters["bare_cpu_us"] = Quantile(bareCpuUs, 0.5);
    for (const Contender& dev : devs) {
        const std::string& n = dev.name;
        state.counters[n + "_rps"] = Quantile(dev.rps, 0.5);
        state.counters[n + "_p99_ms"] = Quantile(dev.p99, 0.5);
        state.counters[n + "_cpu_us"] = Quantile(dev.cpuUs, 0.5);
        state.counters[n + "_failures"] = static_cast<double>(dev.failures);
        const std::string prefix = n == "dev" ? "" : n + "_";
        state.counters[prefix + "rps_ratio"] = Quantile(dev.rpsRatios, 0.5);
        state.counters[prefix + "rps_ratio_q1"] = Quantile(dev.rpsRatios, 0.25);
        state.counters[prefix + "rps_ratio_q3"] = Quantile(dev.rpsRatios, 0.75);
        state.counters[prefix + "p99_ratio"] = Quantile(dev.p99Ratios, 0.5);
        state.counters[prefix + "p99_ratio_q1"] = Quantile(dev.p99Ratios, 0.25);
        state.counters[prefix + "p99_ratio_q3"] = Quantile(dev.p99Ratios, 0.75);
    }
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
