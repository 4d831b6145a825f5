/*
 * Turns a set into its exercises, packs their outcomes into a short code, and reads such a code
 * back against the same set. Both directions call MakeSet first, so the number and order of the
 * exercises come from the set and are not stored in the code. Both also share CanonicalBytes and
 * Bits: the reader unpacks the outcomes, rebuilds the whole bit string from them and compares. A
 * change to the canonical text, the bit order or the drawing order therefore makes codes already
 * handed out unreadable.
 */
#include "exercise/exercise_set.h"

namespace exercise {
namespace {

// A character's index is its 5-bit value, so the order is part of the format. I, L, O and U are
// absent; the reader turns the first three into digits and refuses U.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";  // Crockford
constexpr int kTagBits = 40;
// Two bits hold hints up to 3, which is kHintCount. Bits and the i * 3 offsets in
// ReadCompletionCode spell this width out, so they must change together.
constexpr int kOutcomeBits = 3;  // right, then the hints 0 to 3

std::string Join(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "|" : "") + texts[i];
    return out;
}

// Every field of the question, whether its template reads it or not: two
// questions are the same exactly when these are.
std::string Canonical(const Question& q) {
    // The order of the fields is part of the hashed text. A default question gives
    // point-image|1|0|0|1|1|0|0|1|AB, then eleven zeros and x.
    std::vector<std::string> f{std::string(TemplateName(q.kind))};
    f.insert(f.end(), q.a.begin(), q.a.end());
    f.insert(f.end(), q.b.begin(), q.b.end());
    f.push_back(q.productAB ? "AB" : "BA");
    for (const auto& p : q.from) f.insert(f.end(), p.begin(), p.end());
    for (const auto& p : q.to) f.insert(f.end(), p.begin(), p.end());
    f.insert(f.end(), q.line.begin(), q.line.end());
    f.push_back(q.parameter);
    f.push_back(std::string(ScaleName(q.scale)));
    return Join(f);
}

int Count(const std::vector<Outcome>& o, bool hints) {
    int n = 0;
    for (const Outcome& x : o) n += hints ? x.hints : (x.right ? 1 : 0);
    return n;
}

// The code's bits, most significant first, one character '0' or '1' each:
// the outcomes, then the tag.
std::string Bits(const std::vector<Outcome>& outcomes, const std::array<std::uint8_t, 32>& hash) {
    // Right with 2 hints gives 110, wrong with 1 hint gives 001.
    std::string bits;
    for (const Outcome& o : outcomes) {
        bits += o.right ? '1' : '0';
        bits += (o.hints & 2) != 0 ? '1' : '0';
        bits += (o.hints & 1) != 0 ? '1' : '0';
    }
    // Takes bytes 0 to 4 of the hash, the top bit of each byte first.
    for (int i = 0; i < kTagBits; ++i) bits += ((hash[i / 8] >> (7 - i % 8)) & 1) ? '1' : '0';
    return bits;
}

// Adding 4 rounds up to whole characters: 10 exercises need 70 bits, so 14 characters; 1 exercise
// needs 43, so 9 characters with 2 bits of padding.
std::size_t CodeLength(std::size_t exercises) {
    return (exercises * kOutcomeBits + kTagBits + 4) / 5;
}

// Must hold before Bits is called, which would silently drop the higher bits of a hint count above
// 3.
bool Fits(const std::vector<Outcome>& outcomes, std::size_t exercises) {
    if (outcomes.size() != exercises) return false;
    for (const Outcome& o : outcomes)
        if (o.hints < 0 || o.hints > kHintCount) return false;
    return true;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += '-';
        out += digits[i];
    }
    return out;
}

}  // namespace

// The exercises are handed over only at the very end, so a return with an error leaves the list
// empty.
MadeSet MakeSet(const ExerciseSet& set, algebra::Language language) {
    const bool en = language == algebra::Language::English;
    MadeSet out;
    if (set.seed > kMaxSeed) {
        out.error = en ? "The seed " + std::to_string(set.seed) + " is too large (0 to " +
                             std::to_string(kMaxSeed) + ")"
                       : "シード " + std::to_string(set.seed) + " は大きすぎます（0 から " +
                             std::to_string(kMaxSeed) + " までです）";
        return out;
    }
    if (set.items.empty()) {
        out.error = en ? "The set has no exercises" : "演習がひとつもありません";
        return out;
    }
    std::size_t total = 0;
    for (const SetItem& item : set.items) {
        // Each count is checked before it is added, so a huge one cannot wrap the total round to a
        // small number.
        if (item.count < 1 || item.count > kMaxExercises || (item.fixed && item.count != 1)) {
            out.error = en ? "The count " + std::to_string(item.count) + " cannot be read (1 to " +
                                 std::to_string(kMaxExercises) + ")"
                           : "数 " + std::to_string(item.count) + " は読めません（1 から " +
                                 std::to_string(kMaxExercises) + " までです）";
            return out;
        }
        total += item.count;
    }
    if (total > kMaxExercises) {
        out.error = en ? "The set has " + std::to_string(total) + " exercises (at most " +
                             std::to_string(kMaxExercises) + ")"
                       : "演習が " + std::to_string(total) + " あります（" +
                             std::to_string(kMaxExercises) + " までです）";
        return out;
    }
    std::vector<Exercise> made;
    for (std::size_t i = 0; i < set.items.size(); ++i) {
        const SetItem& item = set.items[i];
        for (std::size_t k = 0; k < item.count; ++k) {
            // The index is the place in the whole set, not within the item, so two items of one
            // template draw different questions. After an item of 2, an item of 3 draws with the
            // indexes 2, 3 and 4; inserting an item shifts the draws behind it.
            const Question q = item.fixed ? *item.fixed : Draw(item.kind, set.seed, made.size());
            if (item.fixed && q.kind != item.kind) {
                out.error = en ? "Exercise " + std::to_string(i + 1) + ": the kind does not match"
                               : "演習 " + std::to_string(i + 1) + " 番目: 種類が合いません";
                return out;
            }
            Made m = Make(q);
            if (!m.exercise) {
                // The number told is the item's place in the set: a fault in the item after one of
                // 5 drawn exercises is still number 2.
                out.error = (en ? "Exercise " + std::to_string(i + 1) + ": "
                                : "演習 " + std::to_string(i + 1) + " 番目: ") +
                            m.error;
                return out;
            }
            made.push_back(std::move(*m.exercise));
        }
    }
    out.exercises = std::move(made);
    return out;
}

