// The faithful theory's position sources: the mean elements of the planets,
// Pluto and Halley's comet, on the mean ecliptic of date.
#pragma once

#include <memory>
#include <string_view>

#include "engine/position_source.h"

namespace orr {

std::unique_ptr<PositionSource> faithfulPositionSource(std::string_view body);

}  // namespace orr
