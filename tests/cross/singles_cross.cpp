// Prints what the core computes for many inputs, one line each: the single
// of entry texts (bits and text), the equation text, curve values, matrix
// images and every drawing call of the repaint pass in a set of scenes.
// scripts/test runs it from the desktop build and from the browser build
// (under node) and compares the two outputs byte for byte, so the browser's
// wider long double can never change a result unnoticed.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "entry/equation.h"
#include "entry/evaluate.h"
#include "entry/floattext.h"
#include "exercise/exercise_set.h"
#include "plane/figures.h"
#include "plane/repaint.h"
#include "tests/support/bits.h"
#include "tests/support/recording_canvas.h"

namespace {

// The bits stand beside the printed text so that two singles which differ but print alike still
// give different lines.
void Text(const std::string& text) {
    const float v = AtaiHyoka(text);
    std::printf("T %s\t%08x\t%s\n", text.c_str(), Bits(v), FloatToStr(v).c_str());
}

// Decimal text of 2^k·m for a 64-bit m, by doubling a digit string.
std::string Times2(std::string digits, int k) {
    // Each round doubles the whole number from its last digit up. With "75" the 5 gives 0 and
    // carries 1, the 7 gives 15, so 5 stays and 1 is carried, and the result is "150".
    for (; k > 0; --k) {
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int d = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        // The carry is at most 1, as 9 * 2 + 1 = 19. The new digit goes in only after the loop,
        // because inserting may invalidate the iterators.
        if (carry) digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return digits;
}

void Texts() {
    const std::string bar = "\uFF0F", root = "\u221A";
    for (int n = -300; n <= 3000; ++n) Text(std::to_string(n));
    // Zero is among the denominators, so division by zero and 0 over 0 are compared as well.
    for (int a = -40; a <= 40; ++a) {
        for (int b = -40; b <= 40; ++b) Text(std::to_string(a) + bar + std::to_string(b));
    }
    for (int n = 0; n <= 3000; ++n) Text(root + std::to_string(n));
    for (int k = 1; k <= 12; ++k) {
        for (int n = 1; n <= 30; ++n) {
            for (int m = 1; m <= 12; ++m) {
                Text(std::to_string(k) + root + std::to_string(n) + bar + std::to_string(m));
                Text(std::to_string(k) + bar + root + std::to_string(n));
                Text(std::to_string(k) + bar + std::to_string(m) + root + std::to_string(n));
                Text("-" + std::to_string(k) + root + std::to_string(n) + bar + "-" +
                     std::to_string(m) + root + std::to_string(k + n));
            }
        }
    }
    // Four full turns each way. The sign of a negative angle follows the name, as in Sin-30.
    for (int a = -1440; a <= 1440; ++a) {
        Text("Sin" + std::to_string(a));
        Text("Cos" + std::to_string(a));
        Text("-3Cos" + std::to_string(a) + bar + "2");
    }
    // The fixed seed and the engine's standard sequence, used through plain remainders, give both
    // builds the same texts. The two random loops share this engine, so one more draw in the first
    // changes every text of the second.
    std::mt19937_64 random(20261220);
    // Angles up to and past the sine's limit, and long digit runs.
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(random() % 45);
        // The first digit is never 0, so the length drawn is the real size of the number, up to 45
        // digits.
        std::string digits(1, static_cast<char>('1' + random() % 9));
        while (static_cast<int>(digits.size()) < length) {
            digits += static_cast<char>('0' + random() % 10);
        }
        Text("Sin" + digits);
        Text("Cos" + digits);
        Text(digits);
        Text("1" + bar + digits);
        Text(root + digits);
    }
    // Ties and near-ties of the 64-bit mantissa, and numbers near the top of the range.
    for (int k = 0; k < 300; ++k) {
        // These are 2^64+1, 2^64+3, 2^64-1, 2^65-1 and 2^65+1. The first lies halfway between 2^64
        // and 2^64+2, its neighbours with a 64-bit mantissa, while 2^64-1 just fits. Doubling k
        // times keeps these relations at every size.
        for (const char* m : {"18446744073709551617", "18446744073709551619", "18446744073709551615",
                              "36893488147419103231", "36893488147419103233"}) {
            const std::string big = Times2(m, k);
            Text(big);
            Text("1" + bar + big);
            Text(root + big);
        }
    }
    // In the 80-bit and 128-bit long double formats the largest number is about 1.19e4932, so 4932
    // zeros still fit and 4933 do not.
    for (int zeros : {300, 1000, 4000, 4920, 4931, 4932, 4933}) {
        Text("1" + std::string(static_cast<std::size_t>(zeros), '0'));
        Text("1" + bar + "1" + std::string(static_cast<std::size_t>(zeros), '0'));
    }
    // Texts from the keypad's alphabet.
    const std::vector<std::string> keys = {"0", "1", "2", "3", "5", "7", "9", "-", bar, root, "Sin", "Cos"};
    // Keys are joined without regard to grammar, so texts such as "--Sin" come up and their
    // results must agree too. Picking whole strings keeps the bar and the root sign from being
    // split into bytes.
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 10);
        for (int j = 0; j < length; ++j) text += keys[random() % keys.size()];
        Text(text);
    }
}

