/*
 * Reads a JSON value into an exercise set and writes a set back as ordered JSON.
 * ReadExerciseSetJson hands a local set to SetReader, which checks the outer object, then each
 * item, then makes the whole set once before accepting it. The first fault ends the read, and its
 * message carries a place that grows longer as the calls go deeper. FieldsOf ties the two
 * directions together: the reader uses it to refuse unknown or missing fields, and the writer uses
 * it to pick what to put out.
 */
#include "lesson/exercise_set_json.h"

#include <initializer_list>
#include <vector>

#include "lesson/lesson.h"

namespace lesson::detail {
namespace {

using nlohmann::json;
using exercise::Question;
using exercise::Template;

// The fields a teacher writes for a fixed exercise of each template.
std::vector<const char*> FieldsOf(Template t) {
    // The names listed here must each have a branch in SetReader::Item and in ExerciseSetJson. A
    // name added only here would be accepted from a file and then dropped. The order is also the
    // order of the written fields.
    switch (t) {
    case Template::PointImage:
    case Template::PointPreimage: return {"matrix", "point"};
    case Template::Rotation: return {"angle"};
    case Template::Reflection: return {"slope"};
    case Template::Scaling: return {"direction", "factor"};
    case Template::TwoPoints: return {"from", "to"};
    case Template::Product: return {"matrix", "second", "order"};
    case Template::LineImage: return {"matrix", "line"};
    case Template::Inverse:
    case Template::Eigenvalues: return {"matrix"};
    }
    return {};
}

// Each method returns false once Fail has set the error, and callers pass that false on without
// touching the message.
class SetReader {
public:
    std::string error;

    // May leave `out` partly filled when it returns false, so the caller must not use the set
    // then.
    bool Read(const json& v, exercise::ExerciseSet* out) {
        const std::string here = "\"exercises\"";
        if (!v.is_object()) return Fail(here, "{ } で囲んだオブジェクトではありません");
        // Unknown keys are looked for before missing ones, so {"sed": 5, "items": []} is told
        // about "sed" and not that "seed" is missing.
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key() != "seed" && it.key() != "items")
                return Fail(here, "知らない項目 \"" + it.key() + "\" があります");
        const auto seed = v.find("seed");
        if (seed == v.end()) return Fail(here, "項目 \"seed\" がありません");
        // The type test must come first, since get throws on a string. The JSON parser stores 7 as
        // unsigned but -1 as signed and 7.0 as a float, so both of those are refused.
        if (!seed->is_number_unsigned() || seed->get<std::uint64_t>() > exercise::kMaxSeed)
            return Fail(here + " の \"seed\"", seed->dump() + " は 0 から " +
                                                   std::to_string(exercise::kMaxSeed) +
                                                   " までの整数ではありません");
        out->seed = seed->get<std::uint64_t>();
        const auto items = v.find("items");
        if (items == v.end()) return Fail(here, "項目 \"items\" がありません");
        if (!items->is_array()) return Fail(here + " の \"items\"", "演習の並び [ ] ではありません");
        if (items->empty()) return Fail(here + " の \"items\"", "演習がひとつもありません");
        if (items->size() > exercise::kMaxExercises)
            return Fail(here + " の \"items\"", "演習が " + std::to_string(items->size()) +
                                                    " あります（" +
                                                    std::to_string(exercise::kMaxExercises) +
                                                    " までです）");
        for (std::size_t i = 0; i < items->size(); ++i) {
            exercise::SetItem item;
            if (!Item((*items)[i], here + " の \"items\" " + std::to_string(i + 1) + " 番目", &item))
                return false;
            out->items.push_back(std::move(item));
        }
        // This needs the seed and every item, so it comes last. The questions made are thrown
        // away; only the error counts.
        const exercise::MadeSet made = exercise::MakeSet(*out);
        if (!made.error.empty()) return Fail(here, made.error);
        return true;
    }

private:
    bool Fail(const std::string& place, const std::string& what) {
        error = place + ": " + what;
        return false;
    }

