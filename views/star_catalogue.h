// The star catalogue file: the first 1572 stars of a text stream of numbers
// (right ascension and declination in radians, magnitude), read once and kept.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "views/view_context.h"

namespace orr {

inline constexpr std::string_view catalogueFileName = "ORRAMUND.DAT";
inline constexpr std::string_view starMotionFileName = "ORRAMUND.MOT";
inline constexpr std::size_t largestCatalogueBytes = std::size_t{4} << 20;  // the shipped one is ~50 KB

enum class CatalogueFault {
    none,
    endsEarly,   // fewer than 1572 stars: input past end (62)
    notANumber,  // text where a number belongs: illegal function call (5)
};

// Reads 1572 stars from the text into entries 1 to 1572 of `stars`. The
// numbers are separated by blanks or line ends with at most one comma between
// two of them; a Ctrl-Z ends the text as it ends a DOS file; anything after
// the last star is ignored. On a fault `stars` is left exactly as it was.
CatalogueFault parseCatalogue(std::string_view text, StarCatalogue& stars);

// Reads the motion file: lines "number,pmRa,pmDec,parallax" for stars 1 to
// 1572, '#' lines and blank lines skipped. False, with `motions` left as it
// was, when a line is not of that form, a number is out of range or given
// twice, or a value is not finite.
bool parseStarMotions(std::string_view text, StarMotions& motions);

// The file to read: the explicit one, else ORRAMUND.DAT of the program
// directory when it is there, else the one in the data directory.
std::filesystem::path cataloguePath(const CatalogueLocation& location, ProgramFiles& files);

// Reads the catalogue into the view state and sets catalogueLoaded. A missing
// file (53) is raised on the error channel; a damaged one ends the program
// whatever the error mode: short (62), text that is not a number (5), over
// 4 MiB or unreadable (75, 70), the message naming the file. The catalogue in
// memory is never left half-read.
void loadCatalogue(ViewContext& ctx);

// Reads the stars' proper motions from ORRAMUND.MOT beside the catalogue
// file, once; the precise theory's stars of the date use them. A missing,
// unreadable or damaged file leaves every motion unknown (the stars are still
// carried to the date, without their own motion) and stops nothing.
void loadStarMotions(ViewContext& ctx);

}  // namespace orr
