#pragma once
// A point put down on the plane and where the matrix sends it, written
// exactly from the keypad texts: «P(2, 1) → P′((2√3-1)／2, (2+√3)／2)» for
// the rotation by 30°. A coordinate whose exact form is out of reach is
// written as a decimal after «≈», as the other facts are.

#include <array>
#include <string>

// name: «P», «Q» or «R»; point: the x and y texts; matrix: the entries 11,
// 12, 21, 22 as committed. A text that does not evaluate counts as 0, as its
// commit stores 0. Never throws.
std::string PointImageText(const std::string& name, const std::array<std::string, 2>& point,
                           const std::array<std::string, 4>& matrix);
