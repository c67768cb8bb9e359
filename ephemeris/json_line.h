// The JSON of a moment written straight into its text: a table's line cut to
// the chosen bodies and fields, or the single moment's whole object, each on
// the user's clock when one is given. The bytes are those of the moment's
// object (ephemeris_json.h, ephemeris_clock.h) cut to the choice and dumped,
// without building the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_clock.h"
#include "ephemeris/json_text.h"
#include "ephemeris/table_plan.h"
#include "clock/zone_rules.h"

namespace orr {

class JsonLine {
public:
    // A table's line: the plan's chosen records and fields (Jupiter's moons
    // only with every body and field), on the plan's clock, on one line.
    explicit JsonLine(const TablePlan& plan);

    // The single moment: every record and Jupiter's moons, on the clock when
    // a zone is given, one member a line indented by two spaces.
    static JsonLine wholeMoment(const std::optional<ZoneRules>& zone);

    // Appends the moment's text and its newline. A moment with a written
    // value that is not finite appends nothing and gives its refusal, naming
    // the value's path.
    std::optional<Refusal> append(const Sky& moment, std::string& text) const;

private:
    struct Field {
        BodyField field;
        std::string twin;  // the civil twin's name on a clock, for an event field
    };
    struct Record {
        BodyChoice body;
        std::vector<Field> fields;  // kept, in the record's order
        bool withSource = false;    // the record's source where it differs
    };
    // plan null: every record and field.
    JsonLine(const TablePlan* plan, std::optional<ZoneRules> zone, int indent);

    // The path of the first value not finite, if any; the text is left
    // partly written then.
    std::optional<std::string> write(const Sky& moment, JsonLayout& out) const;
    std::optional<std::string> writeTimeBase(const Sky& moment, const MomentOnClock* clock, JsonLayout& out) const;
    std::optional<std::string> writeObserver(const Sky& moment, const MomentOnClock* clock, JsonLayout& out) const;
    std::optional<std::string> writeRecord(const Sky& moment, const Record& record, JsonLayout& out) const;

    std::vector<Record> records_;  // the chosen ones in JSON order
    bool withJupiterMoons_ = false;
    std::optional<ZoneRules> zone_;  // the clock of the civil times
    int indent_ = JsonLayout::compact;
};

}  // namespace orr
