// Shared objects the program must refuse as its window module: one built for
// another interface, one that exports no front end at all.
#include "platform/front_end_module.h"

#ifdef FAKE_STALE_INTERFACE
namespace {
std::unique_ptr<orr::Console> makeNothing(const orr::FrontEndOptions&) { return nullptr; }
}  // namespace

extern "C" const orr::FrontEndModuleEntry orramund_front_end{orr::frontEndInterfaceVersion + 1,
                                                             sizeof(orr::FrontEndOptions), &makeNothing};
#else
extern "C" int orramund_unrelated_symbol() { return 0; }
#endif
