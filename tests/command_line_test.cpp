// Reading the command line before Qt starts: options, files, Qt's own options
// left to Qt, and refusals with a reason.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/start/command_line.h"

namespace {

// One row of the table: the arguments without the program name, and what the parsed result must
// hold. A refused row still states its help, version and files, so what was read before the
// refusal is checked too.
struct Case {
    const char* what;
    std::vector<std::string> args;
    bool help;
    bool version;
    std::vector<std::string> files;
    const char* error;  // a part of the refusal, or "" when accepted
};

// Rows that hold Qt options also carry an ordinary argument after them. In "-platform offscreen f"
// only "f" may reach files: if the value were not skipped along with its option, "offscreen" would
// be listed as a file. "-reverse" takes no value, so the "f" after it must survive. In the last
// row help stays false because "--help" comes after the refused "--bad".
const Case kCases[] = {
    {"nothing", {}, false, false, {}, ""},
    {"help long", {"--help"}, true, false, {}, ""},
    {"help short", {"-h"}, true, false, {}, ""},
    {"version", {"--version"}, false, true, {}, ""},
    {"a file", {"lesson.ichiji"}, false, false, {"lesson.ichiji"}, ""},
    {"files keep their order", {"b", "a"}, false, false, {"b", "a"}, ""},
    {"a lone dash is a file", {"-"}, false, false, {"-"}, ""},
    {"after -- everything is a file", {"--", "--help", "-x"}, false, false, {"--help", "-x"}, ""},
    {"Qt's option with its value", {"-platform", "offscreen", "f"}, false, false, {"f"}, ""},
    {"Qt's style option", {"-style", "fusion", "--version"}, false, true, {}, ""},
    {"Qt's flag", {"-reverse", "f"}, false, false, {"f"}, ""},
    {"unknown long option", {"--frobnicate"}, false, false, {}, "unknown option --frobnicate"},
    {"unknown option with a value", {"--colour=red"}, false, false, {}, "unknown option --colour"},
    {"a flag given a value", {"--version=2"}, false, false, {}, "--version takes no value"},
    {"refusal stops the reading", {"--bad", "--help"}, false, false, {}, "unknown option --bad"},
};

TEST(CommandLine, ReadsOptionsFilesAndQtOptions) {
    for (const Case& c : kCases) {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.what);
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.files, c.files);
        // An accepted row needs the exact comparison below, because find("") returns 0 for any
        // string and would pass even with an error set.
        if (*c.error) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        } else {
            EXPECT_EQ(line.error, "");
        }
    }
}

// The count of 3 includes the program name. Were it not skipped, files would hold "ichiji-henkan"
// as well as "x".
TEST(CommandLine, ArgvSkipsTheProgramName) {
    const char* argv[] = {"ichiji-henkan", "--version", "x"};
    const CommandLine line = ParseCommandLine(3, argv);
    EXPECT_TRUE(line.version);
    EXPECT_EQ(line.files, std::vector<std::string>{"x"});
}

TEST(CommandLine, AnswersHelpVersionAndRefusalsWithoutAWindow) {
    struct Answer {
        std::vector<std::string> args;
        // The exit status once the arguments are fully answered: 0 for help and version, 2 for a
        // refusal. Empty means there was nothing to answer, as with a lesson file or no arguments.
        std::optional<int> status;
        const char* out;  // a part of stdout
        const char* err;  // a part of stderr
    };
    const Answer answers[] = {
        {{"--help"}, 0, "--version", ""},
        {{"--help"}, 0, "Usage: ichiji-henkan", ""},
        {{"--version"}, 0, "ichiji-henkan ", ""},
        {{"--nope"}, 2, "", "unknown option --nope"},
        {{"lesson.ichiji"}, std::nullopt, "", ""},
        {{}, std::nullopt, "", ""},
    };
    for (const Answer& a : answers) {
        // The empty row has no args[0] to read, so it gets a name of its own.
        SCOPED_TRACE(a.args.empty() ? std::string("(none)") : a.args[0]);
        std::ostringstream out, err;
        EXPECT_EQ(AnswerWithoutWindow(ParseCommandLine(a.args), out, err), a.status);
        // An empty expected part matches at position 0, so a row constrains only the stream it
        // gives text for.
        EXPECT_NE(out.str().find(a.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(a.err), std::string::npos) << err.str();
        // With no status both streams must stay untouched, which the searches above cannot show.
        if (!a.status) {
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(err.str(), "");
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    const std::string help = HelpText();
    // The spaces are part of the match: two before the option and one after it, so a mention in
    // running text after a single space does not count.
    for (const char* option : {"  -h, --help ", "  --version "})
        EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
    EXPECT_EQ(help.back(), '\n');
}

// A link may be a whole address, a fragment with its hash or a bare fragment. "/home/t/v=1.ichiji"
// shows that containing "v=1" is not enough to make an argument a link.
TEST(CommandLine, LinksAreToldFromLessonFilesAndNotTakenWithOne) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        // Both lists are checked even when the mix is refused. For "#v=1", "a.ichiji", "b" the
        // file is recorded, then the refusal stops the reading, so "b" is missing from files.
        std::vector<std::string> files, links;
        const char* error;
    } cases[] = {
        {"a whole address", {"https://s.example/index.html#v=1&k=0,1,0,0"}, {},
         {"https://s.example/index.html#v=1&k=0,1,0,0"}, ""},
        {"a fragment with its hash", {"--zoom", "150", "#v=1&k=0"}, {}, {"#v=1&k=0"}, ""},
        {"a fragment alone", {"v=1&k=0"}, {}, {"v=1&k=0"}, ""},
        {"a file stays a file", {"/home/t/v=1.ichiji"}, {"/home/t/v=1.ichiji"}, {}, ""},
        {"a file and a link", {"a.ichiji", "#v=1"}, {"a.ichiji"}, {"#v=1"}, "a lesson file and a link"},
        {"a link and a file", {"#v=1", "a.ichiji", "b"}, {"a.ichiji"}, {"#v=1"},
         "a lesson file and a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.links, c.links);
        if (*c.error) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        } else {
            EXPECT_EQ(line.error, "");
        }
    }
    const std::string help = HelpText();
    EXPECT_NE(help.find("[LESSON.ichiji | LINK]"), std::string::npos) << help;
    EXPECT_NE(help.find("#v=1&k="), std::string::npos) << help;
}

// Both spellings, "--lang en" and "--lang=ja", are accepted, and the match is case-sensitive, so
// "EN" is refused. A refused value leaves lang empty, the same as when the option is not given.
// "--lang=" has a value that is empty and "--lang" has none, so their messages differ.
TEST(CommandLine, LanguageIsJapaneseOrEnglishAndNothingElse) {
    const struct {
        std::vector<std::string> args;
        const char* lang;
        const char* error;
    } cases[] = {
        {{}, "", ""},
        {{"--lang", "en"}, "en", ""},
        {{"--lang=ja", "a.ichiji"}, "ja", ""},
        {{"--lang", "fr"}, "", "--lang: \"fr\" is not ja or en"},
        {{"--lang", "EN"}, "", "is not ja or en"},
        {{"--lang="}, "", "is not ja or en"},
        {{"--lang"}, "", "--lang needs a value"},
    };
    for (const auto& c : cases) {
        // The last argument tells most rows apart, as the first is often just "--lang". back()
        // must not be called on the empty row.
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.back());
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.lang, c.lang);
        if (*c.error) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        } else {
            EXPECT_EQ(line.error, "");
        }
    }
    EXPECT_NE(HelpText().find("  --lang ja|en "), std::string::npos) << HelpText();
}

}  // namespace
