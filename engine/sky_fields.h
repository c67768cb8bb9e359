// The field schema of a sky: the fields of its body records in their JSON
// order, one table per kind of record (the Sun, the Moon, a planet or the
// comet, the Earth), read by the JSON object of a moment, the rows of a table
// and the Python module.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sky.h"

namespace orr {

// One value of a record: a number, a whole number (the row's number) or text.
struct FieldCell {
    enum class Kind { number, whole, text } kind = Kind::number;
    double number = 0;
    std::string_view text;
};

// Where a body's record stands in a moment: the Sun, the Moon or a row.
struct BodyChoice {
    enum class Record { sun, moon, row } record = Record::row;
    int row = 0;  // body number 1 to 10 for a row
    std::string_view name;  // as the pages print it
};

using CellReader = FieldCell (*)(const Sky& moment, int row);

struct BodyField {
    std::string_view name;
    CellReader read;
};

// The fields of the body's record in JSON order.
std::span<const BodyField> fieldsOf(const BodyChoice& body);

// Every body in JSON order: the Sun, the Moon, rows 1 to 10.
std::span<const BodyChoice> allBodies();

// Every field name of any body, in the order of its first appearance in the
// JSON object (the Sun's fields, then the Moon's new ones, then the rows').
const std::vector<std::string_view>& allFieldNames();

// Is the field one of the day's rising, transit and setting (their times, hour
// and minute parts and the flag)? A sky asked for none of them may skip the
// search for them (SkyRequest::dayEvents).
bool fromDayEvents(std::string_view field);

// The theory whose numbers the body's record holds.
Theory sourceOf(const Sky& moment, const BodyChoice& body);

// The body with this name in any letter case.
std::optional<BodyChoice> bodyNamed(std::string_view name);

}  // namespace orr
