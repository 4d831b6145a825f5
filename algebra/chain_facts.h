#pragma once
// The facts of a chain of transformations: each step and their product in
// the notation of the facts, whether the other order gives the same matrix,
// and every fact of the product as for a single matrix. The product is taken
// exactly from the texts wherever they are exact, never from decimals.
//
// Qt-free; the window shows SummaryLine() in its facts line and Details() in
// the details view while a chain is in use.

#include <array>
#include <string>
#include <vector>

#include "algebra/transform_facts.h"

struct ChainFacts {
    // The steps' names in the order they are applied (A, B, C) and the
    // product's name, the last step on the left (BA, CBA), and the other
    // order (AB, ABC).
    std::vector<std::string> Names;
    std::string ProductName;
    std::string ReverseName;
    // Each step as «(√3／2, -1／2; 1／2, √3／2)», in the order of Names.
    std::vector<std::string> Steps;
    std::string Product;  // the same for the product
    std::string Reverse;  // and for the other order
    bool SameInBothOrders = false;
    // Everything a single matrix's facts say, of the product.
    TransformFacts Facts;

    // «A=(…), B=(…), BA=(…)（AB=BA）» or «…, BA=(…), AB=(…)（AB≠BA）»,
    // then the product's facts line; in English «… BA=(…) (AB=BA); …».
    // Both speak the language of Facts.
    std::string SummaryLine() const;
    // One line per step, the product and the other order, then the product's
    // details.
    std::string Details() const;
};

// The facts of the steps applied in turn, the first applied first (at least
// one step; each the four matrix texts 11, 12, 21, 22 as typed), with the
// curve's coefficient texts a, b, c, d. A text that does not evaluate counts
// as 0, as its commit stores it. Never throws. The texts are written in
// `language`.
ChainFacts ComputeChainFacts(const std::array<std::string, 4>& curveTexts,
                             const std::vector<std::array<std::string, 4>>& steps,
                             algebra::Language language = algebra::Language::Japanese);
