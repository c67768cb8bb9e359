// The selected moment and observing place, shared by the whole program.
#pragma once

namespace orr {

struct ObserverSettings {
    double year = 0;
    double month = 0;           // 1 to 12
    double day = 0;             // 1 to 31, not compared with the month's length
    double hour = 0;            // local mean time, 0 to 24, fractions allowed
    double latitude = 50;       // degrees, north positive
    double longitude = 0;       // size of the longitude, 0 to 180 degrees
    double hemisphereSign = 0;  // -1 west, +1 east; 0 at program start

    // The longitude as the rest of the program uses it: degrees, east positive.
    double eastLongitude() const { return hemisphereSign * longitude; }
};

}  // namespace orr
