// The room's server answering real requests on the loopback (127.0.0.1
// only): status codes, media types, gzip, caching headers, the lesson, the
// bounds on a request's head and time, a slow client beside a quick one,
// stop and restart, a refused bind. Clients are cpp-httplib's and plain
// sockets for what a library client would not send.
#include <gtest/gtest.h>
#include <zlib.h>

#include "serve/httplib_view.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "serve/http_server.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Gunzip(const std::string& data) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return {};
    std::string out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : std::string("<not gzip>");
}

// A raw connection to 127.0.0.1:port, for requests no library client sends.
class RawClient {
public:
    explicit RawClient(int port) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<unsigned short>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawClient() { httplib::detail::close_socket(socket_); }
    bool Connected() const { return connected_; }
    bool Send(const std::string& text) {
        return ::send(socket_, text.data(), static_cast<int>(text.size()), 0) == static_cast<int>(text.size());
    }
    // One answer (its head and Content-Length bytes), or everything until
    // the server closes, at most `seconds`.
    std::string ReadAll(int seconds = 5) {
        std::string out;
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        char buffer[65536];
        while (Clock::now() < end) {
            const std::size_t headEnd = out.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::size_t length = out.find("Content-Length: ");
                if (length != std::string::npos && length < headEnd &&
                    out.size() >= headEnd + 4 + std::stoul(out.substr(length + 16)))
                    break;
            }
            if (httplib::detail::select_read(socket_, 0, 50000) <= 0) continue;
            const auto n = ::recv(socket_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    socket_t socket_;
    bool connected_ = false;
};

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

class ServeHttp : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("ichiji-serve-http-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        Write(root_ / "web" / "index.html", "<!doctype html><title>一次変換</title>\n");
        std::mt19937 random(7);
        std::string program;
        // Like a program: repetitive enough to compress, not all the same.
        for (int i = 0; i < 300000; ++i) program.push_back("\0asm\x01\x02\x03"[random() % 7]);
        Write(root_ / "web" / "ichiji-henkan.wasm", program);
        Write(root_ / "web" / "qtloader.js", std::string(20000, 'x'));
        Write(root_ / "web" / "icon.png", "\x89PNG");
        Write(root_ / "secret.txt", "secret");
        Write(root_ / "lessons" / "a.ichiji", "{\"version\":1,\"a\":1}");
        Write(root_ / "lessons" / "b.ichiji", "{\"version\":1,\"b\":2}");
        site_.folder = root_ / "web";
        site_.lessonName = "kaiten.ichiji";
        site_.lessonFile = root_ / "lessons" / "a.ichiji";
    }
    void TearDown() override {
        server_.Stop();
        fs::remove_all(root_);
    }
    int Start(serve::ServerLimits limits = {}) {
        const serve::StartResult r = server_.Start(site_, "127.0.0.1", 0, limits);
        EXPECT_TRUE(r.started) << r.detail;
        EXPECT_GT(r.port, 0);
        return r.port;
    }

    fs::path root_;
    serve::Site site_;
    serve::HttpServer server_;
};

TEST_F(ServeHttp, StatusTypesAndCaching) {
    const int port = Start();
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const struct {
        const char* path;
        int status;
        const char* type;
        const char* file;  // the body, for 200
    } cases[] = {
        {"/", 200, "text/html; charset=utf-8", "web/index.html"},
        {"/index.html?lesson=kaiten.ichiji", 200, "text/html; charset=utf-8", "web/index.html"},
        {"/qtloader.js", 200, "text/javascript; charset=utf-8", "web/qtloader.js"},
        {"/ichiji-henkan.wasm", 200, "application/wasm", "web/ichiji-henkan.wasm"},
        {"/icon.png", 200, "image/png", "web/icon.png"},
        {"/kaiten.ichiji", 200, "application/json; charset=utf-8", "lessons/a.ichiji"},
        {"/missing.js", 404, "text/plain; charset=utf-8", nullptr},
        {"/fonts/", 404, "text/plain; charset=utf-8", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const httplib::Result r = client.Get(c.path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->get_header_value("Content-Type"), c.type);
        EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");
        if (c.file) {
            EXPECT_EQ(r->body, Read(root_ / c.file));
            EXPECT_EQ(r->get_header_value("Cache-Control"), "no-cache");
            EXPECT_FALSE(r->has_header("Content-Encoding"));
            const std::string tag = r->get_header_value("ETag");
            ASSERT_FALSE(tag.empty());
            // The same version again: 304 with no body.
            const httplib::Result again = client.Get(c.path, {{"If-None-Match", tag}});
            ASSERT_TRUE(again);
            EXPECT_EQ(again->status, 304);
            EXPECT_TRUE(again->body.empty());
            EXPECT_EQ(again->get_header_value("ETag"), tag);
        }
    }
    // HEAD: the head of GET, without the body.
    const httplib::Result head = client.Head("/ichiji-henkan.wasm");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
    EXPECT_EQ(head->get_header_value("Content-Length"),
              std::to_string(fs::file_size(root_ / "web" / "ichiji-henkan.wasm")));
    EXPECT_EQ(head->get_header_value("Content-Type"), "application/wasm");
    // Other methods: 405 with what is allowed.
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        httplib::Request req;
        req.method = method;
        req.path = "/index.html";
        const httplib::Result r = client.send(req);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 405);
        EXPECT_EQ(r->get_header_value("Allow"), "GET, HEAD");
    }
}

