// The ephemeris command's moment and place from the text typed for them,
// checked against the observer's rules as the date entry screen checks them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ephemeris/ephemeris_request.h"
#include "engine/observer_settings.h"

namespace orr {

// A refusal: the one line for standard error, without the program's name.
struct Refusal {
    std::string message;
};

// The years in which the theory gives finite numbers for every moment (beyond
// them, Jupiter's orbit is the first to stop being an ellipse).
inline constexpr double firstFiniteYear = -49058, lastFiniteYear = 34690;

// The refusal of a moment whose `field` (a JSON path) is not a finite number.
Refusal nonFiniteRefusal(const std::string& field);

// "Y-M-D" (the year may carry a sign; the parts are numbers as typed) or,
// for the system date, "mm-dd-yyyy" read the same way.
std::optional<std::array<double, 3>> dateParts(std::string_view text);

// One number alone (blanks around it allowed); blank text is no number.
std::optional<double> numberOf(std::string_view text);

// The date as `option` names it, its month and day inside the observer's rules.
std::variant<std::array<double, 3>, Refusal> readDate(const std::string& option, const std::string& text);

// The observer of the request: `date` (--date or a table's --from; without
// it the system date `today`), --hour, --lat and --lon, each with the
// observer's default and range.
std::variant<ObserverSettings, Refusal> readObserver(const EphemerisRequest& request, const std::string& today,
                                                     const std::string& dateOption = "--date");

}  // namespace orr
