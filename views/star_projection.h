// The star map's projection of a star into world units, and the places of
// the catalogue's stars kept for the field shown, so that plotting the same
// field again (a redraw, the map after a help page) computes no star twice.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace orr {

// A field's stereographic projection (centred on a, d in radians) into the
// star map's world units (±100 over the view rectangle).
struct StarProjection {
    double centreRa = 0;            // a, radians
    double sinDec = 0, cosDec = 1;  // of d
    double scale = 1;               // S, pixels per radian
    double halfX = 1, halfY = 1;    // viewHalfX, viewHalfY
    double aspect = 1;              // starAspect
    bool operator==(const StarProjection&) const = default;
};

struct WorldPoint {
    double x, y;
};

// World position of a star at (α, δ) in radians: the oblique stereographic
// projection (Snyder, Map Projections: A Working Manual, USGS 1987, ch. 21),
// S pixels per radian at the centre, then into world units with the display
// mode's vertical star aspect.
inline WorldPoint projectStar(const StarProjection& p, double ra, double dec) {
    const double h = ra - p.centreRa;
    const double sinD = std::sin(dec), cosD = std::cos(dec);
    const double sinH = std::sin(h), cosH = std::cos(h);
    const double k = 2 / (1 + p.sinDec * sinD + p.cosDec * cosD * cosH);
    const double x = p.scale * k * cosD * sinH;
    const double y = p.scale * k * (p.cosDec * sinD - p.sinDec * cosD * cosH);
    return {-100 * x / p.halfX, 100 * y * p.aspect / p.halfY};
}

// Every star's projected place for one projection, each computed the first
// time it is asked for. A new projection forgets them all; a star whose
// right ascension or declination changed is projected again.
class ProjectedStars {
public:
    // The projection the next places are for.
    void use(const StarProjection& projection, std::size_t starCount) {
        if (projection == projection_ && entries_.size() == starCount) return;
        projection_ = projection;
        entries_.assign(starCount, Entry{});
    }
    // The place of star `index` (below the star count given to use()).
    WorldPoint at(std::size_t index, double ra, double dec) {
        Entry& entry = entries_[index];
        // Written so that a NaN never matches: such a star is projected each time.
        if (!(entry.known && entry.ra == ra && entry.dec == dec)) entry = {ra, dec, projectStar(projection_, ra, dec), true};
        return entry.point;
    }

private:
    struct Entry {
        double ra = 0, dec = 0;
        WorldPoint point{0, 0};
        bool known = false;
    };
    StarProjection projection_;
    std::vector<Entry> entries_;
};

}  // namespace orr
