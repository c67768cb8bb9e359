// Loading a front-end module at run time (dlopen): the module's file beside
// the program, its factory, and the Console it makes.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/front_end_module.h"

namespace orr {

// A module that is missing or cannot be used (not a shared object, missing
// libraries or symbols, built for another interface). what() names the file
// and the reason.
struct FrontEndModuleError : std::runtime_error {
    FrontEndModuleError(const std::filesystem::path& file, const std::string& reason);
    std::filesystem::path file;
};

// Where the module NAME lies for the program file `program`:
// <program's folder>/<module folder>/orramund-NAME.so, in the build tree as
// once installed.
std::filesystem::path frontEndModulePath(const std::filesystem::path& program, std::string_view name);

// Loads the module (once per process; it stays loaded) and returns its
// factory. Throws FrontEndModuleError.
FrontEndFactory loadFrontEnd(const std::filesystem::path& program, std::string_view name);

// Loads the module and makes its Console. Throws FrontEndModuleError, or
// whatever the factory throws (FrontEndUnavailable when it cannot start).
std::unique_ptr<Console> openFrontEnd(const std::filesystem::path& program, std::string_view name,
                                      const FrontEndOptions& options);

}  // namespace orr
