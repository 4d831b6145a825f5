#include "serve/http_server.h"

#include "serve/httplib_view.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string_view>
#include <vector>

#include "serve/gzip.h"

#ifndef _WIN32
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace serve {

namespace fs = std::filesystem;

namespace guard {

WorkerState& ThisThread() {
    thread_local WorkerState state;
    return state;
}

namespace {

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Shut(::socket_t socket) {
#ifdef _WIN32
    shutdown(socket, SD_BOTH);
#else
    shutdown(socket, SHUT_RDWR);
#endif
}

void AnswerAndShut(::socket_t socket, std::string_view statusLine) {
    const std::string text = "HTTP/1.1 " + std::string(statusLine) +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(socket, text.data(), static_cast<int>(text.size()), 0);
    Shut(socket);
}

}  // namespace

bool AwaitHead(::socket_t socket) {
    WorkerState& state = ThisThread();
    const auto* stopping = static_cast<const std::atomic<bool>*>(state.stopping);
    const auto* waiting = static_cast<const std::atomic<int>*>(state.waiting);
    const std::int64_t deadline = NowMs() + state.deadlineMs;
    const std::int64_t asked = state.askedFromMs ? state.askedFromMs : NowMs();
    std::vector<char> buffer(kMaxHeadBytes + 1);
    long seen = -1;
    while (true) {
        // Up to 20 ms at a time, so a stop is seen at once.
        const auto readable = httplib::detail::select_read(socket, 0, 20000);
        if (readable < 0) return true;  // the library meets the same error and ends
        if (readable > 0) {
            const auto got = recv(socket, buffer.data(), static_cast<int>(buffer.size()), MSG_PEEK);
            if (got <= 0) return true;  // closed: likewise
            const std::string_view head(buffer.data(), static_cast<std::size_t>(got));
            if (head.find("\r\n\r\n") != std::string_view::npos || head.find("\n\n") != std::string_view::npos)
                return true;
            if (static_cast<std::size_t>(got) > kMaxHeadBytes) {
                AnswerAndShut(socket, "431 Request Header Fields Too Large");
                return false;
            }
            // Still readable with nothing new: wait for more before peeking again.
            if (got == seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            seen = static_cast<long>(got);
        }
        if (stopping && stopping->load()) {
            AnswerAndShut(socket, "503 Service Unavailable");
            return false;
        }
        const std::int64_t now = NowMs();
        if (now >= deadline) {
            AnswerAndShut(socket, "408 Request Timeout");
            return false;
        }
        if (waiting && waiting->load() > 0) {
            const std::int64_t since = now - asked;
            if (seen <= 0 && since >= kSilentWhileOthersWaitMs && state.laterRequest) {
                Shut(socket);
                return false;
            }
            if ((seen <= 0 && since >= kSilentWhileOthersWaitMs) || since >= kHeadWhileOthersWaitMs) {
                AnswerAndShut(socket, "408 Request Timeout");
                return false;
            }
        }
    }
}

#ifdef _WIN32
int PollGuard(WSAPOLLFD* fds, ULONG count, INT timeout) {
#else
int PollGuard(pollfd* fds, nfds_t count, int timeout) {
#endif
    WorkerState& state = ThisThread();
    if (state.worker && !state.guarded && count == 1 && (fds[0].events & POLLIN)) {
        state.guarded = true;
        // Refused: the socket is shut, and the poll fails at once, so the
        // library ends the connection and closes the socket now. A poll
        // would not do: Linux reports a socket its own side has shut as
        // hung up, but Windows' poll under Wine reports nothing, and the
        // library would wait out its keep-alive bound (2 s) on a worker for
        // every refused connection, which a thousand idle ones turn into
        // forty seconds of tablets not answered.
        if (!AwaitHead(static_cast<::socket_t>(fds[0].fd))) {
#ifdef _WIN32
            WSASetLastError(WSAECONNABORTED);
#endif
            errno = ECONNABORTED;  // never EINTR, which the library would poll again on
            return -1;
        }
    }
#ifdef _WIN32
    return (WSAPoll)(fds, count, timeout);
#else
    return (poll)(fds, count, timeout);
#endif
}

}  // namespace guard

namespace {

// The gzip forms made so far, by file and version: each is made once, by
// the first request that wants it; the others that come meanwhile wait for it.
class GzipCache {
public:
    using Body = std::shared_ptr<const std::string>;
    Body Get(const fs::path& file, std::uintmax_t size, std::int64_t changed) {
        std::shared_future<Body> made;
        std::promise<Body> making;
        bool mine = false;
        {
            std::lock_guard lock(mutex_);
            Entry& entry = entries_[file.string()];
            if (!entry.made.valid() || entry.size != size || entry.changed != changed) {
                entry.size = size;
                entry.changed = changed;
                entry.made = making.get_future().share();
                mine = true;
            }
            made = entry.made;
        }
        if (mine) {
            Body body;
            std::ifstream in(file, std::ios::binary);
            std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (in.good() || in.eof()) {
                if (auto z = Gzip(raw)) body = std::make_shared<const std::string>(std::move(*z));
            }
            making.set_value(body);
        }
        return made.get();
    }

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::int64_t changed = 0;
        std::shared_future<Body> made;
    };
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

class BoundedPool;

std::int64_t guard_NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct HttpServer::State {
    std::mutex siteMutex;
    std::shared_ptr<const Site> site;
    GzipCache gzip;
    std::atomic<bool> stopping{false};
    std::atomic<long> answered{0};
    std::atomic<BoundedPool*> pool{nullptr};
    std::unique_ptr<httplib::Server> server;
    ServerLimits limits;
    int port = 0;

    std::shared_ptr<const Site> CurrentSite() {
        std::lock_guard lock(siteMutex);
        return site;
    }
};

namespace {

// The library's pool with its queue bounded: when every worker is busy and
// the queue is full, accepting waits, and further clients wait in the
// system's queue of the listening socket instead of in memory.
class BoundedPool final : public httplib::TaskQueue {
public:
    BoundedPool(HttpServer::State& state, const ServerLimits& limits) : state_(state), limits_(limits) {
        for (int i = 0; i < limits.workers; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~BoundedPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] {
            return jobs_.size() < static_cast<std::size_t>(limits_.queued) || closing_ || state_.stopping;
        });
        // Even past the bound when stopping: the job closes its socket.
        jobs_.push_back({std::move(job), guard_NowMs()});
        waiting_ = static_cast<int>(jobs_.size());
        ready_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (closing_ && threads_.empty()) return;
            closing_ = true;
        }
        ready_.notify_all();
        room_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    void Wake() {
        std::lock_guard lock(mutex_);
        room_.notify_all();
    }

private:
    void Work() {
        guard::WorkerState& state = guard::ThisThread();
        state.worker = true;
        state.stopping = &state_.stopping;
        state.deadlineMs = limits_.headMilliseconds;
        state.waiting = &waiting_;
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return !jobs_.empty() || closing_; });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                waiting_ = static_cast<int>(jobs_.size());
                room_.notify_one();
            }
            state.guarded = false;
            state.askedFromMs = job.acceptedMs;
            state.laterRequest = false;
            job.run();
        }
    }

    HttpServer::State& state_;
    ServerLimits limits_;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    struct Job {
        std::function<void()> run;
        std::int64_t acceptedMs = 0;
    };
    std::deque<Job> jobs_;
    std::atomic<int> waiting_{0};  // jobs_.size(), read by the workers without the lock
    std::vector<std::thread> threads_;
    bool closing_ = false;
};

