// The precise theory's position sources: the planets from libnova's VSOP87,
// Pluto and Halley's comet integrated, heliocentric on the axes of the ICRS.
#pragma once

#include <memory>
#include <string_view>

#include "engine/position_source.h"

namespace orr::precise {

std::unique_ptr<PositionSource> precisePositionSource(std::string_view body);

}  // namespace orr::precise
