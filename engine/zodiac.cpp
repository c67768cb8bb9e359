// Walk of the zodiac table.
#include "engine/zodiac.h"

namespace orr {

std::string_view constellationOf(double raHours) {
    for (const ZodiacBound& bound : ZodiacTable)
        if (raHours >= bound.lowerBound) return bound.name;
    return ZodiacTable.back().name;
}

}  // namespace orr
