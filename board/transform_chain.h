#pragma once
// A chain of transformations on the window: the steps already taken (up to
// two), each as its four matrix texts and their stored singles; the matrix
// being entered is the step after them. Plain C++: the board holds it.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "plane/repaint.h"

struct ChainStep {
    std::array<std::string, 4> Texts;  // 11, 12, 21, 22 as typed
    Gyoretsu Singles{1, 0, 0, 1};      // as committed
    friend bool operator==(const ChainStep& x, const ChainStep& y);
};

class TransformChain {
public:
    // Steps in all, the one being entered among them.
    static constexpr std::size_t kMaxSteps = 3;

    const std::vector<ChainStep>& Earlier() const { return earlier_; }
    bool Empty() const { return earlier_.empty(); }
    // Whether another step can follow the one being entered.
    bool CanContinue() const { return earlier_.size() + 1 < kMaxSteps; }
    // The step being entered becomes an earlier one; false when full.
    bool Continue(const ChainStep& current);
    void Clear() { earlier_.clear(); }
    // False (and nothing changes) for more than kMaxSteps - 1 steps.
    bool SetEarlier(std::vector<ChainStep> steps);

    // The plane as the earlier steps leave it (their product; the identity
    // for none), and after the step being entered too.
    Gyoretsu EarlierProduct() const;
    Gyoretsu Product(const Gyoretsu& current) const;
    // Every step's singles or texts, the current one last.
    std::vector<Gyoretsu> Singles(const Gyoretsu& current) const;
    std::vector<std::array<std::string, 4>> Texts(const std::array<std::string, 4>& current) const;

    // Names as the facts give them: the steps A, B, C in turn; the earlier
    // steps' product «A», «BA»; all steps «BA», «CBA».
    std::string EarlierName() const;
    std::string CurrentName() const;
    std::string ProductName() const;

    bool operator==(const TransformChain&) const = default;

private:
    std::vector<ChainStep> earlier_;
};
