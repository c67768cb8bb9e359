// The web page's address: parameters refused by their page names, the keys a
// link types, and the link of a screen opening that same screen again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "app/page_parameters.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"
#include "support/screen_text.h"
#include "support/test_machine.h"

namespace orr {
namespace {

// The program run as the page runs it, from the query to the end of its keys:
// the address it last wrote and the screen it ended on.
struct PageRun {
    // Stays empty when the program quits before a key loop has reported its place.
    std::string link;
    std::vector<std::string> screen;
};

// The headless console that, as the keys run out, writes the address of the
// screen the program stands on.
class LinkingConsole : public HeadlessConsole {
public:
    using HeadlessConsole::HeadlessConsole;
    // Set by the onKeyLoop hook in runPage. Each report replaces the one before, so the link
    // describes the last loop entered.
    std::optional<KeyLoopPlace> place;
    // Page parameters carried along by name and value, such as theory=faithful. They go back into
    // the link as they came.
    std::vector<std::pair<std::string, std::string>> kept;
    // Stays empty unless the parsed options carry a clock.
    std::optional<ZoneRules> zone;
    PageRun run;

    // Leaves the keys to HeadlessConsole and steps in only when it throws ProgramQuit. The display
    // is at hand only as an argument of this call, so the final screen has to be copied here.
    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override {
        try {
            return HeadlessConsole::nextKey(display, wait);
        } catch (const ProgramQuit&) {
            if (place)
                run.link = pageLinkQuery({place->screen, place->displayMode, place->observer, place->skyBody, kept, zone});
            run.screen = test::screenRows(display);
            // Thrown on so that the program unwinds to the catch in runPage. The link and the rows
            // are already stored in run by then.
            throw;
        }
    }
};

// What the web page can do: its zones are the browser's, here the system's.
constexpr PageAbilities withZones{.civilTime = true};

// Takes a query through the page reader, then through the command line parser, and starts the
// program with the resulting options. GoogleTest's ASSERT macros cannot be used in a function that
// returns a value, so each refusal is reported with EXPECT and ends in an empty PageRun.
PageRun runPage(const std::string& query, const PageAbilities& abilities = {}) {
    const PageStart start = readPageParameters(query, abilities);
    EXPECT_TRUE(start.run) << query << ": " << start.refusal.message;
    if (!start.run) return {};
    // Declared ahead of the console, the files and the machine, so the directory is destroyed
    // after them.
    test::TempDirectory dir;
    // The page's arguments can end in a program word such as INSTALL, so --dir goes in ahead of
    // them.
    std::vector<std::string> words{"orramund", "--dir", dir.path().string()};
    words.insert(words.end(), start.run->arguments.begin(), start.run->arguments.end());
    // The first context value is the date taken as today. Being fixed, it keeps a query without a
    // date from depending on the day of the run.
    const CommandLine line = parseCommandLine(words, {"04-10-1987", ORRAMUND_BUILD_DATA_DIR, {}});
    EXPECT_TRUE(line.run) << query << ": " << line.error;
    if (!line.run) return {};
    // A copy, because line is const and the hook below has to be added to its start options.
    AppOptions options = *line.run;
    LinkingConsole console(options.keyScript, dir.path());
    console.kept = start.run->kept;
    if (options.start.clock) console.zone = options.start.clock->zone;
    // Must be in place before startProgram runs. The lambda holds the console by reference, which
    // is sound because the console lives until this function returns.
    options.start.onKeyLoop = [&console](const KeyLoopPlace& p) { console.place.emplace(p); };
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, dir.path(), errors);
    Machine pc(console, files);
    try {
        startProgram(pc, options.start);
    } catch (const ProgramQuit&) {
    }
    return console.run;
}

// Ends every row with a newline, so a search text without one can match only inside a single row.
std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Every query is read with no abilities, which is why a real zone and the precise theory are
// refused here. Other rows show which complaint wins: body=11 also lacks view=sky, yet its range
// is what gets reported. The zero-padded hour would be 12 as a number, so it is refused for how it
// is written.
TEST(PageParameters, RefusalsNameThePageParameter) {
    struct Bad {
        const char* query;
        const char* parameter;
        // A fragment that must occur somewhere in the message, not the whole of it.
        const char* says;
    };
    const Bad cases[] = {
        {"colour=green", "colour", "unknown page parameter 'colour'"},
        {"mode=1&mode=2", "mode", "given twice"},
        {"mode=6", "mode", "display mode 1 to 5"},
        {"mode=", "mode", "display mode 1 to 5"},
        {"date=10-04-1987", "date", "expected YYYY-MM-DD"},
        {"date=1987-4", "date", "expected YYYY-MM-DD"},
        {"date=-1987-04", "date", "expected YYYY-MM-DD"},
        {"date=1987-13-01", "date", "no such month or day"},
        {"date=1987-04-32", "date", "no such month or day"},
        {"date=1987-04-00", "date", "no such month or day"},
        {"hour=25", "hour", "from 0 to 24"},
        {"hour=nan", "hour", "from 0 to 24"},
        {"hour=1e3", "hour", "from 0 to 24"},
        {"hour=12.", "hour", "from 0 to 24"},
        {"hour=0000000000000000000000012", "hour", "from 0 to 24"},
        {"lat=91", "lat", "from -90 to 90"},
        {"lat=-", "lat", "from -90 to 90"},
        {"lon=180.5", "lon", "from -180 to 180"},
        {"lon=inf", "lon", "from -180 to 180"},
        {"view=moon", "view", "expected menu, helio"},
        {"body=11", "body", "0 to 10"},
        {"body=3", "body", "only with view=sky"},
        {"view=sky&body=-1", "body", "0 to 10"},
        {"tz=Europe/Berlin", "tz", "no civil time"},
        {"theory=precise", "theory", "does not have the precise theory"},
        {"fresh=yes", "fresh", "expected 1 or 0"},
        {"keys=%7BF99%7D", "keys", "F99"},
        {"args=INSTALL+--dir%3D%2Fetc", "args", "'--dir=/etc' is not a word"},
        {"args=ephemeris", "args", "ephemeris command is not part"},
        {"mode=3&args=HELLO", "mode", "not with args"},
        // Values from the address are shown with their control characters escaped.
        {"%0A%1B%5D2%3Bx%07=1", "\n\x1b]2;x\a", "unknown page parameter '\\x0A\\x1B]2;x\\x07'"},
        {"view=%1B%5B2J%C2%9B", "view", "got '\\x1B[2J\\xC2\\x9B'"},
    };
    for (const Bad& c : cases) {
        const PageStart start = readPageParameters(c.query, {});
        EXPECT_FALSE(start.run) << c.query;
        // The name is compared in decoded form with its control characters still raw. Only the
        // message carries them escaped.
        EXPECT_EQ(start.refusal.parameter, c.parameter) << c.query;
        EXPECT_NE(start.refusal.message.find(c.says), std::string::npos) << c.query << ": " << start.refusal.message;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(start.refusal.message.rfind("orramund: ", 0), 0u) << start.refusal.message;
        // The cast matters where char is signed: byte 0xC2 would otherwise be negative and fail
        // the comparison. A newline is below 0x20, so this also holds the message to one line.
        for (const char ch : start.refusal.message)
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20u) << c.query << ": " << start.refusal.message;
    }
}

