#pragma once
// cpp-httplib, included only through here, so every file of a program sees
// it with the same settings (its functions are inline: two settings in one
// program would be two different functions under one name).
//
// The server's worker threads call ReceiveGuard before each receive (through
// the library's receive flags, evaluated at every receive of a connection).
// On the first receive of a request it waits, bounded in time, until the
// whole head has arrived and is at most kMaxHeadBytes (serve/request.h): the
// library itself bounds each header line and the request line, but neither
// the number of lines nor the time a client takes to send them. The guard
// answers 431 or 408 itself and ends the connection; it returns 0, the
// flags the library would pass anyway. On any other thread (a client's) it
// does nothing.
#include <cstdint>

namespace serve::guard {
template <class Socket>
int ReceiveGuard(Socket socket);
}  // namespace serve::guard

#define CPPHTTPLIB_RECV_FLAGS ::serve::guard::ReceiveGuard(sock_)
#define CPPHTTPLIB_REQUEST_URI_MAX_LENGTH 4096
#define CPPHTTPLIB_HEADER_MAX_LENGTH 8192
#define CPPHTTPLIB_LISTEN_BACKLOG 64

#include <httplib.h>

namespace serve::guard {

// Set by the server's pool on its worker threads (serve/http_server.cpp).
struct WorkerState {
    bool worker = false;
    bool guarded = false;             // this request's head was checked
    const void* stopping = nullptr;   // the server's std::atomic<bool>
    std::int64_t deadlineMs = 0;      // for a whole head
};
WorkerState& ThisThread();

// Waits for the head; false when it did not come whole in time or was too
// large (the connection is then answered and shut).
bool AwaitHead(::socket_t socket);

template <class Socket>
int ReceiveGuard(Socket socket) {
    WorkerState& state = ThisThread();
    if (state.worker && !state.guarded) {
        state.guarded = true;
        AwaitHead(static_cast<::socket_t>(socket));
    }
    return 0;
}

}  // namespace serve::guard
