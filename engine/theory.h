// The theories that can fill the sky of a moment, as a value every layer may
// hold; their names, spans and choice live in the registry
// (engine/theory_registry.h).
#pragma once

namespace orr {

enum class Theory {
    faithful,  // mean orbital elements, the program's own theory
    precise    // apparent places from the IAU's ERFA routines (engine/precise/)
};

}  // namespace orr
