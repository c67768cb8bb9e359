// The built-in mean orbital elements: cubic polynomials in T (Julian
// centuries from 1900 January 0.5, mean equinox of date), one typed record
// per body.
#pragma once

#include <array>
#include <string_view>

#include "engine/sky_bodies.h"
#include "engine/evaluate_element.h"

namespace orr {

// Holds the mean elements as compile-time constants, with each varying element stored as the four
// coefficients evaluateElement takes. The faithful run walks bodyElements and uses each record's
// number to pick the row it fills, while the Sun and the Moon have single records of their own.
// The records are filled by position, so the order of fields and the order of values must change
// together. A check at the end of the file stops the build when the body numbers break their
// order.
struct SunElements {
    Polynomial meanLongitude;  // L
    Polynomial meanAnomaly;    // M
    // A pure ratio, not degrees. It passes evaluateElement's reduction by whole turns unchanged
    // because it is far below 360.
    Polynomial eccentricity;   // e
    Polynomial obliquity;      // ε, the obliquity of the ecliptic
};

// Six neighbouring fields share one type, so two swapped polynomials in a record would still
// compile.
struct BodyElements {
    int number;  // the body's row in the BodyTable
    // faithfulPositionSource compares this exactly, case included: "MARS" finds the record and
    // "Mars" does not.
    std::string_view name;
    // The constant term lies close to M + ω + Ω less whole turns, which helps to check an edited
    // record: Mercury has 102.27938 + 28.753753 + 47.145944 = 178.179077 against 178.179078.
    Polynomial meanLongitude;       // L
    Polynomial meanAnomaly;         // M
    Polynomial eccentricity;        // e
    Polynomial inclination;         // i
    Polynomial perihelionArgument;  // ω
    Polynomial nodeLongitude;       // Ω
    // A single number with no terms in T, so it does not go through evaluateElement.
    double semiMajorAxis;           // a, AU
};

struct MoonElements {
    std::string_view name;
    Polynomial meanLongitude;     // L′
    Polynomial meanAnomaly;       // M′
    // The Moon's mean longitude less the Sun's: 270.434164 − 279.69668 + 360 = 350.737484, against
    // the stored 350.737486.
    Polynomial meanElongation;    // D
    Polynomial latitudeArgument;  // F
};

inline constexpr SunElements sunElements = {
    {279.69668, 36000.76892, 3.025E-4, 0},
    {358.47583, 35999.04975, -15E-5, -33E-7},
    {0.01675104, -418E-7, -126E-9, 0},
    {23.452294, -0.0130125, -164E-8, 503E-9},
};

// Mercury to Halley's comet without the Earth, in body-number order.
inline constexpr std::array<BodyElements, 9> bodyElements = {{
    {body::mercury, "MERCURY",
     {178.179078, 149474.07078, 3011E-7, 0}, {102.27938, 149472.51529, 7E-6, 0},
     {0.20561421, 2046E-8, -3E-8, 0}, {7.002881, 18608E-7, -183E-7, 0},
     {28.753753, 0.3702806, 1208E-7, 0}, {47.145944, 1.1852083, 1739E-7, 0}, 0.3870986},
    {body::venus, "VENUS",
     {342.767053, 58519.21191, 3097E-7, 0}, {212.60322, 58517.80387, 1286E-6, 0},
     {682069E-8, -4774E-8, 91E-9, 0},  // the classical 0.00682069
     {3.393631, 10058E-7, -1E-6, 0},
     {54.384186, 0.5081861, -13864E-7, 0}, {75.779647, 0.89985, 41E-5, 0}, 0.7233316},
    {body::mars, "MARS",
     {293.737334, 19141.69551, 3107E-7, 0}, {319.51913, 19139.85475, 181E-6, 0},
     {0.0933129, 92064E-9, -77E-9, 0}, {1.850333, -6750E-7, 126E-7, 0},
     {285.431761, 1.0697667, 1313E-7, 414E-8}, {48.786442, 0.7709917, -14E-7, 533E-8}, 1.5236883},
    {body::jupiter, "JUPITER",
     {238.049257, 3036.301986, 3347E-7, 165E-8}, {225.32833, 3034.69202, -722E-6, 0},
     {0.04833475, 1.6418E-04, -4.676E-06, -1.7E-08}, {1.308736, -0.0056961, 0.0000039, 0},
     {273.277558, 0.5994317, 7405E-8, 508E-8}, {99.443414, 1.01053, 35222E-8, -851E-8}, 5.202561},
    {body::saturn, "SATURN",
     {266.564377, 1223.509884, 3245E-7, -58E-7}, {175.46622, 1221.55147, -502E-6, 0},
     {0.05589232, -3455E-7, -728E-9, 74E-11}, {2.492519, -39189E-7, -1549E-8, 4E-8},
     {338.3078, 1.0852207, 97854E-8, 992E-8}, {112.790414, 0.8731951, -15218E-8, 531E-8}, 9.554747},
    {body::uranus, "URANUS",
     {244.19747, 429.863546, 316E-6, -6E-7}, {72.64878, 428.37911, 79E-6, 0},
     {0.0463444, -2658E-8, 77E-9, 0}, {0.772464, 6253E-7, 395E-7, 0},
     {98.071581, 0.985765, -10745E-7, -61E-8}, {73.477111, 0.4986678, 1311E-7, 0}, 19.21814},
    {body::neptune, "NEPTUNE",
     {84.457994, 219.885914, 3205E-7, -6E-7}, {37.73063, 218.46134, -7E-5, 0},
     {899704E-8, 633E-8, -2E-9, 0}, {1.779242, -95436E-7, -91E-7, 0},
     {276.045975, 0.3256394, 14095E-8, 4113E-9}, {130.681389, 1.098935, 24987E-8, -4718E-9}, 30.10957},
    {body::pluto, "PLUTO",
     {93.83929, 145.332975, 0, 0}, {229.43929, 145.332975, 0, 0},
     {0.247, 0, 0, 0}, {17.13, 0, 0, 0},
     {114.2, 0, 0, 0}, {110.2, 0, 0, 0}, 39.4},
    {body::halley, "HALLEY",
     {122.164, 473.6404, 0, 0}, {312.153, 473.6404, 0, 0},
     {0.9673, 0, 0, 0}, {162.23, 0, 0, 0},
     {111.85, 0, 0, 0}, {58.154, 0, 0, 0}, 17.9435},
}};

inline constexpr MoonElements moonElements = {
    "MOON",
    {270.434164, 481267.8831, -1133E-6, 19E-7},
    {296.104608, 477198.8491, 9192E-6, 144E-7},
    {350.737486, 445267.1142, -1436E-6, 19E-7},
    {11.250889, 483202.0251, -3211E-6, 3E-7},
};

// Every record fills its own row, never the Earth's, in rising order.
constexpr bool bodyNumbersHold() {
    // Starting at 0 makes 1 the lowest number accepted. A record left out of the nine would be
    // zero-filled, and its number 0 fails the test below.
    int previous = 0;
    for (const BodyElements& b : bodyElements) {
        // The <= refuses duplicates as well as disorder, so no two records can write the same row.
        if (b.number <= previous || b.number == body::earth || b.number > body::lastRow) return false;
        previous = b.number;
    }
    return true;
}
static_assert(bodyNumbersHold());

}  // namespace orr
