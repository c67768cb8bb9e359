// Checks that need a folder the process cannot write: root writes anywhere, so
// as root they run as the unprivileged user nobody (the program through
// setpriv, an in-process check in a forked child), never skipped.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/test_machine.h"

namespace orr::test {

inline constexpr uid_t unprivilegedUser = 65534;   // nobody
inline constexpr gid_t unprivilegedGroup = 65534;  // nogroup

inline bool runningAsRoot() { return ::geteuid() == 0; }

// Folder permissions the unprivileged user sees: read-only, or writable by all.
inline void makeReadOnly(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}
inline void makeWritableByAll(const std::filesystem::path& dir) {
    std::filesystem::permissions(dir, std::filesystem::perms::all);
}

// The built program as the unprivileged user can run it: as root a copy in a
// folder everybody may enter (the build tree's folders may not be), started
// through setpriv; otherwise the program itself.
class UnprivilegedProgram {
public:
    UnprivilegedProgram() {
        if (!runningAsRoot()) return;
        std::filesystem::permissions(copyDir_.path(), std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::group_exec |
                                                          std::filesystem::perms::others_read |
                                                          std::filesystem::perms::others_exec);
        binary_ = copyDir_.path() / "orramund";
        std::filesystem::copy_file(ORRAMUND_BINARY, binary_);
        prefix_ = "setpriv --reuid=" + std::to_string(unprivilegedUser) +
                  " --regid=" + std::to_string(unprivilegedGroup) + " --clear-groups ";
    }
    // The shell command that runs the program with these arguments.
    std::string command(const std::string& arguments) const {
        return prefix_ + "'" + binary_.string() + "' " + arguments;
    }

private:
    TempDirectory copyDir_;
    std::filesystem::path binary_ = ORRAMUND_BINARY;
    std::string prefix_;
};

// Runs `check` as the unprivileged user (in a forked child when root) and
// gives its answer; a child that cannot drop its privileges answers false.
inline bool checkUnprivileged(const std::function<bool()>& check) {
    if (!runningAsRoot()) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(unprivilegedGroup) == 0 && ::setuid(unprivilegedUser) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orr::test
