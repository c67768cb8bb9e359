// The extension `orramund._orramund`: the ephemeris command's moment and
// tables for the package's Python functions, which turn Python's times and
// keyword arguments into the command's texts.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <sstream>
#include <thread>

#include "clock/clock_options.h"
#include "engine/calendar.h"
#include "ephemeris/events_run.h"
#include "python/requests.h"
#include "python/table_columns.h"

namespace py = pybind11;

namespace orr {
namespace {

using Options = std::map<std::string, std::string>;

// How often a table being filled looks for Ctrl+C (Python's signals).
constexpr auto signalPause = std::chrono::milliseconds(100);
constexpr std::string_view beyondPreciseWarning =
    "warning: the precise theory reaches the years 1000 to 2999 only; the faithful theory is used there";

// The gazetteer of --place: the build tree's data folder, else the installed one.
std::filesystem::path gazetteerFile() {
    const std::filesystem::path built = std::filesystem::path(ORRAMUND_BUILD_DATA_DIR) / gazetteerFileName;
    std::error_code error;
    if (std::filesystem::exists(built, error)) return built;
    return std::filesystem::path(ORRAMUND_INSTALL_DATA_DIR) / gazetteerFileName;
}

[[noreturn]] void refuse(const Refusal& refusal) {
    throw py::value_error(std::string(ephemerisCommandPrefix) + refusal.message);
}

template <class Value>
Value accepted(std::variant<Value, Refusal> result) {
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) refuse(*refusal);
    return std::move(std::get<Value>(result));
}

// The lines a command wrote on standard error as one message, without the last line end.
std::string errorText(const std::ostringstream& errors) {
    std::string text = errors.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// One moment, as the command prints it: (its JSON, the warnings on standard
// error). A refusal raises the notes written before it and its own line.
py::tuple sky(const Options& options, const std::string& today) {
    const EphemerisRequest request = accepted(requestOf(options, gazetteerFile()));
    if (asksForTable(request) || (request.format && *request.format != "json"))
        refuse(Refusal{"one moment is given as JSON only: no --from, --to, --step or --format"});
    std::ostringstream errors;
    std::variant<EphemerisMoment, Refusal> moment;
    {
        py::gil_scoped_release free;
        moment = ephemerisMoment(request, today, errors);
    }
    if (const Refusal* refusal = std::get_if<Refusal>(&moment)) {
        errors << ephemerisCommandPrefix << refusal->message << "\n";
        throw py::value_error(errorText(errors));
    }
    return py::make_tuple(std::get<EphemerisMoment>(moment).json, errors.str());
}

// The almanac's events, as the `events` command prints them for these options
// (their names without dashes): (its JSON lines, its warnings).
py::tuple events(const Options& options) {
    auto read = eventsOptionsOf(options, gazetteerFile());
    if (const Refusal* refusal = std::get_if<Refusal>(&read))
        throw py::value_error(std::string(eventsCommandPrefix) + refusal->message);
    std::ostringstream text, errors;
    StreamOutput out(text);
    int status = 0;
    {
        py::gil_scoped_release free;
        status = writeEvents(std::get<EventsOptions>(read), out, errors);
    }
    if (status != 0) throw py::value_error(errorText(errors));
    return py::make_tuple(text.str(), errors.str());
}

py::array textArray(const TextColumn& texts, std::size_t rows) {
    const std::size_t width = texts.width();
    py::array array(py::dtype("<U" + std::to_string(width)), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
    texts.writeUcs4(static_cast<char32_t*>(array.mutable_data()), width);
    return array;
}

// Fills the table with the interpreter free, Ctrl+C still heard; then the
// columns in the CSV's order.
py::dict filled(ColumnTable& table) {
    py::dict columns;
    std::vector<py::array_t<double>> numbers;
    for (TableColumn& column : table.columns()) {
        if (column.text) continue;
        numbers.emplace_back(table.rows());
        column.numbers = numbers.back().mutable_data();
    }
    bool interrupted = false;
    std::optional<Refusal> refusal;
    {
        py::gil_scoped_release free;
        refusal = table.fill(
            [&interrupted] {
                py::gil_scoped_acquire held;
                interrupted = PyErr_CheckSignals() != 0;
                return !interrupted;
            },
            signalPause);
    }
    if (interrupted) throw py::error_already_set();
    if (refusal) refuse(*refusal);
    std::size_t next = 0;
    for (TableColumn& column : table.columns())
        columns[py::str(column.name)] = column.text ? textArray(*column.texts, table.rows()) : py::array(numbers[next++]);
    return columns;
}

// The warnings the command prints for a table: the hour a clock repeats, the
// precise theory's years.
std::string warningsOf(const ColumnTable& table, bool beyond) {
    std::string text;
    if (auto note = table.repeatedHourNote()) text += std::string(ephemerisCommandPrefix) + *note + "\n";
    if (beyond) text += std::string(ephemerisCommandPrefix) + std::string(beyondPreciseWarning) + "\n";
    return text;
}

// The table of --from, --to and --step: (its columns, a warning or None).
py::tuple table(const Options& options, const std::string& today) {
    EphemerisRequest request = accepted(requestOf(options, gazetteerFile()));
    if (!request.from || !request.to || !request.step) refuse(Refusal{"a table needs --from, --to and --step"});
    const TablePlan plan = accepted(planOnClock(request, today));
    ColumnTable columns(plan, TableMoments(plan));
    py::dict arrays = filled(columns);
    return py::make_tuple(arrays, warningsOf(columns, plan.beyondPrecise));
}

// The table of a list of instants (0 h of each date as a Julian Day, the hour after it).
py::tuple tableAt(const Options& options, const std::string& today, py::array_t<double, py::array::c_style | py::array::forcecast> midnights,
                  py::array_t<double, py::array::c_style | py::array::forcecast> hours) {
    if (midnights.ndim() != 1 || hours.ndim() != 1 || midnights.size() != hours.size())
        throw py::value_error("instants: the days and hours must be two flat arrays of one length");
    const EphemerisRequest request = accepted(requestOf(options, gazetteerFile()));
    const TablePlan plan = accepted(planForInstants(request, today));
    std::vector<LocalInstant> instants(static_cast<std::size_t>(midnights.size()));
    for (std::size_t k = 0; k < instants.size(); ++k)
        instants[k] = {midnights.at(static_cast<py::ssize_t>(k)), hours.at(static_cast<py::ssize_t>(k))};
    std::vector<ObserverSettings> observers = accepted(observersAt(instants, plan, request.yes));
    const bool beyond = beyondPrecise(plan, observers);
    ColumnTable columns(plan, TableMoments(std::move(observers)));
    py::dict arrays = filled(columns);
    return py::make_tuple(arrays, warningsOf(columns, beyond));
}

py::tuple midnightOfDate(const std::string& option, const std::string& text) {
    const LocalInstant instant = accepted(instantOfDate(option, text));
    return py::make_tuple(instant.midnightJulianDay, instant.hour);
}

py::tuple dateOfJulianDay(double julianDay) {
    if (!std::isfinite(julianDay)) throw py::value_error("not a finite Julian Day");
    const CalendarDate date = dateFromJulianDay(julianDay);
    return py::make_tuple(date.year, date.month, date.day);
}

std::vector<std::string> bodyNames() {
    std::vector<std::string> names;
    for (const BodyChoice& body : allBodies()) names.emplace_back(body.name);
    return names;
}

std::vector<std::string> fieldNames() { return {allFieldNames().begin(), allFieldNames().end()}; }

}  // namespace
}  // namespace orr

PYBIND11_MODULE(_orramund, m) {
    m.doc() = "The ephemeris command's moments and tables; the functions of the package orramund call these.";
    m.def("sky", &orr::sky, py::arg("options"), py::arg("today"),
          "One moment: (the command's JSON text, its warnings). Refusals raise ValueError.");
    m.def("table", &orr::table, py::arg("options"), py::arg("today"),
          "The table of from, to and step: (dict of numpy arrays, warning or None).");
    m.def("table_at", &orr::tableAt, py::arg("options"), py::arg("today"), py::arg("midnights"), py::arg("hours"),
          "The table of a list of instants, each 0 h of its date as a Julian Day and the hour after it.");
    m.def("events", &orr::events, py::arg("options"),
          "The events command for these options, named without dashes: (its output, its warnings). Refusals raise "
          "ValueError.");
    m.def("midnight_of_date", &orr::midnightOfDate, py::arg("option"), py::arg("text"),
          "0 h of a date Y-M-D as a Julian Day, and the hours of the day's fraction.");
    m.def("date_of_julian_day", &orr::dateOfJulianDay, py::arg("julian_day"),
          "The calendar date (year, month, day) of a Julian Day, Julian before 1582 October 15.");
    m.attr("BODIES") = py::tuple(py::cast(orr::bodyNames()));
    m.attr("FIELDS") = py::tuple(py::cast(orr::fieldNames()));
}
