// The zodiac constellation of a right ascension, by hour circles alone.
#pragma once

#include <array>
#include <string_view>

namespace orr {

struct ZodiacBound {
    double lowerBound;  // hours of right ascension
    std::string_view name;
};

// Searched from the top: the first bound not above α gives the name.
inline constexpr std::array<ZodiacBound, 13> ZodiacTable = {{
    {23.5, "PISCES"},   {22, "AQUARIUS"}, {20.1, "CAPRICORNUS"}, {17.7, "SAGITTARIUS"},
    {16, "SCORPIUS"},   {14.4, "LIBRA"},  {11.6, "VIRGO"},       {9.4, "LEO"},
    {8, "CANCER"},      {6, "GEMINI"},    {3.4, "TAURUS"},       {1.8, "ARIES"},
    {0, "PISCES"},
}};

// The constellation of a right ascension (or sidereal time) in hours, 0 or
// more; a value below 0 or NaN, which matches no bound, counts as the last.
std::string_view constellationOf(double raHours);

}  // namespace orr