// The page reader passes the value of today on unchecked, and the command line parser refuses it.
// pageRefusalOf then recovers the parameter from the error line, so both kinds of refusal reach
// the page in one form.
TEST(PageParameters, CommandLineRefusalsAreNamedByTheirParameter) {
    const PageStart start = readPageParameters("today=1987-04-10", {});
    ASSERT_TRUE(start.run);
    std::vector<std::string> words{"orramund"};
    words.insert(words.end(), start.run->arguments.begin(), start.run->arguments.end());
    const CommandLine line = parseCommandLine(words, {"04-10-1987", "/nowhere", {}});
    ASSERT_FALSE(line.run);
    const PageRefusal refusal = pageRefusalOf(line.error);
    EXPECT_EQ(refusal.parameter, "today");
    EXPECT_EQ(refusal.message, "orramund: today: expected MM-DD-YYYY, got 1987-04-10");
    // The same query is refused in the table above, so the ability alone decides.
    EXPECT_TRUE(readPageParameters("theory=precise", {.preciseTheory = true}).run);
}

TEST(PageParameters, LinkParametersTypeTheirKeysBeforeTheScript) {
    const PageStart start =
        readPageParameters("?mode=2&date=-0044-03-15&lon=-0&view=sky&body=3&keys=%7BF9%7D&theory=faithful", {});
    ASSERT_TRUE(start.run) << start.refusal.message;
    // The keys follow the entry order. After year, month and day, two bare {ENTER} pass the hour
    // and latitude, which the link does not give. The longitude -0 becomes 0 and W, so the sign
    // survives on a zero. Then come {F6} for the sky, P3 for the body and, last, the link's own
    // {F9}.
    const std::vector<std::string> expected{
        "--theory", "faithful", "--keys",
        "2{ENTER}{F2}-0044{ENTER}03{ENTER}15{ENTER}{ENTER}{ENTER}0{ENTER}W{ENTER}{F6}P3{ENTER}{F9}", "INSTALL"};
    EXPECT_EQ(start.run->arguments, expected);
    EXPECT_EQ(start.run->kept, (std::vector<std::pair<std::string, std::string>>{{"theory", "faithful"}}));
    // Decoding as a browser does: '+' a blank, %XX a byte, a lone '%' kept.
    const auto pairs = queryPairs("a=1+2&&b=%41%zz%4&c");
    // The empty piece between the two ampersands yields no pair, and a name without '=' gets an
    // empty value. %41 becomes A, while %zz and the cut-off %4 are not two hex digits and stay as
    // typed.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"a", "1 2"}, {"b", "A%zz%4"}, {"c", ""}}));
}

