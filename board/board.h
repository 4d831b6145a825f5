#pragma once
// The board: everything one scene on the screen is, as one value. The window
// owns one and shows it (its labels, the matrix display, the equation, the
// figure boxes and the views are written from it, never read back); undo
// keeps copies of it; lessons and links convert to and from it. Plain C++,
// so that the entry flow, the conversions and undo are tested without a
// window.
//
// The keypad's entry flow works on it key by key, with the rules of the
// keypad: "Sin" and "Cos" only for a matrix entry, "／" never as the first
// key of an entry, CLR empties the value label but leaves the matrix display
// until the next key, 決定 stores the value and selects the next of the
// eight numbers.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/transform_chain.h"
#include "lesson/lesson.h"
#include "plane/placed_points.h"
#include "plane/repaint.h"

namespace board {

// What a change touched, so that the window draws anew only what must be.
enum Touched : unsigned {
    kNothing = 0,
    kCurve = 1u << 0,      // a curve text or value, the equation
    kMatrix = 1u << 1,     // a matrix text or value, the matrix display
    kEntry = 1u << 2,      // the selected target and the entry's flags
    kFigures = 1u << 3,    // the four figure boxes
    kPoints = 1u << 4,     // the points P, Q, R
    kChain = 1u << 5,      // the chain's earlier steps
    kInvariant = 1u << 6,  // the invariant-lines box
    kEverything = (1u << 7) - 1,
};
inline constexpr unsigned kLabels = kCurve | kMatrix | kEntry;
// What the facts line speaks of, and what the views draw.
inline constexpr unsigned kFacts = kCurve | kMatrix | kPoints | kChain;
inline constexpr unsigned kDrawn = kCurve | kMatrix | kFigures | kPoints | kChain | kInvariant;

// The eight numbers in target order: a, b, c, d of the curve, then the
// matrix row by row (TaisyoNo 1 to 8).
inline constexpr std::size_t kTargets = 8;
inline constexpr std::size_t kFirstMatrixTarget = 4;  // index of Seibun11

struct Board {
    // What each target's value label shows now: the committed text, or the
    // entry in progress on the selected target.
    std::array<std::string, kTargets> Labels;
    // The matrix display beside the entries.
    std::array<std::string, 4> Mirrors;
    // The equation of the curve as the last curve commit wrote it.
    std::string Equation;

    // The stored values.
    float KeisuA = 0, KeisuB = 0, KeisuC = 0, KeisuD = 0;
    float Seibun11 = 0, Seibun12 = 0, Seibun21 = 0, Seibun22 = 0;

    // The entry flow: the selected target (1 to 8; 0 before the start-up
    // reset), whether the next key starts a fresh entry, whether an entry
    // is in progress, the last key taken.
    int TaisyoNo = 0;
    bool InpSinki = false;
    bool InpChu = false;
    std::string InpKey;

    // Where the last step (a commit, a scene, a drag released) left the
    // texts: what an entry given up goes back to. The host sets it when it
    // records a step.
    struct Committed {
        std::array<std::string, kTargets> Labels;
        std::array<std::string, 4> Mirrors;
        int TaisyoNo = 1;
        bool operator==(const Committed&) const = default;
    };
    std::optional<Committed> Last;

    // The chain's earlier steps; the matrix being entered is the step after them.
    TransformChain Chain;
    // The points put down on the source view, P, Q, R in order.
    std::vector<PlacedPoint> Points;
    // Triangle, square, cat, curve.
    std::array<bool, 4> Figures{};
    bool Invariant = false;

    bool operator==(const Board&) const = default;

    // The value of a target (index 0 to 7) and the stored singles of the matrix.
    float& Value(std::size_t index);
    float Value(std::size_t index) const;
    Gyoretsu Matrix() const { return {Seibun11, Seibun12, Seibun21, Seibun22}; }
    // The texts as the labels show them (an entry in progress among them).
    std::array<std::string, 4> CurveTexts() const;
    std::array<std::string, 4> MatrixTexts() const;
    // The texts the values were stored from: while an entry is in progress,
    // those the last step left, since what is typed is no value yet.
    std::array<std::string, 4> CommittedCurveTexts() const;
    std::array<std::string, 4> CommittedMatrixTexts() const;
    std::vector<std::array<std::string, 2>> PointTexts() const;
    // The index of the selected target, or none.
    std::optional<std::size_t> Target() const;

    // ---- the entry flow, key by key ----
    // Selects target n (1 to 8) unless an entry is in progress, which keeps
    // its target.
    void SelectTarget(int n);
    // Takes a keypad key ("0".."9", "-", "Sin", "Cos", "√", "／"): false,
    // and nothing changes, where the keypad refuses it.
    bool PressKey(const std::string& key);
    // CLR: the selected value label is emptied (the matrix display keeps
    // its text until the next key).
    void ClearEntry();
    // 決定: stores the selected target's value from its text (an empty text
    // is 0, a −0 is written 0), rewrites the equation after a curve entry,
    // selects the next target. False, with only the entry ended, when no
    // target is selected.
    bool Commit();
    // Backspace: takes back the last key of an entry in progress ("Sin",
    // "Cos", "√", "／" are one key each).
    bool CanTakeBackKey() const;
    void TakeBackKey();
    // The entry in progress is given up: every label shows its committed
    // text again, the target stays and the next key starts afresh.
    void DropEntry();
    // The four matrix entries set to these texts and stored as 決定 stores
    // them, the target kept.
    void SetMatrixTexts(const std::array<std::string, 4>& texts);
    // Puts these points down instead of the present ones (the first three).
    void SetPoints(const std::vector<std::array<std::string, 2>>& texts);

    // ---- the chain ----
    // The committed matrix becomes an earlier step and the next one starts
    // at the identity, its first entry selected. False when the chain is full.
    bool ContinueChain();
    // The earlier steps are dropped; the matrix being entered stays. False
    // without a chain.
    bool StopChain();

private:
    // An entry in progress gives way to a step that takes the committed
    // matrix: all texts and the target as the last step left them.
    void EndEntryForChain();
};

// A point put down at these keypad texts, with their values.
PlacedPoint PointOf(const std::string& x, const std::string& y);

// What differs between two boards.
unsigned Diff(const Board& from, const Board& to);

// A scene as the keypad would give it: its texts typed and committed target
// by target, then its boxes, points and chain; the first target selected.
Board FromScene(const lesson::Scene& scene);
// The committed scene of a board (an entry in progress is not part of it);
// none, with the reason in `why`, when a text is one a lesson cannot hold.
std::optional<lesson::Scene> ToScene(const Board& board, std::string* why);

}  // namespace board
