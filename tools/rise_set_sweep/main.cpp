// The precise theory's rising, transit and setting against a plain scan, as a
// developer's tool (minutes to run; not a test):
//   rise_set_sweep polar [DATES] [SEED] [JOBS]
//       dates drawn over 1000 to 2999 (with the span's first and last dates)
//       at latitudes 60 to 89.9 north and south and any longitude: every
//       body's events as the ephemeris command gets them (skyAt) against a
//       1-minute scan of the same theory's heights; prints each disagreement,
//       then misses, duplicates and the largest time differences per body.
//       A disagreement at one minute is scanned again at one second, which
//       settles dips shorter than the minute.
//   rise_set_sweep grazes [DATES] [SEED] [JOBS]
//       as polar, one body a date, each date's latitude moved until a turn
//       of the body's height lies 0.0002 to 0.05 degrees above or below its
//       horizon: the brief grazes and dips where a search can go wrong.
//   rise_set_sweep mid [DATES] [SEED]
//       the events at latitudes up to 55 north and south, one line per body
//       ("BODY universalDayOfMidnight latitude longitude rise transit set
//       flag"), for tools/rise_set_accuracy.py to compare with PyEphem.
//   rise_set_sweep date BODY LATITUDE EAST_LONGITUDE YEAR MONTH DAY
//       one date in detail: the program's events and the scan's.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/body_table_writer.h"
#include "engine/calendar.h"
#include "engine/rise_flag_text.h"
#include "engine/sky.h"
#include "engine/theory_registry.h"
#include "scan.h"

