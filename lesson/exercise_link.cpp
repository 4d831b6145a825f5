/*
 * Converts an exercise set to and from the compact text a link carries: a seed, a semicolon, then
 * comma-separated template names, each with an optional star and count. Reading checks the text
 * piece by piece and stops at the first problem with a message that begins with the given place.
 * Both directions run the whole set through exercise::MakeSet, so a set it refuses is neither read
 * nor written.
 */
#include "lesson/exercise_link.h"

#include <vector>

namespace lesson::detail {
namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty string gives one empty part. A
// doubled or trailing comma therefore reaches the caller as an item with an empty name.
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(by, start);
        parts.push_back(s.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// The result in out counts only when this returns true: the seed and items are stored as they are
// read, so a refusal further on leaves them there. Items are appended without clearing, so out
// should come in with none. error must not be null, as it is written unchecked.
bool ReadExerciseLink(const std::string& value, const std::string& place,
                      exercise::ExerciseSet* out, std::string* error) {
    const std::string& here = place;
    auto Fail = [error](std::string what) { *error = std::move(what); };
    const std::size_t semi = value.find(';');
    if (semi == std::string::npos) {
        Fail(here + ": 種;種類*数,… の形ではありません（「" + value + "」）");
        return false;
    }
    const std::string seed = value.substr(0, semi);
    const std::string maxSeed = std::to_string(exercise::kMaxSeed);
    // The digit test comes before std::stoull because that would also accept leading spaces or a
    // sign, and would throw on text without a number.
    if (seed.empty() || seed.size() > maxSeed.size() ||
        seed.find_first_not_of("0123456789") != std::string::npos) {
        Fail(here + "の種: 「" + seed + "」は 0 から " + maxSeed + " までの整数ではありません");
        return false;
    }
    out->seed = std::stoull(seed);
    const std::string list = value.substr(semi + 1);
    if (list.empty()) {
        Fail(here + ": 演習がひとつもありません");
        return false;
    }
    const std::vector<std::string> items = Split(list, ',');
    // Bounds the number of entries, not the sum of their counts.
    if (items.size() > exercise::kMaxExercises) {
        Fail(here + ": 演習が " + std::to_string(items.size()) + " 種類あります（" +
             std::to_string(exercise::kMaxExercises) + " までです）");
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string at = here + "の " + std::to_string(i + 1) + " 番目";
        const std::size_t star = items[i].find('*');
        // Without a star, the npos length makes the whole item the name.
        const std::string name = items[i].substr(0, star);
        const auto kind = exercise::TemplateNamed(name);
        if (!kind) {
            Fail(at + ": 知らない種類「" + name + "」です");
            return false;
        }
        exercise::SetItem item;
        item.kind = *kind;
        if (star != std::string::npos) {
            const std::string n = items[i].substr(star + 1);
            // At most two characters, so std::stoul cannot overflow: "07" reads as 7, while "007"
            // and "" become 0 and fall to the range test below.
            const bool digits = !n.empty() && n.size() <= 2 &&
                                n.find_first_not_of("0123456789") == std::string::npos;
            const std::size_t count = digits ? std::stoul(n) : 0;
            if (count < 1 || count > exercise::kMaxExercises) {
                Fail(at + "の数: 「" + n + "」は 1 から " +
                     std::to_string(exercise::kMaxExercises) + " までの整数ではありません");
                return false;
            }
            item.count = count;
        }
        out->items.push_back(item);
    }
    // Made only for its error; the exercises themselves are dropped.
    const exercise::MadeSet made = exercise::MakeSet(*out);
    if (!made.error.empty()) {
        Fail(here + ": " + made.error);
        return false;
    }
    return true;
}


// Unlike the reader's error, why may be null when the caller needs no reason.
std::optional<std::string> ExerciseLinkField(const exercise::ExerciseSet& set, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const exercise::MadeSet made = exercise::MakeSet(set);
    if (!made.error.empty()) return refuse(made.error);
    std::string f = std::to_string(set.seed) + ";";
    for (std::size_t i = 0; i < set.items.size(); ++i) {
        const exercise::SetItem& item = set.items[i];
        if (item.fixed)
            return refuse("書き出した演習はリンクに入れられません（入るのは種類と数と種だけです）");
        if (i) f += ',';
        f += exercise::TemplateName(item.kind);
        // A count of 1 is left out: seed 7 with items a once and b three times gives "7;a,b*3".
        if (item.count != 1) {
            // Appended in two steps: g++ 12 at -O3 warns falsely of an
            // overlapping copy in "*" + std::to_string(…).
            f += '*';
            f += std::to_string(item.count);
        }
    }
    return f;
}

}  // namespace lesson::detail