TEST_F(ServeHttp, GzipWhenAskedFor) {
    const int port = Start();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10);
    // The body as sent, to be checked here.
    client.set_decompress(false);
    std::string plainTag, zippedTag;
    const struct {
        const char* acceptEncoding;
        const char* path;
        bool gzip;
    } cases[] = {
        {"gzip, deflate", "/ichiji-henkan.wasm", true},
        {"gzip, deflate", "/ichiji-henkan.wasm", true},  // from the cache this time
        {"deflate, br", "/ichiji-henkan.wasm", false},
        {"gzip;q=0", "/ichiji-henkan.wasm", false},
        {"gzip", "/icon.png", false},  // compressed already
        {"gzip", "/qtloader.js", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.acceptEncoding);
        const httplib::Result r = client.Get(c.path, {{"Accept-Encoding", c.acceptEncoding}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        const std::string file = Read(root_ / ("web" + std::string(c.path)));
        if (c.gzip) {
            EXPECT_EQ(r->get_header_value("Content-Encoding"), "gzip");
            EXPECT_LT(r->body.size(), file.size() / 2);
            EXPECT_EQ(Gunzip(r->body), file);
        } else {
            EXPECT_FALSE(r->has_header("Content-Encoding"));
            EXPECT_EQ(r->body, file);
        }
        if (serve::Compressible(serve::ContentTypeOf(c.path))) {
            EXPECT_EQ(r->get_header_value("Vary"), "Accept-Encoding");
        }
        if (std::string(c.path) == "/ichiji-henkan.wasm")
            (c.gzip ? zippedTag : plainTag) = r->get_header_value("ETag");
    }
    // The two forms are two representations with tags of their own.
    EXPECT_FALSE(plainTag.empty());
    EXPECT_NE(plainTag, zippedTag);
}

TEST_F(ServeHttp, RangeIsIgnored) {
    const int port = Start();
    RawClient raw(port);
    ASSERT_TRUE(raw.Connected());
    std::string ranges;
    for (int i = 0; i < 200; ++i) ranges += (i ? "," : "") + std::string("0-299999");
    ASSERT_TRUE(raw.Send("GET /ichiji-henkan.wasm HTTP/1.1\r\nHost: x\r\nConnection: close\r\nRange: bytes=" +
                         ranges + "\r\n\r\n"));
    const std::string answer = raw.ReadAll();
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
    // The whole file once, not two hundred times.
    EXPECT_LT(answer.size(), fs::file_size(root_ / "web" / "ichiji-henkan.wasm") + 1000);
    EXPECT_EQ(answer.find("multipart/byteranges"), std::string::npos);
}

TEST_F(ServeHttp, RefusedRequestsOnTheWire) {
    const int port = Start();
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {"GET /../secret.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /%2e%2e/secret.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /%2e%2e%2fsecret.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /..%5csecret.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET http://127.0.0.1/index.html HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        // This machine's absolute path of the secret, as a path of the site
        // (on Windows with its drive: "/C:/…").
        {"GET " + std::string(root_.generic_string().starts_with('/') ? "" : "/") + root_.generic_string() +
             "/secret.txt HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 404 Not Found"},
        {"OPTIONS * HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"BREW / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", "HTTP/1.1 405 Method Not Allowed"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        // A header line longer than the library takes.
        {"GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(9000, 'a') + "\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        // Many short lines, together above the bound on a whole head.
        {"GET / HTTP/1.1\r\nHost: x\r\n" + [] {
             std::string lines;
             for (int i = 0; i < 600; ++i) lines += "X-Line-" + std::to_string(i) + ": " + std::string(30, 'b') + "\r\n";
             return lines;
         }() + "\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.substr(0, 60));
        RawClient raw(port);
        ASSERT_TRUE(raw.Connected());
        raw.Send(c.request);
        const std::string answer = raw.ReadAll(3);
        EXPECT_EQ(StatusLine(answer), c.status);
        EXPECT_EQ(answer.find("secret"), std::string::npos);
    }
}

TEST_F(ServeHttp, LessonChangesWhileServing) {
    const int port = Start();
    httplib::Client client("127.0.0.1", port);
    httplib::Result r = client.Get("/kaiten.ichiji");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, Read(root_ / "lessons" / "a.ichiji"));
    server_.SetLesson("hansha.ichiji", root_ / "lessons" / "b.ichiji");
    r = client.Get("/kaiten.ichiji");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    r = client.Get("/hansha.ichiji");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, Read(root_ / "lessons" / "b.ichiji"));
    server_.SetLesson("", {});
    r = client.Get("/hansha.ichiji");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
}

TEST_F(ServeHttp, SlowClientDelaysNoOther) {
    serve::ServerLimits limits;
    limits.headMilliseconds = 1500;
    const int port = Start(limits);
    // A client that sends its head a byte at a time, 30 ms apart: it would
    // take longer than the bound on a head.
    std::atomic<bool> done{false};
    std::string slowAnswer;
    std::thread slow([&] {
        RawClient raw(port);
        const std::string head = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: slow-slow-slow-slow-slow\r\n\r\n";
        for (const char c : head) {
            if (done || !raw.Send(std::string(1, c))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        slowAnswer = raw.ReadAll(3);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Client quick("127.0.0.1", port);
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        const httplib::Result r = quick.Get("/index.html");
        const auto took = Clock::now() - start;
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_LT(took, std::chrono::milliseconds(500)) << "request " << i;
    }
    done = false;
    slow.join();
    done = true;
    // The slow one is cut off at the bound, not served whenever it ends.
    EXPECT_EQ(StatusLine(slowAnswer), "HTTP/1.1 408 Request Timeout");
}

TEST_F(ServeHttp, StopIsPromptAndRestartServesAgain) {
    const int port = Start();
    {
        httplib::Client client("127.0.0.1", port);
        ASSERT_TRUE(client.Get("/"));
    }
    // A client in the middle of its head does not hold the stop up.
    RawClient half(port);
    ASSERT_TRUE(half.Connected());
    half.Send("GET / HTTP/1.1\r\nHo");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = Clock::now();
    server_.Stop();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(server_.Running());
    {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(1);
        EXPECT_FALSE(client.Get("/"));
    }
    // The same port again at once.
    const serve::StartResult again = server_.Start(site_, "127.0.0.1", port);
    ASSERT_TRUE(again.started) << again.detail;
    EXPECT_EQ(again.port, port);
    httplib::Client client("127.0.0.1", port);
    const httplib::Result r = client.Get("/");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(ServeHttp, RefusedBindIsExplained) {
    const int port = Start();
    // The port this server holds: a second server is refused, not sharing it.
    serve::HttpServer second;
    const serve::StartResult inUse = second.Start(site_, "127.0.0.1", port);
    EXPECT_FALSE(inUse.started);
    EXPECT_EQ(inUse.problem, serve::BindProblem::InUse);
    EXPECT_FALSE(inUse.detail.empty());
    std::string detail;
    EXPECT_EQ(serve::ProbeBind("127.0.0.1", port, &detail), serve::BindProblem::InUse);
    // An address that is not this machine's (documentation range): only
    // bound, never sent to.
    const serve::StartResult notOurs = second.Start(site_, "192.0.2.1", 0);
    EXPECT_FALSE(notOurs.started);
    EXPECT_EQ(notOurs.problem, serve::BindProblem::NoSuchAddress);
    // Still serving after the refusals.
    httplib::Client client("127.0.0.1", port);
    const httplib::Result r = client.Get("/");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(ServeHttp, ManyClientsAtOnceAreAllAnswered) {
    serve::ServerLimits limits;
    limits.workers = 8;
    limits.queued = 8;
    const int port = Start(limits);
    constexpr int kClients = 40;
    std::atomic<int> good{0};
    std::vector<std::thread> clients;
    const std::string program = Read(root_ / "web" / "ichiji-henkan.wasm");
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(20);
            client.set_decompress(false);
            const httplib::Result r =
                client.Get("/ichiji-henkan.wasm", {{"Accept-Encoding", i % 2 ? "gzip" : "identity"}});
            if (r && r->status == 200 && (i % 2 ? Gunzip(r->body) : r->body) == program) ++good;
        });
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(good, kClients);
    EXPECT_GE(server_.Answered(), kClients);
}

}  // namespace