namespace {
using namespace sweep;
using orr::RiseFlag;

constexpr double minute = 1.0 / 1440, second = minute / 60;
constexpr double firstDate = 2086307.5, lastDate = 2816786.5;  // 1000-01-01 and 2999-12-31 (0 h)
constexpr double sameEvent = 30;  // minutes: a time further off than this is another crossing

struct Case {
    double midnight;  // the date's 0 h, a Julian Day of local mean time
    Place place;
};

orr::ObserverSettings observerOf(const Case& c) {
    const orr::CalendarDate d = orr::dateFromJulianDay(c.midnight);
    orr::ObserverSettings o;
    o.year = d.year, o.month = d.month, o.day = d.day, o.hour = 0;
    o.latitude = c.place.latitude;
    o.longitude = std::fabs(c.place.eastLongitude);
    o.hemisphereSign = c.place.eastLongitude < 0 ? -1 : 1;
    return o;
}

// The target's record as the data pages hold it, from the sky's value.
orr::SkyPlace recordOf(const orr::Sky& sky, const Target& t) {
    orr::BodyTable b;
    orr::fillBodyTable(b, sky.bodies, orr::CalculationScope::complete);
    if (t.row == sunRow) return b.sun;
    if (t.row == moonRow) return b.moon;
    return b.rows[static_cast<std::size_t>(t.row)];
}

std::string dateText(const Case& c) {
    const orr::CalendarDate d = orr::dateFromJulianDay(c.midnight);
    char text[96];
    std::snprintf(text, sizeof text, "%04.0f-%02.0f-%02.0f lat %.6f lon %.6f", d.year, d.month, d.day,
                  c.place.latitude, c.place.eastLongitude);
    return text;
}

// One body on one date: how the program's events stand against the scan's.
struct Verdict {
    bool miss = false;       // the scan has an event the program lacks (or takes another crossing for it)
    bool extra = false;      // the program has an event the scan lacks
    bool duplicate = false;  // the program gives one instant for two events
    bool flagWrong = false;  // NR where the scan has NS, or the other way
    double riseDiff = -1, setDiff = -1, transitDiff = -1;  // minutes; −1 where not compared
    bool agrees() const { return !miss && !extra && !duplicate && !flagWrong; }
};

Verdict judge(const orr::SkyPlace& got, const Expected& want) {
    Verdict v;
    const bool gotBoth = got.riseFlag == RiseFlag::risesAndSets, wantBoth = want.flag == RiseFlag::risesAndSets;
    v.miss = wantBoth && !gotBoth;
    v.extra = gotBoth && !wantBoth;
    v.flagWrong = !gotBoth && !wantBoth && got.riseFlag != want.flag;
    if (want.transit) {
        v.transitDiff = std::fabs(got.transitTime - *want.transit) * 60;
        v.miss = v.miss || v.transitDiff > sameEvent;
    }
    if (gotBoth && wantBoth) {
        v.riseDiff = std::fabs(got.riseTime - *want.rise) * 60;
        v.setDiff = std::fabs(got.setTime - *want.set) * 60;
        v.miss = v.miss || v.riseDiff > sameEvent || v.setDiff > sameEvent;
        v.duplicate = got.riseTime == got.setTime || got.riseTime == got.transitTime || got.setTime == got.transitTime;
    }
    return v;
}

std::string eventsText(RiseFlag flag, std::optional<double> rise, std::optional<double> transit,
                       std::optional<double> set) {
    auto hour = [](std::optional<double> h) {
        char t[24];
        if (h) std::snprintf(t, sizeof t, "%9.5f", *h);
        else std::snprintf(t, sizeof t, "%9s", "-");
        return std::string(t);
    };
    const bool both = flag == RiseFlag::risesAndSets;
    return std::string(orr::riseFlagText(flag)) + " " + hour(both ? rise : std::nullopt) + " " + hour(transit) + " " +
           hour(both ? set : std::nullopt);
}

std::string programText(const orr::SkyPlace& p) {
    return eventsText(p.riseFlag, p.riseTime, p.transitTime, p.setTime);
}
std::string scanText(const Expected& e) { return eventsText(e.flag, e.rise, e.transit, e.set); }

struct Finding {
    Verdict verdict;
    std::string line;  // for a disagreement: what each side says
};

struct DateResult {
    bool precise = false;
    std::array<Finding, targetCount> bodies{};
};

DateResult runDate(const Case& c, std::optional<std::size_t> only = std::nullopt) {
    DateResult result;
    const orr::ObserverSettings o = observerOf(c);
    const orr::Sky sky = orr::skyOfObserver(o, orr::Theory::precise);
    result.precise = sky.theory() == orr::Theory::precise;
    if (!result.precise) return result;
    const double startUT = c.midnight - c.place.eastLongitude / 360;
    for (std::size_t k = 0; k < targetCount; ++k) {
        if (only && k != *only) continue;
        const Target& t = targets[k];
        const orr::SkyPlace& got = recordOf(sky, t);
        Expected want = scanDate(t, c.place, startUT, minute);
        Verdict v = judge(got, want);
        std::string note;
        if (!v.agrees()) {  // a dip shorter than the minute? Look again at one second.
            want = scanDate(t, c.place, startUT, second);
            v = judge(got, want);
            note = " (scanned again at 1 s)";
        }
        Finding& f = result.bodies[k];
        f.verdict = v;
        if (!v.agrees()) {
            char graze[48];
            std::snprintf(graze, sizeof graze, " closest %.2e deg", want.closestHeight);
            f.line = std::string(t.name) + " " + dateText(c) + ": program " + programText(got) + " | scan " +
                     scanText(want) + graze + note;
        }
    }
    return result;
}

std::vector<Case> drawCases(int count, unsigned seed, double lowest, double highest, bool withEdges) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> date(firstDate, lastDate + 1), latitude(lowest, highest),
        longitude(-180, 180), coin(0, 1);
    auto place = [&] {
        const double lat = latitude(random);
        return Place{coin(random) < 0.5 ? -lat : lat, longitude(random)};
    };
    std::vector<Case> cases;
    if (withEdges)
        for (double edge : {firstDate, firstDate + 1, lastDate - 1, lastDate}) cases.push_back({edge, place()});
    while (static_cast<int>(cases.size()) < count) cases.push_back({std::floor(date(random) - 0.5) + 0.5, place()});
    return cases;
}

template <class Work>
void inParallel(std::size_t count, unsigned jobs, const Work& work) {
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < jobs; ++j)
        threads.emplace_back([&, j] {
            for (std::size_t k = j; k < count; k += jobs) work(k);
        });
    for (std::thread& t : threads) t.join();
}

struct Tally {
    int dates = 0, misses = 0, extras = 0, duplicates = 0, flagsWrong = 0;
    std::vector<double> diffs;  // minutes, every rise, set and transit compared
    double maxRise = 0, maxSet = 0, maxTransit = 0;
    void add(const Verdict& v) {
        ++dates;
        misses += v.miss, extras += v.extra, duplicates += v.duplicate, flagsWrong += v.flagWrong;
        for (double d : {v.riseDiff, v.setDiff, v.transitDiff})
            if (d >= 0) diffs.push_back(d);
        maxRise = std::max(maxRise, v.riseDiff), maxSet = std::max(maxSet, v.setDiff);
        maxTransit = std::max(maxTransit, v.transitDiff);
    }
    double median() {
        if (diffs.empty()) return 0;
        std::nth_element(diffs.begin(), diffs.begin() + static_cast<long>(diffs.size() / 2), diffs.end());
        return diffs[diffs.size() / 2];
    }
};

