// The command line with CLI11: options into AppOptions, the words into the
// system's command-line text, `ephemeris` and what follows it to that command.
#include "app/options.h"
#include "app/start_moment.h"
#include "engine/precise/precise_theory.h"
#include "platform/files.h"

#include <CLI/CLI.hpp>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <array>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#ifndef ORRAMUND_VERSION
// Has to be a string literal: `--version` joins it to its neighbours by literal concatenation, so
// a build that defines the macro must pass it with its quotes.
#define ORRAMUND_VERSION "unknown"
#endif

namespace orr {
namespace {

constexpr std::string_view programName = "orramund";
constexpr std::string_view ephemerisWord = "ephemeris";
constexpr std::size_t maxKeyFileBytes = 1024 * 1024;  // a million keys: far beyond any session
constexpr std::string_view catalogueFile = "ORRAMUND.DAT";

// The raw values as CLI11 fills them; checked and turned into AppOptions after.
struct RawOptions {
    std::string dir = ".";
    bool userData = false;
    std::string catalogue;
    std::string today;
    bool headless = false;
    bool terminal = false;
    std::string terminalGraphics = "auto";
    std::string keys;
    std::string keysFile;
    std::string shotDir;
    bool shotDirGiven = false;
    std::string stepsPerSecond = std::to_string(defaultStepsPerSecond);
    std::string scale = std::to_string(defaultWindowScale);
    bool fullscreen = false;
    bool version = false;
    std::string theory;  // empty: not given
    StartRequest start;  // --date, --hour, --lat, --lon and the clock options
    std::vector<std::string> words;
};

void startOption(CLI::App& app, const std::string& name, std::optional<std::string>& field, const std::string& what,
                 const std::string& typeName) {
    app.add_option_function<std::string>(name, [&field](const std::string& value) { field = value; }, what)
        ->type_name(typeName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// The starting moment and place, and the clock they are read on.
void declareStartOptions(CLI::App& app, StartRequest& start) {
    startOption(app, "--date", start.date, "start at this date instead of today (the year may be negative)", "Y-M-D");
    startOption(app, "--hour", start.hour,
                "start at this hour, 0 to 24, of local mean time (of the clock with --utc, --tz or --place); now: "
                "the present moment",
                "H|now");
    startOption(app, "--lat", start.latitude, "start at this latitude in degrees, north positive (default: 50)", "DEG");
    startOption(app, "--lon", start.longitude, "start at this longitude in degrees, east positive (default: 0)", "DEG");
    declareClockOptions(app, start.clock);
}

void declareOptions(CLI::App& app, RawOptions& raw, const CommandLineContext& context) {
    auto* dir = app.add_option("--dir", raw.dir,
                               "the program's current directory, where ORRAMUND.CFG, ORRAMUND.DAT and "
                               "QXSCREEN.PIC are read and written (default: the current directory)")
                    ->type_name("DIR");
    app.add_flag("--user-data", raw.userData,
                 "use the user's data folder as the program's directory ($XDG_DATA_HOME/orramund, else "
                 "~/.local/share/orramund; made when missing), as the desktop entry does; not with --dir")
        ->excludes(dir);
    app.add_option("--catalogue", raw.catalogue,
                   "the star catalogue to read (default: ORRAMUND.DAT in DIR, else the shipped one in " +
                       context.dataDirectory.string() + ")")
        ->type_name("FILE");
    app.add_option("--today", raw.today, "the system date (default: today, " + context.today + ")")
        ->type_name("MM-DD-YYYY");
    app.add_option("--theory", raw.theory,
                   "faithful: the program's own astronomy (default); precise: apparent places and rising "
                   "and setting from libnova's VSOP87 and the IAU's ERFA routines, from 1000-01-01 0h TT up to "
                   "3000-01-01 0h TT")
        ->type_name("faithful|precise");
    app.add_flag("--headless", raw.headless,
                 "no window and no sound: keys from --keys or --keys-file, screens saved by {SHOT name}");
    auto* terminal = app.add_flag("--terminal", raw.terminal,
                                  "run in this terminal instead of a window (keys: F11 or Ctrl+P phosphor, "
                                  "Ctrl+F5, F12 or Ctrl+S screenshot)");
    terminal->excludes(app.get_option("--headless"));
    app.add_option("--terminal-graphics", raw.terminalGraphics,
                   "how --terminal draws graphics screens: auto (sixel or kitty images where the terminal "
                   "answers that it has them, else symbols), sixel, kitty or symbols (default: auto)")
        ->type_name("MODE");
    auto* keys = app.add_option("--keys", raw.keys,
                                "keys typed first (letters, {F1}..{F10}, {ENTER}, {ESC}, {BS}, {UP}, "
                                "{DOWN}, {LEFT}, {RIGHT}, {IDLE n}, {SHOT name}, {{); not with --keys-file")
                    ->type_name("SCRIPT");
    auto* keysFile =
        app.add_option("--keys-file", raw.keysFile, "the key script read from a file; not with --keys")->type_name("FILE");
    keys->excludes(keysFile);
    app.add_option_function<std::string>(
           "--shot-dir",
           [&raw](const std::string& value) {
               raw.shotDir = value;
               raw.shotDirGiven = true;
           },
           "where {SHOT name} writes name.txt, .json, .png (default: --dir)")
        ->type_name("DIR");
    app.add_option("--steps-per-second", raw.stepsPerSecond,
                   "pace of continuous time stepping in the window, 0 as fast as possible (default: " +
                       std::to_string(defaultStepsPerSecond) + ")")
        ->type_name("N>=0");
    app.add_option("--scale", raw.scale,
                   "window size as a multiple of the emulated display (default: " +
                       std::to_string(defaultWindowScale) + ")")
        ->type_name("N>=1");
    app.add_flag("--fullscreen", raw.fullscreen, "start in full screen (Alt+Enter toggles it)");
    app.add_flag("--version", raw.version, "print the version and exit");
    declareStartOptions(app, raw.start);
}

// The window's own keys, which no option names.
constexpr std::string_view windowKeys =
    "In the window: Alt+Enter switches full screen on and off; Ctrl+F5 saves a screenshot, orramund-NNNN.png "
    "in DIR; F11 gives a monochrome display (modes 2 and 5) its next phosphor: white, amber, green.";

// Help lists each option with its value's name alone, so that the names keep
// to their column; which options exclude each other the descriptions say.
class HelpFormatter : public CLI::Formatter {
public:
    // Flags take no value (type size 0) and get nothing; an option with a value gets a blank and
    // its type name, such as " DIR". Overriding this drops what CLI11 would otherwise add here,
    // such as defaults and exclusions.
    std::string make_option_opts(const CLI::Option* option) const override {
        if (option->get_type_size() == 0 || option->get_type_name().empty()) return {};
        return " " + option->get_type_name();
    }
};

// The text on one line behind the name of who refuses ("orramund", or
// "orramund ephemeris" for the command's own words).
std::string oneLine(std::string text, std::string_view who = programName) {
    // Line breaks become blanks before the trimming, so a closing line break goes too: "bad
    // value\n" becomes "orramund: bad value".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return std::string(who) + ": " + text;
}

constexpr std::string_view ephemerisCommandName = "orramund ephemeris";

// Without a `run`, main prints the error line to standard error and ends with the status given
// here, 2.
CommandLine refuse(std::string message) { return {std::nullopt, 2, {}, oneLine(std::move(message))}; }

// A refusal met while the ephemeris command's own words are read names that
// command, as its other refusals do ("orramund ephemeris: unknown option
// --x"); CLI11's word for an argument it did not expect is put the same way.
CommandLine refuseInEphemeris(const CLI::ParseError& error) {
    std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        // The words listed after the colon: an option among them is named
        // first (its value was not expected either), else the first word.
        const std::size_t colon = message.find(": ");
        // Skips the colon and the blank after it. A message without ": " gives an empty list, and
        // CLI11's own wording then stays as it is.
        std::istringstream listed(colon == std::string::npos ? std::string() : message.substr(colon + 2));
        std::vector<std::string> extras{std::istream_iterator<std::string>(listed), {}};
        // `rfind` with position 0 can match only at the start of the word, so "a-b" is not taken
        // for an option. With "5 --x" listed, the message becomes "unknown option --x".
        const auto option = std::find_if(extras.begin(), extras.end(),
                                         [](const std::string& word) { return word.rfind('-', 0) == 0; });
        if (option != extras.end()) message = "unknown option " + *option;
        else if (!extras.empty()) message = "unexpected argument '" + extras.back() + "'";
    }
    return {std::nullopt, 2, {}, oneLine(std::move(message), ephemerisCommandName)};
}

// Returns nothing for a file that is missing, unreadable or too large; the caller has one message
// for all of these. An empty file is a valid, empty script.
std::optional<std::string> readKeyFile(const std::string& path) {
    std::error_code ec;
    // Lets in regular files only: a pipe or a device could block the read or never end. The error
    // code keeps a failed lookup from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[65536];
    // The last, short block makes `read` fail although it delivered bytes, so `gcount` decides
    // whether there is more to append. A file of 70000 bytes comes as 65536 and then 4464; the
    // next read delivers 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so a huge file is given up early, at most one block past the
        // limit. Exactly 1048576 bytes still pass.
        if (text.size() > maxKeyFileBytes) return std::nullopt;
    }
    // Reaching the end of the file sets the fail bit as well, so only the bad bit tells a real
    // read error from a normal end.
    if (in.bad()) return std::nullopt;
    return text;
}

// A whole number of at least `least` written as plain digits; nothing for
// any other text or a value beyond an int.
std::optional<int> wholeNumber(const std::string& text, int least) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so `stoi` below cannot throw.
    // The limit counts characters: ten digits are refused whatever their value, leading zeros
    // included. Signs and blanks are refused too.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < least) return std::nullopt;
    return value;
}

// The match is exact and case matters: "Sixel" gives nothing, and `finish` turns that into a
// refusal. The default "auto" is looked up here like a given value.
std::optional<TerminalGraphics> terminalGraphicsOf(const std::string& text) {
    static constexpr std::pair<std::string_view, TerminalGraphics> names[] = {
        {"auto", TerminalGraphics::automatic}, {"sixel", TerminalGraphics::sixel},
        {"kitty", TerminalGraphics::kitty}, {"symbols", TerminalGraphics::symbols}};
    for (const auto& [name, graphics] : names)
        if (text == name) return graphics;
    return std::nullopt;
}

// Puts one blank between words and keeps no trace of the shell's quoting: the two words "A B" and
// "C" become "A B C", the same as three separate words.
std::string joinWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

// What is wrong with a folder named on the command line, or nothing.
std::string directoryProblem(const std::string& name) {
    std::error_code ec;
    if (name.empty()) return "no such directory";
    // Follows symbolic links, so a link to a folder counts as a folder. The status is taken once,
    // so both tests below judge the same answer.
    const std::filesystem::file_status status = std::filesystem::status(name, ec);
    if (!std::filesystem::exists(status)) return "no such directory";
    if (!std::filesystem::is_directory(status)) return "not a directory";
    return {};
}

// What keeps the shot folder from being used: it is made on the first shot
// when missing. The folder, or its nearest existing parent, is tried with a
// probe folder made and removed at once, so that a loop of links, a name too
// long, a folder in /proc or one the user cannot write is refused here, not
// at the first shot.
std::string shotDirectoryProblem(const std::string& name) {
    std::error_code ec;
    if (name.empty()) return "no such directory";
    const std::filesystem::path wanted = std::filesystem::absolute(name, ec);
    if (ec) return ec.message();
    std::filesystem::path existing = wanted;
    for (;;) {
        const std::filesystem::file_status status = std::filesystem::status(existing, ec);
        if (std::filesystem::exists(status) || !existing.has_relative_path()) break;
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) return ec.message();
        existing = existing.parent_path();
    }
    if (!std::filesystem::is_directory(existing, ec)) return "not a directory";
    const long longestName = ::pathconf(existing.c_str(), _PC_NAME_MAX);
    for (const std::filesystem::path& part : wanted.lexically_relative(existing))
        if (longestName > 0 && part.native().size() > static_cast<std::size_t>(longestName))
            return std::strerror(ENAMETOOLONG);
    std::string probe = (existing / ".orramund-probe-XXXXXX").string();
    if (::mkdtemp(probe.data()) == nullptr)
        return std::string(existing == wanted ? "cannot be written (" : "cannot be made (") + std::strerror(errno) + ")";
    ::rmdir(probe.c_str());
    return {};
}

