#pragma once
// The language the program speaks to the user: its captions, its facts, its
// working. Japanese unless the user chose English.
namespace algebra {
enum class Language { Japanese, English };
}
