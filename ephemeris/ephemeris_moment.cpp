// One moment: the theory and the clock read, the observer checked on the
// clock, the sky calculated and its JSON written and checked.
#include "ephemeris/ephemeris_moment.h"

#include "engine/theory_registry.h"
#include "ephemeris/ephemeris_clock.h"
#include "ephemeris/json_line.h"

namespace orr {

std::variant<EphemerisMoment, Refusal> ephemerisMoment(const EphemerisRequest& request, const std::string& today,
                                                       std::ostream& err) {
    const TheoryReading theory = readTheoryOption(request.theory);
    if (!theory.theory) return Refusal{theory.refusal};
    auto clock = requestClock(request);
    if (const Refusal* refusal = std::get_if<Refusal>(&clock)) return *refusal;
    const std::optional<ClockChoice>& onClock = std::get<std::optional<ClockChoice>>(clock);
    auto read = readObserver(onClock ? withPlace(request, *onClock) : request, today);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    std::string note;
    if (onClock) read = observerOnClock(std::get<ObserverSettings>(read), *onClock, note);
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
    EphemerisMoment moment{skyOfObserver(std::get<ObserverSettings>(read), *theory.theory), {}};
    if (!note.empty()) err << ephemerisCommandPrefix << note << "\n";
    if (moment.sky.bodies.theory.outOfRange) err << ephemerisCommandPrefix << beyondPreciseNote;
    // Written for the data pages too: a value that is not finite refuses either.
    const JsonLine whole = JsonLine::wholeMoment(onClock ? onClock->zone : std::nullopt);
    if (auto refusal = whole.append(moment.sky, moment.json)) return *refusal;
    return moment;
}

}  // namespace orr