// Makes the user's data folder, private to the user, when it is missing; the
// reason when that fails or something else stands under its name.
std::string makeUserDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that is already there is accepted as it stands; its permissions are left alone.
    if (std::filesystem::is_directory(folder, ec)) return {};
    if (std::filesystem::create_directories(folder, ec) && !ec) {
        // Replaces the mode with read, write and search for the owner and nothing for others. Only
        // the last folder is changed: parents made on the way keep their default mode.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
        return {};
    }
    return ec ? ec.message() : "not a directory";
}

// Checks the raw values and builds the run's options.
CommandLine finish(const RawOptions& raw, const CommandLineContext& context,
                   std::optional<EphemerisRequest> ephemeris) {
    AppOptions options;
    options.start.directory = raw.dir;
    std::error_code ec;
    if (raw.userData) {
        if (context.userDataDirectory.empty())
            return refuse("--user-data: neither XDG_DATA_HOME nor HOME names an absolute folder");
        options.start.directory = context.userDataDirectory;
        if (std::string why = makeUserDataFolder(context.userDataDirectory); !why.empty())
            return refuse("--user-data: cannot make " + context.userDataDirectory.string() + " (" + why + ")");
    } else if (const std::string why = directoryProblem(raw.dir); !why.empty()) {
        return refuse("--dir: " + why + ": " + raw.dir);
    }
    if (!raw.catalogue.empty()) {
        // A named catalogue that cannot be read would only end the run later.
        if (const FileFault fault = probeReadableFile(raw.catalogue); fault != FileFault::none)
            return refuse("--catalogue: cannot read " + raw.catalogue + " (" + std::string(faultText(fault)) + ")");
        options.start.catalogue = std::filesystem::path(raw.catalogue);
    }
    options.start.dataDirectory = context.dataDirectory;
    if (!raw.today.empty() && !isDateShape(raw.today))
        return refuse("--today: expected MM-DD-YYYY, got " + raw.today);
    if (!raw.today.empty() && !isDateText(raw.today)) return refuse("--today: no such date: " + raw.today);
    options.start.systemDate = raw.today.empty() ? context.today : raw.today;
    options.start.commandLine = joinWords(raw.words);
    options.headless = raw.headless;
    options.terminal = raw.terminal;
    const auto graphics = terminalGraphicsOf(raw.terminalGraphics);
    if (!graphics)
        return refuse("--terminal-graphics: expected auto, sixel, kitty or symbols, got '" + raw.terminalGraphics + "'");
    options.terminalGraphics = *graphics;
    std::string scriptText = raw.keys;
    if (!raw.keysFile.empty()) {
        auto text = readKeyFile(raw.keysFile);
        if (!text) return refuse("--keys-file: cannot read " + raw.keysFile + " (or it is over 1 MiB)");
        scriptText = std::move(*text);
    }
    KeyScript script = parseKeyScript(scriptText);
    if (!script.ok()) return refuse(script.error);
    options.keyScript = std::move(script.items);
    if (raw.shotDirGiven) {
        if (const std::string why = shotDirectoryProblem(raw.shotDir); !why.empty())
            return refuse("--shot-dir: " + why + ": " + raw.shotDir);
    }
    options.shotDirectory = raw.shotDirGiven ? std::filesystem::path(raw.shotDir) : options.start.directory;
    const auto pace = wholeNumber(raw.stepsPerSecond, 0);
    if (!pace) return refuse("--steps-per-second: expected a whole number 0 or more, got '" + raw.stepsPerSecond + "'");
    options.stepsPerSecond = *pace;
    const auto scale = wholeNumber(raw.scale, 1);
    if (!scale) return refuse("--scale: expected a whole number 1 or more, got '" + raw.scale + "'");
    options.scale = *scale;
    options.fullscreen = raw.fullscreen;
    if (!raw.theory.empty()) {
        const TheoryReading theory = readTheoryOption(raw.theory);
        if (!theory.theory) return refuse(theory.refusal);
        options.start.theory = *theory.theory;
        // Given before `ephemeris`, it is that command's default too.
        if (ephemeris && !ephemeris->theory) ephemeris->theory = raw.theory;
    }
    const std::filesystem::path gazetteer = context.dataDirectory / gazetteerFileName;
    if (ephemeris) {
        // Given before `ephemeris`, the moment, place and clock are the command's too.
        ephemeris->gazetteerFile = gazetteer;
        ephemeris->clock = mergedClockRequest(ephemeris->clock, raw.start.clock);
        for (auto [inner, outer] : {std::pair{&ephemeris->date, &raw.start.date}, {&ephemeris->hour, &raw.start.hour},
                                    {&ephemeris->latitude, &raw.start.latitude},
                                    {&ephemeris->longitude, &raw.start.longitude}})
            if (!*inner) *inner = *outer;
    } else {
        auto start = readStartMoment(raw.start, options.start.systemDate, gazetteer, julianDayUTNow());
        if (const Refusal* refusal = std::get_if<Refusal>(&start)) return refuse(refusal->message);
        if (const auto& moment = std::get<std::optional<StartMoment>>(start)) {
            options.start.startObserver = moment->observer;
            options.start.startPlace = moment->place;
            options.start.clock = moment->clock;
            if (!moment->note.empty()) options.notice = oneLine(moment->note);
        }
    }
    options.ephemeris = std::move(ephemeris);
    return {std::move(options), 0, {}, {}};
}

