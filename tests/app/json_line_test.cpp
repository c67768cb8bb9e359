// A moment's JSON is written straight out: a table's line (cut to a choice
// of bodies and fields, or whole, off or on the user's clock) and the single
// moment's indented object are the same bytes as the moment's whole object,
// with the clock's fields, cut to the choice and dumped, over many moments,
// choices, clocks and theories, refusals included; and the pieces (numbers,
// strings, layout) as the library dumps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "ephemeris/ephemeris_clock.h"
#include "ephemeris/ephemeris_json.h"
#include "ephemeris/json_line.h"
#include "ephemeris/json_text.h"
#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_rows.h"

namespace orr {
namespace {

using Args = std::vector<std::string>;
// The system date given to both the parser and the planner, so no plan here depends on the day the
// tests run.
const std::string today = "04-10-1987";

// The plan as the command makes it, its clock included.
TablePlan planOf(const Args& arguments) {
    // The caller's arguments follow the command and its format, so a case lists just its range,
    // choice and clock.
    Args line = {"orramund", "ephemeris", "--format", "jsonl"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ORRAMUND_BUILD_DATA_DIR, {}});
    EXPECT_TRUE(parsed.run && parsed.run->ephemeris) << parsed.error;
    auto clock = requestClock(*parsed.run->ephemeris);
    // The streamed std::get<Refusal> is evaluated only when the check fails. On success the
    // variant holds no Refusal and the call would throw. After a refusal the std::get on the next
    // line throws as well, so no case goes on with a clock it did not get.
    EXPECT_TRUE(std::holds_alternative<std::optional<ClockChoice>>(clock)) << std::get<Refusal>(clock).message;
    const std::optional<ClockChoice> onClock = std::get<std::optional<ClockChoice>>(clock);
    // On a clock the planner gets the request as withPlace returns it; without one it gets the
    // parsed request unchanged.
    auto plan = planTable(onClock ? withPlace(*parsed.run->ephemeris, *onClock) : *parsed.run->ephemeris, today, 1);
    EXPECT_TRUE(std::holds_alternative<TablePlan>(plan)) << std::get<Refusal>(plan).message;
    // planTable is not handed the clock, so it is set on the finished plan. zoneOf, momentOf and
    // TableRows all work from this plan, and without the line they would treat a case with --tz as
    // one without a clock.
    std::get<TablePlan>(plan).clock = onClock;
    return std::get<TablePlan>(plan);
}

// Null both for a plan without a clock and for a clock that carries no zone. The pointer leads
// into the plan itself, so it must not outlive it.
const ZoneRules* zoneOf(const TablePlan& plan) {
    return plan.clock && plan.clock->zone ? &*plan.clock->zone : nullptr;
}

// Moment k of the plan, on its clock.
Sky momentOf(const TablePlan& plan, std::uint64_t k) {
    // Works on a copy of the observer, which is replaced as a whole by the one on the clock. The
    // note is something observerOnClock needs to be given; its text is not compared.
    ObserverSettings observer = plan.observerAt(k);
    if (plan.clock) {
        std::string note;
        auto onClock = observerOnClock(observer, *plan.clock, note);
        EXPECT_TRUE(std::holds_alternative<ObserverSettings>(onClock));
        observer = std::get<ObserverSettings>(onClock);
    }
    // Computed here from the observer and not taken from TableRows, so comparing the two also
    // checks that a row has the right moment, not just the right layout.
    return skyOfObserver(observer, plan.theory);
}

// The moment's whole object, with the clock's fields on a clock.
EphemerisJson treeOf(const Sky& moment, const ZoneRules* zone) {
    // The clock's fields go in before any cut, because cutObject has to see the civil twins to
    // decide which of them stay.
    EphemerisJson object = momentJson(moment);
    if (zone != nullptr) addClockFields(object, moment, *zone);
    return object;
}

// The whole object cut to the plan's choice: the chosen records, each with
// its number, name, the chosen fields and their civil twins; Jupiter's moons
// left out. A plan of every body and field keeps the object whole.
EphemerisJson cutObject(const TablePlan& plan, EphemerisJson object) {
    // Both flags are needed. The case of every body with just geoLongitude and geoDistance goes on
    // to the cut below and loses jupiterMoons.
    if (plan.allBodies && plan.allFields) return object;
    // The Sun and Moon are asked for with row 0, a row by its number. Since this only asks whether
    // a body is chosen, one named twice, such as the Moon in pluto,moon,earth,moon, still gives a
    // single record.
    const auto chosen = [&](BodyChoice::Record record, int row) {
        return std::any_of(plan.bodies.begin(), plan.bodies.end(),
                           [&](const BodyChoice& b) { return b.record == record && b.row == row; });
    };
    // Takes its name by value so that it can shorten it: a twin is judged by what is left once
    // civilTwinSuffix is cut off, and so stays exactly when its base field does.
    const auto kept = [&](std::string name) {
        if (name.ends_with(civilTwinSuffix)) name.resize(name.size() - civilTwinSuffix.size());
        return name == "number" || name == "name" ||
               std::find(plan.fields.begin(), plan.fields.end(), name) != plan.fields.end();
    };
    const auto cut = [&](const EphemerisJson& record) {
        if (plan.allFields) return record;
        EphemerisJson result = EphemerisJson::object();
        // Walks the record's keys and not plan.fields, so the order and repetitions in --fields
        // leave no trace. A chosen field that the record lacks, such as decDegree in the row of
        // Mars, is left out and does not appear as null.
        for (const auto& [key, value] : record.items())
            if (kept(key)) result[key] = value;
        return result;
    };
    object.erase("jupiterMoons");
    for (auto [key, record] : {std::pair{"sun", BodyChoice::Record::sun}, std::pair{"moon", BodyChoice::Record::moon}}) {
        if (chosen(record, 0)) {
            // Assigning under a key that is already there changes the value but not its place in
            // the object, which the comparison of bytes depends on.
            object[key] = cut(object[key]);
        } else {
            object.erase(key);
        }
    }
    // Made an array explicitly: with just the Sun and Moon chosen nothing is pushed, and the
    // result must dump as [] where a default value would dump as null. The rows keep the object's
    // order, whatever the order of --bodies.
    EphemerisJson rows = EphemerisJson::array();
    for (const EphemerisJson& row : object["bodies"])
        if (chosen(BodyChoice::Record::row, row["number"].get<int>())) rows.push_back(cut(row));
    object["bodies"] = rows;
    return object;
}

// An empty result means that the object is finite. The prefix is the one the tests put before the
// refusals of JsonLine, so a refusal cannot be taken for a written line.
std::string refusedText(const EphemerisJson& object) {
    if (auto field = firstNonFinite(object)) return "refused: " + nonFiniteRefusal(*field).message;
    return {};
}

std::string referenceLine(const TablePlan& plan, const Sky& moment) {
    // Cut first, check second, dump last. A check before the cut would refuse a line for a value
    // it does not contain, and a dump without the check would hide the fault, because the library
    // writes NaN and infinity as null.
    const EphemerisJson object = cutObject(plan, treeOf(moment, zoneOf(plan)));
    const std::string refused = refusedText(object);
    return refused.empty() ? object.dump() + "\n" : refused;
}

// The single moment's text as the command wrote it from the object.
std::string referenceWhole(const Sky& moment, const ZoneRules* zone) {
    // Nothing is cut here and no line end is added, unlike in referenceLine: the layout of the
    // single moment is left to ephemerisJsonText.
    const EphemerisJson object = treeOf(moment, zone);
    const std::string refused = refusedText(object);
    return refused.empty() ? ephemerisJsonText(object) : refused;
}

// One plan of the test below: the label shown on failure, and the arguments that planOf puts after
// the command's name and format.
struct ChoiceCase {
    const char* what;
    Args arguments;
};

// Each range must hold more than one moment, which the test asserts. The two New York ranges span
// 10 March and 3 November 2024, when clocks there go forward and back, so moments on both sides of
// a change are compared. Kathmandu is 5 hours 45 minutes ahead of Universal Time, an offset that
// is not a whole number of hours.
const ChoiceCase choiceCases[] = {
    {"every body, a few fields",
     {"--from", "1987-4-10", "--to", "1987-6-10", "--step", "37h", "--fields", "geoLongitude,geoDistance"}},
    {"a few bodies, every field", {"--from", "1600-1-1", "--to", "1600-3-1", "--step", "5d", "--bodies", "halley,sun,mars"}},
    {"fields out of order, repeated, with name and number",
     {"--from", "2000-1-1", "--to", "2000-1-20", "--step", "19h", "--bodies", "pluto,moon,earth,moon",
      "--fields", "riseFlag,name,declination,number,riseTime,declination,setTime"}},
    {"only the Sun and Moon", {"--from", "2024-4-8", "--to", "2024-4-9", "--step", "1h", "--bodies", "moon,sun"}},
    {"no row has the field",
     {"--from", "1987-4-10", "--to", "1987-4-12", "--step", "1d", "--bodies", "mars,venus", "--fields", "decDegree"}},
    {"the equator and meridian at hour 0",
     {"--from", "1987-4-10", "--to", "1987-4-15", "--step", "1d", "--hour", "0", "--lat", "0", "--lon", "0",
      "--bodies", "sun,jupiter", "--fields", "riseTime,setTime,trueAnomaly"}},
    {"southern and eastern, midnight runs",
     {"--from", "1999-12-31", "--to", "2000-1-2", "--step", "7h", "--hour", "24", "--lat", "-33.9", "--lon", "-151.2",
      "--bodies", "saturn,uranus,neptune", "--fields", "rightAscension,geoDistance,riseFlag"}},
    {"the ends of the finite years",
     {"--from", "-49058-1-1", "--to", "-49058-1-3", "--step", "1d", "--bodies", "mercury,pluto", "--fields", "trueAnomaly"}},
    {"the far end of the finite years",
     {"--from", "34690-12-29", "--to", "34690-12-31", "--step", "1d", "--hour", "24", "--bodies", "sun,halley"}},
    {"precise, every field of a few bodies",
     {"--from", "2999-12-30", "--to", "3000-1-2", "--step", "13h", "--theory", "precise", "--bodies", "sun,moon,halley,mars"}},
    {"precise, Pluto's record from another theory before its series",
     {"--from", "1884-12-20", "--to", "1885-1-20", "--step", "3d", "--theory", "precise", "--bodies", "pluto,sun"}},
    {"precise, a few fields of every body",
     {"--from", "1987-4-10", "--to", "1987-4-11", "--step", "5h", "--theory", "precise", "--fields", "geoLongitude,riseTime"}},
    {"every body and field", {"--from", "1987-4-10", "--to", "1987-4-12", "--step", "11h"}},
    {"every body and field, precise, Jupiter's moons from another theory",
     {"--from", "1987-4-10", "--to", "1987-4-11", "--step", "7h", "--theory", "precise"}},
    {"every body and field at the far end of the finite years",
     {"--from", "34690-12-30", "--to", "34690-12-31", "--step", "12h", "--hour", "24"}},
    {"on Universal Time, event fields and others",
     {"--from", "2024-3-1", "--to", "2024-3-3", "--step", "13h", "--utc", "--bodies", "sun,moon,mars",
      "--fields", "riseTime,geoDistance,setTime,transitTime"}},
    {"on a zone's clock, every field of a few bodies",
     {"--from", "2024-3-9", "--to", "2024-3-11", "--step", "5h", "--tz", "America/New_York", "--bodies", "moon,sun,venus"}},
    {"on a zone's clock across its autumn hour, every body and field",
     {"--from", "2024-11-2", "--to", "2024-11-4", "--step", "9h", "--tz", "America/New_York", "--fold", "2"}},
    {"on a quarter-hour zone, only the twins' fields",
     {"--from", "2024-6-1", "--to", "2024-6-2", "--step", "8h", "--tz", "Asia/Kathmandu", "--fields", "setTime,riseTime"}},
    {"a place's clock where the Sun never sets",
     {"--from", "2024-6-20", "--to", "2024-6-22", "--step", "1d", "--place", "Longyearbyen", "--bodies", "sun,moon",
      "--fields", "riseFlag,riseTime,transitTime,setTime"}},
    {"precise on a clock, Pluto beside the Sun",
     {"--from", "2024-1-1", "--to", "2024-1-2", "--step", "6h", "--theory", "precise", "--tz", "Europe/London",
      "--bodies", "pluto,sun,halley"}},
    {"a clock at the ends of the clock's years",
     {"--from", "-4712-1-1", "--to", "-4712-1-3", "--step", "1d", "--utc", "--bodies", "sun", "--fields", "riseTime"}},
};

// Every plan's lines against the cut object's dump, and each of its moments
// as the single moment's indented object.
TEST(JsonLine, LinesAndTheWholeMomentAreTheObjectsDump) {
    for (const ChoiceCase& c : choiceCases) {
        const TablePlan plan = planOf(c.arguments);
        ASSERT_GT(plan.momentCount, 1u) << c.what;
        // One TableRows and one JsonLine serve all moments of a plan, so anything they wrongly
        // carried over from one moment to the next would show as a difference in a later line.
        const TableRows rows(plan);
        const std::optional<ZoneRules> zone = plan.clock ? plan.clock->zone : std::nullopt;
        const JsonLine whole = JsonLine::wholeMoment(zone);
        for (std::uint64_t k = 0; k < plan.momentCount; ++k) {
            const Sky moment = momentOf(plan, k);
            // The text already holds a line, as it does in the middle of a table. This shows that
            // appendMoment adds at the end and leaves what is there alone; the seven characters
            // are taken off again before the comparison.
            std::string text = "before\n";
            const auto refusal = rows.appendMoment(k, text);
            const std::string line = refusal ? "refused: " + refusal->message : text.substr(std::strlen("before\n"));
            if (refusal) {
                EXPECT_EQ(text, "before\n") << c.what;  // nothing of a refused moment
            }
            ASSERT_EQ(line, referenceLine(plan, moment)) << c.what << ", moment " << k;
            // The whole moment is compared even if the line was refused, as the two can differ in
            // what they contain and so in whether they refuse.
            std::string wholeText;
            const auto wholeRefusal = whole.append(moment, wholeText);
            ASSERT_EQ(wholeRefusal ? "refused: " + wholeRefusal->message : wholeText, referenceWhole(moment, zoneOf(plan)))
                << c.what << ", moment " << k;
        }
    }
}

// A value that is not finite, wherever it lies, refuses the moment with the
// path the object's own check names (counting within the cut array), and
// nothing of the moment is written; a value the cut leaves out refuses
// nothing.
TEST(JsonLine, AValueNotFiniteRefusesWithTheObjectsPath) {
    // Being constexpr, these can be named in the lambdas below without a capture, and a lambda
    // without captures is what converts to the plain function pointer in Spoil.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Spoil {
        const char* what;
        void (*apply)(Sky&);
    };
    // The spoil of two rows checks the order of the walk: a refusal names the first bad value it
    // meets, so JsonLine and the object's check must visit the rows in the same order to agree.
    const Spoil spoils[] = {
        {"the sidereal time", [](Sky& s) { s.localSiderealTime = nan; }},
        {"the Sun's rising", [](Sky& s) { s.bodies.sun.events.rise = inf; }},
        {"a row's distance", [](Sky& s) { s.bodies.rows[4].geoDistance = nan; }},
        {"a row's distance and an earlier one's", [](Sky& s) {
             s.bodies.rows[4].geoDistance = nan;
             s.bodies.rows[6].geoDistance = -inf;
         }},
        {"a moon of Jupiter", [](Sky& s) { s.jupiterMoons.moons[2].skyOffset = nan; }},
        {"Jupiter's distance", [](Sky& s) { s.jupiterMoons.delta = -inf; }},
    };
    // Three kinds of plan: bodies and fields both cut, bodies cut on a zone's clock, and nothing
    // cut on Universal Time. The first two drop jupiterMoons, so a spoiled moon leaves their lines
    // as they were while the whole moment is refused.
    const Args plans[] = {
        {"--from", "2024-3-9", "--to", "2024-3-10", "--step", "1d", "--bodies", "jupiter,sun,mars",
         "--fields", "riseTime,geoDistance"},
        {"--from", "2024-3-9", "--to", "2024-3-10", "--step", "1d", "--tz", "Europe/Paris", "--bodies", "saturn,mars,sun"},
        {"--from", "2024-3-9", "--to", "2024-3-10", "--step", "1d", "--utc"},
    };
    for (const Args& arguments : plans) {
        const TablePlan plan = planOf(arguments);
        const std::optional<ZoneRules> zone = plan.clock ? plan.clock->zone : std::nullopt;
        for (const Spoil& spoil : spoils) {
            // Made anew for each spoil, so that a value spoiled in one round does not cause the
            // refusal in the next.
            Sky moment = momentOf(plan, 0);
            spoil.apply(moment);
            std::string line = "before\n", whole = "before\n";
            const auto lineRefusal = JsonLine(plan).append(moment, line);
            const auto wholeRefusal = JsonLine::wholeMoment(zone).append(moment, whole);
            EXPECT_EQ(lineRefusal ? "refused: " + lineRefusal->message : line.substr(std::strlen("before\n")),
                      referenceLine(plan, moment))
                << spoil.what << " in " << arguments[7];
            // The whole moment contains all the spoiled values, so it must refuse on every plan.
            // The assertion also guards the next line, which reads the refusal.
            ASSERT_TRUE(wholeRefusal) << spoil.what;
            EXPECT_EQ("refused: " + wholeRefusal->message, referenceWhole(moment, zoneOf(plan))) << spoil.what;
            EXPECT_EQ(whole, "before\n") << spoil.what;
            // A line is accepted when the cut leaves the spoiled value out, and then it has
            // rightly grown; just a refused one must leave the text untouched.
            if (lineRefusal) {
                EXPECT_EQ(line, "before\n") << spoil.what;
            }
        }
    }
}

