// The table of the almanac's kinds: each name that `--kinds` takes, the
// finder of its family, whether it needs the observer's place and whether it
// is searched when no kinds are named. One search runs the named kinds and
// gives their events in time order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/almanac/almanac_query.h"

namespace orr::almanac {

struct AlmanacKind {
    std::string_view name;
    AlmanacFinder find;
    bool needsPlace;
    bool byDefault;
};

std::span<const AlmanacKind> almanacKinds();
const AlmanacKind* almanacKindNamed(std::string_view name);

// The events of the kinds, merged in time order (ties by kind, then bodies).
std::vector<AlmanacEvent> findEvents(std::span<const AlmanacKind* const> kinds, const AlmanacQuery& query);

}  // namespace orr::almanac
