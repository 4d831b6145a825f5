/*
 * Turns the bytes of a lesson file into a Lesson and back, and decides which texts the keypad can
 * type. Reading passes through gates in order: size, UTF-8, JSON syntax through Sax, then Reader,
 * which walks from the document to each scene and each text and stops at the first fault with its
 * place. Reader must learn the version before anything else, because later checks depend on it.
 * Writing goes the other way and chooses the version from what the lesson holds. KeysOf serves the
 * exercise set reader as well as this one.
 */
#include "lesson/lesson.h"

#include <nlohmann/json.hpp>

#include "entry/evaluate.h"
#include "lesson/exercise_set_json.h"
#include "lesson/utf8.h"

namespace lesson {
namespace {

using nlohmann::json;

// Builds the document and, on a syntax fault, keeps its place instead of
// throwing, so the reader needs no exceptions.
struct Sax : nlohmann::detail::json_sax_dom_parser<json> {
    explicit Sax(json& j) : json_sax_dom_parser(j, false) {}
    // The base's parse_error is not virtual. This one is called because sax_parse is a template on
    // the handler's type, so the parser must be given a Sax. Returning false stops the parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        errorAt = position;
        failed = true;
        return false;
    }
    std::size_t errorAt = 0;
    // Kept apart from errorAt, whose starting value 0 could not tell a fault from none.
    bool failed = false;
};

// "3行 12列" of a byte offset, counting characters, not bytes.
std::string LineColumn(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    // The parser names the byte after the one it stopped at.
    if (column > 1) --column;
    return std::to_string(line) + "行 " + std::to_string(column) + "列";
}

// Holds the state of one read: the version, which decides what fields are allowed, and the message
// of the first fault. Use a new one for each document.
class Reader {
public:
    // Faults are found in the order of the checks here, not in the order of the file: a bad title
    // is reported before a bad scene even when it stands after it.
    std::optional<Lesson> Read(const json& doc) {
        if (!doc.is_object()) return Fail("ファイル全体", "{ } で囲んだオブジェクトではありません");
        if (!OnlyKeys(doc, {"version", "title", "scenes", "exercises"}, "ファイル全体"))
            return std::nullopt;
        const json* version = Member(doc, "version", "ファイル全体");
        if (!version) return std::nullopt;
        // The range is compared on the JSON value before get<int>, so a huge number is refused
        // instead of being narrowed into a valid version. 2.0 is a float and is refused too.
        if (!version->is_number_integer() || *version < 1 || *version > kVersion)
            return Fail("\"version\"", "版 " + version->dump() + " は読めません（読めるのは 1 から " +
                                           std::to_string(kVersion) + "）");
        // Must be set before Words, ReadScene and Exercises run, since they compare against it.
        version_ = version->get<int>();
        Lesson out;
        const json* title = Member(doc, "title", "ファイル全体");
        if (!title || !Words(*title, "\"title\"", &out.title, &out.titleEn)) return std::nullopt;
        const json* scenes = Member(doc, "scenes", "ファイル全体");
        if (!scenes) return std::nullopt;
        if (!scenes->is_array()) return Fail("\"scenes\"", "場面の並び [ ] ではありません");
        if (scenes->empty()) return Fail("\"scenes\"", "場面がひとつもありません");
        if (scenes->size() > kMaxScenes)
            return Fail("\"scenes\"", "場面が " + std::to_string(scenes->size()) + " あります（" +
                                          std::to_string(kMaxScenes) + " までです）");
        for (std::size_t i = 0; i < scenes->size(); ++i) {
            Scene s;
            if (!ReadScene((*scenes)[i], "場面 " + std::to_string(i + 1), &s)) return std::nullopt;
            out.scenes.push_back(std::move(s));
        }
        if (!Exercises(doc, &out)) return std::nullopt;
        return out;
    }

    std::string error;

private:
    int version_ = 1;

    // Returns nullopt so that Read can return the call directly. The bool methods ignore the
    // result and return false themselves.
    std::nullopt_t Fail(const std::string& place, const std::string& what) {
        error = place + ": " + what;
        return std::nullopt;
    }

