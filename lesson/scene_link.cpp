/*
 * Turns a Scene into the text after '#' of a page address and reads such text back. Writing goes
 * from SceneLink through SceneFragment, which spells each keypad text with LinkText. Reading goes
 * from ReadSceneLink or ReadPageAddress through SplitAddress and LessonParameter to a LinkReader,
 * whose Read splits the text into fields and checks each one. Both directions share kLinkKeys, and
 * failures come back as an empty result or a Refused request with a reason in Japanese that quotes
 * the field or text at fault.
 */
#include "lesson/scene_link.h"

#include <array>
#include <vector>

#include "lesson/exercise_link.h"
#include "lesson/utf8.h"

namespace lesson {
namespace {

// The keypad's keys as the link spells them: one ASCII character each.
struct LinkKey {
    char letter;
    const char* key;
};
// Used in both directions, so each letter and each key must be unique. Text looks here before it
// accepts digits and '-', so a new letter must be neither of those.
constexpr std::array<LinkKey, 4> kLinkKeys = {{{'r', "√"}, {'s', "Sin"}, {'c', "Cos"}, {'/', "／"}}};

// The fields of a link and what a person calls them.
struct Field {
    const char* name;
    const char* meaning;
};
// Read keeps its values in an array parallel to this one, so the order is free. A name added here
// is accepted by Read at once, but has no effect until Read also asks for its value.
constexpr std::array<Field, 9> kFields = {{
    {"v", "版"},
    {"k", "曲線"},
    {"a", "1 つ目の変換"},
    {"b", "2 つ目の変換"},
    {"m", "行列"},
    {"f", "図形"},
    {"p", "点"},
    {"i", "不変直線"},
    {"x", "演習"},
}};

// Gives 「m」（行列） for a known field and just the quoted name for one not in the table.
std::string Place(std::string_view name) {
    for (const Field& f : kFields)
        if (name == f.name) return "「" + std::string(name) + "」（" + f.meaning + "）";
    return "「" + std::string(name) + "」";
}

// The link spelling of a keypad text, or nothing when no key types it.
std::optional<std::string> LinkText(const std::string& text, bool matrix, std::string* why) {
    const auto keys = KeysOf(text, matrix, why);
    if (!keys) return std::nullopt;
    std::string out;
    for (const std::string& k : *keys) {
        bool named = false;
        for (const LinkKey& l : kLinkKeys) {
            if (k == l.key) {
                out += l.letter;
                named = true;
            }
        }
        if (!named) out += k;
    }
    return out;
}

// Empty parts are kept, so callers can count them: "1,,2" gives three parts, "1," gives two, and
// an empty text gives one empty part.
std::vector<std::string> Split(std::string_view s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(by, start);
        // With no separator left, the length is npos and substr takes the rest of the text.
        parts.emplace_back(s.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Returns -1 for a character that is no hexadecimal digit; Unescape uses the same value for a
// digit beyond the end of the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes percent escapes (a mailer or a browser may add them). A '%' not
// followed by two hexadecimal digits is refused.
std::optional<std::string> Unescape(std::string_view s, std::string* why) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        const int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
        const int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            *why = "「%」のあとが 16 進数の 2 文字ではありません";
            return std::nullopt;
        }
        // "%41" gives 4 * 16 + 1 = 65, the letter A. The result is not scanned again, so "%2541"
        // ends as "%41".
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    // Checked only once the whole text is put together, because one character may be spread over
    // several escapes: "%E2%88%9A" is the single character √.
    if (!utf8::Valid(out)) {
        *why = "UTF-8 の文字になっていないバイトがあります";
        return std::nullopt;
    }
    return out;
}

std::string TooLong(std::size_t chars) {
    return "リンクが長すぎます（" + std::to_string(chars) + " 文字、" +
           std::to_string(kMaxLinkChars) + " 文字までです）";
}

// Reads one fragment. Read returns the scene, while the reason for a failure and the exercise set
// are left in the public members for the caller to pick up. Read clears neither, so each link gets
// a reader of its own.
class LinkReader {
public:
    std::optional<Scene> Read(std::string_view fragment) {
        if (fragment.empty()) return Fail("場面がありません（# のあとに v=1&… がありません）");
        std::string why;
        // Escapes are undone before the split, so an escaped '&', '=' or ',' separates just as a
        // plain one does.
        const auto text = Unescape(fragment, &why);
        if (!text) return Fail(why);
        // Every field once, by name.
        std::array<std::optional<std::string>, kFields.size()> values;
        for (const std::string& part : Split(*text, '&')) {
            if (part.empty()) continue;  // "&&" or a trailing '&' says nothing
            const std::size_t eq = part.find('=');
            if (eq == std::string::npos)
                return Fail("「" + part + "」は 名前=値 の形ではありません");
            const std::string name = part.substr(0, eq);
            std::size_t k = 0;
            while (k < kFields.size() && name != kFields[k].name) ++k;
            // Unknown and repeated fields are refused, not skipped, so that no part of a link is
            // silently dropped.
            if (k == kFields.size()) return Fail("知らない項目「" + name + "」があります");
            if (values[k]) return Fail(Place(name) + "が 2 度あります");
            values[k] = part.substr(eq + 1);
        }
        // The search has no bound: it may be called only with a name that stands in kFields.
        auto value = [&](const char* name) -> const std::optional<std::string>& {
            std::size_t k = 0;
            while (std::string_view(kFields[k].name) != name) ++k;
            return values[k];
        };
        for (const char* required : {"v", "k", "m", "f"})
            if (!value(required)) return Fail("項目" + Place(required) + "がありません");
        // Compared as text, so "01" is refused although it is the same number.
        if (*value("v") != std::to_string(kLinkVersion))
            return Fail("版「" + *value("v") + "」のリンクは読めません（読めるのは " +
                        std::to_string(kLinkVersion) + "）");
        Scene scene;
        if (!Texts("k", *value("k"), false, &scene.curve)) return std::nullopt;
        if (!Texts("m", *value("m"), true, &scene.matrix)) return std::nullopt;
        // The writer puts the first earlier step in "a" and the second in "b", so a "b" alone has
        // no step to follow.
        if (value("b") && !value("a"))
            return Fail(Place("b") + "は" + Place("a") + "と一緒にだけ書けます");
        // Steps enter the chain in this order, whatever the order of the fields in the link.
        for (const char* step : {"a", "b"}) {
            if (!value(step)) continue;
            std::array<std::string, 4> m;
            if (!Texts(step, *value(step), true, &m)) return std::nullopt;
            scene.chain.push_back(std::move(m));
        }
        if (!Boxes(*value("f"), &scene.figures)) return std::nullopt;
        // SceneFragment writes this field only as "1", but "0" is accepted too. Without the field
        // the scene keeps its default.
        if (const auto& i = value("i")) {
            if (*i != "0" && *i != "1") return Fail(Place("i") + ": 0 か 1 ではありません");
            scene.invariant = *i == "1";
        }
        if (const auto& p = value("p"))
            if (!Points(*p, &scene.points)) return std::nullopt;
        if (const auto& x = value("x")) {
            // Filled locally and moved into the member only on success. A bad "x" refuses the
            // whole link, scene included.
            exercise::ExerciseSet set;
            std::string why;
            if (!detail::ReadExerciseLink(*x, Place("x"), &set, &why)) return Fail(why);
            exercises = std::move(set);
        }
        return scene;
    }

