/*
 * Compresses a whole buffer in one deflate call, into a string sized for the worst case, so no
 * loop is needed.
 */
#include "serve/gzip.h"

#include <zlib.h>

namespace serve {

std::optional<std::string> Gzip(std::string_view data) {
    z_stream z{};
    // 15 bits of window, +16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // Must follow deflateInit2: the bound depends on the settings chosen there.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    const auto written = z.total_out;
    deflateEnd(&z);
    // Anything else means the stream lacks its end; no partial output is returned.
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(written);
    return out;
}

}  // namespace serve
