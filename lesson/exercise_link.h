#pragma once
// A link's "x" field: a class's exercise set drawn from a seed, written
// "SEED;template*count,template*count" (a count of 1 left out), so that every
// tablet opening the link makes the same questions. Internal to the lesson
// library; scene_link.h has the public reader and writer.
#include <optional>
#include <string>

#include "exercise/exercise_set.h"

namespace lesson::detail {

// Reads the field's value into a set, checked by making it; false with a
// Japanese message beginning with `place` («「x」（演習）の 1 番目: 知らない
// 種類「spin」です») when it is refused.
bool ReadExerciseLink(const std::string& value, const std::string& place,
                      exercise::ExerciseSet* out, std::string* error);

// The field's value for a set, or nothing (and `why`) when the set is refused
// or holds an exercise written out, which a link does not carry.
std::optional<std::string> ExerciseLinkField(const exercise::ExerciseSet& set, std::string* why);

}  // namespace lesson::detail
