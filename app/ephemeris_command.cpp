// `orramund ephemeris`: the request checked, the moment or the table
// calculated, printed, and the way the output ended turned into the status.
#include "app/ephemeris_command.h"

#include <variant>

#include "app/ephemeris_json.h"
#include "app/ephemeris_observer.h"
#include "app/ephemeris_text.h"

namespace orr {
namespace {

constexpr std::string_view commandName = "orramund ephemeris: ";

int refuse(std::ostream& err, const Refusal& refusal) {
    err << commandName << refusal.message << "\n";
    return ephemerisBadInput;
}

// The single moment: JSON (the default) or the three data pages.
std::variant<std::string, Refusal> singleMoment(const EphemerisRequest& request, const std::string& today) {
    const std::string format = request.format.value_or("json");
    if (format != "json" && format != "text")
        return Refusal{"--format: '" + format + "' is not json or text (csv and jsonl make a table: give --from)"};
    auto read = readObserver(request, today);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    const EphemerisMoment moment = calculateMoment(std::get<ObserverSettings>(read));
    const EphemerisJson object = momentJson(moment);
    if (auto field = firstNonFinite(object)) return nonFiniteRefusal(*field);
    if (format == "text") return ephemerisTextPages(moment.state, moment.observer);
    return ephemerisJsonText(object);
}

int finishOutput(EphemerisOutput& out, std::ostream& err) {
    out.flush();
    if (out.state() != OutputState::failed) return 0;
    err << commandName << "cannot write the output: " << out.failure() << "\n";
    return ephemerisWriteFailed;
}

}  // namespace

int runEphemerisCommand(const EphemerisRequest& request, const std::string& today, EphemerisOutput& out,
                        std::ostream& err) {
    auto result = singleMoment(request, today);
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) return refuse(err, *refusal);
    out.write(std::get<std::string>(result));
    return finishOutput(out, err);
}

}  // namespace orr
