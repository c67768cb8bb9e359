// The table's plan: dates, step and slice turned into moment numbers, the
// lists of bodies and fields checked against the records' tables.
#include "ephemeris/table_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "ephemeris/shown_number.h"
#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

// Turns the options as typed into a TablePlan, or into the first Refusal met. planTable passes one
// plan through the readers in turn, and each fills its own members. The order matters: readMoments
// sets momentCount, which readShard then cuts into a slice, and readTheory calls observerAt, which
// needs the start and step. observerAt goes the other way, from a moment's number back to its date
// and hour, working from the start each time so that rounding does not pile up from row to row.
constexpr double minutesPerDay = 1440, minutesPerHour = 60;
constexpr double mostMoments = 1e15;  // beyond this a moment number loses whole steps
constexpr unsigned mostJobs = 256;
constexpr std::uint64_t mostShards = 1'000'000;
// A moment that lands a hair past --to through rounding of the step is still in.
constexpr double stepTolerance = 1e-9;

using Plan = std::variant<TablePlan, Refusal>;


// Splits at commas and strips the spaces around each item. Empty items are kept, so a stray comma
// reaches the caller's name lookup instead of vanishing.
std::vector<std::string> listItems(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        const auto first = item.find_first_not_of(' '), last = item.find_last_not_of(' ');
        items.push_back(first == std::string::npos ? "" : item.substr(first, last - first + 1));
    }
    // getline yields nothing for an empty text or after a final comma, so that last empty item is
    // added here: "a," gives "a" and "".
    if (text.empty() || text.back() == ',') items.push_back("");
    return items;
}

template <class List>
std::string joinedNames(const List& names, bool lower) {
    std::string all;
    for (const auto& name : names) {
        std::string shownName(name);
        if (lower)
            std::transform(shownName.begin(), shownName.end(), shownName.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        all += (all.empty() ? "" : ", ") + shownName;
    }
    return all;
}

// Marks the chosen bodies in a list parallel to all of them, then copies the marked ones. The
// result therefore keeps the order of allBodies() whatever order was typed, and a body named twice
// appears once.
std::optional<Refusal> readBodies(const EphemerisRequest& request, TablePlan& plan) {
    plan.bodies.assign(allBodies().begin(), allBodies().end());
    if (!request.bodies) return std::nullopt;
    std::vector<bool> chosen(plan.bodies.size(), false);
    for (const std::string& item : listItems(*request.bodies)) {
        const std::optional<BodyChoice> body = bodyNamed(item);
        if (!body) {
            std::vector<std::string_view> names;
            for (const BodyChoice& b : allBodies()) names.push_back(b.name);
            return Refusal{"--bodies: no body '" + item + "'; the bodies are " + joinedNames(names, true)};
        }
        for (std::size_t k = 0; k < plan.bodies.size(); ++k) chosen[k] = chosen[k] || plan.bodies[k].name == body->name;
    }
    std::vector<BodyChoice> bodies;
    for (std::size_t k = 0; k < plan.bodies.size(); ++k)
        if (chosen[k]) bodies.push_back(plan.bodies[k]);
    // Naming every body counts the same as leaving --bodies out.
    plan.allBodies = bodies.size() == plan.bodies.size();
    plan.bodies = std::move(bodies);
    return std::nullopt;
}

// Unlike the bodies, fields keep the order typed; a repeated field stays at its first place.
std::optional<Refusal> readFields(const EphemerisRequest& request, TablePlan& plan) {
    const std::vector<std::string_view>& names = allFieldNames();
    if (!request.fields) {
        plan.fields = names;
        return std::nullopt;
    }
    // Set for any given list, even one that names every field, since its order may differ.
    plan.allFields = false;
    for (const std::string& item : listItems(*request.fields)) {
        const auto known = std::find(names.begin(), names.end(), item);
        if (known == names.end())
            return Refusal{"--fields: no field '" + item + "'; the fields are " + joinedNames(names, false)};
        // Stores the view from the names list, not one of item, which would dangle once the loop
        // moves on.
        if (std::find(plan.fields.begin(), plan.fields.end(), *known) == plan.fields.end()) plan.fields.push_back(*known);
    }
    return std::nullopt;
}

// "10d", "6h", "30m", "1.5d": a positive number and its unit, in minutes.
std::variant<double, Refusal> readStep(const std::string& text) {
    const Refusal refusal{"--step: '" + text + "' is not a positive number followed by d, h or m (10d, 6h, 30m)"};
    if (text.empty()) return refusal;
    const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
    // An unknown unit gives 0, which the test below refuses. "1.5d" gives 1.5 * 1440 = 2160
    // minutes.
    const double minutes = unit == 'd' ? minutesPerDay : unit == 'h' ? minutesPerHour : unit == 'm' ? 1 : 0;
    const std::optional<double> number = numberOf(std::string_view(text).substr(0, text.size() - 1));
    // Written as !(x > 0) so that NaN is refused too; the last test catches a number that
    // overflows once turned into minutes.
    if (minutes == 0 || !number || !(*number > 0) || !std::isfinite(*number * minutes)) return refusal;
    return *number * minutes;
}

std::optional<Refusal> readFormat(const EphemerisRequest& request, TablePlan& plan) {
    const std::string format = request.format.value_or("csv");
    if (format == "csv" || format == "jsonl") {
        plan.format = format == "csv" ? TableFormat::csv : TableFormat::jsonl;
        return std::nullopt;
    }
    if (format == "json" || format == "text")
        return Refusal{"--format " + format + " prints one moment; a table is csv or jsonl"};
    return Refusal{"--format: '" + format + "' is not csv or jsonl"};
}

// Digits alone, 12 at most: stoull by itself would take a sign, leading spaces or trailing
// letters, and would throw on a number too large for it.
std::optional<std::uint64_t> wholeNumberOf(const std::string& text) {
    if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        }))
        return std::nullopt;
    return std::stoull(text);
}