void ListeningSocketOptions(::socket_t socket) {
    int yes = 1;
#ifdef _WIN32
    // A port another program holds is refused, never shared.
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
#else
    // The library's default, SO_REUSEPORT, would let a second copy of the
    // program listen on the same port beside this one: only a restart's
    // quick rebind is allowed.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#endif
}

std::int64_t ChangeTime(const fs::path& file, std::error_code& error) {
    return static_cast<std::int64_t>(fs::last_write_time(file, error).time_since_epoch().count());
}

const char* ReasonText(int status) {
    switch (status) {
    case 400: return "400 Bad Request\n";
    case 404: return "404 Not Found\n";
    case 405: return "405 Method Not Allowed\n";
    case 431: return "431 Request Header Fields Too Large\n";
    default: return "500 Internal Server Error\n";
    }
}

std::size_t HeadBytes(const httplib::Request& req) {
    // As sent: the library adds the addresses of both ends as headers of its own.
    std::size_t bytes = req.method.size() + 1 + req.target.size() + 1 + req.version.size() + 2 + 2;
    for (const auto& [key, value] : req.headers) {
        if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
        bytes += key.size() + 2 + value.size() + 2;
    }
    return bytes;
}

void Answer(HttpServer::State& state, const httplib::Request& req, httplib::Response& res) {
    const std::shared_ptr<const Site> site = state.CurrentSite();
    const Decision d = Decide(*site, {req.method, req.target, HeadBytes(req)});
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Accept-Ranges", "none");
    if (d.status != 200) {
        res.status = d.status;
        if (d.status == 405) res.set_header("Allow", "GET, HEAD");
        res.set_header("Cache-Control", "no-store");
        res.set_content(ReasonText(d.status), "text/plain; charset=utf-8");
        return;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(d.file, error);
    const std::int64_t changed = error ? 0 : ChangeTime(d.file, error);
    if (error) {
        res.status = 404;
        res.set_content(ReasonText(404), "text/plain; charset=utf-8");
        return;
    }
    std::shared_ptr<const std::string> zipped;
    if (d.compressible && AcceptsGzip(req.get_header_value("Accept-Encoding")))
        zipped = state.gzip.Get(d.file, size, changed);
    const std::string tag = EntityTag(size, changed, zipped != nullptr);
    res.set_header("Cache-Control", std::string(kCacheControl));
    res.set_header("ETag", tag);
    if (d.compressible) res.set_header("Vary", "Accept-Encoding");
    if (NoneMatchHits(req.get_header_value("If-None-Match"), tag)) {
        res.status = 304;
        return;
    }
    res.status = 200;
    if (zipped) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content_provider(zipped->size(), d.contentType,
                                 [zipped](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     const std::size_t n = std::min<std::size_t>(length, 64 * 1024);
                                     return sink.write(zipped->data() + offset, n);
                                 });
        return;
    }
    auto in = std::make_shared<std::ifstream>(d.file, std::ios::binary);
    res.set_content_provider(static_cast<std::size_t>(size), d.contentType,
                             [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 std::vector<char> chunk(std::min<std::size_t>(length, 64 * 1024));
                                 in->seekg(static_cast<std::streamoff>(offset));
                                 in->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                                 if (in->gcount() <= 0) return false;  // the file shrank meanwhile
                                 return sink.write(chunk.data(), static_cast<std::size_t>(in->gcount()));
                             });
}

}  // namespace

