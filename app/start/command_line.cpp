/*
 * Turns the arguments into a CommandLine, answers those that need no window, and handles Qt's
 * messages while the display is being opened. One option table drives both the parser and the help
 * text. Parsing stops at the first error and leaves it in the result; AnswerWithoutWindow then
 * turns error, help or version into output and an exit status. UseParentConsoleForAnswers has to
 * run before that output is written. DisplayGuard works later, through a message handler and two
 * file-level pointers.
 */
#include "app/start/command_line.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "app/zoom/zoom_steps.h"
#include "lesson/scene_link.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#ifndef ICHIJI_VERSION
#error "ICHIJI_VERSION comes from the CMake project version"
#endif

namespace {

// One row of the table. A row with a valueName requires a value and one without refuses it; apply
// gets an empty string for a flag.
struct Option {
    const char* name;       // with its dashes
    const char* shortName;  // or nullptr
    const char* valueName;  // nullptr: a flag
    const char* help;
    // Sets the option's field; returns an error text, empty when the value is fine.
    std::string (*apply)(CommandLine& line, const std::string& value);
};

// The lambdas must capture nothing, since apply is a plain function pointer. HelpText lists the
// rows in this order.
const Option kOptions[] = {
    {"--help", "-h", nullptr, "show this help and exit",
     [](CommandLine& line, const std::string&) {
         line.help = true;
         return std::string();
     }},
    {"--version", nullptr, nullptr, "show the version and exit",
     [](CommandLine& line, const std::string&) {
         line.version = true;
         return std::string();
     }},
    {"--zoom", nullptr, "N", "start at N % zoom: 100, 125, 150, 175 or 200",
     [](CommandLine& line, const std::string& value) { return ReadZoomText(value, line.zoom); }},
    {"--lang", nullptr, "ja|en", "speak Japanese or English; else as chosen last, or as the system",
     [](CommandLine& line, const std::string& value) {
         // The match is exact, so "JA" and an empty value are refused too.
         if (value != "ja" && value != "en") return "\"" + value + "\" is not ja or en";
         line.lang = value;
         return std::string();
     }},
    {"--web-folder", nullptr, "DIR", "hand out the page from DIR when serving from this PC",
     [](CommandLine& line, const std::string& value) {
         // "--web-folder=" arrives here with an empty value. It is refused because an empty
         // webFolder means the option was not given.
         if (value.empty()) return std::string("--web-folder needs a folder");
         line.webFolder = value;
         return std::string();
     }},
};

// Qt's own options that take a value (QGuiApplication and the X11 platform);
// their value must not be taken for a file.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowtitle", "-qwindowicon", "-style", "-stylesheet", "-session", "-display",
    "-geometry", "-title", "-name", "-fn", "-font", "-bg", "-background", "-fg",
    "-foreground", "-btn", "-button", "-qmljsdebugger", "-reverse-layout-hint"};

// Compares the whole argument: "-style" matches and its value is skipped, while "-style=fusion"
// does not and so costs no further argument.
bool IsQtOptionWithValue(std::string_view arg) {
    for (std::string_view q : kQtOptionsWithValue)
        if (arg == q) return true;
    return false;
}

// shortName is tested first because a string_view cannot be compared with a null pointer. The
// result points into the static table and stays valid.
const Option* FindOption(std::string_view name) {
    for (const Option& o : kOptions)
        if (name == o.name || (o.shortName && name == o.shortName)) return &o;
    return nullptr;
}

}  // namespace

// On an error the fields set so far remain, so callers have to look at error before the rest.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", an empty argument and everything after "--" count as a file or link, even
        // with a leading dash. The empty test has to come before arg[0] is looked at.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            (lesson::LooksLikeLink(arg) ? line.links : line.files).push_back(arg);
            // Several files or several links pass; only a mixture is refused, as soon as the
            // second kind turns up.
            if (!line.files.empty() && !line.links.empty()) {
                line.error = "a lesson file and a link cannot be opened together";
                return line;
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0) {
            // Splits at the first '=', so "--web-folder=a=b" gives the value "a=b". Single-dash
            // arguments are not split and reach the lookup whole.
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
            }
        }
        // Looked up before the single-dash test, so that "-h" is ours and not left to Qt.
        const Option* option = FindOption(name);
        if (!option) {
            if (arg.rfind("--", 0) != 0) {
                // A single dash: one of Qt's options; Qt reads it itself.
                if (IsQtOptionWithValue(arg)) ++i;
                continue;
            }
            line.error = "unknown option " + name;
            return line;
        }
        if (option->valueName) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    line.error = name + " needs a value (" + option->valueName + ")";
                    return line;
                }
                // The next argument is taken whatever it looks like: "--lang --help" tries
                // "--help" as the language and is refused.
                value = args[++i];
            }
        } else if (value) {
            // Reached by a flag written with '=', such as "--help=x".
            line.error = name + " takes no value";
            return line;
        }
        std::string error = option->apply(line, value.value_or(std::string()));
        if (!error.empty()) {
            line.error = name + ": " + error;
            return line;
        }
    }
    return line;
}

