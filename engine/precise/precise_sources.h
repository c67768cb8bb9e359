// The precise theory's position sources: the planets from their series'
// segments or integrated orbits (planetPlace), Pluto and Halley's comet
// integrated, heliocentric on the axes of the ICRS; and the table the precise run takes every body from, so that a
// new source is one more entry there and no change to the run.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/position_source.h"
#include "engine/precise/apparent_place.h"

namespace orr::precise {

// A body the precise theory has a source for: the row of the sky it fills
// (its body number), its key among the apparent places, and its source.
struct PreciseBody {
    int row;
    Source source;
    const PositionSource& place;
};

// Every such body, in row order.
std::span<const PreciseBody> preciseBodies();

// The source behind a key; none for the Sun and the Moon.
const PositionSource* preciseSourceOf(Source source);

std::unique_ptr<PositionSource> precisePositionSource(std::string_view body);

}  // namespace orr::precise