HttpServer::HttpServer() = default;
HttpServer::~HttpServer() { Stop(); }

StartResult HttpServer::Start(const Site& site, const std::string& host, int port, const ServerLimits& limits) {
    Stop();
    auto state = std::make_shared<State>();
    state->site = std::make_shared<const Site>(site);
    state->limits = limits;
    state->server = std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    State* raw = state.get();
    server.new_task_queue = [raw] {
        auto* pool = new BoundedPool(*raw, raw->limits);
        raw->pool = pool;
        return pool;
    };
    server.set_socket_options(ListeningSocketOptions);
    server.set_read_timeout(limits.readSeconds, 0);
    server.set_write_timeout(limits.writeSeconds, 0);
    server.set_keep_alive_timeout(limits.keepAliveSeconds);
    server.set_keep_alive_max_count(static_cast<std::size_t>(limits.keepAliveRequests));
    // Every request is answered here, before the library's own routing
    // (which would read a body, or serve a mount point of its own).
    server.set_pre_routing_handler([raw](const httplib::Request& req, httplib::Response& res) {
        // The library cuts the body into ranges itself when asked; a Range
        // header is ignored instead, which HTTP allows: the page never asks
        // for one, and hundreds of ranges of the program in one request
        // would make one small request a very large answer.
        const_cast<httplib::Request&>(req).ranges.clear();
        Answer(*raw, req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Called after every answer, the library's own (400, 414) included: the
    // next request on the connection has its head checked again.
    server.set_logger([raw](const httplib::Request&, const httplib::Response&) {
        guard::WorkerState& worker = guard::ThisThread();
        worker.guarded = false;
        worker.askedFromMs = guard_NowMs();
        worker.laterRequest = true;
        ++raw->answered;
    });

    StartResult result;
    int bound = -1;
    if (port == 0)
        bound = server.bind_to_any_port(host);
    else if (server.bind_to_port(host, port))
        bound = port;
    if (bound <= 0) {
        result.problem = ProbeBind(host, port, &result.detail);
        if (result.problem == BindProblem::None) result.problem = BindProblem::Other;
        return result;
    }
    state->port = bound;
    listener_ = std::thread([raw] { raw->server->listen_after_bind(); });
    // Until the library counts itself running, its stop would be lost.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state_ = std::move(state);
    result.started = true;
    result.port = bound;
    return result;
}

void HttpServer::Stop() {
    if (!state_) return;
    state_->stopping = true;
    state_->server->stop();
    if (BoundedPool* pool = state_->pool.load()) pool->Wake();
    if (listener_.joinable()) listener_.join();
    state_.reset();
}

bool HttpServer::Running() const { return state_ != nullptr; }
int HttpServer::Port() const { return state_ ? state_->port : 0; }
long HttpServer::Answered() const { return state_ ? state_->answered.load() : 0; }

void HttpServer::SetLesson(const std::string& name, const fs::path& file) {
    if (!state_) return;
    auto site = std::make_shared<Site>(*state_->CurrentSite());
    site->lessonName = name;
    site->lessonFile = file;
    std::lock_guard lock(state_->siteMutex);
    state_->site = std::move(site);
}

BindProblem ProbeBind(const std::string& host, int port, std::string* detail) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        *detail = "not an address: " + host;
        return BindProblem::NoSuchAddress;
    }
    const ::socket_t socket = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (socket == INVALID_SOCKET) {
        freeaddrinfo(found);
        *detail = "no socket";
        return BindProblem::Other;
    }
    ListeningSocketOptions(socket);
    const int status = ::bind(socket, found->ai_addr, static_cast<int>(found->ai_addrlen));
#ifdef _WIN32
    const int code = status == 0 ? 0 : WSAGetLastError();
    closesocket(socket);
    freeaddrinfo(found);
    if (status == 0) return BindProblem::None;
    *detail = "Windows Sockets error " + std::to_string(code);
    if (code == WSAEADDRINUSE) return BindProblem::InUse;
    if (code == WSAEACCES) return BindProblem::NotPermitted;
    if (code == WSAEADDRNOTAVAIL) return BindProblem::NoSuchAddress;
    return BindProblem::Other;
#else
    const int code = status == 0 ? 0 : errno;
    close(socket);
    freeaddrinfo(found);
    if (status == 0) return BindProblem::None;
    *detail = std::strerror(code);
    if (code == EADDRINUSE) return BindProblem::InUse;
    if (code == EACCES || code == EPERM) return BindProblem::NotPermitted;
    if (code == EADDRNOTAVAIL) return BindProblem::NoSuchAddress;
    return BindProblem::Other;
#endif
}

}  // namespace serve
