// One moment: the theory and the clock read, the observer checked on the
// clock, the sky calculated and its JSON made and checked.
#include "ephemeris/ephemeris_moment.h"

#include "engine/theory_registry.h"
#include "ephemeris/ephemeris_clock.h"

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
    if (moment.sky.state.bodies.theory.outOfRange) err << ephemerisCommandPrefix << beyondPreciseNote;
    moment.object = momentJson(moment.sky);
    if (onClock && onClock->zone) addClockFields(moment.object, moment.sky, *onClock->zone);
    if (auto field = firstNonFinite(moment.object)) return nonFiniteRefusal(*field);
    return moment;
}

}  // namespace orr
