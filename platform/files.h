// Files of the emulated PC: an injectable file system (so tests can make
// writes fail half-way) and the program directory that raises classic errors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error_channel.h"

namespace orr {

enum class FileFault { none, notFound, permissionDenied, diskFull, accessError, tooLarge };

// The classic error number of a fault (53, 70, 61, 75; 0 for none).
int errorNumberOf(FileFault fault);

struct FileRead {
    FileFault fault = FileFault::none;
    std::string bytes;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Reads a whole regular file of at most maxBytes (more is tooLarge).
    virtual FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) = 0;
    // Replaces a file atomically: a temporary file beside it, then a rename;
    // on any failure the old file stays as it was and no temporary remains.
    virtual FileFault replaceFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
};

// The operating system's files. Reads take regular files only and never wait
// (a FIFO or device under a file's name is an access error); a replaced file
// keeps its old permissions (never a setuid, setgid or sticky bit, also not
// from a file a symbolic link names), but always stays readable and writable
// by its owner, so that the program can read back what it wrote.
std::unique_ptr<FileSystem> makeDiskFileSystem();

// Removes the temporary files that a replacement in `directory` left when
// its process died during the write (killed, say); those of a process that
// still runs (another instance saving now) stay.
void removeStaleTemporaries(const std::filesystem::path& directory);

// Whether a regular file can be opened for reading (none), found without
// waiting on it; for checking a named file before the run starts.
FileFault probeReadableFile(const std::filesystem::path& path);

// What a fault means, in a few words for a message ("permission denied").
std::string_view faultText(FileFault fault);

// The program's current directory (--dir): files by name, errors reported on
// the channel with their numbers.
class ProgramFiles {
public:
    ProgramFiles(FileSystem& fs, std::filesystem::path directory, ErrorChannel& errors)
        : fs_(fs), directory_(std::move(directory)), errors_(errors) {}

    std::filesystem::path pathOf(std::string_view name) const { return directory_ / std::string(name); }
    const std::filesystem::path& directory() const { return directory_; }
    FileSystem& fileSystem() { return fs_; }
    ErrorChannel& errors() { return errors_; }

    // Reads a file of the directory, or any path. On a fault the error is
    // raised and, if the handler lets the program go on, nothing is returned.
    std::optional<std::string> read(std::string_view name, std::size_t maxBytes);
    std::optional<std::string> readPath(const std::filesystem::path& path, std::size_t maxBytes);
    // Replaces a file of the directory; false (after the raise) on a fault.
    bool write(std::string_view name, std::string_view bytes);
    // The same without raising: the caller handles the fault itself.
    FileFault tryWrite(std::string_view name, std::string_view bytes);

private:
    FileSystem& fs_;
    std::filesystem::path directory_;
    ErrorChannel& errors_;
};

}  // namespace orr
