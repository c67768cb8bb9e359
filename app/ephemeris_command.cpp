// `orramund ephemeris`: the request checked, the moment or the table
// calculated, printed, and the way the output ended turned into the status.
#include "app/ephemeris_command.h"

#include <unistd.h>

#include <iostream>
#include <thread>
#include <variant>

#include "ephemeris/ephemeris_clock.h"
#include "ephemeris/ephemeris_moment.h"
#include "ephemeris/ephemeris_observer.h"
#include "app/ephemeris_text.h"
#include "ephemeris/table_plan.h"
#include "ephemeris/table_stream.h"
#include "engine/precise/precise_theory.h"

namespace orr {
namespace {

constexpr std::string_view commandName = ephemerisCommandPrefix;

int refuse(std::ostream& err, const Refusal& refusal) {
    err << commandName << refusal.message << "\n";
    return ephemerisBadInput;
}

// The single moment: JSON (the default) or the three data pages.
std::variant<std::string, Refusal> singleMoment(const EphemerisRequest& request, const std::string& today,
                                                std::ostream& err) {
    const std::string format = request.format.value_or("json");
    if (format != "json" && format != "text")
        return Refusal{"--format: '" + format + "' is not json or text (csv and jsonl make a table: give --from)"};
    auto answer = ephemerisMoment(request, today, err);
    if (const Refusal* refusal = std::get_if<Refusal>(&answer)) return *refusal;
    const EphemerisMoment& moment = std::get<EphemerisMoment>(answer);
    if (format == "text") return ephemerisTextPages(moment.sky);
    return moment.json;
}

// Every moment of the slice on the clock before any row is written: a date
// and hour the clock skips refuses the table, and the first repeated one is
// said once (every row takes the same --fold).
std::optional<Refusal> checkClockMoments(const TablePlan& plan, std::ostream& err) {
    if (!plan.clock || !plan.clock->zone) return std::nullopt;
    std::string firstNote;
    for (std::uint64_t k = plan.first; k < plan.end; ++k) {
        std::string note;
        auto observer = observerOnClock(plan.observerAt(k), *plan.clock, note);
        if (const Refusal* refusal = std::get_if<Refusal>(&observer)) return *refusal;
        if (firstNote.empty()) firstNote = note;
    }
    if (!firstNote.empty()) err << commandName << firstNote << "\n";
    return std::nullopt;
}

int finishOutput(EphemerisOutput& out, std::ostream& err) {
    out.flush();
    // The flush above has to come first, since a write error may show up when the buffered text is
    // sent. A reader that closed the pipe leaves the state readerGone, which returns 0 here.
    if (out.state() != OutputState::failed) return 0;
    err << commandName << "cannot write the output: " << out.failure() << "\n";
    return ephemerisWriteFailed;
}

int writeTable(const EphemerisRequest& request, const std::string& today, EphemerisOutput& out, std::ostream& err) {
    auto clock = requestClock(request);
    if (const Refusal* refusal = std::get_if<Refusal>(&clock)) return refuse(err, *refusal);
    const std::optional<ClockChoice>& onClock = std::get<std::optional<ClockChoice>>(clock);
    auto plan = planTable(onClock ? withPlace(request, *onClock) : request, today, std::thread::hardware_concurrency());
    if (const Refusal* refusal = std::get_if<Refusal>(&plan)) return refuse(err, *refusal);
    std::get<TablePlan>(plan).clock = onClock;
    if (auto refusal = checkClockMoments(std::get<TablePlan>(plan), err)) return refuse(err, *refusal);
    if (std::get<TablePlan>(plan).beyondPrecise) err << commandName << beyondPreciseNote;
    // The progress line only where a person watches it.
    std::ostream* progress = &err == &std::cerr && isatty(STDERR_FILENO) ? &err : nullptr;
    TableOutcome outcome = streamTable(std::get<TablePlan>(plan), out, progress);
    if (outcome.output == OutputState::open && outcome.stop) return refuse(err, *outcome.stop);
    return finishOutput(out, err);
}

}  // namespace

int runEphemerisCommand(const EphemerisRequest& request, const std::string& today, EphemerisOutput& out,
                        std::ostream& err) {
    if (asksForTable(request)) return writeTable(request, today, out, err);
    auto result = singleMoment(request, today, err);
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) return refuse(err, *refusal);
    out.write(std::get<std::string>(result));
    return finishOutput(out, err);
}

}  // namespace orr
