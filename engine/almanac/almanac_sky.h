// What the almanac's finders ask of a theory: the apparent geocentric place of
// a body at a TT instant (ecliptic and equatorial of date), its distance from
// the Sun and the sidereal time, from the precise or the faithful theory.
// Places are kept for the instants asked most recently, so the finders that
// sample the same instants for many pairs of bodies compute each once.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/calculation.h"

namespace orr::almanac {

enum class AlmanacBody { sun, moon, mercury, venus, earth, mars, jupiter, saturn, uranus, neptune, pluto, halley };
inline constexpr std::size_t almanacBodyCount = 12;

// "SUN", "MOON", "MERCURY" … as the pages print them.
std::string_view bodyName(AlmanacBody body);
// A body by its name, in any case.
std::optional<AlmanacBody> bodyNamed(std::string_view name);

struct SkyPoint {
    double longitude = 0, latitude = 0;            // apparent ecliptic of date, degrees
    double rightAscension = 0, declination = 0;    // apparent equatorial of date, degrees
    double distance = 0;                           // from the Earth, AU (NaN where the theory has none)
};

// The frame of date an apparent place is given in. Differences of longitude
// between two bodies at one instant do not feel the frame's slow turn, so
// they may use the frame of the year, computed far less often.
enum class SkyFrame { ofDate, ofYear };

class AlmanacSky {
public:
    explicit AlmanacSky(Theory theory);
    ~AlmanacSky();
    AlmanacSky(AlmanacSky&&) noexcept;
    AlmanacSky& operator=(AlmanacSky&&) noexcept;

    Theory theory() const { return theory_; }
    // The Earth's place is the Sun's seen from it, turned half round: it is
    // asked only for its distance from the Sun.
    SkyPoint at(AlmanacBody body, double julianDayTT, SkyFrame frame = SkyFrame::ofDate) const;
    double heliocentricDistance(AlmanacBody body, double julianDayTT) const;  // AU
    double greenwichSiderealTime(double julianDayTT) const;                   // degrees

private:
    struct Cache;
    Theory theory_;
    std::unique_ptr<Cache> cache_;
};

// The angle between two places on the sky, degrees.
double separationDegrees(const SkyPoint& a, const SkyPoint& b);

}  // namespace orr::almanac