// Objects and arrays, empty ones and nested ones, compact and indented.
TEST(JsonLine, LayoutIsTheLibrarysLayout) {
    // The layout is taken by value, yet what it writes lands in the caller's string, since it
    // refers to the text it was made with. key() comes before a member's value and element()
    // before an array's item, and scalar values are appended straight to text().
    const auto build = [](JsonLayout out) {
        out.open('{');
        // Empty brackets must close on the same line even when indented: the library writes {} and
        // [] with nothing between, so the line break may not be written at open().
        out.key("empty");
        out.open('{');
        out.close('}');
        out.key("none");
        out.open('[');
        out.close(']');
        out.key("rows");
        out.open('[');
        for (int k = 0; k < 2; ++k) {
            out.element();
            out.open('{');
            out.key("k");
            // The int becomes a double and is written as 0.0 and 1.0. That is why the JSON below
            // spells the numbers with a fraction: the library would dump a parsed 0 as 0.
            appendJsonNumber(out.text(), k);
            out.key("list");
            out.open('[');
            out.element();
            out.text() += "null";
            out.close(']');
            out.close('}');
        }
        out.close(']');
        out.close('}');
    };
    const auto object = EphemerisJson::parse(R"({"empty":{},"none":[],"rows":[{"k":0.0,"list":[null]},{"k":1.0,"list":[null]}]})");
    // The constant goes to the library's dump as well as to JsonLayout, so it has to stay a
    // negative number, which dump takes to mean no line breaks at all.
    for (int indent : {JsonLayout::compact, 2, 4}) {
        std::string text;
        build(JsonLayout(text, indent));
        EXPECT_EQ(text, object.dump(indent)) << indent;
    }
}