std::optional<Refusal> readJobs(const EphemerisRequest& request, unsigned cores, TablePlan& plan) {
    // cores may be 0 when the system cannot tell. The limit of mostJobs applies to a typed number,
    // not to this default.
    plan.jobs = std::max(1u, cores);
    if (!request.jobs) return std::nullopt;
    const auto jobs = wholeNumberOf(*request.jobs);
    if (!jobs || *jobs < 1 || *jobs > mostJobs)
        return Refusal{"--jobs: '" + *request.jobs + "' is not a whole number from 1 to " + std::to_string(mostJobs)};
    plan.jobs = static_cast<unsigned>(*jobs);
    return std::nullopt;
}

// The K-th of N slices: moments [count(K-1)/N, countK/N), without overflow.
std::uint64_t sliceStart(std::uint64_t count, std::uint64_t k, std::uint64_t n) {
    // Equals count * k / n rounded down, without forming that product. For 10 moments in 3 slices
    // the bounds are 0, 3, 6 and 10: at k = 2, 3 * 2 + 1 * 2 / 3 = 6.
    return count / n * k + count % n * k / n;
}

std::optional<Refusal> readShard(const EphemerisRequest& request, TablePlan& plan) {
    plan.first = 0;
    plan.end = plan.momentCount;
    if (!request.shard) return std::nullopt;
    const std::string& text = *request.shard;
    const std::size_t slash = text.find('/');
    const auto k = wholeNumberOf(text.substr(0, slash));
    // Without a slash the text before it is the whole text, so N has to be left empty here for "3"
    // to be refused.
    const auto n = slash == std::string::npos ? std::nullopt : wholeNumberOf(text.substr(slash + 1));
    if (!k || !n || *k < 1 || *k > *n || *n > mostShards)
        return Refusal{"--shard: '" + text + "' is not K/N with 1 <= K <= N <= " + std::to_string(mostShards)};
    // A slice ends where the next one starts, so the N slices cover the table with no gap or
    // overlap. When N exceeds the count some are empty: 2 moments in 3 slices start at 0, 0 and 1.
    plan.first = sliceStart(plan.momentCount, *k - 1, *n);
    plan.end = sliceStart(plan.momentCount, *k, *n);
    // Slice 1 keeps the header even when it holds no moments, so the slices joined in order have
    // exactly one.
    plan.withHeader = *k == 1;
    return std::nullopt;
}

std::optional<Refusal> inFiniteYears(const std::string& option, double year) {
    // Both end years are allowed; a NaN year fails the comparison and is refused.
    if (year >= firstFiniteYear && year <= lastFiniteYear) return std::nullopt;
    return Refusal{option + ": the year " + shownNumber(year) + " is outside the years " + shownNumber(firstFiniteYear) + " to " +
                   shownNumber(lastFiniteYear) + ", where every value stays finite"};
}

