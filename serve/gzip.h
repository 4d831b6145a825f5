#pragma once
// The gzip form of a file, for a browser that asks for it: over plain http
// browsers offer gzip and deflate, never brotli (that only over https).
#include <optional>
#include <string>
#include <string_view>

namespace serve {

// The gzip stream (RFC 1952) of `data` at zlib's level 9: a file is
// compressed once per version and sent many times. None when zlib fails.
std::optional<std::string> Gzip(std::string_view data);

}  // namespace serve
