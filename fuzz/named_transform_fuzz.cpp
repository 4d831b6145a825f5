// A kind (the first byte) and a parameter text (the rest): a named matrix is
// never a crash or a hang; it is either refused with a reason or four texts
// the keypad types that read back to numbers, and where the parameter and
// every entry are exact, the entries are the kind's (a reflection's square
// is E, a projection's square is itself).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "algebra/exact_number.h"
#include "algebra/named_transform.h"
#include "lesson/lesson.h"

namespace {

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "named_transform_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

using Exact4 = std::array<ExactNumber, 4>;

Exact4 Square(const Exact4& a) {
    return {a[0] * a[0] + a[1] * a[2], a[0] * a[1] + a[1] * a[3], a[2] * a[0] + a[3] * a[2],
            a[2] * a[1] + a[3] * a[3]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& kinds = named::Kinds();
    const named::KindInfo& kind = kinds[data[0] % kinds.size()];
    const std::string parameter(reinterpret_cast<const char*>(data + 1), size - 1);
    const named::NamedMatrix m = named::MatrixOf(kind.Id, parameter);
    if (!m.Ok()) return 0;
    std::optional<Exact4> exact = Exact4{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& t = m.Texts[i];
        if (!lesson::KeysOf(t, true)) Fail("an entry the keypad does not type", t);
        const EntryValue v = ReadEntry(t);
        if (v.Failed) Fail("an entry that does not evaluate", t);
        if (v.Exact && exact) {
            (*exact)[i] = *v.Exact;
        } else {
            exact.reset();
        }
    }
    if (!exact) return 0;
    const Exact4 e = {ExactNumber(1), ExactNumber(0), ExactNumber(0), ExactNumber(1)};
    const bool reflection = kind.Id == named::Kind::Reflection;
    if (reflection && Square(*exact) != e) Fail("a reflection whose square is not E", parameter);
    if (kind.Id == named::Kind::Projection && Square(*exact) != *exact)
        Fail("a projection whose square is not itself", parameter);
    return 0;
}
