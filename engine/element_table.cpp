// The element table itself: the Sun, nine body records (Mercury to Halley's
// comet without the Earth) and the Moon, in their reading order.
#include "engine/element_table.h"

namespace orr {

namespace {
using I = ElementItem;

constexpr std::array<ElementItem, 16> sunItems = {
    279.69668, 36000.76892, 3.025E-4, 0,      // mean longitude L
    358.47583, 35999.04975, -15E-5, -33E-7,   // mean anomaly M
    0.01675104, -418E-7, -126E-9, 0,          // eccentricity e
    23.452294, -0.0130125, -164E-8, 503E-9,   // obliquity of the ecliptic ε
};

// Each record: name; L, M, e, i, ω, Ω as polynomials; a in AU.
constexpr std::array<ElementItem, bodyRecords * itemsPerBody> bodyItems = {
    I{"MERCURY"},
    178.179078, 149474.07078, 3011E-7, 0,
    102.27938, 149472.51529, 7E-6, 0,
    0.20561421, 2046E-8, -3E-8, 0,
    7.002881, 18608E-7, -183E-7, 0,
    28.753753, 0.3702806, 1208E-7, 0,
    47.145944, 1.1852083, 1739E-7, 0,
    0.3870986,
    I{"VENUS"},
    342.767053, 58519.21191, 3097E-7, 0,
    212.60322, 58517.80387, 1286E-6, 0,
    682069E-8, -4774E-8, 91E-9, 0,  // the classical 0.00682069
    3.393631, 10058E-7, -1E-6, 0,
    54.384186, 0.5081861, -13864E-7, 0,
    75.779647, 0.89985, 41E-5, 0,
    0.7233316,
    I{"MARS"},
    293.737334, 19141.69551, 3107E-7, 0,
    319.51913, 19139.85475, 181E-6, 0,
    0.0933129, 92064E-9, -77E-9, 0,
    1.850333, -6750E-7, 126E-7, 0,
    285.431761, 1.0697667, 1313E-7, 414E-8,
    48.786442, 0.7709917, -14E-7, 533E-8,
    1.5236883,
    I{"JUPITER"},
    238.049257, 3036.301986, 3347E-7, 165E-8,
    225.32833, 3034.69202, -722E-6, 0,
    0.04833475, 1.6418E-04, -4.676E-06, -1.7E-08,
    1.308736, -0.0056961, 0.0000039, 0,
    273.277558, 0.5994317, 7405E-8, 508E-8,
    99.443414, 1.01053, 35222E-8, -851E-8,
    5.202561,
    I{"SATURN"},
    266.564377, 1223.509884, 3245E-7, -58E-7,
    175.46622, 1221.55147, -502E-6, 0,
    0.05589232, -3455E-7, -728E-9, 74E-11,
    2.492519, -39189E-7, -1549E-8, 4E-8,
    338.3078, 1.0852207, 97854E-8, 992E-8,
    112.790414, 0.8731951, -15218E-8, 531E-8,
    9.554747,
    I{"URANUS"},
    244.19747, 429.863546, 316E-6, -6E-7,
    72.64878, 428.37911, 79E-6, 0,
    0.0463444, -2658E-8, 77E-9, 0,
    0.772464, 6253E-7, 395E-7, 0,
    98.071581, 0.985765, -10745E-7, -61E-8,
    73.477111, 0.4986678, 1311E-7, 0,
    19.21814,
    I{"NEPTUNE"},
    84.457994, 219.885914, 3205E-7, -6E-7,
    37.73063, 218.46134, -7E-5, 0,
    899704E-8, 633E-8, -2E-9, 0,
    1.779242, -95436E-7, -91E-7, 0,
    276.045975, 0.3256394, 14095E-8, 4113E-9,
    130.681389, 1.098935, 24987E-8, -4718E-9,
    30.10957,
    I{"PLUTO"},
    93.83929, 145.332975, 0, 0,
    229.43929, 145.332975, 0, 0,
    0.247, 0, 0, 0,
    17.13, 0, 0, 0,
    114.2, 0, 0, 0,
    110.2, 0, 0, 0,
    39.4,
    I{"HALLEY"},
    122.164, 473.6404, 0, 0,
    312.153, 473.6404, 0, 0,
    0.9673, 0, 0, 0,
    162.23, 0, 0, 0,
    111.85, 0, 0, 0,
    58.154, 0, 0, 0,
    17.9435,
};

constexpr std::array<ElementItem, 17> moonItems = {
    I{"MOON"},
    270.434164, 481267.8831, -1133E-6, 19E-7,  // mean longitude L′
    296.104608, 477198.8491, 9192E-6, 144E-7,  // mean anomaly M′
    350.737486, 445267.1142, -1436E-6, 19E-7,  // mean elongation D
    11.250889, 483202.0251, -3211E-6, 3E-7,    // argument of latitude F
};

// The records carry no separators: check once, at compile time, that every
// name stands where the reader expects one and nowhere else.
constexpr bool bodyLayoutHolds() {
    for (std::size_t k = 0; k < bodyItems.size(); ++k)
        if (bodyItems[k].name.empty() == (k % itemsPerBody == 0)) return false;
    return true;
}
static_assert(bodyLayoutHolds());
static_assert(!moonItems[0].name.empty());

std::span<const ElementItem> sectionItems(ElementSection section) {
    switch (section) {
        case ElementSection::sun: return sunItems;
        case ElementSection::bodies: return bodyItems;
        case ElementSection::moon: return moonItems;
    }
    return {};
}
}  // namespace

ElementReader::ElementReader(ElementSection section) : items_(sectionItems(section)) {}

std::string_view ElementReader::name() {
    if (next_ >= items_.size()) return {};
    return items_[next_++].name;
}

double ElementReader::number() {
    if (next_ >= items_.size()) return 0;
    return items_[next_++].number;
}

Polynomial ElementReader::polynomial() {
    Polynomial p{};
    for (double& c : p) c = number();
    return p;
}

}  // namespace orr
