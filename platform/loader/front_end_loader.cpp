// dlopen of front-end modules. A module is never unloaded: its code stays in
// use until the program ends (the Console, exceptions it throws, handlers
// its libraries registered).
#include "platform/loader/front_end_loader.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace orr {
namespace {

// dlerror's text, without the file name it usually starts with.
std::string lastLoadError(const std::filesystem::path& file) {
    const char* text = dlerror();
    std::string reason = text ? text : "unknown error";
    const std::string prefix = file.string() + ": ";
    if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
    return reason;
}

FrontEndFactory factoryOf(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) throw FrontEndModuleError(file, "the file is missing");
    // RTLD_NOW: a module whose libraries or symbols are missing fails here, not at a later call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw FrontEndModuleError(file, lastLoadError(file));
    const void* symbol = dlsym(handle, "orramund_front_end");
    if (!symbol) throw FrontEndModuleError(file, "it is not an orramund front-end module");
    const auto* entry = static_cast<const FrontEndModuleEntry*>(symbol);
    if (entry->interfaceVersion != frontEndInterfaceVersion || entry->optionsSize != sizeof(FrontEndOptions) ||
        !entry->create)
        throw FrontEndModuleError(file, "it was built for another version of the program");
    return entry->create;
}

}  // namespace

FrontEndModuleError::FrontEndModuleError(const std::filesystem::path& moduleFile, const std::string& reason)
    : std::runtime_error("cannot load " + moduleFile.string() + ": " + reason), file(moduleFile) {}

std::filesystem::path frontEndModulePath(const std::filesystem::path& program, std::string_view name) {
    const std::filesystem::path folder = program.parent_path() / ORRAMUND_MODULE_DIR_FROM_PROGRAM;
    return (folder / ("orramund-" + std::string(name) + ".so")).lexically_normal();
}

FrontEndFactory loadFrontEnd(const std::filesystem::path& program, std::string_view name) {
    static std::mutex lock;
    static std::map<std::filesystem::path, FrontEndFactory> loaded;
    const std::filesystem::path file = frontEndModulePath(program, name);
    const std::scoped_lock guard(lock);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    const FrontEndFactory factory = factoryOf(file);
    loaded.emplace(file, factory);
    return factory;
}

std::unique_ptr<Console> openFrontEnd(const std::filesystem::path& program, std::string_view name,
                                      const FrontEndOptions& options) {
    return loadFrontEnd(program, name)(options);
}

}  // namespace orr