    // Run before Member on the same object, so that a misspelt key is named as unknown and not
    // reported as a missing one. Keys come in sorted order, so of several unknown ones the first
    // by name is reported.
    bool OnlyKeys(const json& o, std::initializer_list<const char*> keys,
                  const std::string& place) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known |= it.key() == k;
            if (!known) {
                Fail(place, "知らない項目 \"" + it.key() + "\" があります");
                return false;
            }
        }
        return true;
    }

    // The pointer leads into the document, so it is good only while the document lives unchanged.
    const json* Member(const json& o, const char* key, const std::string& place) {
        const auto it = o.find(key);
        if (it == o.end()) {
            Fail(place, std::string("項目 \"") + key + "\" がありません");
            return nullptr;
        }
        return &*it;
    }

    // A title or a caption: a string, or from version 3 an object of the
    // two languages, {"ja": "…", "en": "…"}, one of them at least. `text`
    // gets the Japanese (the English where it is given alone), `english`
    // the English or nothing.
    bool Words(const json& v, const std::string& place, std::string* text, std::string* english) {
        // Cleared first so that the plain string form leaves no English behind.
        english->clear();
        if (!v.is_object()) return String(v, place, kMaxTitle, text);
        if (version_ < 3) {
            Fail(place, "版 3 から書ける形です（\"version\": 3 にしてください）");
            return false;
        }
        if (!OnlyKeys(v, {"ja", "en"}, place)) return false;
        const auto ja = v.find("ja"), en = v.find("en");
        if (ja == v.end() && en == v.end()) {
            Fail(place, "\"ja\" か \"en\" のどちらかを書いてください");
            return false;
        }
        if (en != v.end() && !String(*en, place + " の \"en\"", kMaxTitle, english)) return false;
        if (ja != v.end() && !String(*ja, place + " の \"ja\"", kMaxTitle, text)) return false;
        // An empty "ja" counts as none: {"ja": "", "en": "Shear"} puts "Shear" in both texts.
        if (ja == v.end() || text->empty()) *text = *english;
        return true;
    }

    bool String(const json& v, const std::string& place, std::size_t maxChars, std::string* out) {
        if (!v.is_string()) {
            Fail(place, "文字列 \"…\" ではありません");
            return false;
        }
        const std::string& s = v.get_ref<const std::string&>();
        std::size_t chars = 0;
        // Counts the bytes that begin a character, so "行列", six bytes in UTF-8, counts as 2
        // against the limit.
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        if (chars > maxChars) {
            Fail(place, "長すぎます（" + std::to_string(maxChars) + " 文字までです）");
            return false;
        }
        *out = s;
        return true;
    }

    // A list of N keypad texts at `here` (a place already named in full).
    template <std::size_t N>
    bool TextList(const json& list, const std::string& here, bool matrix,
                  std::array<std::string, N>* out) {
        if (!list.is_array() || list.size() != N) {
            Fail(here, std::to_string(N) + " つの文字列の並び [ ] ではありません");
            return false;
        }
        // An empty text passes, being zero keys to KeysOf. Points refuses empty entries itself.
        for (std::size_t i = 0; i < N; ++i) {
            const std::string at = here + " " + std::to_string(i + 1) + " 番目";
            std::string text;
            // Three characters a key is the most any key takes ("Sin", "Cos"), so this bound
            // refuses no text that KeysOf would accept.
            if (!String(list[i], at, kMaxKeys * 3, &text)) return false;
            // The file may spell the keypad's "／" as an ASCII "/".
            std::string typed;
            for (char c : text) typed += c == '/' ? std::string("／") : std::string(1, c);
            std::string why;
            if (!KeysOf(typed, matrix, &why)) {
                // Quotes the text as the file spells it, with its ASCII "/", so the teacher can
                // find it there.
                Fail(at, "\"" + text + "\" はキーパッドで打てません（" + why + "）");
                return false;
            }
            (*out)[i] = std::move(typed);
        }
        return true;
    }

    bool Texts(const json& scene, const char* key, const std::string& place, bool matrix,
               std::array<std::string, 4>* out) {
        const json* list = Member(scene, key, place);
        if (!list) return false;
        return TextList(*list, place + " の \"" + key + "\"", matrix, out);
    }

    // The fields that version 2 brought: a file that says it is version 1
    // and holds one is refused, so that a file never means more than its
    // version can say to an earlier build.
    bool Version2Field(const json& scene, const char* key, const std::string& place) {
        // Only the key's presence matters: "invariant": false is refused in a version 1 file as
        // well.
        if (version_ >= 2 || !scene.contains(key)) return true;
        Fail(place + " の \"" + key + "\"",
             "版 1 のファイルには書けない項目です（\"version\": 2 にしてください）");
        return false;
    }

    // The exercise set, which version 3 brought.
    bool Exercises(const json& doc, Lesson* out) {
        const auto it = doc.find("exercises");
        if (it == doc.end()) return true;
        if (version_ < 3) {
            Fail("\"exercises\"", "版 " + std::to_string(version_) +
                                      " のファイルには書けない項目です（\"version\": 3 にしてください）");
            return false;
        }
        exercise::ExerciseSet set;
        // The set's reader writes a message that already names its place, so it goes into `error`
        // as it is.
        if (!detail::ReadExerciseSetJson(*it, &set, &error)) return false;
        out->exercises = std::move(set);
        return true;
    }

    bool Points(const json& v, const std::string& place, Scene* out) {
        const auto it = v.find("points");
        if (it == v.end()) return true;
        const std::string here = place + " の \"points\"";
        if (!it->is_array()) {
            Fail(here, "点の並び [ ] ではありません");
            return false;
        }
        if (it->size() > kMaxPoints) {
            Fail(here, "点が " + std::to_string(it->size()) + " つあります（" +
                           std::to_string(kMaxPoints) + " つまでです）");
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string at = here + " " + std::to_string(i + 1) + " 番目の点";
            std::array<std::string, 2> p;
            if (!TextList((*it)[i], at, true, &p)) return false;
            // A point is a place on the plane: it has no empty entry to commit as 0.
            for (std::size_t k = 0; k < 2; ++k) {
                // Has to be caught here, since TextList lets an empty text through.
                if (p[k].empty()) {
                    Fail(at + " " + std::to_string(k + 1) + " 番目", "座標が空です");
                    return false;
                }
                std::string why;
                // The reason follows the quoted text in one sentence, so CoordinateOnView must
                // word it to fit after "は".
                if (!CoordinateOnView(p[k], &why)) {
                    Fail(at + " " + std::to_string(k + 1) + " 番目", "\"" + p[k] + "\" は" + why);
                    return false;
                }
            }
            out->points.push_back(std::move(p));
        }
        return true;
    }

    bool Chain(const json& v, const std::string& place, Scene* out) {
        const auto it = v.find("chain");
        if (it == v.end()) return true;
        const std::string here = place + " の \"chain\"";
        if (!it->is_array()) {
            Fail(here, "行列の並び [ ] ではありません");
            return false;
        }
        if (it->size() > kMaxChain) {
            // The limit is told both ways: with kMaxChain at 2, two earlier steps, or three
            // matrices counting the scene's own.
            Fail(here, "前の変換が " + std::to_string(it->size()) + " つあります（" +
                           std::to_string(kMaxChain) + " つまで、\"matrix\" と合わせて " +
                           std::to_string(kMaxChain + 1) + " つまでです）");
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::array<std::string, 4> m;
            if (!TextList((*it)[i], here + " " + std::to_string(i + 1) + " 番目の行列", true, &m))
                return false;
            out->chain.push_back(std::move(m));
        }
        return true;
    }

    // Fills `out` as it goes, so on false it is half read and Read drops it.
    bool ReadScene(const json& v, const std::string& place, Scene* out) {
        if (!v.is_object()) {
            Fail(place, "{ } で囲んだオブジェクトではありません");
            return false;
        }
        if (!OnlyKeys(v, {"caption", "curve", "chain", "matrix", "figures", "points", "invariant"},
                      place))
            return false;
        // Checked before the fields are read, so a version 1 file is told to raise its version
        // before any fault inside these fields is reported.
        for (const char* key : {"chain", "points", "invariant"})
            if (!Version2Field(v, key, place)) return false;
        if (const auto it = v.find("caption"); it != v.end())
            if (!Words(*it, place + " の \"caption\"", &out->caption, &out->captionEn)) return false;
        // The false refuses "Sin" and "Cos" in the curve; the matrix below passes true and may
        // hold them.
        if (!Texts(v, "curve", place, false, &out->curve)) return false;
        if (!Chain(v, place, out)) return false;
        if (!Texts(v, "matrix", place, true, &out->matrix)) return false;
        const json* figures = Member(v, "figures", place);
        if (!figures) return false;
        const std::string here = place + " の \"figures\"";
        if (!figures->is_object()) {
            Fail(here, "{ } で囲んだオブジェクトではありません");
            return false;
        }
        // A figure left out stays at the Scene's default of false; only a name outside
        // kFigureNames or a value that is not a boolean is refused.
        for (auto it = figures->begin(); it != figures->end(); ++it) {
            bool known = false;
            for (std::size_t k = 0; k < 4; ++k) {
                if (it.key() != kFigureNames[k]) continue;
                known = true;
                if (!it->is_boolean()) {
                    Fail(here + " \"" + it.key() + "\"", "true か false ではありません");
                    return false;
                }
                out->figures[k] = it->get<bool>();
            }
            if (!known) {
                Fail(here, "知らない図形 \"" + it.key() + "\" があります");
                return false;
            }
        }
        if (!Points(v, place, out)) return false;
        if (const auto it = v.find("invariant"); it != v.end()) {
            if (!it->is_boolean()) {
                Fail(place + " の \"invariant\"", "true か false ではありません");
                return false;
            }
            out->invariant = it->get<bool>();
        }
        return true;
    }
};

}  // namespace

