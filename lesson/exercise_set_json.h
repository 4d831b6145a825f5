#pragma once
// The lesson file's "exercises" field (format 3): reading it into an
// exercise set, every fault refused with its place, and writing it back.
// Internal to the lesson library; lesson.h has the public reader.
#include <string>

#include <nlohmann/json.hpp>

#include "exercise/exercise_set.h"

namespace lesson::detail {

// Reads the field's value; false with a Japanese message («"exercises" の
// "items" 2 番目: 知らない型 "spin" です») when it is refused. The set is
// also made, so that a fixed exercise with no keypad answer is refused here.
bool ReadExerciseSetJson(const nlohmann::json& value, exercise::ExerciseSet* out,
                         std::string* error);

nlohmann::ordered_json ExerciseSetJson(const exercise::ExerciseSet& set);

}  // namespace lesson::detail