// An option given with an empty value ("--today ''") is refused, not taken
// as though it were not given.
std::optional<CommandLine> refuseEmptyValues(const CLI::App& app) {
    for (const char* name : {"--today", "--catalogue", "--keys-file", "--theory"}) {
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option == nullptr || option->count() == 0) continue;
        const std::vector<std::string>& values = option->results();
        if (std::any_of(values.begin(), values.end(), [](const std::string& value) { return value.empty(); }))
            return refuse(std::string(name) + ": the value is empty");
    }
    return std::nullopt;
}

// A headless run without a key script would do nothing at all.
std::optional<CommandLine> refuseHeadlessWithoutScript(const CLI::App& app) {
    const auto given = [&app](const char* name) {
        const CLI::Option* option = app.get_option_no_throw(name);
        return option != nullptr && option->count() > 0;
    };
    if (!given("--headless") || given("--keys") || given("--keys-file")) return std::nullopt;
    return refuse("--headless needs a key script (--keys or --keys-file); --terminal runs the program in this terminal");
}

// Thrown when `ephemeris` follows other words: there it is one more word of
// the system's command line, so the line is read again without the command.
struct WordsBeforeCommand {};

// One CLI11 parse of the whole line, with or without the `ephemeris` command.
CommandLine parseOnce(const std::vector<std::string>& argv, const CommandLineContext& context,
                      bool withEphemeris) {
    RawOptions raw;
    EphemerisRequest request;
    CLI::App app{"orramund: planetarium and ephemeris on an emulated 1980s PC", std::string(programName)};
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(std::string(windowKeys));
    declareOptions(app, raw, context);
    app.set_help_flag("--help", "print this list of options and exit");
    CLI::Option* words =
        app.add_option("words", raw.words, "the system's command line (INSTALL opens the display-mode choice)")
            ->type_name("WORD");
    CLI::App* ephemeris = nullptr;
    if (withEphemeris) {
        ephemeris = app.add_subcommand(std::string(ephemerisWord),
                                       "print one calculation for a moment and place, or a table of many "
                                       "(orramund ephemeris --help lists its options)");
        ephemeris->footer("");
        declareEphemerisOptions(*ephemeris, request);
        ephemeris->preparse_callback([words](std::size_t) {
            if (words->count() > 0) throw WordsBeforeCommand{};
        });
    }
    std::vector<std::string> args(argv.size() > 1 ? argv.begin() + 1 : argv.end(), argv.end());
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last-first
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        return CommandLine{std::nullopt, 0, app.help(), {}};
    } catch (const CLI::ParseError& e) {
        if (ephemeris != nullptr && ephemeris->parsed()) return refuseInEphemeris(e);
        return refuse(e.what());
    }
    if (raw.version) return CommandLine{std::nullopt, 0, std::string(programName) + " " ORRAMUND_VERSION "\n", {}};
    if (auto refused = refuseEmptyValues(app)) return std::move(*refused);
    const bool command = ephemeris != nullptr && ephemeris->parsed();
    // Words after the command (past a "--") belong to nothing.
    if (command && !raw.words.empty())
        return {std::nullopt, 2, {}, oneLine("unexpected argument '" + raw.words.front() + "'", ephemerisCommandName)};
    CommandLine line = finish(raw, context, command ? std::optional(request) : std::nullopt);
    if (line.run && !command)
        if (auto refused = refuseHeadlessWithoutScript(app)) return std::move(*refused);
    return line;
}

}  // namespace