// Splits from the left: "-√3／2" gives "-", "√", "3", "／", "2", starting at bytes 0, 1, 4, 5 and 8.
// Only the characters are checked, not whether they form a number, so "--3" passes as three keys.
// An empty text gives an empty list, which is not a refusal.
std::optional<std::vector<std::string>> KeysOf(std::string_view text, bool matrixTarget,
                                               std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<std::vector<std::string>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::vector<std::string> keys;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string key;
        // No name here begins another, so at most one can match and the loop needs no break.
        // Adding a key that begins with one of these would make the order matter.
        for (const char* named : {"Sin", "Cos", "√", "／"}) {
            const std::string_view k = named;
            if (text.substr(i, k.size()) == k) key = k;
        }
        const char c = text[i];
        if (key.empty() && ((c >= '0' && c <= '9') || c == '-')) key = std::string(1, c);
        // Takes the whole character for the message, since a single byte of it could be broken
        // UTF-8.
        if (key.empty()) return refuse("「" + utf8::CharacterAt(text, i) + "」のキーはありません");
        if ((key == "Sin" || key == "Cos") && !matrixTarget)
            return refuse(key + " は行列の成分にだけ使えます");
        keys.push_back(key);
        // Tested after the push, so exactly kMaxKeys keys pass and the next one is refused.
        if (keys.size() > kMaxKeys) return refuse(std::to_string(kMaxKeys) + " キーまでです");
        // Steps by bytes, three for "√", which keeps i at the start of a character.
        i += key.size();
    }
    return keys;
}

