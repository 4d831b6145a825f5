#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What the program's command line asks for. It is read before Qt starts, so
// --help and --version answer without a display.
//
// To add an option: give it a field here and a row in the option table in
// command_line.cpp (name, value name, help line, how it sets the field).
struct CommandLine {
    bool help = false;
    bool version = false;
    // --zoom N: the window's zoom at start, one of the zoom steps; 0 when
    // not given (the zoom kept from the last run then).
    int zoom = 0;
    // --lang ja|en: the window's language at start (app/language/); empty
    // when not given (the choice kept from the last run, or the system's).
    std::string lang;
    // --web-folder DIR: the page's folder to serve (app/serve/web_folder.h);
    // empty when not given.
    std::string webFolder;
    // Arguments that are not options (files to open), in order.
    std::vector<std::string> files;
    // Arguments that are scenes' links ("https://…#v=1&…", "#v=1&…", "v=1&…").
    std::vector<std::string> links;
    // Not empty: the line was refused, and this says why (one line).
    std::string error;
};

// Reads the arguments after the program name. Qt's own single-dash options
// (-platform xcb, -style fusion, ...) are left for Qt and skipped here; "--"
// ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The texts of --help and --version.
std::string HelpText();
std::string VersionText();

// Answers what needs no window: the help, the version, a refused line.
// Returns the exit status when the program should end now.
std::optional<int> AnswerWithoutWindow(const CommandLine& line, std::ostream& out,
                                       std::ostream& err);

// On Windows, a program of the desktop kind started from a console window has
// no standard output: attach it to that console so --help and --version show
// there. Does nothing elsewhere, or where the output goes somewhere already.
void UseParentConsoleForAnswers(const CommandLine& line);

// Qt aborts when it finds no display to open. While one of these lives
// (around the QApplication's construction), such an abort becomes a single
// line on stderr and exit status 1; Qt's other messages of that time are held
// back and passed on once the display is open.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// The line said when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "ichiji-henkan: needs a graphical desktop, and no display could be opened";