// Compares with a pattern in which 9 stands for any digit and every other character must be '-'.
// The length is checked first, so the loop never indexes past the text.
bool isDateShape(const std::string& text) {
    static constexpr std::string_view shape = "99-99-9999";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The cast is needed because `isdigit` is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == '9' ? !digit : text[i] != '-') return false;
    }
    return true;
}

// The shape check comes first and guarantees digits in all three pieces, so `stoi` cannot throw.
bool isDateText(const std::string& text) {
    if (!isDateShape(text)) return false;
    const int month = std::stoi(text.substr(0, 2)), day = std::stoi(text.substr(3, 2)), year = std::stoi(text.substr(6));
    // February has 29 here, its longest length; the last line of the function takes that day away
    // in common years.
    static constexpr std::array<int, 12> monthDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > monthDays[static_cast<std::size_t>(month - 1)]) return false;
    // Gregorian rule: 02-29-2000 passes because 2000 divides by 400, while 02-29-1900 fails
    // because 1900 divides by 100 only.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month != 2 || day <= 28 || leap;
}

// Falls back to 01-01-1980 when the time cannot be converted or the result is not a valid date
// text, such as a year of five digits, so callers can rely on the form.
std::string localDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return "01-01-1980";
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    const std::string date = text;
    return isDateText(date) ? date : "01-01-1980";
}