bool CoordinateOnView(std::string_view text, std::string* why) {
    // Written as a test for being inside the range, so a NaN, which fails both comparisons, is
    // refused.
    const float v = AtaiHyoka(text);
    if (v >= -kViewHalfWidth && v <= kViewHalfWidth) return true;
    if (why)
        *why = "図からはみ出します（座標は " + std::to_string(-kViewHalfWidth) + " から " +
               std::to_string(kViewHalfWidth) + " までです）";
    return false;
}

ReadResult ReadLesson(std::string_view bytes) {
    // Comes first, as the checks and the parse after it run over all the bytes.
    if (bytes.size() > kMaxBytes)
        return {std::nullopt, "ファイルが大きすぎます（" + std::to_string(bytes.size()) +
                                  " バイト、1 MB までです）"};
    // LineColumn and the byte tests in Reader count characters by their lead bytes, which relies
    // on valid UTF-8.
    if (!utf8::Valid(bytes)) return {std::nullopt, "UTF-8 の文字になっていないバイトがあります"};
    json doc;
    Sax sax(doc);
    // The last two arguments make the parse strict: text after the document is a fault, and so are
    // comments.
    json::sax_parse(bytes.begin(), bytes.end(), &sax, nlohmann::detail::input_format_t::json, true,
                    false);
    // Sax::parse_error hides the base's own and does not set the base's flag, so `failed` has to
    // be tested here.
    if (sax.failed || sax.is_errored())
        return {std::nullopt, LineColumn(bytes, sax.errorAt) + ": JSON として読めません"};
    Reader reader;
    std::optional<Lesson> lesson = reader.Read(doc);
    if (!lesson) return {std::nullopt, reader.error};
    return {std::move(lesson), {}};
}

