// Key texts the tests type: the function keys F1 to F10.
#pragma once

#include "platform/key_text.h"

namespace orr::test {

inline KeyText fKey(int n) { return extendedKey(static_cast<unsigned char>(scan::f1 + n - 1)); }

}  // namespace orr::test
