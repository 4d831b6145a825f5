// Any byte string evaluates: no crash, no sanitizer report, a finite result,
// and the same bits every time for the same text. The equation text is
// built from the result and the same text too, as a label would hold it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "entry/equation.h"
#include "entry/evaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const float first = AtaiHyoka(text);
    const float second = AtaiHyoka(text);
    if (!std::isfinite(first)) std::abort();
    if (std::memcmp(&first, &second, sizeof first) != 0) std::abort();

    const std::string label(text);
    const std::string siki = SikiHyojiText({first, -first, first, first}, {label, label, "", label});
    if (siki.compare(0, 2, "y=") != 0) std::abort();
    return 0;
}
