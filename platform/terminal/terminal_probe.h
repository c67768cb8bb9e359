// What a terminal answers at start-up: its primary device attributes (which
// tell whether it draws sixels) and the kitty graphics protocol's query.
#pragma once

#include <string>
#include <string_view>

namespace orr {

// The queries, sent together: kitty's (answered only by terminals with its
// graphics protocol), the largest sixel image (xterm's XTSMGRAPHICS) and
// then the device attributes, which every ANSI terminal answers, so its
// answer ends the reply.
std::string_view probeQuery(bool askKitty);

struct ProbeReply {
    bool complete = false;  // the device attributes have come
    bool sixel = false;     // attribute 4 among them
    bool kitty = false;     // kitty answered OK
    int sixelWidth = 0, sixelHeight = 0;  // the largest sixel image in pixels; 0 when not said
    std::string other;      // bytes that belong to no answer (keys typed meanwhile)
};

// Reads the bytes received so far.
ProbeReply parseProbeReply(std::string_view bytes);

}  // namespace orr
