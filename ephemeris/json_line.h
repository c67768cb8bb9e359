// A table's JSON line cut to the chosen bodies and fields, written straight
// into the text: the same bytes as the moment's whole object cut to the
// choice and dumped, without building the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/table_plan.h"

namespace orr {

class JsonLine {
public:
    // For a plan that leaves out some bodies or fields.
    explicit JsonLine(const TablePlan& plan);

    // Appends the moment's line. A moment with a written value that is not
    // finite appends nothing and gives its refusal, naming the value's path.
    std::optional<Refusal> append(const Sky& moment, std::string& text) const;

private:
    struct Record {
        BodyChoice body;
        std::vector<BodyField> fields;  // kept, in the record's order
        bool withSource = false;        // the record's source where it differs
    };
    // The path of the first value not finite, if any; the text is left
    // partly written then.
    std::optional<std::string> write(const Sky& moment, std::string& text) const;
    std::optional<std::string> writeRecord(const Sky& moment, const Record& record, std::string& text) const;

    std::vector<Record> records_;  // the chosen ones in JSON order
};

}  // namespace orr
