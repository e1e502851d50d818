// devserver — the development login, data and log server of the game, on
// 127.0.0.1 only. Accounts, game data and logs live in one SQLite file under
// the data folder, with a redo log beside it, so a restart or a kill loses
// nothing that was answered.
//
//   devserver --data DIR [--port N] [--port-file FILE] [--files DIR] [--fault MODE]
//             [--control] [--token-days D] [--max-body-mb M]
//
// --control turns the /dev/* routes on (tests use them); a token lasts D days
// (7 by default); a request body above M MB (4 by default) gets 413.
// --port 0 (the default) takes a free port; the port is printed as
// "devserver listening on 127.0.0.1:PORT" and written to --port-file.
#include "tools/devserver/ProtocolServer.h"

#include <csignal>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

DevServer::ProtocolServer* running = nullptr;

void StopOnSignal(int) {
    if (running) running->Stop();
}

int Usage() {
    std::fputs("usage: devserver --data DIR [--port N] [--port-file FILE] [--files DIR] [--fault MODE]\n"
               "                 [--control] [--token-days D] [--max-body-mb M]\n"
               "  MODE: none | refuse:CODE | delay:SECONDS | drop | garbage | empty, optionally *COUNT\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The request threads free what they allocate at once; a heap that gave
    // its top back on every free would flush every core's TLB each time, and
    // the small-block caches would be folded on every larger allocation.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_MXFAST, 0);
    std::string dataFolder, portFile, faultText;
    DevServer::ProtocolServer::Options options;
    int port = 0;
    double tokenDays = 7, maxBodyMb = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--control") {
            options.controlRoutes = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--data") dataFolder = value;
        else if (option == "--port") port = std::atoi(value.c_str());
        else if (option == "--port-file") portFile = value;
        else if (option == "--files") options.filesFolder = value;
        else if (option == "--fault") faultText = value;
        else if (option == "--token-days") tokenDays = std::atof(value.c_str());
        else if (option == "--max-body-mb") maxBodyMb = std::atof(value.c_str());
        else return Usage();
    }
    if (dataFolder.empty() || tokenDays <= 0 || maxBodyMb <= 0) return Usage();
    options.maxBodyBytes = static_cast<std::size_t>(maxBodyMb * 1024 * 1024);
    try {
        DevServer::DevStore store(dataFolder, static_cast<std::int64_t>(tokenDays * 24 * 3600));
        DevServer::ProtocolServer server(store, options);
        if (!faultText.empty()) {
            int count = -1;
            const auto fault = DevServer::Fault::Parse(faultText, &count);
            if (!fault) return Usage();
            server.faults().Set(*fault, count);
        }
        const int bound = server.Bind(port);
        if (bound < 0) {
            std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        if (!portFile.empty()) {
            const std::string temporary = portFile + ".tmp";
            std::ofstream(temporary) << bound << "\n";
            std::rename(temporary.c_str(), portFile.c_str());
        }
        std::printf("devserver listening on 127.0.0.1:%d (a development server)\n", bound);
        std::fflush(stdout);
        running = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        server.Listen();
        running = nullptr;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "devserver: %s\n", error.what());
        return 1;
    }
    return 0;
}
