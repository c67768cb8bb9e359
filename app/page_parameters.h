// The web page's address: its query parameters read into the program's
// command line and the keys that bring it to the linked screen, moment and
// place; and the other way, the address of the screen on show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock/zone_rules.h"
#include "engine/observer_settings.h"

namespace orr {

// The query's name=value pairs as a browser's URLSearchParams reads them:
// split at '&', '+' a blank, %XX decoded (a '%' without two hex digits kept).
std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query);

struct PageParameters {
    std::vector<std::string> arguments;  // the command line after the program's name
    bool fresh = false;                  // fresh=1: start with empty storage
    // Parameters the page's own address keeps as given (theory, steps-per-second).
    std::vector<std::pair<std::string, std::string>> kept;
};

// A parameter the page does not take: its name and the one-line reason.
struct PageRefusal {
    std::string parameter;
    std::string message;
};

struct PageStart {
    std::optional<PageParameters> run;
    PageRefusal refusal;  // when there is no run
};

// What this page can do beyond the faithful program.
struct PageAbilities {
    bool preciseTheory = false;  // theory=precise
    bool civilTime = false;      // tz=
};

// Reads the query ("?a=1&b=2" or without the '?'). The link parameters
// (mode, date, hour, lat, lon, view, body) become keys typed before keys=:
// the display mode answered on the selection screen (with the INSTALL word),
// one date and place entry, the function keys to the screen, the sky window's
// body. A refusal names the page's parameter.
PageStart readPageParameters(std::string_view query, const PageAbilities& abilities);

// A refusal of the command line built from the parameters ("orramund:
// --today: ..."), put in the page's words: the parameter in place of the
// option, and which parameter it was.
PageRefusal pageRefusalOf(std::string_view commandLineError);

// What the address says of the program as it stands.
struct PageLinkPlace {
    std::string_view screen;       // menu, helio, geo1, geo2, solar, jupiter, sky, stars
    std::string_view displayMode;  // "1" to "5"; empty while none is known
    ObserverSettings observer;
    int skyBody = 0;
    std::vector<std::pair<std::string, std::string>> kept;
    std::optional<ZoneRules> zone;  // tz=: the screens' hours are this zone's
};

// The query (without '?') that opens the page there: mode, date, hour, lat,
// lon, view, body (on the sky window), tz and the kept parameters. With a
// zone the date and hour are its clock's, as the date entry takes them.
std::string pageLinkQuery(const PageLinkPlace& place);

}  // namespace orr
