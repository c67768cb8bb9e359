// `orramund ephemeris`: the options, the entry screen's range rules, one
// complete calculation run and its printing.
#include "app/ephemeris_command.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/ephemeris_json.h"
#include "app/ephemeris_text.h"
#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/jupiter_moons.h"
#include "engine/observer_settings.h"
#include "engine/sidereal_time.h"
#include "platform/number_text.h"

namespace orr {

namespace {
constexpr int badInput = 2;

struct EphemerisRequest {
    std::optional<std::string> date;
    std::string hour = "0", latitude = "50", longitude = "0", format = "json";
};

// A refusal: the one line for standard error.
struct Refusal {
    std::string message;
};

std::string* optionValue(EphemerisRequest& request, std::string_view name) {
    if (name == "--hour") return &request.hour;
    if (name == "--lat") return &request.latitude;
    if (name == "--lon") return &request.longitude;
    if (name == "--format") return &request.format;
    return nullptr;
}

// Reads `--opt value` and `--opt=value`; a value may begin with a minus sign.
std::optional<Refusal> readOptions(const std::vector<std::string>& arguments, EphemerisRequest& request) {
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        std::size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        if (name.rfind("--", 0) != 0) return Refusal{"unexpected argument '" + argument + "'"};
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (k + 1 < arguments.size()) {
            value = arguments[++k];
        } else {
            return Refusal{"option " + name + " needs a value"};
        }
        if (name == "--date") {
            request.date = value;
        } else if (std::string* field = optionValue(request, name)) {
            *field = value;
        } else {
            return Refusal{"unknown option " + name};
        }
    }
    return std::nullopt;
}

std::optional<double> numberOf(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;  // blank is no value
    return numberAlone(text);
}

// "Y-M-D" (the year may carry a sign) or, for the system date, "mm-dd-yyyy".
std::optional<std::array<double, 3>> dateParts(std::string_view text) {
    std::array<double, 3> parts{};
    std::size_t start = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::size_t end = text.size();
        if (k + 1 < parts.size()) {
            // A minus sign after the first character of a part (and not in an
            // exponent) separates it from the next.
            end = std::string_view::npos;
            for (std::size_t i = start + 1; i < text.size(); ++i)
                if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') {
                    end = i;
                    break;
                }
            if (end == std::string_view::npos) return std::nullopt;
        }
        std::optional<double> value = numberOf(text.substr(start, end - start));
        if (!value) return std::nullopt;
        parts[k] = *value;
        start = end + 1;
    }
    return parts;
}

std::string shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::optional<Refusal> checkRange(const char* what, double value, double low, double high) {
    if (value >= low && value <= high) return std::nullopt;
    return Refusal{std::string(what) + " " + shown(value) + " is not between " + shown(low) + " and " + shown(high)};
}

std::optional<Refusal> readObserver(const EphemerisRequest& request, const std::string& today,
                                    ObserverSettings& observer) {
    std::optional<std::array<double, 3>> date;
    if (request.date) {
        date = dateParts(*request.date);
        if (!date) return Refusal{"--date: '" + *request.date + "' is not a date Y-M-D"};
    } else {
        std::optional<std::array<double, 3>> system = dateParts(today);
        if (!system) return Refusal{"the system date '" + today + "' is not mm-dd-yyyy"};
        date = std::array<double, 3>{(*system)[2], (*system)[0], (*system)[1]};
    }
    observer.year = (*date)[0];
    observer.month = (*date)[1];
    observer.day = (*date)[2];

    struct Entry { const char* option; const std::string& text; double& field; };
    double eastLongitude = 0;
    const Entry entries[] = {
        {"--hour", request.hour, observer.hour},
        {"--lat", request.latitude, observer.latitude},
        {"--lon", request.longitude, eastLongitude},
    };
    for (const Entry& entry : entries) {
        std::optional<double> value = numberOf(entry.text);
        if (!value) return Refusal{std::string(entry.option) + ": '" + entry.text + "' is not a number"};
        entry.field = *value;
    }
    observer.longitude = std::fabs(eastLongitude);
    observer.hemisphereSign = eastLongitude < 0 ? -1 : 1;

    for (const std::optional<Refusal>& refusal :
         {checkRange("--date: month", observer.month, 1, 12), checkRange("--date: day", observer.day, 1, 31),
          checkRange("--hour", observer.hour, 0, 24), checkRange("--lat", observer.latitude, -90, 90),
          checkRange("--lon: size", observer.longitude, 0, 180)})
        if (refusal) return refusal;
    return std::nullopt;
}
}  // namespace

int runEphemerisCommand(const std::vector<std::string>& arguments, const std::string& today, std::ostream& out,
                        std::ostream& err) {
    EphemerisRequest request;
    ObserverSettings observer;
    std::optional<Refusal> refusal = readOptions(arguments, request);
    if (!refusal && request.format != "json" && request.format != "text")
        refusal = Refusal{"--format: '" + request.format + "' is not json or text"};
    if (!refusal) refusal = readObserver(request, today, observer);
    if (refusal) {
        err << "orramund ephemeris: " << refusal->message << "\n";
        return badInput;
    }
    EngineState state;
    state.time = TimeBase(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour));
    runCalculation(state, observer, CalculationScope::complete);
    if (request.format == "text") {
        out << ephemerisTextPages(state, observer);
        return 0;
    }
    const double localSiderealTime =
        siderealTime(observer.year, observer.month, observer.day, observer.hour, observer.eastLongitude());
    out << ephemerisJson(state, observer, localSiderealTime, computeJupiterMoons(state.time.julianDay()));
    return 0;
}

}  // namespace orr
