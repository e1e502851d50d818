#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread
// for as long as the object lives.
#include <httplib.h>

#include <string>
#include <thread>

namespace Kelvo::Testing {

class LocalServer {
public:
    LocalServer() {
        // One request per connection, so stopping never waits on an idle one.
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        server.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

} // namespace Kelvo::Testing