// Starts at 1 to pass over the program name. A null entry becomes an empty string, as std::string
// cannot be built from null.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return ParseCommandLine(args);
}

std::string VersionText() { return std::string("ichiji-henkan ") + ICHIJI_VERSION + "\n"; }

std::string HelpText() {
    std::string text =
        "Usage: ichiji-henkan [options] [LESSON.ichiji | LINK]\n"
        "一次変換: linear transformations of the plane, shown on a grid.\n"
        "\n"
        "LESSON.ichiji opens a lesson file. LINK opens the scene of a page's link,\n"
        "the whole address ('https://.../index.html#v=1&k=...') or the part after\n"
        "'#'; quote it in the shell, for its '&'.\n"
        "\n"
        "Options:\n";
    for (const Option& o : kOptions) {
        std::string left = "  ";
        if (o.shortName) left += std::string(o.shortName) + ", ";
        left += o.name;
        if (o.valueName) left += std::string(" ") + o.valueName;
        // Pads the left part to 24 columns: "  --web-folder DIR" has 18 characters and gets 6
        // spaces. A part of 24 or more gets two spaces, so the help never touches it.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        text += left + o.help + "\n";
    }
    text += "\nQt's own options (-platform, -style, ...) are passed on to Qt.\n";
    return text;
}

void UseParentConsoleForAnswers(const CommandLine& line) {
#ifdef _WIN32
    // Without an answer to print, the program starts with no console attached.
    if (!line.help && !line.version && line.error.empty()) return;
    if (GetStdHandle(STD_OUTPUT_HANDLE) != nullptr) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // Attaching a console does not redirect the C streams already set up, so both are opened again
    // on it.
    if (!std::freopen("CONOUT$", "w", stdout)) return;
    if (!std::freopen("CONOUT$", "w", stderr)) return;
#else
    (void)line;
#endif
}

std::optional<int> AnswerWithoutWindow(const CommandLine& line, std::ostream& out,
                                       std::ostream& err) {
    // The error goes first, so "--help --bad" ends with status 2 and no help text.
    if (!line.error.empty()) {
        err << "ichiji-henkan: " << line.error << " (see ichiji-henkan --help)\n";
        return 2;
    }
    if (line.help) {
        out << HelpText();
        return 0;
    }
    if (line.version) {
        out << VersionText();
        return 0;
    }
    return std::nullopt;
}

namespace {

// Holds copies, because a QMessageLogContext carries bare pointers that need not outlive the
// handler call.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// Qt's handler is a plain function without a user pointer, so its state lives here. Only one
// DisplayGuard may exist at a time, as a second would overwrite both pointers.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

// Holds each message for later, except a fatal one, which ends the process here before Qt can
// abort.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt ends here when it cannot open a display (or load any platform);
        // say it in one line instead of its advice to reinstall, with the
        // platform's own reason when it gave one.
        std::fputs(kNoDisplayMessage, stderr);
        if (heldMessages) {
            for (const HeldMessage& m : *heldMessages) {
                // Takes the first held message whose category begins with "qt.qpa", and only its
                // first line, to keep the output to one line.
                if (m.category.rfind("qt.qpa", 0) != 0) continue;
                const QByteArray reason = m.text.section(QLatin1Char('\n'), 0, 0).toUtf8();
                std::fprintf(stderr, " (%s)", reason.constData());
                break;
            }
        }
        std::fputc('\n', stderr);
        // _Exit need not flush the streams and runs no destructors, so the flush has to come
        // first; messages still held are dropped.
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (heldMessages)
        heldMessages->push_back({type, context.file ? context.file : "",
                                 context.function ? context.function : "",
                                 context.category ? context.category : "", context.line, text});
}

}  // namespace

// The list exists before the handler is installed, so the first message already finds it.
DisplayGuard::DisplayGuard() {
    heldMessages = new std::vector<HeldMessage>();
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayGuard::~DisplayGuard() {
    // The earlier handler goes back before the replay; otherwise qt_message_output would hand each
    // message to HoldOrFail again.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage>* held = heldMessages;
    heldMessages = nullptr;
    for (const HeldMessage& m : *held) {
        // The context points into m's strings, so the list is deleted only after the loop.
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    delete held;
}