TEST(PageParameters, ALinkOpensTheScreenItWasTakenFrom) {
    // Written as the page writes it, so the link read back is the same text.
    const std::string linked = "mode=2&date=1999-08-11&hour=10.5&lat=-33.9&lon=-18.4&view=sky&body=3";
    const PageRun first = runPage(linked);
    // Compared as text, so the order of the parameters and the spelling of the numbers count too.
    EXPECT_EQ(first.link, linked);
    EXPECT_NE(joined(first.screen).find("MOON"), std::string::npos) << joined(first.screen);
    // A walk of keys moves the moment; its link opens where the walk ended.
    const PageRun walked = runPage("mode=4&date=2026-12-30&view=solar&keys=T1%7BENTER%7D0%7BENTER%7DFFF%7BF4%7D");
    // Three F keys lead from 2026-12-30 to 2027-01-02, three days on and across the end of the
    // year.
    EXPECT_NE(walked.link.find("date=2027-01-02"), std::string::npos) << walked.link;
    // The walk began with view=solar, so the link must name the view it ended on.
    EXPECT_NE(walked.link.find("view=sky"), std::string::npos) << walked.link;
    const PageRun again = runPage(walked.link);
    EXPECT_EQ(again.link, walked.link);
    // Equal links could still open different screens, so the rows are compared as well.
    EXPECT_EQ(joined(again.screen), joined(walked.screen));
}

TEST(PageParameters, NumbersNoEntryWouldTakeAreLeftOut) {
    ObserverSettings odd;
    odd.year = 1e12;
    odd.month = 4;
    odd.day = 10;
    odd.hour = std::numeric_limits<double>::quiet_NaN();
    odd.latitude = 1e-300;
    odd.longitude = 0;
    odd.hemisphereSign = observer_rules::unsetHemisphere;
    // The year cannot be entered, so the whole date is dropped although month and day are good.
    // The NaN hour, the empty mode and the longitude without a hemisphere go too, while 1e-300 is
    // written as 0.
    EXPECT_EQ(pageLinkQuery({"geo2", "", odd, 0, {}, {}}), "lat=0&view=geo2");
    odd.year = -1;
    odd.hemisphereSign = observer_rules::west;
    odd.hour = 1.0 / 3;
    // Month, day and latitude carry over from above. West of zero is written as -0, which reads
    // back as W, and the year is padded to four digits. The menu adds no view parameter, and the
    // blank in the kept value becomes %20.
    EXPECT_EQ(pageLinkQuery({"menu", "5", odd, 0, {{"steps-per-second", "a b"}}, {}}),
              "mode=5&date=-0001-04-10&hour=0.3333333333333333&lat=0&lon=-0&steps-per-second=a%20b");
}

