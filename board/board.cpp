#include "board/board.h"

#include <algorithm>
#include <cmath>

#include "entry/equation.h"
#include "entry/evaluate.h"

namespace board {

namespace {

// A zero as the keypad writes it. (Assigned as a string, not as a literal:
// g++ 12 at -O3 warns of an overlap that cannot happen when a literal is
// assigned to a string inside an array.)
const std::string kZeroText = "0";

bool IsMatrix(std::size_t index) { return index >= kFirstMatrixTarget; }

// The length in bytes of the last key in an entry text: the named keys and
// the two signs are one key each, any other key is one character.
std::size_t LastKeyLength(const std::string& text) {
    for (const char* named : {"Sin", "Cos", "√", "／"}) {
        const std::string k = named;
        if (text.size() >= k.size() && text.compare(text.size() - k.size(), k.size(), k) == 0)
            return k.size();
    }
    std::size_t n = 1;  // back over UTF-8 continuation bytes to a whole character
    while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80)
        ++n;
    return std::min(n, text.size());
}

// The identity as the keypad types it.
constexpr std::array<const char*, 4> kIdentityTexts = {"1", "0", "0", "1"};
constexpr std::array<float, 4> kIdentity = {1, 0, 0, 1};

}  // namespace

float& Board::Value(std::size_t index) {
    float* const values[] = {&KeisuA,   &KeisuB,   &KeisuC,   &KeisuD,
                             &Seibun11, &Seibun12, &Seibun21, &Seibun22};
    return *values[index];
}

float Board::Value(std::size_t index) const { return const_cast<Board*>(this)->Value(index); }

std::array<std::string, 4> Board::CurveTexts() const {
    return {Labels[0], Labels[1], Labels[2], Labels[3]};
}

std::array<std::string, 4> Board::MatrixTexts() const {
    return {Labels[4], Labels[5], Labels[6], Labels[7]};
}

std::array<std::string, 4> Board::CommittedCurveTexts() const {
    const std::array<std::string, kTargets>& l = InpChu && Last ? Last->Labels : Labels;
    return {l[0], l[1], l[2], l[3]};
}

std::array<std::string, 4> Board::CommittedMatrixTexts() const {
    const std::array<std::string, kTargets>& l = InpChu && Last ? Last->Labels : Labels;
    return {l[4], l[5], l[6], l[7]};
}

std::vector<std::array<std::string, 2>> Board::PointTexts() const {
    std::vector<std::array<std::string, 2>> out;
    for (const PlacedPoint& p : Points) out.push_back({p.X, p.Y});
    return out;
}

std::optional<std::size_t> Board::Target() const {
    if (TaisyoNo < 1 || TaisyoNo > static_cast<int>(kTargets)) return std::nullopt;
    return static_cast<std::size_t>(TaisyoNo - 1);
}

PlacedPoint PointOf(const std::string& x, const std::string& y) {
    return {x, y, AtaiHyoka(x), AtaiHyoka(y)};
}

// ---- the entry flow ----------------------------------------------------------

void Board::SelectTarget(int n) {
    if (InpChu) return;
    TaisyoNo = n;
    InpSinki = true;
}

bool Board::PressKey(const std::string& key) {
    // A refused key changes nothing, not even the last key taken.
    if ((key == "Sin" || key == "Cos") && TaisyoNo < 5) return false;
    if (key == "／" && InpSinki) return false;
    InpKey = key;
    InpChu = true;
    const std::optional<std::size_t> t = Target();
    if (InpSinki && t) Labels[*t].clear();
    InpSinki = false;
    if (!t) return true;
    Labels[*t] += InpKey;
    if (IsMatrix(*t)) Mirrors[*t - kFirstMatrixTarget] = Labels[*t];
    return true;
}

void Board::ClearEntry() {
    if (const std::optional<std::size_t> t = Target()) Labels[*t].clear();
}

bool Board::Commit() {
    InpChu = false;
    const std::optional<std::size_t> t = Target();
    if (!t) return false;
    std::string& text = Labels[*t];
    if (text.empty()) text = kZeroText;
    const float value = AtaiHyoka(text);
    Value(*t) = value;
    if (value == 0) text = kZeroText;  // -0 too
    if (IsMatrix(*t)) Mirrors[*t - kFirstMatrixTarget] = text;
    if (!IsMatrix(*t)) Equation = SikiHyojiText({KeisuA, KeisuB, KeisuC, KeisuD}, CurveTexts());
    SelectTarget(TaisyoNo % static_cast<int>(kTargets) + 1);
    return true;
}

bool Board::CanTakeBackKey() const {
    const std::optional<std::size_t> t = Target();
    return InpChu && t && !Labels[*t].empty();
}

void Board::TakeBackKey() {
    // Only an entry in progress: a committed or freshly selected value is
    // not an entry to take keys back from.
    if (!CanTakeBackKey()) return;
    const std::size_t t = *Target();
    std::string& text = Labels[t];
    text.erase(text.size() - LastKeyLength(text));
    if (IsMatrix(t)) Mirrors[t - kFirstMatrixTarget] = text;
}

void Board::DropEntry() {
    if (!InpChu) return;
    InpChu = false;
    InpSinki = true;
    if (Last) {
        Labels = Last->Labels;
        Mirrors = Last->Mirrors;
    }
}

void Board::SetMatrixTexts(const std::array<std::string, 4>& texts) {
    for (std::size_t k = 0; k < 4; ++k) {
        std::string& text = Labels[kFirstMatrixTarget + k];
        text = texts[k].empty() ? kZeroText : texts[k];
        const float value = AtaiHyoka(text);
        Value(kFirstMatrixTarget + k) = value;
        if (value == 0) text = kZeroText;  // -0 too
        Mirrors[k] = text;
    }
}