    bool Text(const json& v, const std::string& at, std::string* out) {
        if (!v.is_string()) return Fail(at, "文字列 \"…\" ではありません");
        const std::string& s = v.get_ref<const std::string&>();
        // A byte limit taken before the keys are split: the longest keys ("Sin", "√", "／") are
        // three bytes each, so no text within kMaxKeys is lost here. KeysOf then holds the exact
        // number of keys.
        if (s.size() > kMaxKeys * 3) return Fail(at, "長すぎます");
        std::string typed;
        // "1/2" becomes "1／2" before KeysOf sees it, since KeysOf has no key for the ASCII slash.
        // The converted text is what the set stores.
        for (char c : s) typed += c == '/' ? std::string("／") : std::string(1, c);
        std::string why;
        if (!KeysOf(typed, true, &why))
            return Fail(at, "\"" + s + "\" はキーパッドで打てません（" + why + "）");
        *out = std::move(typed);
        return true;
    }

    // N comes from the target array, so the length asked of the file follows the type. Entries
    // before a bad one have already been written to `out`.
    template <std::size_t N>
    bool Texts(const json& v, const std::string& at, std::array<std::string, N>* out) {
        if (!v.is_array() || v.size() != N)
            return Fail(at, std::to_string(N) + " つの文字列の並び [ ] ではありません");
        for (std::size_t i = 0; i < N; ++i)
            if (!Text(v[i], at + " " + std::to_string(i + 1) + " 番目", &(*out)[i])) return false;
        return true;
    }

    bool Points(const json& v, const std::string& at, std::array<exercise::PointTexts, 2>* out) {
        if (!v.is_array() || v.size() != 2) return Fail(at, "2 つの点の並び [ ] ではありません");
        for (std::size_t i = 0; i < 2; ++i)
            if (!Texts(v[i], at + " " + std::to_string(i + 1) + " 番目の点", &(*out)[i])) return false;
        return true;
    }

