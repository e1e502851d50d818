#pragma once
// Binds a cpp-httplib server to 127.0.0.1 with a listen queue of its own
// length: the library's packaged build listens with a queue of 5, which
// drops connections (a second's SYN retry each) under a few hundred clients.
#include <httplib.h>

#include <sys/socket.h>

namespace DevServer {

// The port bound (any free one for 0), or -1.
inline int BindWithQueue(httplib::Server& server, int port, int queueLength) {
    int listening = -1;
    server.set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
    });
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    // A second listen() on a listening socket sets its queue length anew.
    if (bound > 0 && listening >= 0) ::listen(listening, queueLength);
    return bound;
}

} // namespace DevServer
