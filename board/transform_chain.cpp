/*
 * Keeps the earlier steps oldest first and works out lists, products and names from them on each
 * call; the step being entered is not held here but passed in and put last. Nothing derived is
 * stored, so a change to the steps leaves nothing to refresh.
 */
#include "board/transform_chain.h"

#include "plane/chain_product.h"

namespace {

// Float ==, so 0 and -0 count as equal, and a NaN entry makes a matrix unequal even to itself.
bool SameSingles(const Gyoretsu& x, const Gyoretsu& y) {
    return x.Seibun11 == y.Seibun11 && x.Seibun12 == y.Seibun12 && x.Seibun21 == y.Seibun21 &&
           x.Seibun22 == y.Seibun22;
}

// The product of the first n steps, the last on the left: «A», «BA», «CBA».
std::string NameOfFirst(std::size_t n) {
    std::string name;
    // Counts down so that the latest step stands leftmost: n = 3 gives C, B, A; n = 0 gives an
    // empty name.
    for (std::size_t i = n; i > 0; --i) name += static_cast<char>('A' + i - 1);
    return name;
}

}  // namespace

bool operator==(const ChainStep& x, const ChainStep& y) {
    return x.Texts == y.Texts && SameSingles(x.Singles, y.Singles);
}

bool TransformChain::Continue(const ChainStep& current) {
    if (!CanContinue()) return false;
    earlier_.push_back(current);
    return true;
}

bool TransformChain::SetEarlier(std::vector<ChainStep> steps) {
    // The step being entered takes one of the kMaxSteps places, so two earlier steps pass and
    // three are refused.
    if (steps.size() >= kMaxSteps) return false;
    earlier_ = std::move(steps);
    return true;
}

std::vector<Gyoretsu> TransformChain::Singles(const Gyoretsu& current) const {
    std::vector<Gyoretsu> s;
    for (const ChainStep& step : earlier_) s.push_back(step.Singles);
    s.push_back(current);
    return s;
}

std::vector<std::array<std::string, 4>> TransformChain::Texts(
    const std::array<std::string, 4>& current) const {
    std::vector<std::array<std::string, 4>> t;
    for (const ChainStep& step : earlier_) t.push_back(step.Texts);
    t.push_back(current);
    return t;
}

Gyoretsu TransformChain::EarlierProduct() const {
    std::vector<Gyoretsu> s;
    for (const ChainStep& step : earlier_) s.push_back(step.Singles);
    return ProductOfSteps(s);
}

Gyoretsu TransformChain::Product(const Gyoretsu& current) const {
    return ProductOfSteps(Singles(current));
}

std::string TransformChain::EarlierName() const { return NameOfFirst(earlier_.size()); }
std::string TransformChain::CurrentName() const {
    return std::string(1, static_cast<char>('A' + earlier_.size()));
}
std::string TransformChain::ProductName() const { return NameOfFirst(earlier_.size() + 1); }
