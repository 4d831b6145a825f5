// The room's server's decisions without a socket: which request gets which
// file of the page's folder (or the lesson beside it), and which is refused
// and how; the media types, gzip, entity tags; the addresses a room can use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "serve/interfaces.h"
#include "serve/request.h"

namespace fs = std::filesystem;
using serve::Decide;
using serve::Decision;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ServeRequest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: the same suite may run at once in
        // another build on the machine, whose tear-down would empty it.
        root_ = fs::temp_directory_path() / ("ichiji-serve-request-" + std::to_string(std::random_device{}()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        web_ = root_ / "web";
        Write(web_ / "index.html", "<!doctype html>");
        Write(web_ / "sw.js", "//");
        Write(web_ / "ichiji-henkan.wasm", "\0asm");
        Write(web_ / "icon.png", "png");
        Write(web_ / "manifest.webmanifest", "{}");
        Write(web_ / "fonts" / "ipagp.ttf", "ttf");
        Write(web_ / ".hidden", "no");
        Write(root_ / "secret.txt", "secret");
        // A folder whose name begins with the page folder's.
        Write(root_ / "web2" / "x.txt", "beside");
        Write(root_ / "lessons" / "rot.ichiji", "{\"version\":1}");
        // Windows (and Wine) may refuse symbolic links to a user without
        // the right; there the rows that need them are left out.
        std::error_code e1, e2, e3, e4;
        fs::create_symlink(root_ / "secret.txt", web_ / "link-out.txt", e1);
        fs::create_symlink("../web2/x.txt", web_ / "beside.txt", e2);
        fs::create_directory_symlink(root_ / "lessons", web_ / "lessons-out", e3);
        fs::create_symlink("index.html", web_ / "link-in.html", e4);
        links_ = !e1 && !e2 && !e3 && !e4;
#ifndef _WIN32
        ASSERT_TRUE(links_);
#endif
        site_.folder = web_;
        site_.lessonName = "rot.ichiji";
        site_.lessonFile = root_ / "lessons" / "rot.ichiji";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_, web_;
    serve::Site site_;
    bool links_ = false;
};

struct Case {
    const char* method;
    const char* target;
    int status;
    const char* file;  // relative to the temp folder, for 200
    const char* type;  // for 200
};

TEST_F(ServeRequest, TableOfRequests) {
    const Case cases[] = {
        // The page's own files.
        {"GET", "/", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/index.html", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/index.html?lesson=rot.ichiji", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/?v=1", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/sw.js", 200, "web/sw.js", "text/javascript; charset=utf-8"},
        {"GET", "/ichiji-henkan.wasm", 200, "web/ichiji-henkan.wasm", "application/wasm"},
        {"GET", "/manifest.webmanifest", 200, "web/manifest.webmanifest", "application/manifest+json; charset=utf-8"},
        {"GET", "/icon.png", 200, "web/icon.png", "image/png"},
        {"GET", "/fonts/ipagp.ttf", 200, "web/fonts/ipagp.ttf", "font/ttf"},
        {"GET", "/%69ndex.html", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/fonts/%69pagp.ttf", 200, "web/fonts/ipagp.ttf", "font/ttf"},
        // A link that stays inside the folder is followed.
        {"GET", "/link-in.html", 200, "web/index.html", "text/html; charset=utf-8"},
        // The lesson it was given, beside the page, wherever it lies.
        {"GET", "/rot.ichiji", 200, "lessons/rot.ichiji", "application/json; charset=utf-8"},
        {"GET", "/rot.ichiji?x=1", 200, "lessons/rot.ichiji", "application/json; charset=utf-8"},
        {"HEAD", "/rot.ichiji", 200, "lessons/rot.ichiji", "application/json; charset=utf-8"},
        {"HEAD", "/", 200, "web/index.html", "text/html; charset=utf-8"},
        {"GET", "/fonts/rot.ichiji", 404, nullptr, nullptr},
        // Climbing out, plainly and in escapes.
        {"GET", "/../secret.txt", 400, nullptr, nullptr},
        {"GET", "/fonts/../index.html", 400, nullptr, nullptr},
        {"GET", "/fonts/./ipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/%2e%2e/secret.txt", 400, nullptr, nullptr},
        {"GET", "/%2E%2E/secret.txt", 400, nullptr, nullptr},
        {"GET", "/.%2e/secret.txt", 400, nullptr, nullptr},
        {"GET", "/%2e./secret.txt", 400, nullptr, nullptr},
        // Names that are no UTF-8 in its shortest form: overlong dots, a
        // surrogate, a byte no UTF-8 has; a real name of other letters is
        // looked for as any other.
        {"GET", "/%c0%ae%c0%ae/secret.txt", 400, nullptr, nullptr},
        {"GET", "/%e0%80%ae%e0%80%ae/secret.txt", 400, nullptr, nullptr},
        {"GET", "/%ed%a0%80.txt", 400, nullptr, nullptr},
        {"GET", "/%ff.txt", 400, nullptr, nullptr},
        {"GET", "/%e4%b8%80.txt", 404, nullptr, nullptr},
        {"GET", "/fonts%2f..%2f..%2fsecret.txt", 400, nullptr, nullptr},
        {"GET", "/fonts%2Fipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/fonts%5cipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/fonts%5Cipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/fonts\\ipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/..\\secret.txt", 400, nullptr, nullptr},
        {"GET", "/%252e%252e/secret.txt", 404, nullptr, nullptr},
        // Absolute and other forms, empty parts.
        {"GET", "http://127.0.0.1/index.html", 400, nullptr, nullptr},
        {"GET", "127.0.0.1:80", 400, nullptr, nullptr},
        {"GET", "*", 400, nullptr, nullptr},
        {"GET", "", 400, nullptr, nullptr},
        {"GET", "//etc/passwd", 400, nullptr, nullptr},
        {"GET", "/fonts//ipagp.ttf", 400, nullptr, nullptr},
        {"GET", "/etc/passwd", 404, nullptr, nullptr},
        {"GET", "/index.html#x", 400, nullptr, nullptr},
        {"GET", "/index .html", 400, nullptr, nullptr},
        // Broken escapes, a zero, control characters.
        {"GET", "/%zz", 400, nullptr, nullptr},
        {"GET", "/%", 400, nullptr, nullptr},
        {"GET", "/%4", 400, nullptr, nullptr},
        {"GET", "/index.html%00.png", 400, nullptr, nullptr},
        {"GET", "/%0aindex.html", 400, nullptr, nullptr},
        // Links that lead out, to a file or a folder, or to a folder whose
        // name begins with the page folder's.
        {"GET", "/link-out.txt", 404, nullptr, nullptr},
        {"GET", "/beside.txt", 404, nullptr, nullptr},
        {"GET", "/lessons-out/rot.ichiji", 404, nullptr, nullptr},
        // Folders are never listed; missing and hidden files; what Windows
        // reads as a drive or trims.
        {"GET", "/fonts", 404, nullptr, nullptr},
        {"GET", "/fonts/", 404, nullptr, nullptr},
        {"GET", "/missing.js", 404, nullptr, nullptr},
        {"GET", "/.hidden", 404, nullptr, nullptr},
        {"GET", "/index.html.", 404, nullptr, nullptr},
        {"GET", "/index.html%20", 404, nullptr, nullptr},
        {"GET", "/C:/secret.txt", 404, nullptr, nullptr},
        {"GET", "/index.html:stream", 404, nullptr, nullptr},
        // Other methods.
        {"POST", "/", 405, nullptr, nullptr},
        {"PUT", "/index.html", 405, nullptr, nullptr},
        {"DELETE", "/index.html", 405, nullptr, nullptr},
        {"OPTIONS", "/", 405, nullptr, nullptr},
        {"PATCH", "/sw.js", 405, nullptr, nullptr},
        {"get", "/", 405, nullptr, nullptr},
        {"", "/", 400, nullptr, nullptr},
        {"G ET", "/", 400, nullptr, nullptr},
        {"GET\r\n", "/", 400, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        const std::string target = c.target;
        const bool link = target.find("link-") != std::string::npos || target.find("beside") != std::string::npos ||
                          target.find("lessons-out") != std::string::npos;
        if (link && !links_) continue;
        const Decision d = Decide(site_, {c.method, c.target, 200});
        EXPECT_EQ(d.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(d.file, fs::canonical(root_ / c.file));
            EXPECT_EQ(d.contentType, c.type);
            EXPECT_EQ(d.withBody, std::string(c.method) == "GET");
            EXPECT_EQ(d.lesson, std::string(c.file).starts_with("lessons/"));
        } else {
            EXPECT_TRUE(d.file.empty());
        }
    }
}

TEST_F(ServeRequest, HeadSizeIsBounded) {
    const struct {
        std::size_t bytes;
        int status;
    } cases[] = {{0, 200}, {serve::kMaxHeadBytes, 200}, {serve::kMaxHeadBytes + 1, 431}, {1 << 20, 431}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Decide(site_, {"GET", "/", c.bytes}).status, c.status);
        // Before anything else: also for a method that would be 405.
        if (c.status == 431) {
            EXPECT_EQ(Decide(site_, {"POST", "/", c.bytes}).status, 431);
        }
    }
}

TEST_F(ServeRequest, LessonOnlyWhenGivenAndPresent) {
    serve::Site none = site_;
    none.lessonName.clear();
    EXPECT_EQ(Decide(none, {"GET", "/rot.ichiji", 100}).status, 404);
    serve::Site gone = site_;
    gone.lessonFile = root_ / "lessons" / "gone.ichiji";
    EXPECT_EQ(Decide(gone, {"GET", "/rot.ichiji", 100}).status, 404);
    // The lesson's name does not open the folder's own files under it.
    serve::Site other = site_;
    other.lessonName = "index.html";
    const Decision d = Decide(other, {"GET", "/index.html", 100});
    EXPECT_TRUE(d.lesson);
    EXPECT_EQ(d.file, fs::canonical(site_.lessonFile));
}

TEST_F(ServeRequest, MissingFolderServesNothing) {
    serve::Site missing = site_;
    missing.folder = root_ / "no-such-folder";
    EXPECT_EQ(Decide(missing, {"GET", "/", 100}).status, 404);
    EXPECT_EQ(Decide(missing, {"GET", "/index.html", 100}).status, 404);
}

TEST(ServeTypes, ByExtension) {
    const struct {
        const char* name;
        const char* type;
        bool compressible;
    } cases[] = {
        {"index.html", "text/html; charset=utf-8", true},
        {"INDEX.HTML", "text/html; charset=utf-8", true},
        {"qtloader.js", "text/javascript; charset=utf-8", true},
        {"a.wasm", "application/wasm", true},
        {"m.webmanifest", "application/manifest+json; charset=utf-8", true},
        {"l.ichiji", "application/json; charset=utf-8", true},
        {"LICENSE.txt", "text/plain; charset=utf-8", true},
        {"f.ttf", "font/ttf", true},
        {"icon.png", "image/png", false},
        {"archive.tar", "application/octet-stream", false},
        {"wasm", "application/octet-stream", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serve::ContentTypeOf(c.name), c.type);
        EXPECT_EQ(serve::Compressible(serve::ContentTypeOf(c.name)), c.compressible);
    }
}

TEST(ServeGzip, AcceptEncoding) {
    const struct {
        const char* header;
        bool gzip;
    } cases[] = {
        {"gzip, deflate", true},       // Chromium over http
        {"gzip, deflate, br", true},   // over https
        {"deflate, br", false},
        {"", false},
        {"identity", false},
        {"GZIP", true},
        {"x-gzip", true},
        {"*", true},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"gzip;q=0.5", true},
        {"br;q=1, gzip;q=0", false},
        {"gzipped", false},
        {"deflate, gzip ; q=0.1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(serve::AcceptsGzip(c.header), c.gzip);
    }
}

TEST(ServeCaching, EntityTags) {
    const std::string plain = serve::EntityTag(10, 42, false);
    const std::string zipped = serve::EntityTag(10, 42, true);
    EXPECT_NE(plain, zipped);
    EXPECT_NE(plain, serve::EntityTag(11, 42, false));
    EXPECT_NE(plain, serve::EntityTag(10, 43, false));
    EXPECT_EQ(plain.front(), '"');
    EXPECT_EQ(plain.back(), '"');
    const struct {
        std::string header;
        bool hit;
    } cases[] = {
        {plain, true},
        {"W/" + plain, true},
        {"\"x\", " + plain, true},
        {"*", true},
        {zipped, false},
        {"", false},
        {plain.substr(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(serve::NoneMatchHits(c.header, plain), c.hit);
    }
}

TEST(ServeAddresses, PrivateRanges) {
    const struct {
        const char* address;
        bool room;
    } cases[] = {
        {"10.0.0.1", true},      {"10.255.255.254", true}, {"172.16.0.1", true},  {"172.31.255.1", true},
        {"172.15.0.1", false},   {"172.32.0.1", false},    {"192.168.1.20", true}, {"192.169.1.20", false},
        {"127.0.0.1", false},    {"169.254.3.4", false},   {"8.8.8.8", false},     {"100.64.0.1", false},
        {"192.168.1", false},    {"192.168.1.300", false}, {"192.168.1.2x", false}, {"fe80::1", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(serve::PrivateIpv4(c.address), c.room);
    }
}

TEST(ServeAddresses, RoomAddressesOfInterfaces) {
    using A = serve::InterfaceAddress;
    const std::vector<A> all = {
        {"lo", "127.0.0.1", true, true, true},
        {"eth0", "192.168.1.20", true, false, true},
        {"eth0", "fe80::1", true, false, false},
        {"wlan0", "10.0.5.7", false, false, true},       // down
        {"docker0", "172.17.0.1", true, false, true},
        {"ppp0", "203.0.113.5", true, false, true},      // not private
        {"eth0:1", "192.168.1.20", true, false, true},   // the same address again
        {"lo", "10.1.1.1", true, true, true},            // loopback with a private address
    };
    const std::vector<A> room = serve::RoomAddresses(all);
    ASSERT_EQ(room.size(), 2u);
    EXPECT_EQ(room[0].name, "eth0");
    EXPECT_EQ(room[0].address, "192.168.1.20");
    EXPECT_EQ(room[1].name, "docker0");
    EXPECT_EQ(room[1].address, "172.17.0.1");
}

TEST(ServeAddresses, ThisPcHasItsLoopback) {
    // The real list of this machine: the loopback is there and marked so,
    // and never among the room's.
    const auto all = serve::ThisPcAddresses();
    bool loopback = false;
    for (const auto& a : all) loopback = loopback || (a.loopback && a.address == "127.0.0.1");
    EXPECT_TRUE(loopback);
    for (const auto& a : serve::RoomAddresses(all)) EXPECT_NE(a.address, "127.0.0.1");
}

}  // namespace
