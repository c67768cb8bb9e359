// The date line of the graphic views: year, month, day and hour at row 1,
// column 62 with the template "#### ## ## ##.##".
#pragma once

#include <functional>

#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

void writeDateLine(Machine& pc, const ObserverSettings& observer);

// The same for the moment as the views show it (on the user's clock when
// `shownMoment` is set).
void writeDateLine(Machine& pc, const ObserverSettings& observer,
                   const std::function<ObserverSettings(const ObserverSettings&)>& shownMoment);

}  // namespace orr