int polar(int count, unsigned seed, unsigned jobs) {
    const std::vector<Case> cases = drawCases(count, seed, 60, 89.9, true);
    std::vector<DateResult> results(cases.size());
    inParallel(cases.size(), jobs, [&](std::size_t k) { results[k] = runDate(cases[k]); });
    std::array<Tally, targetCount> tallies{};
    Tally all;
    int outside = 0;
    for (const DateResult& r : results) {
        outside += !r.precise;
        if (!r.precise) continue;
        for (std::size_t k = 0; k < targetCount; ++k) {
            tallies[k].add(r.bodies[k].verdict);
            all.add(r.bodies[k].verdict);
            if (!r.bodies[k].line.empty()) std::printf("%s\n", r.bodies[k].line.c_str());
        }
    }
    std::printf("\n%d dates, 1000-2999, latitudes 60-89.9 N and S, seed %u (%d outside the span, skipped)\n",
                all.dates / static_cast<int>(targetCount), seed, outside);
    std::printf("times in minutes against a 1-minute scan of the same theory\n\n");
    std::printf("| body | misses | duplicates | extras | NR/NS wrong | median | largest rise | largest set | largest transit |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    auto row = [](const char* name, Tally& t) {
        std::printf("| %s | %d | %d | %d | %d | %.4f | %.4f | %.4f | %.4f |\n", name, t.misses, t.duplicates, t.extras,
                    t.flagsWrong, t.median(), t.maxRise, t.maxSet, t.maxTransit);
    };
    for (std::size_t k = 0; k < targetCount; ++k) row(targets[k].name, tallies[k]);
    row("all", all);
    return all.misses + all.extras + all.duplicates + all.flagsWrong == 0 ? 0 : 1;
}

// The case moved in latitude (within 60 to 89.9, on its side of the
// equator) until the turn of the body's height nearest its horizon on the
// date lies `offset` degrees from it: a graze above the horizon, or a dip
// below it, as brief as the offset is small. Nothing where no latitude does it.
std::optional<Case> grazing(const Target& t, Case c, double offset) {
    const double startUT = c.midnight - c.place.eastLongitude / 360;
    auto turnNear = [&](double latitude, double near) -> std::optional<double> {
        const std::vector<double> turns = scanDate(t, {latitude, c.place.eastLongitude}, startUT, minute).dateTurns;
        if (turns.empty()) return std::nullopt;
        return *std::min_element(turns.begin(), turns.end(),
                                 [&](double a, double b) { return std::fabs(a - near) < std::fabs(b - near); });
    };
    const double side = c.place.latitude < 0 ? -1 : 1;
    double lat0 = c.place.latitude, lat1 = lat0 - side * 0.05;
    std::optional<double> h0 = turnNear(lat0, 0), h1 = h0 ? turnNear(lat1, *h0) : std::nullopt;
    for (int step = 0; step < 6 && h0 && h1; ++step) {
        const double slope = (*h1 - *h0) / (lat1 - lat0);
        if (!(std::fabs(slope) > 0.1)) return std::nullopt;
        const double lat2 = lat1 - (*h1 - offset) / slope;
        if (!(std::fabs(lat2) >= 60 && std::fabs(lat2) <= 89.9 && lat2 * side > 0)) return std::nullopt;
        const std::optional<double> h2 = turnNear(lat2, *h1);
        lat0 = lat1, h0 = h1, lat1 = lat2, h1 = h2;
        if (h2 && std::fabs(*h2 - offset) < 1e-5) {
            c.place.latitude = lat2;
            return c;
        }
    }
    return std::nullopt;
}