// The moments from --from to --to every step, at --hour, and their count.
std::optional<Refusal> readMoments(const EphemerisRequest& request, const std::string& today, TablePlan& plan) {
    // readObserver takes its day from date, so a copy of the request carries --from there.
    EphemerisRequest first = request;
    first.date = request.from;
    auto observer = readObserver(first, today, "--from");
    if (const Refusal* refusal = std::get_if<Refusal>(&observer)) return *refusal;
    plan.place = std::get<ObserverSettings>(observer);
    auto to = readDate("--to", *request.to);
    if (const Refusal* refusal = std::get_if<Refusal>(&to)) return *refusal;
    const std::array<double, 3> last = std::get<std::array<double, 3>>(to);
    for (const auto& refusal : {inFiniteYears("--from", plan.place.year), inFiniteYears("--to", last[0])})
        if (refusal) return refusal;
    auto step = readStep(*request.step);
    if (const Refusal* refusal = std::get_if<Refusal>(&step)) return *refusal;
    plan.stepMinutes = std::get<double>(step);

    // A day may have a fraction: it is split off and counted in minutes, so firstDayJulian stands
    // at 0 h. Day 1.5 with hour 6 gives startMinutes 720 + 360 = 1080.
    const double day = std::floor(plan.place.day), lastDay = std::floor(last[2]);
    plan.firstDayJulian = julianDayFromDate(plan.place.year, plan.place.month, day, 0);
    plan.startMinutes = (plan.place.day - day) * minutesPerDay + plan.place.hour * minutesPerHour;
    // The end is taken at the same hour as the start and measured from the same 0 h, so the two
    // can be subtracted.
    const double endMinutes = (julianDayFromDate(last[0], last[1], lastDay, 0) - plan.firstDayJulian) * minutesPerDay +
                              (last[2] - lastDay) * minutesPerDay + plan.place.hour * minutesPerHour;
    if (endMinutes < plan.startMinutes) return Refusal{"--to " + *request.to + " is before --from " + *request.from};
    const double steps = std::floor((endMinutes - plan.startMinutes) / plan.stepMinutes + stepTolerance);
    // The negated test also refuses NaN, and an infinite quotient from a tiny step. It must
    // precede the cast below, which is undefined for values out of range.
    if (!(steps < mostMoments))
        return Refusal{"--step " + *request.step + " makes more than " + shownNumber(mostMoments) + " moments"};
    // Both ends count: day 1 to day 3 by "1d" is 2 steps and 3 moments. The count is thus at least
    // 1, also when --to equals --from.
    plan.momentCount = static_cast<std::uint64_t>(steps) + 1;
    // Measured on the whole table, so --shard does not lift the need for --yes.
    if (plan.momentCount > momentsWithoutAsking && !request.yes)
        return Refusal{"the table has " + std::to_string(plan.momentCount) + " moments, more than " +
                       std::to_string(momentsWithoutAsking) + "; add --yes to make it"};
    return std::nullopt;
}

// The theory, and whether the table's first or last moment lies beyond the
// precise theory's years (they are one span, so no moment between can).
std::optional<Refusal> readTheory(const EphemerisRequest& request, TablePlan& plan) {
    const TheoryReading theory = readTheoryOption(request.theory);
    if (!theory.theory) return Refusal{theory.refusal};
    plan.theory = *theory.theory;
    if (plan.theory != Theory::precise || plan.momentCount == 0) return std::nullopt;
    // Tests the ends of the whole table, not of the slice, so every shard of a table gets the same
    // mark. It is a mark only and refuses nothing.
    for (std::uint64_t k : {std::uint64_t{0}, plan.momentCount - 1}) {
        const ObserverSettings o = plan.observerAt(k);
        if (!preciseTheoryReaches(julianDayFromDate(o.year, o.month, o.day, o.hour), o.eastLongitude()))
            plan.beyondPrecise = true;
    }
    return std::nullopt;
}

}  // namespace

// One of these options is enough; planTable then refuses if --from, --to or --step is absent.
// --format and --theory do not count.
bool asksForTable(const EphemerisRequest& r) {
    return r.from || r.to || r.step || r.bodies || r.fields || r.jobs || r.shard || r.yes;
}

std::variant<TablePlan, Refusal> planTable(const EphemerisRequest& request, const std::string& today, unsigned cores) {
    if (request.date) return Refusal{"--date is for one moment; a table starts at --from"};
    // readMoments dereferences these three without checking, so this test has to come first.
    if (!request.from || !request.to || !request.step)
        return Refusal{"a table needs --from, --to and --step (and takes --bodies, --fields, --jobs, --shard, --yes)"};
    TablePlan plan;
    if (auto refusal = readFormat(request, plan)) return *refusal;
    if (auto refusal = readMoments(request, today, plan)) return *refusal;
    if (auto refusal = readShard(request, plan)) return *refusal;
    if (auto refusal = readBodies(request, plan)) return *refusal;
    if (auto refusal = readFields(request, plan)) return *refusal;
    if (auto refusal = readJobs(request, cores, plan)) return *refusal;
    if (auto refusal = readTheory(request, plan)) return *refusal;
    return plan;
}

ObserverSettings TablePlan::observerAt(std::uint64_t k) const {
    const double total = startMinutes + static_cast<double>(k) * stepMinutes;
    // Rounding down leaves minutes from 0 up to a day. With start 360, step 360 and k = 5 the
    // total is 2160: 1 day and 720 minutes, so hour 12 of the next day.
    const double days = std::floor(total / minutesPerDay);
    const double minutes = total - days * minutesPerDay;
    // A quarter of a day past midnight: the date of the day, safe from rounding.
    const CalendarDate date = dateFromJulianDay(firstDayJulian + days + 0.25);
    ObserverSettings observer = place;
    observer.year = date.year;
    observer.month = date.month;
    observer.day = date.day;
    // The hour comes from the minutes, not from the Julian Day, whose size leaves a double fewer
    // digits for the time of day.
    observer.hour = minutes / minutesPerHour;
    return observer;
}

}  // namespace orr