TEST(JsonLine, NumbersAreTheLibrarysText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Chosen where the text changes its form: whole numbers that need .0, the sign of -0.0, sizes
    // around the switch to an exponent, the largest and smallest doubles, and neighbours such as
    // 2451545.0 and 2451545.0000000005, which must not come out alike.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 24.0, 1e15, 1e16, 123456789012345678.0, 0.1, -0.5,
                                  1e-4, 1e-5, 0.00012345, 1e21, 1e22, 1.7976931348623157e308, -1.7976931348623157e308,
                                  2.2250738585072014e-308, 4.9406564584124654e-324, -4.9406564584124654e-324,
                                  2451545.0, 2451545.0000000005, 1.0 / 3.0, std::nextafter(1.0, inf), 5e-324 * 3};
    // A fixed seed, and a generator whose sequence the C++ standard fixes, so a failing value
    // comes up again on the next run.
    std::mt19937_64 random(20261230);
    while (values.size() < 20000) {
        double value;
        const std::uint64_t bits = random();
        // Any 64 bits taken as a double reach all exponents, but many of those values are huge or
        // tiny, and some are NaN or infinite and are dropped, as JSON has no number for them.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        // Adds values of more ordinary size. The shift leaves 53 bits, which a double holds
        // exactly, and ldexp divides by a power of two up to 2^79. For example, bits of 6144 give
        // 6144 >> 11 = 3 and 6144 % 80 = 64, so the value is 3 / 2^64.
        values.push_back(std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 80)));
    }
    for (double value : values) {
        std::string text;
        appendJsonNumber(text, value);
        ASSERT_EQ(text, nlohmann::json(value).dump()) << value;
    }
}

TEST(JsonLine, StringsAreEscapedAsTheLibraryDoes) {
    std::string everyAscii;
    // Starts at 1 because the zero byte has a string of its own below, and stops before 0x80
    // because a lone byte from there up is not UTF-8, on which the library's dump throws.
    for (int c = 1; c < 0x80; ++c) everyAscii += static_cast<char>(c);
    for (std::string value : {std::string(), std::string("SUN"), std::string("a \"quoted\" \\ path\n"),
                              std::string(1, '\0'), everyAscii, std::string("L\xc3\xa9vy \xe2\x98\x89\t")}) {
        std::string text;
        appendJsonText(text, value);
        EXPECT_EQ(text, nlohmann::json(value).dump()) << value;
    }
}

}  // namespace
}  // namespace orr