// All 9^4 = 6561 combinations. Values and texts are passed in the same order, so each coefficient
// stands at the index of its own text.
void Equations() {
    const std::array<const char*, 9> texts = {"0", "1", "-1", "2", "1\uFF0F4", "-3", "\u221A3\uFF0F2", "-\u221A2", "Sin30"};
    for (const char* a : texts) {
        for (const char* b : texts) {
            for (const char* c : texts) {
                for (const char* d : texts) {
                    const std::array<std::string, 4> t = {a, b, c, d};
                    const std::array<float, 4> k = {AtaiHyoka(a), AtaiHyoka(b), AtaiHyoka(c), AtaiHyoka(d)};
                    std::printf("E %s\n", SikiHyojiText(k, t).c_str());
                }
            }
        }
    }
}

void Curves() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coefficient(-5, 5), x(-12, 12);
    for (int i = 0; i < 200000; ++i) {
        // Separate declarators are evaluated in the order written, which fixes the draw each
        // variable gets. As arguments of one call their order would be left to the compiler, and
        // for the same reason the call to GyoretsuImage holds a single draw.
        const float a = coefficient(random), b = coefficient(random), c = coefficient(random),
                    d = coefficient(random), v = x(random);
        std::printf("C %08x\n", Bits(KyokusenY(a, b, c, d, v)));
        const TZahyoR image = GyoretsuImage({a, b, c, d}, v, x(random));
        std::printf("G %08x %08x\n", Bits(image.X), Bits(image.Y));
    }
}

void Print(const std::vector<CanvasCall>& calls) {
    for (const CanvasCall& call : calls) {
        std::printf("P %d %d %d", static_cast<int>(call.Kind), call.PenWidth,
                    static_cast<int>(call.Brush));
        // Seventeen significant digits tell any two different doubles apart, so no difference in a
        // coordinate is lost in printing.
        for (const TPoint& p : call.Points) std::printf(" %.17g,%.17g", static_cast<double>(p.X), static_cast<double>(p.Y));
        std::printf("\n");
    }
}

// The figure tables are filled first because every repaint below reads them. Seven matrices, three
// curves and three scales make 63 passes, each printed as the calls of the first box and then
// those of the second.
void Scenes() {
    FigureTables t;
    LoadSankaku(t);
    LoadSeihokei(t);
    NekoZahyo(t);
    const float c30 = AtaiHyoka("Cos30"), s30 = AtaiHyoka("Sin30");
    // The last matrix is close to the largest float, about 3.4e38: for the point (1, 1) the sum
    // 3e38 + 3e38 already exceeds it.
    const std::vector<Gyoretsu> matrices = {
        {1, 0, 0, 1}, {c30, -s30, s30, c30}, {2, 1, 0, 1}, {0.5f, 0, 0, -3},
        {AtaiHyoka("\u221A3\uFF0F2"), AtaiHyoka("1\uFF0F7"), AtaiHyoka("-5\uFF0F3"), AtaiHyoka("\u221A2")},
        {1e30f, 0, 0, 1e-30f}, {3e38f, 3e38f, -3e38f, 3e38f}};
    const std::vector<std::array<float, 4>> curves = {
        {0, 1, 0, 0}, {AtaiHyoka("1\uFF0F4"), 0, -3, 0}, {1, -2, AtaiHyoka("1\uFF0F3"), AtaiHyoka("-\u221A5")}};
    for (const Gyoretsu& m : matrices) {
        for (const auto& k : curves) {
            for (int scale : {20, 7, 1}) {
                RecordingPaintBox one, two;
                Kyokusen_Dsp(one, two, scale, m, t, {true, true, true, true}, k[0], k[1], k[2], k[3]);
                Print(one.Calls());
                Print(two.Calls());
            }
        }
    }
}

}  // namespace

// The exercises of sets drawn from seeds, as the completion code's canonical
// bytes hold them: the same bytes in both builds give the same questions
// and the same codes.
void Exercises() {
    for (std::uint64_t seed : {0ULL, 1ULL, 2027ULL, 999999999ULL}) {
        exercise::ExerciseSet set;
        set.seed = seed;
        for (exercise::Template t : exercise::kTemplates) set.items.push_back({t, 3, std::nullopt});
        const exercise::MadeSet made = exercise::MakeSet(set);
        std::vector<exercise::Outcome> outcomes(made.exercises.size(), {true, 1});
        std::printf("E %s%s", made.error.c_str(),
                    exercise::CanonicalBytes(set, made.exercises, outcomes).c_str());
    }
}

int main() {
    Texts();
    Equations();
    Curves();
    Scenes();
    Exercises();
    return 0;
}
