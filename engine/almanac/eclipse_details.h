// What the almanac tells of an eclipse beyond its instant, kind and type:
// a lunar eclipse's magnitudes and contacts, a solar eclipse's gamma and what
// an observer at one place sees of it. Instants are Julian days of
// Terrestrial Time (Instant::fromTT makes them instants); a contact that the
// eclipse does not have (U2 of a partial eclipse) is absent.
#pragma once

#include <optional>

namespace orr::almanac {

// One contact or phase of an eclipse: when it happens and, where an observer
// was given, whether the eclipsed body stands above that observer's horizon
// (its centre above the true horizon) at that instant.
struct EclipseContact {
    double julianDayTT = 0;
    std::optional<bool> aboveHorizon;  // absent without an observer
};

// The contacts of a lunar eclipse with the Earth's penumbra (P1, P4) and
// umbra (U1 … U4), and its greatest eclipse.
struct LunarEclipseContacts {
    std::optional<EclipseContact> P1, U1, U2, greatest, U3, U4, P4;
};

struct LunarEclipseDetails {
    double penumbralMagnitude = 0;  // fraction of the Moon's diameter inside the penumbra at greatest eclipse
    double umbralMagnitude = 0;     // the same for the umbra; negative when the Moon misses it
    LunarEclipseContacts contacts;
};

// A solar eclipse as one observer sees it: its first and last contacts and
// its maximum, with the fraction of the Sun's diameter covered then.
struct SolarLocalCircumstances {
    EclipseContact begin, maximum, end;
    double magnitude = 0;
};

struct SolarEclipseDetails {
    double gamma = 0;      // least distance of the shadow axis from the Earth's centre, in Earth radii, signed north
    double magnitude = 0;  // at greatest eclipse: the Moon's apparent diameter over the Sun's where central, else the fraction covered
    std::optional<SolarLocalCircumstances> local;  // absent where it is not seen (or without an observer)
    bool observed = false;                         // an observer was given: an absent `local` means not seen there
};

}  // namespace orr::almanac