int grazes(int count, unsigned seed, unsigned jobs) {
    constexpr std::array<double, 10> offsets = {-0.05, -0.01, -0.002, -0.0005, -0.0002, 0.0002, 0.0005, 0.002, 0.01, 0.05};
    const std::vector<Case> drawn = drawCases(count, seed, 60, 89.9, false);
    std::vector<std::optional<Case>> cases(drawn.size());
    std::vector<DateResult> results(drawn.size());
    inParallel(drawn.size(), jobs, [&](std::size_t k) {
        const std::size_t body = k % targetCount;
        cases[k] = grazing(targets[body], drawn[k], offsets[(k / targetCount) % offsets.size()]);
        if (cases[k]) results[k] = runDate(*cases[k], body);
    });
    std::array<Tally, targetCount> tallies{};
    Tally all;
    int placed = 0;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        if (!cases[k] || !results[k].precise) continue;
        ++placed;
        const Finding& f = results[k].bodies[k % targetCount];
        tallies[k % targetCount].add(f.verdict);
        all.add(f.verdict);
        if (!f.line.empty()) std::printf("%s\n", f.line.c_str());
    }
    std::printf("\n%d grazing dates placed of %d drawn (seed %u): a turn of the height %s degrees from the horizon\n",
                placed, count, seed, "0.0002, 0.0005, 0.002, 0.01 or 0.05");
    std::printf("| body | dates | misses | duplicates | extras | NR/NS wrong | largest rise | largest set |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    auto row = [](const char* name, Tally& t) {
        std::printf("| %s | %d | %d | %d | %d | %d | %.4f | %.4f |\n", name, t.dates, t.misses, t.duplicates, t.extras,
                    t.flagsWrong, t.maxRise, t.maxSet);
    };
    for (std::size_t k = 0; k < targetCount; ++k) row(targets[k].name, tallies[k]);
    row("all", all);
    return all.misses + all.extras + all.duplicates + all.flagsWrong == 0 ? 0 : 1;
}

int mid(int count, unsigned seed) {
    for (const Case& c : drawCases(count, seed, 0, 55, false)) {
        const orr::Sky sky = orr::skyOfObserver(observerOf(c), orr::Theory::precise);
        if (sky.theory() != orr::Theory::precise) continue;
        for (const Target& t : targets) {
            const orr::SkyPlace& p = recordOf(sky, t);
            std::printf("%s %.6f %.4f %.4f %.6f %.6f %.6f %s\n", t.name, c.midnight - c.place.eastLongitude / 360,
                        c.place.latitude, c.place.eastLongitude, p.riseTime, p.transitTime, p.setTime,
                        p.riseFlag == RiseFlag::risesAndSets ? "__" : std::string(orr::riseFlagText(p.riseFlag)).c_str());
        }
    }
    return 0;
}

int oneDate(const char* name, double latitude, double longitude, double year, double month, double day) {
    const auto t = std::find_if(targets.begin(), targets.end(), [&](const Target& x) { return std::strcmp(x.name, name) == 0; });
    if (t == targets.end()) {
        std::fprintf(stderr, "rise_set_sweep: no body %s\n", name);
        return 2;
    }
    const Case c{orr::julianDayFromDate(year, month, day, 0), {latitude, longitude}};
    const orr::Sky sky = orr::skyOfObserver(observerOf(c), orr::Theory::precise);
    const double startUT = c.midnight - longitude / 360;
    std::printf("%s %s (%s theory)\n", name, dateText(c).c_str(), std::string(orr::theoryName(sky.theory())).c_str());
    std::printf("program   %s\n", programText(recordOf(sky, *t)).c_str());
    const Expected coarse = scanDate(*t, c.place, startUT, minute), fine = scanDate(*t, c.place, startUT, second);
    std::printf("scan 1 m  %s  closest %.3e deg\n", scanText(coarse).c_str(), coarse.closestHeight);
    std::printf("scan 1 s  %s  closest %.3e deg\n", scanText(fine).c_str(), fine.closestHeight);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: rise_set_sweep polar [DATES] [SEED] [JOBS]\n"
                 "       rise_set_sweep grazes [DATES] [SEED] [JOBS]\n"
                 "       rise_set_sweep mid [DATES] [SEED]\n"
                 "       rise_set_sweep date BODY LATITUDE EAST_LONGITUDE YEAR MONTH DAY\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    auto number = [&](int k, double fallback) { return argc > k ? std::strtod(argv[k], nullptr) : fallback; };
    if (mode == "polar") {
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency() / 2);
        return polar(static_cast<int>(number(2, 3000)), static_cast<unsigned>(number(3, 20)),
                     std::max(1u, static_cast<unsigned>(number(4, hardware))));
    }
    if (mode == "grazes") {
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency() / 2);
        return grazes(static_cast<int>(number(2, 1100)), static_cast<unsigned>(number(3, 21)),
                      std::max(1u, static_cast<unsigned>(number(4, hardware))));
    }
    if (mode == "mid") return mid(static_cast<int>(number(2, 2000)), static_cast<unsigned>(number(3, 22)));
    if (mode == "date" && argc == 8)
        return oneDate(argv[2], number(3, 0), number(4, 0), number(5, 0), number(6, 0), number(7, 0));
    return usage();
}
