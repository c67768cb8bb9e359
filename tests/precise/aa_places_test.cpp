// The apparent places of the Sun, the Moon and the planets over the whole
// span against the `aa` program of astronomical-almanac (tests/data/
// aa_apparent.txt, remade by tools/make_aa_fixture.py): each body's largest
// difference within the README's accuracy table (printed by the test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/precise/apparent_place.h"
#include "precise_fixture.h"

namespace orr::precise {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double arcsecond = pi / (180 * 3600);
constexpr double day1800 = 2378496.5, day2200 = 2524593.5;

double angleBetween(const Vec3& a, const Vec3& b) {
    const Vec3 c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(length(c), dot(a, b));
}

struct Limits {
    Source source;
    double nearNow, wholeSpan;  // arcseconds: 1800 to 2200, 1000 to 2999
};

TEST(AaPlaces, EveryBodyWithinItsAccuracyOverTheSpan) {
    // eraMoon98 reaches 6.2" near our time, past the 6" aimed at: its own limit.
    const std::map<std::string, Limits> bodies = {
        {"sun", {Source::sun, 1, 15}},          {"moon", {Source::moon, 7, 15}},
        {"mercury", {Source::mercury, 3, 15}},  {"venus", {Source::venus, 3, 15}},
        {"mars", {Source::mars, 3, 15}},        {"jupiter", {Source::jupiter, 3, 15}},
        {"saturn", {Source::saturn, 3, 15}},    {"uranus", {Source::uranus, 3, 15}},
        {"neptune", {Source::neptune, 3, 15}},  {"pluto", {Source::pluto, 60, 60}}};
    std::map<std::string, std::vector<double>> errors, nearNowErrors;
    for (const auto& [body, day, ra, dec] : apparentPlaces("aa_apparent.txt")) {
        const Limits& limits = bodies.at(body);
        const Moment moment{day, day};  // the sidereal time plays no part in the place
        const Vec3 v = apparentOfDate(limits.source, day, earthAt(day), dateFrameAt(moment));
        const double error = angleBetween(v, fromSpherical(ra * pi / 12, dec * pi / 180, 1)) / arcsecond;
        const bool nearNow = day >= day1800 && day < day2200;
        EXPECT_LT(error, nearNow ? limits.nearNow : limits.wholeSpan) << body << " " << day;
        errors[body].push_back(error);
        if (nearNow) nearNowErrors[body].push_back(error);
    }
    ASSERT_EQ(errors.size(), bodies.size());
    for (auto& [body, list] : errors) {
        std::sort(list.begin(), list.end());
        const std::vector<double>& nearby = nearNowErrors[body];
        const double nearbyMax = nearby.empty() ? 0 : *std::max_element(nearby.begin(), nearby.end());
        std::printf("%-8s median %6.2f\"  max %6.2f\"  (%zu moments)  max 1800-2200 %5.2f\" (%zu)\n", body.c_str(),
                    list[list.size() / 2], list.back(), list.size(), nearbyMax, nearby.size());
    }
}

}  // namespace
}  // namespace orr::precise
