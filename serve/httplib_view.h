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

// A connection's first wait is the library's own, before any receive: it
// waits up to the keep-alive bound for the first byte, holding a worker. So
// the guard runs at the first poll of a connection on a worker as well
// (PollGuard: the library's poll, through a macro of the same name), where
// a silent connection is ended at once while others wait.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
namespace serve::guard {
int PollGuard(WSAPOLLFD* fds, ULONG count, INT timeout);
}
#define WSAPoll(fds, nfds, timeout) ::serve::guard::PollGuard(fds, nfds, timeout)
#else
#include <poll.h>
namespace serve::guard {
int PollGuard(pollfd* fds, nfds_t count, int timeout);
}
#define poll(fds, nfds, timeout) ::serve::guard::PollGuard(fds, nfds, timeout)
#endif

#define CPPHTTPLIB_RECV_FLAGS ::serve::guard::ReceiveGuard(sock_)
// poll, not select: select cannot wait on a socket numbered 1024 or above,
// and the library then takes every such socket as readable at once (a
// receive that blocks a worker for its whole time-out), which a thousand
// open connections reach.
#define CPPHTTPLIB_USE_POLL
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
    const void* waiting = nullptr;    // the pool's std::atomic<int>: connections waiting for a worker
    // When this request's wait began: the accept for a connection's first
    // request, the end of the answer before it for a later one.
    std::int64_t askedFromMs = 0;
    bool laterRequest = false;        // one after the first on a kept-alive connection
};

// While other connections wait for a worker, one that has sent nothing this
// long after it was accepted, or not its whole head this long, is answered
// 408 and ended at once: a browser sends its head as soon as it connects,
// so only a client that holds a worker without asking for anything waits
// that long, and a thousand of them must not keep the room's tablets out.
// A kept-alive connection idle this long after its last answer is closed
// then as well, but without an answer: its client has asked nothing (it may
// still be reading the last answer), sees the connection closed before it
// sends again, and opens a new one; a 408 would be taken for the answer to
// the request it sends next. Both times count from when this request's wait
// began, not from the connection's accept.
// With no one waiting the whole bound on a head applies (a slow network).
inline constexpr std::int64_t kSilentWhileOthersWaitMs = 200;
inline constexpr std::int64_t kHeadWhileOthersWaitMs = 2000;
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
