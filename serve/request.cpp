#include "serve/request.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <system_error>
#include <vector>

namespace serve {
namespace {

namespace fs = std::filesystem;

Decision Refuse(int status) {
    Decision d;
    d.status = status;
    return d;
}

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (const unsigned char c : s) {
        const bool separator = std::string_view("()<>@,;:\\\"/[]?={} \t").find(static_cast<char>(c)) !=
                               std::string_view::npos;
        if (c <= 0x20 || c >= 0x7f || separator) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One segment of the path with its escapes undone; none when an escape is
// broken or undoes into a character a file name of ours never has: a slash
// or a backslash (another folder, hidden from a check on the raw text), a
// zero, a control character.
std::optional<std::string> Unescape(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c == '%') {
            if (i + 2 >= raw.size()) return std::nullopt;
            const int high = HexValue(raw[i + 1]);
            const int low = HexValue(raw[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<unsigned char>(high * 16 + low);
            i += 2;
        }
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Whether a name is well-formed UTF-8 in its shortest form: an overlong
// form ("%c0%ae" for ".") or a surrogate names no file of ours, and a file
// system that converts names (Windows' wide names) would fail on it
// further in, where the answer would be an error instead of a refusal.
bool StrictUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        const unsigned char second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Whether `inside` is `folder` itself or lies under it, both canonical:
// compared part by part, so /srv/web2 is not inside /srv/web.
bool Within(const fs::path& folder, const fs::path& inside) {
    auto f = folder.begin();
    auto i = inside.begin();
    for (; f != folder.end(); ++f, ++i) {
        // A trailing separator of the folder is an empty last part.
        if (f->empty() && std::next(f) == folder.end()) return true;
        if (i == inside.end() || *f != *i) return false;
    }
    return true;
}

}  // namespace

std::string ContentTypeOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".json", "application/json; charset=utf-8"},
        {".webmanifest", "application/manifest+json; charset=utf-8"},
        {".ichiji", "application/json; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
    }};
    const std::string lower = Lower(name);
    for (const auto& [extension, type] : kTypes)
        if (EndsWith(lower, extension)) return std::string(type);
    return "application/octet-stream";
}

bool Compressible(std::string_view contentType) {
    return contentType.starts_with("text/") || contentType.starts_with("application/wasm") ||
           contentType.starts_with("application/json") ||
           contentType.starts_with("application/manifest+json") || contentType.starts_with("font/") ||
           contentType.starts_with("image/svg+xml");
}

Decision Decide(const Site& site, const RequestHead& head) {
    if (head.headBytes > kMaxHeadBytes) return Refuse(431);
    if (!IsToken(head.method)) return Refuse(400);
    const bool get = head.method == "GET";
    const bool headOnly = head.method == "HEAD";
    // Only the origin form: "/path?query". The absolute form (a proxy's),
    // the authority form (CONNECT) and "*" (OPTIONS) ask for nothing here.
    const std::string_view target = head.target;
    if (target.empty() || target.front() != '/') return Refuse(400);
    for (const unsigned char c : target)
        if (c <= 0x20 || c >= 0x7f || c == '#' || c == '\\') return Refuse(400);
    if (!get && !headOnly) return Refuse(405);

    // The query is the page's (?lesson=…), never a file's.
    const std::string_view path = target.substr(0, target.find('?'));
    std::vector<std::string> parts;
    std::size_t at = 1;
    while (true) {
        const std::size_t slash = path.find('/', at);
        const std::string_view raw = path.substr(at, slash == std::string_view::npos ? path.npos : slash - at);
        const bool last = slash == std::string_view::npos;
        std::optional<std::string> part = Unescape(raw);
        if (!part || !StrictUtf8(*part)) return Refuse(400);
        // "//" and a trailing "/" name a folder; "." and ".." climb, which a
        // browser has already resolved before it sends a path.
        if (part->empty() && !last) return Refuse(400);
        if (*part == "." || *part == "..") return Refuse(400);
        parts.push_back(std::move(*part));
        if (last) break;
        at = slash + 1;
    }

    Decision d;
    d.withBody = get;
    if (parts.size() == 1 && parts[0].empty()) parts[0] = "index.html";
    if (parts.back().empty()) return Refuse(404);  // a folder: never listed
    for (const std::string& part : parts) {
        // Hidden files, and what Windows reads as a drive, a stream or a
        // name it trims ("a.js." is "a.js" there).
        if (part.front() == '.' || part.find(':') != std::string::npos || part.back() == '.' ||
            part.back() == ' ')
            return Refuse(404);
    }

    std::error_code error;
    fs::path file;
    if (parts.size() == 1 && !site.lessonName.empty() && parts[0] == site.lessonName) {
        file = fs::canonical(site.lessonFile, error);
        d.lesson = true;
    } else {
        const fs::path folder = fs::canonical(site.folder, error);
        if (error) return Refuse(404);
        fs::path joined = folder;
        for (const std::string& part : parts)
            joined /= fs::path(std::u8string(part.begin(), part.end()));
        file = fs::canonical(joined, error);
        // A link that leads out of the folder serves nothing.
        if (!error && !Within(folder, file)) return Refuse(404);
    }
    if (error || !fs::is_regular_file(file, error) || error) return Refuse(404);
    d.status = 200;
    d.file = file;
    d.contentType = ContentTypeOf(parts.back());
    d.compressible = Compressible(d.contentType);
    return d;
}

bool AcceptsGzip(std::string_view header) {
    // "gzip", "gzip;q=0.5", "*"; not "gzip;q=0", "gzip; q=0.000".
    std::size_t at = 0;
    while (at <= header.size()) {
        std::size_t comma = header.find(',', at);
        if (comma == std::string_view::npos) comma = header.size();
        const std::string item = Lower(header.substr(at, comma - at));
        at = comma + 1;
        std::string_view entry = item;
        const std::size_t semicolon = entry.find(';');
        std::string_view coding = entry.substr(0, semicolon);
        while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t')) coding.remove_prefix(1);
        while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t')) coding.remove_suffix(1);
        if (coding != "gzip" && coding != "x-gzip" && coding != "*") continue;
        if (semicolon == std::string_view::npos) return true;
        std::string params(entry.substr(semicolon + 1));
        params.erase(std::remove_if(params.begin(), params.end(), [](char c) { return c == ' ' || c == '\t'; }),
                     params.end());
        if (!params.starts_with("q=")) return true;
        const std::string q = params.substr(2);
        // q is at most three decimals: zero when every digit is 0.
        const bool zero = !q.empty() && q.find_first_not_of("0.") == std::string::npos;
        if (!zero) return true;
    }
    return false;
}

std::string EntityTag(std::uintmax_t size, std::int64_t changed, bool gzip) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely of an overlapping
    // copy in "…" + std::string (GCC bug 105329), and warnings are errors.
    std::string tag = "\"";
    tag += std::to_string(size);
    tag += '-';
    tag += std::to_string(changed);
    tag += gzip ? "-gz\"" : "\"";
    return tag;
}

bool NoneMatchHits(std::string_view header, std::string_view tag) {
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t comma = header.find(',', at);
        if (comma == std::string_view::npos) comma = header.size();
        std::string_view item = header.substr(at, comma - at);
        at = comma + 1;
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        if (item == "*") return true;
        // A weak comparison, as If-None-Match asks for.
        if (item.starts_with("W/")) item.remove_prefix(2);
        if (item == tag) return true;
    }
    return false;
}

}  // namespace serve
