// Browser storage for the program's folder: the folder is in memory, and the
// page puts each file the program replaces into IndexedDB, that file alone.
#include "platform/web/web_files.h"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(void, orr_web_mount, (const char* directory, int fresh), {
    await Module.page.mountStorage(FS, UTF8ToString(directory), fresh !== 0);
});
EM_ASYNC_JS(void, orr_web_store, (const char* path), { await Module.page.storeFile(UTF8ToString(path)); });
// clang-format on

namespace orr {
namespace {

class BrowserFileSystem : public FileSystem {
public:
    FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) override {
        return memory_->readFile(path, maxBytes);
    }

    FileFault replaceFile(const std::filesystem::path& path, std::string_view bytes) override {
        const FileFault fault = memory_->replaceFile(path, bytes);
        // A storage fault does not fail the write: the file is there for this
        // page, and the page tells the user that it is not kept.
        if (fault == FileFault::none) orr_web_store(path.c_str());
        return fault;
    }

    bool exists(const std::filesystem::path& path) override { return memory_->exists(path); }

private:
    std::unique_ptr<FileSystem> memory_ = makeDiskFileSystem();
};

}  // namespace

void mountBrowserStorage(const std::filesystem::path& directory, bool fresh) {
    orr_web_mount(directory.c_str(), fresh ? 1 : 0);
}

std::unique_ptr<FileSystem> makeBrowserFileSystem() { return std::make_unique<BrowserFileSystem>(); }

}  // namespace orr
