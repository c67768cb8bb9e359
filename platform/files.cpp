// The disk file system (whole-file reads, atomic replacement) and the program
// directory, which turns every fault into its classic error number.
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace orr {

namespace {

// Callers pass errno straight from the failing call, before another call can change it. ENOTDIR
// counts as not found, since a path that runs through a plain file names nothing; EFBIG counts as
// a full disk, since the bytes likewise found no room. Codes without a case, such as EIO, become
// accessError.
FileFault faultOfErrno(int error) {
    switch (error) {
    case ENOENT: case ENOTDIR: return FileFault::notFound;
    case EACCES: case EPERM: case EROFS: return FileFault::permissionDenied;
    case ENOSPC: case EDQUOT: case EFBIG: return FileFault::diskFull;
    default: return FileFault::accessError;
    }
}

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes early so that the caller sees the result of close. fd_ is cleared first, so the
    // destructor does not close a number that may by then belong to another file.
    bool close() { const int fd = fd_; fd_ = -1; return ::close(fd) == 0; }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the loop drops what was taken and offers the rest. A
// call interrupted by a signal before it wrote anything is repeated.
FileFault writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return faultOfErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return FileFault::none;
}

// Differs from -1 because errno says nothing useful when the open succeeded on, say, a directory.
// It is negative too, so Descriptor does not close it and one test below zero catches both
// failures.
constexpr int notRegular = -2;

// Opens a regular file for reading without waiting (a FIFO would otherwise
// block until a writer comes); -1 with errno set, or notRegular.
int openRegular(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegular;
    }
    return fd;
}

constexpr mode_t ownerReadWrite = S_IRUSR | S_IWUSR;
constexpr mode_t permissionBits = 0777;  // never setuid, setgid or sticky, from whatever file
constexpr mode_t newFileMode = 0644;

// The temporary file of a replacement: hidden beside the file, naming the
// process that writes it, so a start can tell one left by a process that
// died (killed during a save) from one being written now.
constexpr std::string_view temporaryMark = ".tmp-";
// mkstemp demands six X at the end of the name; temporaryWriter checks for a tail of the same
// length.
constexpr std::string_view temporaryTemplate = "XXXXXX";

// For "a.dat" in process 4821 this gives ".a.dat.tmp-4821-XXXXXX". temporaryWriter parses this
// form, so the two must change together.
std::string temporaryName(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(temporaryMark) + std::to_string(::getpid()) + "-" +
           std::string(temporaryTemplate);
}

// The writer's process number in a temporary file's name; 0 for another name.
pid_t temporaryWriter(const std::string& name) {
    // The last mark counts, since the file's own name may contain one too. In
    // ".a.dat.tmp-4821-Qx7abZ" the mark is at 6, the digits start at 11 and the dash is at 15,
    // giving 4821. A mark below 2 leaves no file name after the leading dot.
    const std::size_t mark = name.rfind(temporaryMark);
    if (name.empty() || name[0] != '.' || mark == std::string::npos || mark < 2) return 0;
    const std::size_t digits = mark + temporaryMark.size();
    const std::size_t dash = name.find('-', digits);
    // Nine digits at most, so that the number cannot overflow a 32-bit pid_t.
    if (dash == std::string::npos || dash == digits || dash - digits > 9) return 0;
    if (name.size() - dash - 1 != temporaryTemplate.size()) return 0;
    pid_t pid = 0;
    for (std::size_t i = digits; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

class DiskFileSystem : public FileSystem {
public:
    FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) override {
        Descriptor fd(openRegular(path));
        if (fd.get() < 0) return {fd.get() == notRegular ? FileFault::accessError : faultOfErrno(errno), {}};
        std::string bytes;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return {faultOfErrno(errno), {}};
            }
            if (n == 0) break;
            // Tested before appending, so bytes never grows beyond maxBytes, and a file of exactly
            // that size still passes. With a limit of 100000, reads of 65536 and then 40000 bytes
            // end in tooLarge.
            if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return {FileFault::tooLarge, {}};
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return {FileFault::none, std::move(bytes)};
    }

    FileFault replaceFile(const std::filesystem::path& path, std::string_view bytes) override {
        struct stat old {};
        if (::stat(path.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) return FileFault::accessError;
        // An old mode of 0444 becomes 0644, and 04755 becomes 0755.
        const mode_t mode =
            ::stat(path.c_str(), &old) == 0 ? ((old.st_mode & permissionBits) | ownerReadWrite) : newFileMode;
        // Beside the target, because rename cannot move a file to another file system.
        std::string temp = (path.parent_path() / temporaryName(path)).string();
        if (path.parent_path().empty()) temp = temporaryName(path);
        // mkstemp writes the chosen letters into temp itself, so the rename and unlink below use
        // the real name.
        Descriptor fd(::mkstemp(temp.data()));
        if (fd.get() < 0) return faultOfErrno(errno);
        FileFault fault = writeAll(fd.get(), bytes);
        // mkstemp creates the file for its owner alone; fchmod sets the wanted mode, which the
        // umask does not reduce.
        if (fault == FileFault::none && ::fchmod(fd.get(), mode) != 0) fault = faultOfErrno(errno);
        // The bytes must reach the disk before the rename, or a crash could leave the name on an
        // incomplete file. EINVAL means that this kind of file cannot be synced, which is no
        // failure of the write.
        if (fault == FileFault::none && ::fsync(fd.get()) != 0 && errno != EINVAL) fault = faultOfErrno(errno);
        // close comes first in the condition so that it runs even after an earlier fault, whose
        // cause is then kept.
        if (!fd.close() && fault == FileFault::none) fault = faultOfErrno(errno);
        if (fault == FileFault::none && ::rename(temp.c_str(), path.c_str()) != 0) fault = faultOfErrno(errno);
        if (fault != FileFault::none) ::unlink(temp.c_str());
        return fault;
    }

    bool exists(const std::filesystem::path& path) override {
        std::error_code ec;
        // With ec given, a failed check answers false instead of throwing.
        return std::filesystem::exists(path, ec);
    }
};

// What an error on a file says beyond its number: the file (the number's
// message is added by whoever reports it).
std::string describe(const std::filesystem::path& path) { return path.string(); }

}  // namespace

