// A table's JSON lines cut to a choice of bodies and fields are written
// straight out: the same bytes as the moment's whole object cut to the
// choice and dumped, over many moments, choices and theories, refusals
// included; and the pieces (numbers, strings) as the library dumps them.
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

#include "ephemeris/ephemeris_json.h"
#include "ephemeris/json_text.h"
#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_rows.h"

namespace orr {
namespace {

using Args = std::vector<std::string>;
const std::string today = "04-10-1987";

TablePlan planOf(const Args& arguments) {
    Args line = {"orramund", "ephemeris", "--format", "jsonl"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ".", {}});
    EXPECT_TRUE(parsed.run && parsed.run->ephemeris) << parsed.error;
    auto plan = planTable(*parsed.run->ephemeris, today, 1);
    EXPECT_TRUE(std::holds_alternative<TablePlan>(plan)) << std::get<Refusal>(plan).message;
    return std::get<TablePlan>(plan);
}

// The moment's whole object cut to the plan's choice: the chosen records,
// each with its number, name and the chosen fields; Jupiter's moons left out.
EphemerisJson cutObject(const TablePlan& plan, EphemerisJson object) {
    const auto chosen = [&](BodyChoice::Record record, int row) {
        return std::any_of(plan.bodies.begin(), plan.bodies.end(),
                           [&](const BodyChoice& b) { return b.record == record && b.row == row; });
    };
    const auto cut = [&](const EphemerisJson& record) {
        if (plan.allFields) return record;
        EphemerisJson kept = EphemerisJson::object();
        for (const auto& [key, value] : record.items())
            if (key == "number" || key == "name" ||
                std::find(plan.fields.begin(), plan.fields.end(), key) != plan.fields.end())
                kept[key] = value;
        return kept;
    };
    object.erase("jupiterMoons");
    for (auto [key, record] : {std::pair{"sun", BodyChoice::Record::sun}, std::pair{"moon", BodyChoice::Record::moon}}) {
        if (chosen(record, 0)) {
            object[key] = cut(object[key]);
        } else {
            object.erase(key);
        }
    }
    EphemerisJson rows = EphemerisJson::array();
    for (const EphemerisJson& row : object["bodies"])
        if (chosen(BodyChoice::Record::row, row["number"].get<int>())) rows.push_back(cut(row));
    object["bodies"] = rows;
    return object;
}

std::string referenceLine(const TablePlan& plan, std::uint64_t k) {
    const EphemerisJson object = cutObject(plan, momentJson(skyOfObserver(plan.observerAt(k), plan.theory)));
    if (auto field = firstNonFinite(object)) return "refused: " + nonFiniteRefusal(*field).message;
    return object.dump() + "\n";
}

struct ChoiceCase {
    const char* what;
    Args arguments;
};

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
};

TEST(JsonLine, CutLinesAreTheCutObjectsDump) {
    for (const ChoiceCase& c : choiceCases) {
        const TablePlan plan = planOf(c.arguments);
        ASSERT_FALSE(plan.allBodies && plan.allFields) << c.what;
        ASSERT_GT(plan.momentCount, 1u) << c.what;
        const TableRows rows(plan);
        for (std::uint64_t k = 0; k < plan.momentCount; ++k) {
            std::string text = "before\n";
            const auto refusal = rows.appendMoment(k, text);
            const std::string line = refusal ? "refused: " + refusal->message : text.substr(std::strlen("before\n"));
            if (refusal) {
                EXPECT_EQ(text, "before\n") << c.what;  // nothing of a refused moment
            }
            ASSERT_EQ(line, referenceLine(plan, k)) << c.what << ", moment " << k;
        }
    }
}

TEST(JsonLine, NumbersAreTheLibrarysText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 24.0, 1e15, 1e16, 123456789012345678.0, 0.1, -0.5,
                                  1e-4, 1e-5, 0.00012345, 1e21, 1e22, 1.7976931348623157e308, -1.7976931348623157e308,
                                  2.2250738585072014e-308, 4.9406564584124654e-324, -4.9406564584124654e-324,
                                  2451545.0, 2451545.0000000005, 1.0 / 3.0, std::nextafter(1.0, inf), 5e-324 * 3};
    std::mt19937_64 random(20261230);
    while (values.size() < 20000) {
        double value;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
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
