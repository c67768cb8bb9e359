// The faithful theory's sources: each body's mean elements for the instant,
// Kepler's equation and the ecliptic projection, on the mean ecliptic of date.
#include "engine/faithful_sources.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/element_table.h"
#include "engine/planets.h"

namespace orr {

namespace {
constexpr double toRadians = 3.14159265358979323846 / 180;

class FaithfulSource final : public PositionSource {
public:
    explicit FaithfulSource(const BodyElements& elements) : elements_(elements) {}
    Theory theory() const override { return Theory::faithful; }
    std::string_view body() const override { return elements_.name; }
    TheorySpan span() const override { return theoryEntry(Theory::faithful).span; }

    // The theory's polynomials take its own Julian Day; asked for TT, they
    // are given TT.
    GeometricPlace placeAt(double julianDayTT) const override {
        ErrorLog log;
        const HelioPlace place = computeBody(elements_, julianCenturiesOf(julianDayTT), log).place;
        const double l = place.longitude * toRadians, b = place.latitude * toRadians;
        GeometricPlace out;
        out.frame = PlaceFrame::meanEclipticOfDate;
        out.position = {place.radius * std::cos(b) * std::cos(l), place.radius * std::cos(b) * std::sin(l),
                        place.radius * std::sin(b)};
        out.longitude = place.longitude;
        out.latitude = place.latitude;
        out.distance = place.radius;
        return out;
    }

private:
    const BodyElements& elements_;
};
}  // namespace

std::unique_ptr<PositionSource> faithfulPositionSource(std::string_view body) {
    for (const BodyElements& elements : bodyElements)
        if (elements.name == body) return std::make_unique<FaithfulSource>(elements);
    return nullptr;
}

}  // namespace orr