std::string CanonicalBytes(const ExerciseSet& set, const std::vector<Exercise>& exercises,
                           const std::vector<Outcome>& outcomes) {
    std::string out = "ichiji-henkan exercises 1\nseed " + std::to_string(set.seed) + "\n";
    for (const SetItem& item : set.items) {
        out += "item " + std::string(TemplateName(item.kind)) + " ";
        out += item.fixed ? "fixed " + Canonical(*item.fixed) : "count " + std::to_string(item.count);
        out += "\n";
    }
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        out += "exercise " + std::to_string(i + 1) + " " + Canonical(exercises[i].question) +
               " answer " + Join(exercises[i].AnswerTexts());
        // An exercise without an outcome gets a line without these two fields.
        if (i < outcomes.size())
            out += std::string(" right ") + (outcomes[i].right ? "1" : "0") + " hints " +
                   std::to_string(outcomes[i].hints);
        out += "\n";
    }
    return out;
}

std::string CompletionCode(const ExerciseSet& set, const std::vector<Outcome>& outcomes,
                           const Sha256& sha256) {
    const MadeSet made = MakeSet(set);
    // Calling an empty std::function would throw, so a missing hash gives an empty code.
    if (!made.error.empty() || !Fits(outcomes, made.exercises.size()) || !sha256) return {};
    const std::string bits = Bits(outcomes, sha256(CanonicalBytes(set, made.exercises, outcomes)));
    std::string digits;
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int d = 0;
        // Positions past the end count as 0, which pads the last character on the right.
        for (std::size_t k = i; k < i + 5; ++k) d = d * 2 + (k < bits.size() && bits[k] == '1' ? 1 : 0);
        digits += kDigits[static_cast<std::size_t>(d)];
    }
    return Grouped(digits);
}

CodeReading ReadCompletionCode(const ExerciseSet& set, std::string_view code,
                               const Sha256& sha256, algebra::Language language) {
    const bool en = language == algebra::Language::English;
    CodeReading r;
    // Set in advance, so that every early return below is a refusal with no outcomes.
    r.message = en ? "Not a completion code of this set" : "この演習の完了コードではありません";
    const MadeSet made = MakeSet(set);
    if (!made.error.empty() || !sha256) return r;
    const std::size_t n = made.exercises.size();
    std::string bits;
    for (char c : code) {
        if (c == '-' || c == ' ') continue;
        // Capitals come first, so that small o, i and l also reach the replacements below.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        const std::size_t d = kDigits.find(c);
        // The length is tested for each character, so an overlong text is given up at once.
        if (d == std::string_view::npos || bits.size() >= CodeLength(n) * 5) return r;
        for (int k = 4; k >= 0; --k) bits += ((d >> k) & 1) ? '1' : '0';
    }
    if (bits.size() != CodeLength(n) * 5) return r;
    std::vector<Outcome> outcomes(n);
    for (std::size_t i = 0; i < n; ++i) {
        outcomes[i].right = bits[i * 3] == '1';
        outcomes[i].hints = (bits[i * 3 + 1] == '1' ? 2 : 0) + (bits[i * 3 + 2] == '1' ? 1 : 0);
    }
    // Recomputing the whole code also checks the padding bits.
    std::string expected = Bits(outcomes, sha256(CanonicalBytes(set, made.exercises, outcomes)));
    // The expected bits end with the tag; zeros fill them up to the typed length, 43 to 45 for one
    // exercise.
    expected.resize(bits.size(), '0');
    if (expected != bits) return r;
    r.right = Count(outcomes, false);
    r.hints = Count(outcomes, true);
    r.message = en ? std::to_string(r.right) + " of " + std::to_string(n) + " right, " +
                         std::to_string(r.hints) + (r.hints == 1 ? " hint" : " hints") + " taken"
                   : std::to_string(n) + " のうち " + std::to_string(r.right) + " 正解、解き方 " +
                         std::to_string(r.hints) + " 回";
    // Moved last, because the counts above still read the outcomes.
    r.outcomes = std::move(outcomes);
    return r;
}

}  // namespace exercise