    // An item has one of two forms: a "count" of questions to draw, or the values of a single
    // fixed exercise. Both together, or neither, is refused.
    bool Item(const json& v, const std::string& here, exercise::SetItem* out) {
        if (!v.is_object()) return Fail(here, "{ } で囲んだオブジェクトではありません");
        const auto name = v.find("template");
        if (name == v.end()) return Fail(here, "項目 \"template\" がありません");
        if (!name->is_string()) return Fail(here + " の \"template\"", "文字列 \"…\" ではありません");
        const auto kind = exercise::TemplateNamed(name->get_ref<const std::string&>());
        if (!kind) return Fail(here, "知らない種類 " + name->dump() + " です");
        out->kind = *kind;
        const std::vector<const char*> fields = FieldsOf(*kind);
        bool fixed = false;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "template" || it.key() == "count") continue;
            bool known = false;
            for (const char* f : fields) known |= it.key() == f;
            if (!known)
                return Fail(here, "種類 " + name->dump() + " には知らない項目 \"" + it.key() + "\" があります");
            fixed = true;
        }
        if (const auto count = v.find("count"); count != v.end()) {
            // This waits until the loop has seen all the keys, because "count" is visited before
            // "matrix" and most other value fields.
            if (fixed) return Fail(here, "\"count\" と値は一緒に書けません");
            // The range is checked on the 64-bit value, before it is converted to size_t below.
            if (!count->is_number_unsigned() || count->get<std::uint64_t>() < 1 ||
                count->get<std::uint64_t>() > exercise::kMaxExercises)
                return Fail(here + " の \"count\"", count->dump() + " は 1 から " +
                                                        std::to_string(exercise::kMaxExercises) +
                                                        " までの整数ではありません");
            out->count = count->get<std::size_t>();
            return true;
        }
        if (!fixed) return Fail(here, "\"count\" か値を書いてください");
        // One value given means all are required: a Product with only "matrix" is refused for
        // lacking "second".
        for (const char* f : fields)
            if (!v.contains(f)) return Fail(here, std::string("項目 \"") + f + "\" がありません");
        // Fields foreign to the template were refused above, so the contains tests below act as
        // the choice by template.
        Question q;
        q.kind = *kind;
        const auto at = [&](const char* f) { return here + " の \"" + f + "\""; };
        // Once a text fails, the && skips the later reads, so the first fault's message is not
        // overwritten.
        bool ok = true;
        if (v.contains("matrix")) ok = ok && Texts(v["matrix"], at("matrix"), &q.a);
        if (v.contains("second")) ok = ok && Texts(v["second"], at("second"), &q.b);
        // The same field fills a different end of the question: from[0] for PointImage, to[0] for
        // PointPreimage. ExerciseSetJson makes the same choice when writing.
        if (v.contains("point")) {
            exercise::PointTexts p;
            ok = ok && Texts(v["point"], at("point"), &p);
            (*kind == Template::PointImage ? q.from[0] : q.to[0]) = p;
        }
        if (v.contains("from")) ok = ok && Points(v["from"], at("from"), &q.from);
        if (v.contains("to")) ok = ok && Points(v["to"], at("to"), &q.to);
        if (v.contains("line")) ok = ok && Texts(v["line"], at("line"), &q.line);
        // These three can share one slot because no template has more than one of them.
        for (const char* f : {"angle", "slope", "factor"})
            if (v.contains(f)) ok = ok && Text(v[f], at(f), &q.parameter);
        if (!ok) return false;
        if (v.contains("order")) {
            const json& o = v["order"];
            // A JSON value that is not a string compares unequal to both, so a number is refused
            // here without a type test.
            if (o != "AB" && o != "BA") return Fail(at("order"), "\"AB\" か \"BA\" ではありません");
            q.productAB = o == "AB";
        }
        if (v.contains("direction")) {
            const json& d = v["direction"];
            const auto scale = d.is_string() ? exercise::ScaleNamed(d.get_ref<const std::string&>())
                                             : std::nullopt;
            if (!scale) return Fail(at("direction"), "\"x\"、\"y\"、\"origin\" のどれでもありません");
            q.scale = *scale;
        }
        // The presence of `fixed` is what tells the writer which of the two forms to put out.
        out->fixed = std::move(q);
        return true;
    }
};

}  // namespace

// Works on a local set, so `*out` is left as it was when the value is refused.
bool ReadExerciseSetJson(const json& value, exercise::ExerciseSet* out, std::string* error) {
    SetReader reader;
    exercise::ExerciseSet set;
    if (!reader.Read(value, &set)) {
        *error = reader.error;
        return false;
    }
    *out = std::move(set);
    return true;
}

nlohmann::ordered_json ExerciseSetJson(const exercise::ExerciseSet& set) {
    using ordered = nlohmann::ordered_json;
    ordered items = ordered::array();
    for (const exercise::SetItem& item : set.items) {
        ordered o = ordered::object();
        o["template"] = std::string(exercise::TemplateName(item.kind));
        if (!item.fixed) {
            o["count"] = item.count;
            items.push_back(std::move(o));
            continue;
        }
        const Question& q = *item.fixed;
        // For Scaling this gives "direction" then "factor" after "template", which is a complete
        // fixed item for the reader.
        for (const char* f : FieldsOf(item.kind)) {
            const std::string_view k = f;
            if (k == "matrix") o[f] = q.a;
            if (k == "second") o[f] = q.b;
            if (k == "order") o[f] = q.productAB ? "AB" : "BA";
            if (k == "point") o[f] = item.kind == Template::PointImage ? q.from[0] : q.to[0];
            if (k == "from") o[f] = q.from;
            if (k == "to") o[f] = q.to;
            if (k == "line") o[f] = q.line;
            if (k == "angle" || k == "slope" || k == "factor") o[f] = q.parameter;
            if (k == "direction") o[f] = std::string(exercise::ScaleName(q.scale));
        }
        items.push_back(std::move(o));
    }
    ordered out = ordered::object();
    out["seed"] = set.seed;
    out["items"] = std::move(items);
    return out;
}

}  // namespace lesson::detail