    // Has a meaning only after Read has returned nothing.
    std::string error;
    std::optional<exercise::ExerciseSet> exercises;

private:
    // The returned nullopt lets Read fail in one statement. The helpers that return bool ignore it
    // and return false themselves.
    std::nullopt_t Fail(std::string what) {
        error = std::move(what);
        return std::nullopt;
    }

    // One text in the link's spelling, as the keypad's text.
    bool Text(const std::string& place, const std::string& spelt, bool matrix, std::string* out) {
        std::string typed;
        for (std::size_t i = 0; i < spelt.size(); ++i) {
            const char c = spelt[i];
            const char* key = nullptr;
            for (const LinkKey& l : kLinkKeys)
                if (c == l.letter) key = l.key;
            if (key) {
                typed += key;
            } else if ((c >= '0' && c <= '9') || c == '-') {
                typed += c;
            } else {
                // The bytes before i were all accepted and so are ASCII, which means i is at the
                // start of a character and CharacterAt quotes it whole.
                Fail(place + ": 「" + spelt + "」は打てません（「" + utf8::CharacterAt(spelt, i) +
                     "」のキーはありません）");
                return false;
            }
        }
        std::string why;
        if (!KeysOf(typed, matrix, &why)) {
            Fail(place + ": 「" + spelt + "」は打てません（" + why + "）");
            return false;
        }
        *out = std::move(typed);
        return true;
    }

