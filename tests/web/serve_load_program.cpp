// Forty tablets loading the whole page at once from a server: every file of
// <folder>, half of the clients asking for gzip and half not, each file
// checked byte for byte (the gzip form unpacked); then forty at once again.
// Prints each wave's median and slowest load of the whole page (ms); exits
// non-zero when any request failed or any byte differed.
//
//   serve_load_program <folder> <port> [<clients> [<waves>]]
#include <zlib.h>

#include "serve/httplib_view.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes as they are on disk. These strings are what every downloaded body is
// compared with, so a newline translated here would show up as a difference.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Unpacks a whole gzip body in memory. Any failure comes back as the text "<not gzip>", which then
// differs from the file's bytes and so is counted as a failed request by the caller.
std::string Gunzip(const std::string& data) {
    z_stream z{};
    // 15 is zlib's largest window (32 KB) and the added 16 makes it accept the gzip wrapper only,
    // so a bare zlib stream is an error here.
    if (inflateInit2(&z, 15 + 16) != Z_OK) return "<not gzip>";
    std::string out;
    std::vector<char> buffer(1 << 20);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    // Each pass offers the whole buffer again and goes on while inflate returns Z_OK. A body cut
    // short ends the loop too: with no input left inflate reports Z_BUF_ERROR, not Z_STREAM_END.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer.data(), buffer.size() - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : std::string("<not gzip>");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <port> [<clients> [<waves>]]\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    const int port = std::stoi(argv[2]);
    const int clients = argc > 3 ? std::stoi(argv[3]) : 40;
    const int waves = argc > 4 ? std::stoi(argv[4]) : 2;
    std::vector<std::pair<std::string, std::string>> files;  // path, bytes
    // Only the file's own name is tested for a leading dot. The key is the request path, as
    // "/sub/a.js", with forward slashes on every platform.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename().string().front() != '.')
            files.emplace_back("/" + fs::relative(e.path(), folder).generic_string(), Read(e.path()));
    std::size_t bytes = 0;
    for (const auto& f : files) bytes += f.second.size();
    int failed = 0;
    for (int wave = 1; wave <= waves; ++wave) {
        // One slot for each client, sized before the threads start, so each thread writes its own
        // element without a lock.
        std::vector<double> ms(static_cast<std::size_t>(clients));
        std::atomic<int> bad{0};
        std::vector<std::thread> threads;
        // The number c is captured by value because the loop changes it; the rest is captured by
        // reference and outlives the threads, which are joined within the wave.
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                const auto start = std::chrono::steady_clock::now();
                httplib::Client client("127.0.0.1", port);
                client.set_connection_timeout(10);
                client.set_read_timeout(30);
                // The body must arrive as it was sent, since the check below does the unpacking
                // itself.
                client.set_decompress(false);
                client.set_keep_alive(true);
                const bool gzip = c % 2 == 1;
                for (const auto& [path, body] : files) {
                    const httplib::Result r = client.Get(path, {{"Accept-Encoding", gzip ? "gzip" : "identity"}});
                    const bool zipped = r && r->get_header_value("Content-Encoding") == "gzip";
                    // A plain answer to a client asking for gzip is accepted, but gzip sent to a
                    // client that asked for identity is a failure.
                    if (!r || r->status != 200 || (zipped ? Gunzip(r->body) : r->body) != body || (zipped && !gzip)) {
                        // Every failure is counted, but only the first five of a wave are printed.
                        if (bad++ < 5)
                            std::fprintf(stderr, "client %d: %s: %s\n", c, path.c_str(),
                                         r ? ("status " + std::to_string(r->status)).c_str()
                                           : httplib::to_string(r.error()).c_str());
                    }
                }
                // The time covers connecting, all the requests and also the unpacking and
                // comparing.
                ms[static_cast<std::size_t>(c)] =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            });
        for (std::thread& t : threads) t.join();
        std::sort(ms.begin(), ms.end());
        // With 40 clients this is the mean of ms[19] and ms[20]; with 5 it is ms[2].
        const double median = clients % 2 ? ms[clients / 2] : (ms[clients / 2 - 1] + ms[clients / 2]) / 2;
        std::printf("load: wave %d: %d clients at once, each the whole page (%zu files, %zu bytes; half gzip): "
                    "median %.0f ms, slowest %.0f ms, %d failed requests\n",
                    wave, clients, files.size(), bytes, median, ms.back(), bad.load());
        std::fflush(stdout);
        failed += bad;
    }
    return failed ? 1 : 0;
}
