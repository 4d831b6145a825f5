#pragma once
// What the room's server answers to a request: the page's own files and the
// lesson it was given, nothing else. A pure decision over the request's
// method and target and the folder on disk, so every rule is tested without
// a socket (tests/serve_request_test.cpp); serve/http_server.cpp only sends
// what this decides.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace serve {

// What is served: the page's folder (as scripts/build-web makes it), and at
// most one lesson file, found beside the page under lessonName (a plain
// name the page itself accepts in ?lesson=), wherever it lies on disk.
struct Site {
    std::filesystem::path folder;
    std::string lessonName;
    std::filesystem::path lessonFile;
};

// The request line's method and target as sent, and the size of the whole
// head (request line and header lines, with their line ends).
struct RequestHead {
    std::string_view method;
    std::string_view target;
    std::size_t headBytes = 0;
};

// A head above this is refused (431): a browser's is well under 2 KiB, and
// the bound keeps a client from making the server hold what it likes.
inline constexpr std::size_t kMaxHeadBytes = 16 * 1024;

struct Decision {
    // 200, or 400 (not a request for a file of ours), 404, 405 (another
    // method than GET and HEAD; answered with Allow), 431 (head too large).
    int status = 0;
    std::filesystem::path file;  // 200: the file, canonical
    std::string contentType;     // 200
    bool withBody = false;       // GET: the body; HEAD: the head alone
    bool compressible = false;   // text, the program, the faces: worth gzip
    bool lesson = false;         // the lesson file, not one of the page's
};

Decision Decide(const Site& site, const RequestHead& head);

// The media type a file is sent as, by its name's extension; a name the
// page does not use is sent as application/octet-stream.
std::string ContentTypeOf(std::string_view name);
// Whether a type is worth compressing (the images are compressed already).
bool Compressible(std::string_view contentType);

// Whether an Accept-Encoding header allows gzip (not at q=0).
bool AcceptsGzip(std::string_view acceptEncoding);

// The entity tag of a file's version: its size and time of change, and
// which form is sent (the gzip form is another representation).
std::string EntityTag(std::uintmax_t size, std::int64_t changed, bool gzip);
// Whether If-None-Match names the tag (or is "*"): then 304.
bool NoneMatchHits(std::string_view ifNoneMatch, std::string_view tag);

// Every answer may be stored, but is checked with the server before reuse:
// the page's files keep their names from build to build, so a tablet must
// not run last lesson's program; with an entity tag the check costs a 304.
inline constexpr std::string_view kCacheControl = "no-cache";

}  // namespace serve