// There is no default case, so a compiler can warn when a new fault lacks its number; the last
// return serves values outside the enumeration.
int errorNumberOf(FileFault fault) {
    switch (fault) {
    case FileFault::none: return 0;
    case FileFault::notFound: return errnum::fileNotFound;
    case FileFault::permissionDenied: return errnum::permissionDenied;
    case FileFault::diskFull: return errnum::diskFull;
    case FileFault::accessError: case FileFault::tooLarge: return errnum::pathFileAccess;
    }
    return errnum::pathFileAccess;
}

std::unique_ptr<FileSystem> makeDiskFileSystem() { return std::make_unique<DiskFileSystem>(); }

void removeStaleTemporaries(const std::filesystem::path& directory) {
    std::error_code ec;
    // A directory that cannot be opened or read further ends the loop quietly through ec.
    for (std::filesystem::directory_iterator entry(directory, ec), end; !ec && entry != end; entry.increment(ec)) {
        const pid_t writer = temporaryWriter(entry->path().filename().string());
        // Must precede kill, for which process number 0 means the caller's whole process group.
        if (writer <= 0) continue;
        // Signal 0 sends nothing and only checks that the process exists. Only ESRCH proves it
        // gone: EPERM means it runs under another user, and its file stays.
        const bool writerGone = ::kill(writer, 0) != 0 && errno == ESRCH;
        if (!writerGone) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) std::filesystem::remove(entry->path(), ignored);
    }
}

// Opens the file just as readFile does, so both judge a FIFO, directory or missing file alike.
FileFault probeReadableFile(const std::filesystem::path& path) {
    const int fd = openRegular(path);
    if (fd == notRegular) return FileFault::accessError;
    if (fd < 0) return faultOfErrno(errno);
    ::close(fd);
    return FileFault::none;
}

std::string_view faultText(FileFault fault) {
    switch (fault) {
    case FileFault::none: return "no fault";
    case FileFault::notFound: return "no such file";
    case FileFault::permissionDenied: return "permission denied";
    case FileFault::diskFull: return "the disk is full";
    case FileFault::accessError: return "not a readable regular file";
    case FileFault::tooLarge: return "the file is too large";
    }
    return "unknown fault";
}

// pathOf joins with the path operator, so an absolute name replaces the directory.
std::optional<std::string> ProgramFiles::read(std::string_view name, std::size_t maxBytes) {
    return readPath(pathOf(name), maxBytes);
}

std::optional<std::string> ProgramFiles::readPath(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead result = fs_.readFile(path, maxBytes);
    if (result.fault != FileFault::none) {
        // The handler may throw here; the empty result is reached only when it returns.
        errors_.raise(errorNumberOf(result.fault), describe(path));
        return std::nullopt;
    }
    // A member of a local is not moved implicitly, so without std::move the whole file's bytes
    // would be copied.
    return std::move(result.bytes);
}

bool ProgramFiles::write(std::string_view name, std::string_view bytes) {
    const FileFault fault = tryWrite(name, bytes);
    if (fault == FileFault::none) return true;
    errors_.raise(errorNumberOf(fault), describe(pathOf(name)));
    return false;
}

FileFault ProgramFiles::tryWrite(std::string_view name, std::string_view bytes) {
    return fs_.replaceFile(pathOf(name), bytes);
}

}  // namespace orr