namespace {

// A title or a caption as the file holds it: the string alone when no English
// is given, else the two languages (the English alone when it is the only).
template <class Json>
Json WordsJson(const std::string& text, const std::string& english) {
    // The plain string is the only form that versions 1 and 2 accept, so a lesson without English
    // stays readable there.
    if (english.empty()) return Json(text);
    Json words = Json::object();
    // Equal texts are how Words stores English given alone. Leaving "ja" out loses nothing, since
    // reading copies the English back.
    if (text != english) words["ja"] = text;
    words["en"] = english;
    return words;
}

}  // namespace

// Returns a reference into the scene, so it must not outlive the scene or a change to the caption.
const std::string& Scene::CaptionIn(algebra::Language language) const {
    return language == algebra::Language::English && !captionEn.empty() ? captionEn : caption;
}

const std::string& Lesson::TitleIn(algebra::Language language) const {
    return language == algebra::Language::English && !titleEn.empty() ? titleEn : title;
}

// Looks only at the titles and captions; WriteLesson tests for an exercise set separately.
bool Lesson::NeedsVersion3() const {
    if (!titleEn.empty()) return true;
    for (const Scene& s : scenes)
        if (!s.captionEn.empty()) return true;
    return false;
}

// Passes the same size, UTF-8 and syntax gates as ReadLesson, but the bytes are the bare {"seed":
// …, "items": […]} object and no version is asked for.
ExerciseSetRead ReadExerciseSet(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return {std::nullopt, "演習が大きすぎます（1 MB までです）"};
    if (!utf8::Valid(bytes)) return {std::nullopt, "UTF-8 の文字になっていないバイトがあります"};
    json doc;
    Sax sax(doc);
    json::sax_parse(bytes.begin(), bytes.end(), &sax, nlohmann::detail::input_format_t::json, true,
                    false);
    if (sax.failed || sax.is_errored())
        return {std::nullopt, LineColumn(bytes, sax.errorAt) + ": JSON として読めません"};
    exercise::ExerciseSet set;
    std::string error;
    if (!detail::ReadExerciseSetJson(doc, &set, &error)) return {std::nullopt, error};
    return {std::move(set), {}};
}

std::string WriteLesson(const Lesson& lesson) {
    // Keys in the order a person reads them: the version first.
    using ordered = nlohmann::ordered_json;
    // Version 2's fields only where a scene has them, so that a lesson without
    // any is the version 1 file an earlier build reads.
    ordered scenes = ordered::array();
    // Known only once every scene has been seen, so the document that begins with the version is
    // put together after the loop.
    bool version2 = false;
    for (const Scene& s : lesson.scenes) {
        ordered scene = ordered::object();
        // Tests only the caption, relying on the rule that it holds the English too when that is
        // given alone.
        if (!s.caption.empty()) scene["caption"] = WordsJson<ordered>(s.caption, s.captionEn);
        scene["curve"] = s.curve;
        if (!s.chain.empty()) scene["chain"] = s.chain;
        scene["matrix"] = s.matrix;
        ordered figures = ordered::object();
        for (std::size_t k = 0; k < 4; ++k) figures[kFigureNames[k]] = s.figures[k];
        scene["figures"] = std::move(figures);
        if (!s.points.empty()) scene["points"] = s.points;
        // Left out when false, because Version2Field refuses the key in a version 1 file whatever
        // its value.
        if (s.invariant) scene["invariant"] = true;
        version2 |= s.NeedsVersion2();
        scenes.push_back(std::move(scene));
    }
    ordered doc = ordered::object();
    // The highest need wins: a lesson with points and an English caption is version 3, one with
    // points alone is version 2.
    doc["version"] = lesson.NeedsVersion3() || lesson.exercises ? 3 : version2 ? 2 : 1;
    doc["title"] = WordsJson<ordered>(lesson.title, lesson.titleEn);
    doc["scenes"] = std::move(scenes);
    if (lesson.exercises) doc["exercises"] = detail::ExerciseSetJson(*lesson.exercises);
    // Replacement on invalid UTF-8 keeps the writer from throwing; texts
    // that came through the reader or the keypad are always valid.
    return doc.dump(2, ' ', false, ordered::error_handler_t::replace) + "\n";
}

}  // namespace lesson
