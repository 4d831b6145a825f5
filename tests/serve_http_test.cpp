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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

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
    bool Closed() const { return closed_; }  // by the server, as ReadAll saw
    bool Send(const std::string& text) {
#ifdef MSG_NOSIGNAL
        // A connection the server has ended fails the send, and no more.
        constexpr int flags = MSG_NOSIGNAL;
#else
        constexpr int flags = 0;
#endif
        return ::send(socket_, text.data(), static_cast<int>(text.size()), flags) == static_cast<int>(text.size());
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
            if (n <= 0) {
                closed_ = true;
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    socket_t socket_;
    bool connected_ = false;
    bool closed_ = false;
};

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

class ServeHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: the same suite may run at once in
        // another build on the machine, whose tear-down would empty it.
        root_ = fs::temp_directory_path() /
                ("ichiji-serve-http-" + std::to_string(std::random_device{}()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

// Every refusal in one table: a path out of the folder in each spelling a
// client might try, a folder, the methods that write, heads and request
// lines far above the bounds. A file beside the folder (and links from
// inside the folder to it) must never be read: its text is looked for in
// every answer.
TEST_F(ServeHttp, RefusalsTable) {
    const std::string never = "NEVER-SERVED-beside-the-folder-5b2e9";
    Write(root_ / "beside.txt", never);
    Write(root_ / "web" / "sub" / "inner.txt", "inner");
    // Windows (and Wine) may refuse symbolic links to a user without the
    // right: there the rows through links ask for files that are not there,
    // which must be refused all the same.
    std::error_code fileLink, folderLink;
    fs::create_symlink(root_ / "beside.txt", root_ / "web" / "link.txt", fileLink);
    fs::create_directory_symlink(root_, root_ / "web" / "up", folderLink);
#ifndef _WIN32
    ASSERT_FALSE(fileLink) << fileLink.message();
    ASSERT_FALSE(folderLink) << folderLink.message();
#endif
    const int port = Start();
    const std::string absolute = root_.generic_string() + "/beside.txt";
    const auto get = [](const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"; };
    const struct {
        std::string request;
        std::vector<std::string> answers;  // the status lines allowed; "" for a dropped connection
    } cases[] = {
        {get("/../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/./../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/sub/../../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/index.html/../../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("//../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/.."), {"HTTP/1.1 400 Bad Request"}},
        {get("/%2e%2e/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/%2E%2E/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/.%2e/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/%2e%2e%2fbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..%2Fbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..%5cbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..%5Cbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..\\beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/%2e%2e%5cbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..%00/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/index.html%00/../../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        // Escapes escaped once more, and the overlong forms of "." and "/":
        // names of no file here, never decoded twice.
        {get("/%252e%252e/beside.txt"), {"HTTP/1.1 404 Not Found"}},
        {get("/%c0%ae%c0%ae/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/..%c0%afbeside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("/%e0%80%ae%e0%80%ae/beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        // Links inside the folder that lead out of it.
        {get("/link.txt"), {"HTTP/1.1 404 Not Found"}},
        {get("/up/beside.txt"), {"HTTP/1.1 404 Not Found"}},
        // The file's absolute path, as a path of the site and as a target.
        {get((absolute.starts_with('/') ? "" : "/") + absolute), {"HTTP/1.1 404 Not Found"}},
        {get("file://" + absolute), {"HTTP/1.1 400 Bad Request"}},
        {get("http://127.0.0.1/../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("../beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        {get("beside.txt"), {"HTTP/1.1 400 Bad Request"}},
        // A folder is never listed, with or without its slash.
        {get("/sub"), {"HTTP/1.1 404 Not Found"}},
        {get("/sub/"), {"HTTP/1.1 404 Not Found"}},
        {get("/up/"), {"HTTP/1.1 404 Not Found"}},
        // The methods that write.
        {"POST /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", {"HTTP/1.1 405 Method Not Allowed"}},
        {"PUT /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", {"HTTP/1.1 405 Method Not Allowed"}},
        {"PUT /beside.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", {"HTTP/1.1 405 Method Not Allowed"}},
        {"DELETE /index.html HTTP/1.1\r\nHost: x\r\n\r\n", {"HTTP/1.1 405 Method Not Allowed"}},
        // A head of 100 kB in one header, and in many.
        {"GET /index.html HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(100 * 1000, 'h') + "\r\n\r\n",
         {"HTTP/1.1 431 Request Header Fields Too Large", "HTTP/1.1 400 Bad Request", ""}},
        {"GET /index.html HTTP/1.1\r\nHost: x\r\n" + [] {
             std::string lines;
             for (int i = 0; i < 1000; ++i) lines += "X-" + std::to_string(i) + ": " + std::string(95, 'm') + "\r\n";
             return lines;
         }() + "\r\n",
         {"HTTP/1.1 431 Request Header Fields Too Large", ""}},
        // A request line of 10,000 characters.
        {get("/" + std::string(9984, 'a')),
         {"HTTP/1.1 414 URI Too Long", "HTTP/1.1 400 Bad Request", "HTTP/1.1 431 Request Header Fields Too Large", ""}},
    };
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.substr(0, 70));
        RawClient raw(port);
        ASSERT_TRUE(raw.Connected());
        raw.Send(c.request);
        const std::string answer = raw.ReadAll(3);
        const std::string status = answer.empty() ? "" : StatusLine(answer);
        EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), status), c.answers.end()) << "answered «" << status << "»";
        EXPECT_EQ(answer.find(never), std::string::npos);
        EXPECT_EQ(answer.find("inner"), std::string::npos);
        ++asked;
    }
    EXPECT_EQ(asked, std::size(cases));
    // The server serves on after all of them, and the folder's own file in
    // the subfolder is served when asked for by its name.
    httplib::Client client("127.0.0.1", port);
    const httplib::Result index = client.Get("/index.html");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->status, 200);
    const httplib::Result inner = client.Get("/sub/inner.txt");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->body, "inner");
}

// A thousand connections that send nothing and one that sends a byte a
// second, with the limits the program serves with: meanwhile every other
// client is served at once; each of them is answered (408) or dropped in
// time, none is ever served.
TEST_F(ServeHttp, IdleAndTricklingClientsHoldNoOneUp) {
#ifndef _WIN32
    // Both ends of every connection are in this process (Windows has no
    // such bound on sockets).
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_cur < 2600) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 2600);
        setrlimit(RLIMIT_NOFILE, &files);
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    }
    ASSERT_GE(files.rlim_cur, 2600u) << "too few file descriptors for the test";
#endif
    const int port = Start();
    std::atomic<bool> done{false};
    std::string trickleAnswer;
    std::thread trickle;
    // The trickling client ends with the test, however the test ends.
    struct Ender {
        std::atomic<bool>& done;
        std::thread& thread;
        ~Ender() {
            done = true;
            if (thread.joinable()) thread.join();
        }
    } ender{done, trickle};
    Clock::duration trickleTook{};
    trickle = std::thread([&] {
        RawClient raw(port);
        const std::string head = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        const auto start = Clock::now();
        for (const char c : head) {
            if (done || !raw.Send(std::string(1, c))) break;
            // A second between bytes, in steps, so the test can end it.
            for (int i = 0; i < 20 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        trickleAnswer = raw.ReadAll(2);
        trickleTook = Clock::now() - start;
    });
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 1000; ++i) idle.push_back(std::make_unique<RawClient>(port));
    int connected = 0;
    for (const auto& c : idle) connected += c->Connected();
    EXPECT_EQ(connected, 1000);
    // Others meanwhile: every file, each answer at once.
    const auto meanwhile = Clock::now();
    Clock::duration slowest{};
    for (int i = 0; i < 10; ++i) {
        for (const char* path : {"/index.html", "/qtloader.js", "/ichiji-henkan.wasm"}) {
            SCOPED_TRACE(std::string(path) + " #" + std::to_string(i));
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(5);
            client.set_read_timeout(5);
            const auto start = Clock::now();
            const httplib::Result r = client.Get(path);
            const auto took = Clock::now() - start;
            ASSERT_TRUE(r) << httplib::to_string(r.error());
            EXPECT_EQ(r->status, 200);
            EXPECT_EQ(r->body, Read(root_ / ("web" + std::string(path))));
            EXPECT_LT(took, std::chrono::seconds(3));
            slowest = std::max(slowest, took);
        }
    }
    // All of it while the idle ones were still connected: the bound on a
    // head (10 s) had not yet freed a worker.
    EXPECT_LT(Clock::now() - meanwhile, std::chrono::seconds(8));
    std::printf("30 requests beside 1000 idle connections: slowest %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    // Each idle connection: a 408, or closed, within the bound on a head
    // and a little more; never a page.
    int answered = 0, dropped = 0;
    const auto end = Clock::now() + std::chrono::seconds(20);
    for (const auto& c : idle) {
        std::string answer;
        bool closed = false;
        while (!closed && Clock::now() < end) {
            answer += c->ReadAll(1);
            closed = c->Closed() || answer.find("\r\n\r\n") != std::string::npos;
        }
        if (!closed) continue;
        if (answer.empty())
            ++dropped;
        else {
            EXPECT_EQ(StatusLine(answer), "HTTP/1.1 408 Request Timeout");
            ++answered;
        }
    }
    std::printf("idle connections: %d answered 408, %d dropped\n", answered, dropped);
    EXPECT_EQ(answered + dropped, 1000);
    done = true;
    trickle.join();
    EXPECT_TRUE(trickleAnswer.empty() || StatusLine(trickleAnswer) == "HTTP/1.1 408 Request Timeout")
        << trickleAnswer.substr(0, 200);
    EXPECT_EQ(trickleAnswer.find("一次変換"), std::string::npos);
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

// A tablet on a kept-alive connection asks again a little after each answer
// (it reads the last one first) while another waits for the only worker:
// every request of it is answered however old its connection is; once it
// stays silent the connection is closed without an answer (a 408 there
// would be read as the answer to its next request), and the other is served.
TEST_F(ServeHttp, KeptAliveClientBetweenRequestsWhileOthersWait) {
    serve::ServerLimits limits;
    limits.workers = 1;
    limits.queued = 4;
    const int port = Start(limits);
    const std::string ask = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    RawClient kept(port);
    ASSERT_TRUE(kept.Connected());
    ASSERT_TRUE(kept.Send(ask));
    ASSERT_EQ(StatusLine(kept.ReadAll()), "HTTP/1.1 200 OK");
    RawClient other(port);
    ASSERT_TRUE(other.Connected());
    ASSERT_TRUE(other.Send(ask));
    // Five more, 80 ms after each answer: the connection is 400 ms old at the last.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        ASSERT_TRUE(kept.Send(ask));
        const std::string answer = kept.ReadAll();
        EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
        EXPECT_NE(answer.find("一次変換"), std::string::npos);
    }
    EXPECT_EQ(kept.ReadAll(3), "");
    EXPECT_TRUE(kept.Closed());
    EXPECT_EQ(StatusLine(other.ReadAll()), "HTTP/1.1 200 OK");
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
