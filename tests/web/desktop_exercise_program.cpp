// The desktop's side of the page's exercise test (exercise_page_test.mjs):
// the exercise set of a link, as the desktop program makes it, printed as
// each question, its answer spelt with the keyboard's keys, and the
// completion code of every answer right with no hint.
//
//   desktop_exercise_program LINK
#include <cstdio>
#include <string>
#include <vector>

#include "app/exercise/exercise_part.h"
#include "app/toolkit/application.h"
#include "lesson/scene_link.h"

// The program's library asks for one; no window is made here.
TApplication Application;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const lesson::LinkResult read = lesson::ReadSceneLink(argv[1]);
    if (!read.scene || !read.exercises) {
        std::printf("refused\t%s\n", read.error.c_str());
        return 1;
    }
    const exercise::MadeSet made = exercise::MakeSet(*read.exercises);
    for (const exercise::Exercise& e : made.exercises) {
        std::printf("question\t%s\n", exercise::Prompt(e).c_str());
        std::string keys;
        for (const std::string& text : e.AnswerTexts()) {
            std::string spelt;
            for (std::size_t i = 0; i < text.size();) {
                if (text.compare(i, 3, "√") == 0) {
                    spelt += 'r';
                    i += 3;
                } else if (text.compare(i, 3, "／") == 0) {
                    spelt += '/';
                    i += 3;
                } else {
                    spelt += text[i++];
                }
            }
            keys += (keys.empty() ? "" : "\t") + spelt;
        }
        std::printf("answer\t%s\n", keys.c_str());
    }
    const std::vector<exercise::Outcome> allRight(made.exercises.size(), {true, 0});
    std::printf("code\t%s\n", exercise::CompletionCode(*read.exercises, allRight, Sha256Of).c_str());
    return 0;
}
