// Fuzzes the ephemeris command's arguments: the input's lines are the words
// after "ephemeris" (the first line, when it is marked with a leading '!', is
// the system date). A run either prints one readable result and nothing on
// standard error, or refuses with one line and prints nothing else.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ephemeris_command.h"
#include "app/options.h"
#include "ephemeris/table_plan.h"
#include "fuzz_check.h"
#include "support/text_lines.h"

using orr::fuzz::check;
using orr::test::linesOf;

namespace {

constexpr std::size_t pageLines = 25, pageColumns = 80, pageCount = 3;
// Within this many years of the year 0 the element polynomials stay tame, so
// every printed value must be a number (JSON has no NaN: it would read null).
constexpr double tameYears = 5000;

std::size_t utf8Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

void checkTextPages(const std::string& out) {
    check(!out.empty() && out.back() == '\n', "the pages end with a line end");
    const std::vector<std::string> lines = linesOf(out);
    check(lines.size() == pageCount * pageLines + pageCount - 1, "three pages of 25 lines and two separators");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k % (pageLines + 1) == pageLines) check(lines[k] == "\f", "a form-feed line between pages");
        else check(utf8Characters(lines[k]) == pageColumns, "every page line holds 80 characters");
    }
}

bool holdsNull(const nlohmann::json& value) {
    if (value.is_null()) return true;
    if (value.is_structured())
        for (const nlohmann::json& item : value)
            if (holdsNull(item)) return true;
    return false;
}

// A table is kept small, so that one input stays quick.
constexpr std::uint64_t mostTableMoments = 500;

bool tooLargeTable(const orr::EphemerisRequest& request, const std::string& today) {
    if (!orr::asksForTable(request)) return false;
    const auto plan = orr::planTable(request, today, 1);
    const auto* made = std::get_if<orr::TablePlan>(&plan);
    return made != nullptr && made->end - made->first > mostTableMoments;
}

// A table: CSV rows as wide as the header, or one JSON object a line.
void checkTable(const std::string& out) {
    const std::vector<std::string> lines = linesOf(out);
    check(out.empty() || out.back() == '\n', "a table ends with a line end");
    if (lines.empty()) return;  // an empty slice
    if (lines[0][0] == '{') {
        for (const std::string& line : lines) {
            const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
            check(object.is_object() && object.contains("julianDay") && object.contains("observer"),
                  "each JSON line is a moment");
        }
        return;
    }
    const auto columns = std::count(lines[0].begin(), lines[0].end(), ',');
    for (const std::string& line : lines) {
        check(!line.empty() && line.back() == '\r', "CSV lines end in CR LF");
        if (line.find('"') == std::string::npos)
            check(std::count(line.begin(), line.end(), ',') == columns, "every row as wide as the first");
    }
}

// The observer's year as the JSON form of the same run prints it.
double yearOf(const nlohmann::json& result) { return result["observer"]["year"].get<double>(); }

void checkJson(const std::string& out) {
    const nlohmann::json result = nlohmann::json::parse(out, nullptr, false);
    check(!result.is_discarded(), "the result is JSON");
    check(result.is_object(), "the result is one object");
    for (const char* name : {"julianDay", "julianCenturies", "localSiderealTime", "observer", "sun", "moon", "bodies",
                             "jupiterMoons"})
        check(result.contains(name), "every part of the run is printed");
    check(result["bodies"].is_array() && result["bodies"].size() == 10, "ten body rows");
    if (std::fabs(yearOf(result)) <= tameYears) check(!holdsNull(result), "a moment of a tame year prints numbers only");
}

struct Outcome {
    int status;
    std::string printed, complaint;
    bool usage = false;  // --help or --version answered by the command line itself
    bool table = false;  // the words ask for a table
};

// The words as the command line gives them to the command: parsed, then run.
Outcome runWords(const std::vector<std::string>& words, const std::string& today) {
    std::vector<std::string> argv{"orramund", "--today", today, "ephemeris"};
    argv.insert(argv.end(), words.begin(), words.end());
    const orr::CommandLine line = orr::parseCommandLine(argv, {"04-10-1987", {}, {}});
    if (!line.run)
        return {line.exitStatus, line.output, line.error.empty() ? "" : line.error + "\n", line.exitStatus == 0};
    check(line.run->ephemeris.has_value(), "the ephemeris command is what runs");
    if (tooLargeTable(*line.run->ephemeris, line.run->start.systemDate)) return {0, {}, {}, true};
    std::ostringstream out, err;
    orr::StreamOutput output(out);
    const int status = orr::runEphemerisCommand(*line.run->ephemeris, line.run->start.systemDate, output, err);
    return {status, out.str(), err.str(), false, orr::asksForTable(*line.run->ephemeris)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string_view::npos) return 0;  // a command line cannot hold a zero byte
    std::vector<std::string> arguments = linesOf(input);
    if (arguments.size() > 16) return 0;  // more words add nothing new
    std::string today = "04-10-1987";
    if (!arguments.empty() && !arguments[0].empty() && arguments[0][0] == '!') {
        today = arguments[0].substr(1);
        arguments.erase(arguments.begin());
    }
    const Outcome run = runWords(arguments, today);
    const int status = run.status;
    const std::string& printed = run.printed;
    const std::string& complaint = run.complaint;
    check(status == 0 || status == 2, "the exit status is 0 or 2");
    if (status == 2) {
        check(printed.empty(), "a refusal prints nothing on standard output");
        check(complaint.rfind("orramund", 0) == 0, "a refusal names the program");
        check(!complaint.empty() && complaint.find('\n') == complaint.size() - 1, "a refusal is one line");
        return 0;
    }
    if (run.usage) return 0;
    check(complaint.empty(), "a result prints nothing on standard error");
    if (run.table) {
        checkTable(printed);
        return 0;
    }
    if (!printed.empty() && printed[0] == '{') {
        checkJson(printed);
        return 0;
    }
    checkTextPages(printed);
    // The same run as JSON tells the year: a tame one shows no NaN or infinity on the pages.
    // The same words with the format asked for once, as JSON.
    std::vector<std::string> asJson;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        if (arguments[k] == "--format") ++k;
        else if (arguments[k].rfind("--format=", 0) != 0) asJson.push_back(arguments[k]);
    }
    asJson.insert(asJson.end(), {"--format", "json"});
    const Outcome json = runWords(asJson, today);
    check(json.status == 0, "the same run prints as JSON");
    const nlohmann::json result = nlohmann::json::parse(json.printed, nullptr, false);
    check(!result.is_discarded(), "the result is JSON");
    if (std::fabs(yearOf(result)) <= tameYears)
        check(printed.find("NaN") == std::string::npos && printed.find("inf") == std::string::npos,
              "the pages of a tame year show numbers only");
    return 0;
}
