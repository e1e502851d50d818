// fileserve — a static file server on 127.0.0.1 only, for playing the game
// patched from a local "CDN": GET /files/<path> answers a file under the
// folder (ranges work, nothing outside the folder is served).
//
//   fileserve --files DIR [--port N] [--port-file FILE]
//
// --port 0 (the default) takes a free port; the port is printed as
// "fileserve listening on 127.0.0.1:PORT" and written to --port-file.
// SIGINT or SIGTERM stops it.
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

httplib::Server* running = nullptr;

void StopOnSignal(int) {
    if (running) running->stop();
}

int Usage() {
    std::fputs("usage: fileserve --files DIR [--port N] [--port-file FILE]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string files, portFile;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--files") files = value;
        else if (option == "--port-file") portFile = value;
        else if (option == "--port") port = std::stoi(value);
        else return Usage();
    }
    if (files.empty() || !std::filesystem::is_directory(files)) return Usage();
    httplib::Server server;
    // The mount point refuses paths that climb out of the folder.
    if (!server.set_mount_point("/files", files)) return Usage();
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "fileserve: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (!portFile.empty()) {
        const std::string scratch = portFile + ".tmp";
        std::ofstream(scratch) << bound << "\n";
        std::filesystem::rename(scratch, portFile);
    }
    std::printf("fileserve listening on 127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    server.listen_after_bind();
    return 0;
}
