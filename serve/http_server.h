#pragma once
// The room's server: the page's folder and the open lesson over plain http,
// on threads of its own (one that accepts, a bounded pool that answers),
// so nothing it does waits on the program's window or holds it up.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "serve/request.h"

namespace serve {

struct ServerLimits {
    int workers = 48;           // connections answered at once
    int queued = 256;           // accepted, waiting for a worker; beyond, accepting waits
    int headMilliseconds = 10000;  // for a request's whole head to arrive
    int readSeconds = 5;        // with nothing received
    int writeSeconds = 10;      // with nothing taken by the client
    int keepAliveSeconds = 2;   // an idle connection holds a worker no longer
    int keepAliveRequests = 20;
};

// Why a server did not start.
enum class BindProblem {
    None,
    InUse,         // another program has the port
    NotPermitted,  // the system refused it (a firewall's or a security rule, a port below 1024)
    NoSuchAddress, // the address is not this PC's (any more)
    Other,
};

struct StartResult {
    bool started = false;
    int port = 0;
    BindProblem problem = BindProblem::None;
    std::string detail;  // the system's own words, for the curious
};

class HttpServer {
public:
    HttpServer();
    ~HttpServer();  // stops
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on host (an IPv4 or IPv6 address text) and port (0: any free
    // one) and answers on its own threads. A running server is stopped first.
    StartResult Start(const Site& site, const std::string& host, int port, const ServerLimits& limits = {});
    // Stops accepting, ends what is under way (a head still arriving at
    // once, an answer at its next write) and waits for the threads.
    void Stop();
    bool Running() const;
    int Port() const;

    // The lesson beside the page, changed while running (an empty name: none).
    void SetLesson(const std::string& name, const std::filesystem::path& file);

    // Requests answered since Start (any status), for tests and the window.
    long Answered() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::thread listener_;
};

// Why a bind of host:port fails now, as the system says it (a bind tried
// and undone at once); BindProblem::None when it would succeed.
BindProblem ProbeBind(const std::string& host, int port, std::string* detail);

}  // namespace serve
