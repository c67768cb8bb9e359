// The function-key legend and its arming, done at every calculation run.
#include "screenkit/function_keys.h"

namespace orr {

void defineKeyLabels(Machine& pc) {
    for (int key = 1; key <= static_cast<int>(functionKeyLabels.size()); ++key)
        pc.setKeyLabel(key, functionKeyLabels[static_cast<std::size_t>(key - 1)]);
}

void armFunctionKeys(Machine& pc) {
    defineKeyLabels(pc);
    pc.showKeyLine(true);
    pc.armFunctionKeys();
}

}  // namespace orr