    // Needs exactly as many texts as `out` holds: "0,1,0" is refused with a count of 3. After a
    // failure the earlier entries may already be filled, so the caller must drop the result.
    bool Texts(const char* name, const std::string& value, bool matrix,
               std::array<std::string, 4>* out) {
        const std::vector<std::string> parts = Split(value, ',');
        if (parts.size() != out->size()) {
            Fail(Place(name) + ": 文字が " + std::to_string(parts.size()) + " つあります（" +
                 std::to_string(out->size()) + " つのはずです）");
            return false;
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!Text(Place(name) + "の " + std::to_string(i + 1) + " 番目", parts[i], matrix,
                      &(*out)[i]))
                return false;
        return true;
    }

    bool Boxes(const std::string& value, std::array<bool, 4>* out) {
        // The length is tested as well as the characters, because the loop below reads exactly
        // four of them.
        if (value.size() != 4 || value.find_first_not_of("01") != std::string::npos) {
            Fail(Place("f") + ": 0 と 1 の 4 文字ではありません（「" + value + "」）");
            return false;
        }
        for (std::size_t k = 0; k < 4; ++k) (*out)[k] = value[k] == '1';
        return true;
    }

    bool Points(const std::string& value, std::vector<std::array<std::string, 2>>* out) {
        const std::vector<std::string> points = Split(value, ';');
        // The count is checked before any point is read. An empty value still counts as one point,
        // and is refused below for having one coordinate instead of two.
        if (points.size() > kMaxPoints) {
            Fail(Place("p") + ": 点が " + std::to_string(points.size()) + " つあります（" +
                 std::to_string(kMaxPoints) + " つまでです）");
            return false;
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string here = Place("p") + "の " + std::to_string(i + 1) + " 番目の点";
            const std::vector<std::string> xy = Split(points[i], ',');
            if (xy.size() != 2) {
                Fail(here + ": 座標が " + std::to_string(xy.size()) +
                     " つあります（x,y の 2 つのはずです）");
                return false;
            }
            std::array<std::string, 2> p;
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string at = here + "の " + (k == 0 ? "x" : "y");
                if (xy[k].empty()) {
                    Fail(at + ": 座標が空です");
                    return false;
                }
                if (!Text(at, xy[k], true, &p[k])) return false;
                std::string why;
                // The check gets the keypad's text, while the message quotes the link's own
                // spelling, which is what the person sees in the address.
                if (!CoordinateOnView(p[k], &why)) {
                    Fail(at + ": 「" + xy[k] + "」は" + why);
                    return false;
                }
            }
            out->push_back(std::move(p));
        }
        return true;
    }
};

// An address cut at its first '#' (the fragment) and, before that, at its
// first '?' (the query).
struct Parts {
    // Views into the address given to SplitAddress, valid only as long as that text lives.
    // hasFragment tells "page#" from "page", as both have an empty fragment.
    std::string_view beforeQuery, query, fragment;
    bool hasFragment = false;
};
Parts SplitAddress(std::string_view a) {
    Parts p;
    // The '#' must be cut first: a '?' after it belongs to the fragment and starts no query.
    const std::size_t hash = a.find('#');
    if (hash != std::string_view::npos) {
        p.fragment = a.substr(hash + 1);
        p.hasFragment = true;
        a = a.substr(0, hash);
    }
    const std::size_t q = a.find('?');
    p.beforeQuery = a.substr(0, q);
    if (q != std::string_view::npos) p.query = a.substr(q + 1);
    return p;
}

// Looks for a letter, then letters, digits, '+', '-' or '.', up to "://". A fragment with "://"
// somewhere in it does not pass, since the '=' of "v=" is none of these.
bool HasScheme(std::string_view s) {
    const std::size_t colon = s.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(s[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = s[i];
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// The value of the query's "lesson" parameter, undone of its escapes. Nothing
// and an empty `why` when there is none.
std::optional<std::string> LessonParameter(std::string_view query, std::string* why) {
    std::optional<std::string> found;
    for (const std::string& part : Split(query, '&')) {
        const std::size_t eq = part.find('=');
        // Without '=' the whole part is the name, so a bare "lesson" counts as given with an empty
        // value, which PlainLessonName then refuses.
        const std::string name = part.substr(0, eq);
        if (name != "lesson") continue;
        if (found) {
            *why = "「lesson」が 2 度あります";
            return std::nullopt;
        }
        // Undone after the split, unlike in Read, so "%26" becomes a '&' within the name and does
        // not end the parameter.
        const auto value = Unescape(eq == std::string::npos ? "" : part.substr(eq + 1), why);
        if (!value) return std::nullopt;
        found = *value;
    }
    return found;
}

// A plain file name beside the page, or a reason.
bool PlainLessonName(const std::string& name, std::string* why) {
    constexpr std::string_view kExtension = ".ichiji";
    if (name.empty()) {
        *why = "授業ファイルの名前がありません（?lesson=名前.ichiji）";
        return false;
    }
    if (utf8::Length(name) > kMaxTitle) {
        *why = "授業ファイルの名前が長すぎます（" + std::to_string(kMaxTitle) + " 文字までです）";
        return false;
    }
    if (name.find_first_of("/\\") != std::string::npos) {
        *why = "「" + name + "」はフォルダを含んでいます（ページと同じフォルダのファイル名だけが使えます）";
        return false;
    }
    if (name.find("..") != std::string::npos || name[0] == '.') {
        *why = "「" + name + "」は「.」で始まるか「..」を含んでいます";
        return false;
    }
    // The bytes are taken as unsigned: as signed values, those of Japanese characters could be
    // negative and would be refused as control characters.
    for (unsigned char c : name) {
        // A '%' still here came from "%25"; refusing it means that no accepted name contains a
        // second layer of escapes, such as "%252F".
        if (c < 0x20 || c == 0x7F || c == ':' || c == '?' || c == '#' || c == '%') {
            *why = "授業ファイルの名前に使えない文字があります（: ? # % や制御文字）";
            return false;
        }
    }
    // The length test comes first so that the subtraction cannot wrap around, and it demands at
    // least one character before the extension. Case counts: "a.ICHIJI" is refused.
    if (name.size() <= kExtension.size() ||
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
        *why = "「" + name + "」は授業ファイル（.ichiji）の名前ではありません";
        return false;
    }
    return true;
}

}  // namespace

// Builds the fields in a fixed order. Once `ok` is false every later step is skipped, so `reason`
// keeps the first failure and the half-built text is never returned.
std::optional<std::string> SceneFragment(const Scene& scene, std::string* why) {
    std::string reason;
    // Appends the texts with `by` between them, for the matrices of four as well as for the points
    // of two. On failure the reason from LinkText is wrapped in one that quotes the text.
    auto list = [&](const auto& texts, bool matrix, char by, std::string* out) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto t = LinkText(texts[i], matrix, &reason);
            if (!t) {
                reason = "「" + texts[i] + "」はリンクに書けません（" + reason + "）";
                return false;
            }
            if (i) *out += by;
            *out += *t;
        }
        return true;
    };
    std::string f = "v=" + std::to_string(kLinkVersion) + "&k=";
    bool ok = list(scene.curve, false, ',', &f);
    if (ok && scene.chain.size() > kMaxChain) {
        ok = false;
        reason = "前の変換が " + std::to_string(scene.chain.size()) + " つあります（" +
                 std::to_string(kMaxChain) + " つまでです）";
    }
    for (std::size_t s = 0; ok && s < scene.chain.size(); ++s) {
        // Two letters cover two steps. A third would write "b" again, which Read refuses as a
        // repeat, so raising kMaxChain needs new fields on both sides.
        f += s == 0 ? "&a=" : "&b=";
        ok = list(scene.chain[s], true, ',', &f);
    }
    if (ok) {
        f += "&m=";
        ok = list(scene.matrix, true, ',', &f);
    }
    if (ok) {
        f += "&f=";
        for (bool b : scene.figures) f += b ? '1' : '0';
    }
    if (ok && scene.points.size() > kMaxPoints) {
        ok = false;
        reason = "点が " + std::to_string(scene.points.size()) + " つあります（" +
                 std::to_string(kMaxPoints) + " つまでです）";
    }
    for (std::size_t p = 0; ok && p < scene.points.size(); ++p) {
        // Points refuses an empty coordinate, so none may be written.
        if (scene.points[p][0].empty() || scene.points[p][1].empty()) {
            ok = false;
            reason = "点の座標が空です";
            break;
        }
        // Points are parted by ';' and their coordinates by ',', as in "p=1,2;3,4".
        f += p == 0 ? "&p=" : ";";
        ok = list(scene.points[p], true, ',', &f);
    }
    if (ok && scene.invariant) f += "&i=1";
    if (!ok) {
        if (why) *why = reason;
        return std::nullopt;
    }
    return f;
}

std::optional<std::string> SceneFragment(const Scene& scene,
                                         const std::optional<exercise::ExerciseSet>& exercises,
                                         std::string* why) {
    std::optional<std::string> f = SceneFragment(scene, why);
    // A failed scene and a scene without exercises both leave here: `f` is already the right
    // answer, and `why` is set if it is nothing.
    if (!f || !exercises) return f;
    const std::optional<std::string> x = detail::ExerciseLinkField(*exercises, why);
    if (!x) return std::nullopt;
    *f += "&x=" + *x;
    return f;
}

std::optional<std::string> SceneLink(std::string_view pageAddress, const Scene& scene,
                                     std::string* why) {
    return SceneLink(pageAddress, scene, std::nullopt, why);
}

std::optional<std::string> SceneLink(std::string_view pageAddress, const Scene& scene,
                                     const std::optional<exercise::ExerciseSet>& exercises,
                                     std::string* why) {
    std::string reason;
    const Parts parts = SplitAddress(pageAddress);
    std::optional<std::string> link;
    if (parts.beforeQuery.empty()) {
        reason = "ページのアドレスがありません";
    } else if (const auto f = SceneFragment(scene, exercises, &reason)) {
        link = std::string(parts.beforeQuery) + "#" + *f;
        // The limit covers the page's address too, so the same scene may fit on one page and be
        // too long for another.
        if (utf8::Length(*link) > kMaxLinkChars) {
            reason = TooLong(utf8::Length(*link));
            link.reset();
        }
    }
    if (!link && why) *why = reason;
    return link;
}

LinkResult ReadSceneLink(std::string_view link) {
    if (utf8::Length(link) > kMaxLinkChars) return {std::nullopt, std::nullopt, TooLong(utf8::Length(link))};
    std::string_view fragment = link;
    // A text with neither a scheme nor a '#' is taken as a bare fragment and goes to the reader
    // uncut.
    if (HasScheme(link) || link.find('#') != std::string_view::npos) {
        const Parts parts = SplitAddress(link);
        std::string why;
        // A reason without a value means a repeated or badly escaped "lesson", which still marks
        // the address as a lesson link.
        if (LessonParameter(parts.query, &why) || !why.empty())
            return {std::nullopt, std::nullopt, "授業ファイルを開くリンクです（ページでだけ開けます。"
                                  "ここでは授業ファイルそのものを開いてください）"};
        if (!parts.hasFragment)
            return {std::nullopt, std::nullopt, "このアドレスには場面がありません（# のあとがありません）"};
        fragment = parts.fragment;
    }
    LinkReader reader;
    std::optional<Scene> scene = reader.Read(fragment);
    if (!scene) return {std::nullopt, std::nullopt, reader.error};
    return {std::move(scene), std::move(reader.exercises), {}};
}

PageRequest ReadPageAddress(std::string_view address) {
    PageRequest r;
    // Starts again from an empty request, so nothing filled in before the failure, such as
    // lessonName with a bad scene number, reaches the caller.
    auto refuse = [&r](std::string why) {
        r = PageRequest{};
        r.kind = PageRequest::Kind::Refused;
        r.error = std::move(why);
        return r;
    };
    if (utf8::Length(address) > kMaxLinkChars) return refuse(TooLong(utf8::Length(address)));
    const Parts parts = SplitAddress(address);
    std::string why;
    const std::optional<std::string> name = LessonParameter(parts.query, &why);
    // Must come before the test of `name`: a faulty parameter also gives no name, and would
    // otherwise pass as an address without a lesson.
    if (!why.empty()) return refuse(why);
    if (name) {
        if (!PlainLessonName(*name, &why)) return refuse(why);
        r.kind = PageRequest::Kind::Lesson;
        r.lessonName = *name;
        // With no fragment, or a bare '#', sceneNumber keeps its default of 1.
        if (parts.fragment.empty()) return r;
        constexpr std::string_view kScene = "scene=";
        if (parts.fragment.substr(0, kScene.size()) != kScene)
            return refuse("授業を開くリンクの # のあとには scene=番号 だけが書けます");
        const std::string_view n = parts.fragment.substr(kScene.size());
        // At most four digits, so stoi can neither throw nor overflow. "0007" is read as 7, and a
        // text that is not a number becomes 0, which the range test below refuses.
        const bool digits = !n.empty() && n.size() <= 4 &&
                            n.find_first_not_of("0123456789") == std::string_view::npos;
        const int number = digits ? std::stoi(std::string(n)) : 0;
        if (number < 1 || number > static_cast<int>(kMaxScenes))
            return refuse("「scene=" + std::string(n) + "」: 場面の番号は 1 から " +
                          std::to_string(kMaxScenes) + " までです");
        r.sceneNumber = number;
        return r;
    }
    if (parts.fragment.empty()) return r;
    // Caught here for a message that names the missing ?lesson=; Read would only report an unknown
    // field.
    if (parts.fragment.substr(0, 6) == "scene=")
        return refuse("「scene=」は ?lesson=授業.ichiji と一緒にだけ使えます");
    LinkReader reader;
    std::optional<Scene> scene = reader.Read(parts.fragment);
    if (!scene) return refuse(reader.error);
    r.kind = PageRequest::Kind::Scene;
    r.scene = std::move(*scene);
    r.exercises = std::move(reader.exercises);
    return r;
}

// substr shortens itself to the text, so an empty argument is simply no link. A bare fragment is
// known by its leading "v=", which SceneFragment always writes first.
bool LooksLikeLink(std::string_view argument) {
    return argument.substr(0, 1) == "#" || argument.substr(0, 2) == "v=" || HasScheme(argument);
}

}  // namespace lesson
