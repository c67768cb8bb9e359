// The ephemeris command's text form: the three data pages as they stand on
// the screen, each 25 lines of 80 characters, separated by a form-feed line.
#pragma once

#include <string>

#include "engine/sky.h"

namespace orr {

std::string ephemerisTextPages(const Sky& sky);

}  // namespace orr
