// The almanac's events as text a person reads, CSV, JSON lines or an RFC 5545
// calendar, with the field names of the `events` command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clock/zone_rules.h"
#include "engine/almanac/almanac_event.h"

namespace orr {

// "2027-02-20T23:13:05Z": a UT Julian day to the nearest second.
std::string isoInstant(double julianDayUT);

// Can the calendar format write every instant (years 1 to 9999)?
bool calendarCanWrite(double julianDayUT);

// The whole output of the events in one format: text, csv, jsonl or ics;
// with a clock, each event also on it (civilTime, last; not in ics).
std::string formatEvents(const std::vector<almanac::AlmanacEvent>& events, std::string_view format,
                         const ZoneRules* clock = nullptr);

}  // namespace orr
