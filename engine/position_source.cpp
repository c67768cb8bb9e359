// The sources of each theory by body name.
#include "engine/position_source.h"

#include "engine/faithful_sources.h"
#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/precise_sources.h"
#endif

namespace orr {

std::unique_ptr<PositionSource> positionSource(Theory theory, std::string_view body) {
    switch (theory) {
        case Theory::faithful: return faithfulPositionSource(body);
        case Theory::precise:
#ifdef ORRAMUND_WITHOUT_ERFA
            return nullptr;
#else
            return precise::precisePositionSource(body);
#endif
    }
    return nullptr;
}

}  // namespace orr
