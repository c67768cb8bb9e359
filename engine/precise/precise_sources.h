// The precise theory's position sources: the planets from ERFA's series,
// Pluto from its own series and Halley's comet from its orbit, heliocentric
// on the axes of the ICRS.
#pragma once

#include <memory>
#include <string_view>

#include "engine/position_source.h"

namespace orr::precise {

std::unique_ptr<PositionSource> precisePositionSource(std::string_view body);

}  // namespace orr::precise
