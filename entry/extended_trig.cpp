#include "entry/extended.h"

#ifdef _WIN32
#include <boost/multiprecision/cpp_bin_float.hpp>
#endif

namespace extended {

#ifdef _WIN32

namespace {

namespace mp = boost::multiprecision;
// Enough bits that reducing an argument near 2^63 by multiples of π/2 still
// leaves far more than the 64 the result needs.
using Wide = mp::number<mp::cpp_bin_float<256, mp::digit_base_2>, mp::et_off>;
// The x87 grid: a 64-bit mantissa (a sine or cosine never nears the ends of
// the exponent range).
using X87 = mp::number<mp::cpp_bin_float<64, mp::digit_base_2>, mp::et_off>;

long double OnTheGrid(const Wide& exact) {
    // Rounded once, to nearest even; the 64-bit value converts exactly.
    return static_cast<long double>(X87(exact));
}

}  // namespace

long double Sin(long double radians) {
    if (!std::isfinite(radians)) return std::sin(radians);
    return OnTheGrid(mp::sin(Wide(radians)));
}

long double Cos(long double radians) {
    if (!std::isfinite(radians)) return std::cos(radians);
    return OnTheGrid(mp::cos(Wide(radians)));
}

#else

long double Sin(long double radians) { return std::sin(radians); }
long double Cos(long double radians) { return std::cos(radians); }

#endif

}  // namespace extended