// Each link must survive the trip through the zone and back unchanged. The date row shows whole
// hours: 3.5 appears as 4:00, 2.5 as 2:00 and 0.25 as 0:00.
TEST(PageParameters, AZoneLinkTakesAndWritesTheClocksDateAndHour) {
    struct Case {
        const char* query;  // as the page writes it, so it reads back the same
        const char* clockRow;
        const char* dateRow;
    };
    const Case cases[] = {
        // The first hour after the spring gap, and the repeated hour of autumn (its first time).
        {"mode=4&date=2024-03-31&hour=3.5&lat=52.52&lon=13.4&view=geo2&tz=Europe%2FBerlin",
         "CIVIL TIME: EUROPE/BERLIN, UTC+02:00", "2024 *  3 * 31 *  4:00"},
        {"mode=4&date=2024-10-27&hour=2.5&lat=52.52&lon=13.4&view=geo2&tz=Europe%2FBerlin",
         "CIVIL TIME: EUROPE/BERLIN, UTC+02:00", "2024 * 10 * 27 *  2:00"},
        {"mode=4&date=2024-06-01&hour=0.25&lat=22.57&lon=88.36&tz=Asia%2FKolkata",
         "CIVIL TIME: ASIA/KOLKATA, UTC+05:30", "2024 *  6 *  1 *  0:00"},
    };
    for (const Case& c : cases) {
        // Without the civil time ability, tz itself would be refused.
        const PageRun run = runPage(c.query, withZones);
        EXPECT_EQ(run.link, c.query);
        const std::string screen = joined(run.screen);
        EXPECT_NE(screen.find(c.clockRow), std::string::npos) << c.query << "\n" << screen;
        EXPECT_NE(screen.find(c.dateRow), std::string::npos) << c.query << "\n" << screen;
    }
}

TEST(PageParameters, AZoneRefusalNamesTheGapOrTheZone) {
    // The page reader finds the gap itself and blames the hour, since the zone and the date are
    // both valid.
    const PageStart skipped = readPageParameters("date=2024-03-31&hour=2.5&tz=Europe/Berlin", withZones);
    ASSERT_FALSE(skipped.run);
    EXPECT_EQ(skipped.refusal.parameter, "hour");
    EXPECT_EQ(skipped.refusal.message, "orramund: hour: 2024-03-31T02:30:00 does not exist in Europe/Berlin: its "
                                       "clocks go from 02:00 to 03:00 (+01:00 to +02:00) that day");
    const PageStart beyond = readPageParameters("date=99999-01-01&tz=Europe/Berlin", withZones);
    ASSERT_FALSE(beyond.run);
    EXPECT_EQ(beyond.refusal.parameter, "date");
    EXPECT_EQ(beyond.refusal.message, "orramund: date: the clock options reach the years -29000 to 33000");
    struct Bad {
        const char* query;
        const char* message;
    };
    const Bad cases[] = {
        {"tz=Mars/Base", "orramund: tz: unknown time zone 'Mars/Base' (an IANA name such as Europe/Berlin, or local)"},
        {"tz=..%2F..%2Fetc%2Fpasswd&date=2024-03-31&hour=2.5",
         "orramund: tz: '../../etc/passwd' is not a time zone name (an IANA name such as Europe/Berlin, or local)"},
    };
    for (const Bad& c : cases) {
        const PageStart start = readPageParameters(c.query, withZones);
        // The page reader lets an unusable zone through, even when a date and hour come with it,
        // and leaves the refusal to the command line parser.
        ASSERT_TRUE(start.run) << c.query;
        std::vector<std::string> words{"orramund"};
        words.insert(words.end(), start.run->arguments.begin(), start.run->arguments.end());
        const CommandLine line = parseCommandLine(words, {"04-10-1987", "/nowhere", {}});
        ASSERT_FALSE(line.run) << c.query;
        // The parser writes the option as --tz, and pageRefusalOf turns that into the page's own
        // name, tz.
        const PageRefusal refusal = pageRefusalOf(line.error);
        EXPECT_EQ(refusal.parameter, "tz");
        EXPECT_EQ(refusal.message, c.message);
    }
}

}  // namespace
}  // namespace orr