// Which reading applies is known only once the words are met, so the line is first read with the
// command. The second reading has no command and so cannot throw `WordsBeforeCommand` again:
// "INSTALL ephemeris" then becomes two plain words.
CommandLine parseCommandLine(const std::vector<std::string>& argv, const CommandLineContext& context) {
    try {
        return parseOnce(argv, context, true);
    } catch (const WordsBeforeCommand&) {
        return parseOnce(argv, context, false);
    }
}

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home) {
    // The XDG rule: a relative or empty XDG_DATA_HOME is ignored.
    const auto absolute = [](const char* text) {
        // The null test comes first, since `getenv` returns null for an unset variable.
        return text != nullptr && *text != '\0' && std::filesystem::path(text).is_absolute();
    };
    if (absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / programName;
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / programName;
    // An empty path means there is no such folder; `finish` refuses `--user-data` on it.
    return {};
}

std::filesystem::path findDataDirectory(const std::filesystem::path& executable,
                                        const std::filesystem::path& buildDataDirectory,
                                        const std::filesystem::path& installDataDirectory) {
    std::error_code ec;
    const auto holdsCatalogue = [&](const std::filesystem::path& dir) {
        // The error code makes a missing or unreadable folder count as not holding the catalogue,
        // without an exception.
        return !dir.empty() && std::filesystem::is_regular_file(dir / catalogueFile, ec);
    };
    // For /usr/bin/orramund this is /usr/bin/../share/orramund, returned as /usr/share/orramund.
    // With an empty executable it would be relative to the current directory, hence the test for
    // that below.
    const std::filesystem::path besideProgram = executable.parent_path() / ".." / "share" / "orramund";
    if (!executable.empty() && holdsCatalogue(besideProgram)) return besideProgram.lexically_normal();
    if (holdsCatalogue(buildDataDirectory)) return buildDataDirectory;
    // Returned without a look inside, so the result may be a folder that lacks the catalogue.
    return installDataDirectory;
}

// The link in /proc leads to the real file, so a program started through a symbolic link still
// finds the data beside its true place. The fallback does not search PATH: a bare "orramund"
// becomes a file in the current directory.
std::filesystem::path executablePath(const std::string& argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return std::filesystem::absolute(argv0, ec);
}

}  // namespace orr