void Board::SetPoints(const std::vector<std::array<std::string, 2>>& texts) {
    Points.clear();
    for (const auto& t : texts) {
        if (Points.size() == kMaxPlacedPoints) break;
        Points.push_back(PointOf(t[0], t[1]));
    }
}

// ---- the chain ---------------------------------------------------------------

void Board::EndEntryForChain() {
    if (InpChu && Last) {
        Labels = Last->Labels;
        Mirrors = Last->Mirrors;
        TaisyoNo = Last->TaisyoNo;
        InpSinki = true;
    }
    InpChu = false;
}

bool Board::ContinueChain() {
    if (!Chain.CanContinue()) return false;
    EndEntryForChain();
    ChainStep step;
    step.Texts = MatrixTexts();
    step.Singles = Matrix();
    Chain.Continue(step);
    // The next step starts at the identity, its first entry selected.
    for (std::size_t i = 0; i < 4; ++i) {
        Value(kFirstMatrixTarget + i) = kIdentity[i];
        Labels[kFirstMatrixTarget + i] = kIdentityTexts[i];
        Mirrors[i] = kIdentityTexts[i];
    }
    TaisyoNo = 5;
    InpSinki = true;
    return true;
}

bool Board::StopChain() {
    if (Chain.Empty()) return false;
    EndEntryForChain();
    Chain.Clear();
    return true;
}

// ---- what changed --------------------------------------------------------------

unsigned Diff(const Board& from, const Board& to) {
    unsigned touched = kNothing;
    for (std::size_t i = 0; i < kTargets; ++i)
        if (from.Labels[i] != to.Labels[i] || from.Value(i) != to.Value(i) ||
            std::signbit(from.Value(i)) != std::signbit(to.Value(i)))
            touched |= IsMatrix(i) ? kMatrix : kCurve;
    if (from.Mirrors != to.Mirrors) touched |= kMatrix;
    if (from.Equation != to.Equation) touched |= kCurve;
    if (from.TaisyoNo != to.TaisyoNo || from.InpSinki != to.InpSinki || from.InpChu != to.InpChu ||
        from.InpKey != to.InpKey || from.Last != to.Last)
        touched |= kEntry;
    if (!(from.Chain == to.Chain)) touched |= kChain;
    if (from.Points != to.Points) touched |= kPoints;
    if (from.Figures != to.Figures) touched |= kFigures;
    if (from.Invariant != to.Invariant) touched |= kInvariant;
    return touched;
}

// ---- scenes --------------------------------------------------------------------

Board FromScene(const lesson::Scene& scene) {
    Board b;
    // The texts typed and committed target by target, as the teacher would:
    // the labels and the equation are the keypad's own.
    b.SelectTarget(1);
    for (std::size_t i = 0; i < kTargets; ++i) {
        const std::string& text =
            IsMatrix(i) ? scene.matrix[i - kFirstMatrixTarget] : scene.curve[i];
        const auto keys = lesson::KeysOf(text, IsMatrix(i));
        b.ClearEntry();
        if (keys && !keys->empty() && keys->front() == "／") {
            // "／" is refused as the first key of an entry; after a key and
            // CLR the entry has begun and takes it, as at the keypad.
            b.PressKey("0");
            b.ClearEntry();
        }
        if (keys)
            for (const std::string& k : *keys) b.PressKey(k);
        b.Commit();
    }
    b.Figures = scene.figures;
    b.Invariant = scene.invariant;
    b.SetPoints(scene.points);
    // Each earlier step as its commits would have stored it.
    std::vector<ChainStep> steps;
    for (const std::array<std::string, 4>& texts : scene.chain) {
        ChainStep step;
        float* const singles[] = {&step.Singles.Seibun11, &step.Singles.Seibun12,
                                  &step.Singles.Seibun21, &step.Singles.Seibun22};
        for (std::size_t i = 0; i < 4; ++i) {
            *singles[i] = AtaiHyoka(texts[i]);
            step.Texts[i] = *singles[i] == 0 ? "0" : texts[i];
        }
        steps.push_back(std::move(step));
    }
    b.Chain.SetEarlier(std::move(steps));  // a checked scene never holds too many
    return b;
}

std::optional<lesson::Scene> ToScene(const Board& board, std::string* why) {
    // The committed texts: an entry in progress is not part of the scene.
    const std::array<std::string, kTargets>& texts = board.Last ? board.Last->Labels : board.Labels;
    auto writable = [why](const std::string& text, bool matrix) {
        std::string reason;
        if (lesson::KeysOf(text, matrix, &reason)) return true;
        *why = "「" + text + "」は授業ファイルに書けません（" + reason + "）";
        return false;
    };
    lesson::Scene scene;
    for (std::size_t i = 0; i < kTargets; ++i) {
        if (!writable(texts[i], IsMatrix(i))) return std::nullopt;
        (IsMatrix(i) ? scene.matrix[i - kFirstMatrixTarget] : scene.curve[i]) = texts[i];
    }
    scene.figures = board.Figures;
    scene.invariant = board.Invariant;
    for (const ChainStep& step : board.Chain.Earlier()) {
        for (const std::string& text : step.Texts)
            if (!writable(text, true)) return std::nullopt;
        scene.chain.push_back(step.Texts);
    }
    scene.points = board.PointTexts();
    return scene;
}

}  // namespace board
