// The web page's files: the program's folder lives in the browser's
// IndexedDB, kept in memory while the page runs.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/files.h"

namespace orr {

// Mounts the browser's storage at `directory` and loads what it holds. A
// browser that refuses storage leaves the folder in memory only (the page
// says so). With `fresh` (fresh=1) the storage is emptied first.
void mountBrowserStorage(const std::filesystem::path& directory, bool fresh);

// Files replaced in memory as on a disk (a temporary file, then a rename) and
// then that file alone written through to the browser's storage in one
// transaction, so the stored folder holds the old file or the new one, never
// half of one, and a file another tab wrote since is left as it wrote it.
std::unique_ptr<FileSystem> makeBrowserFileSystem();

}  // namespace orr
