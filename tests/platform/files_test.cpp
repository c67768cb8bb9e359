// Files of the emulated PC: whole-file reads, atomic replacement and the
// classic error numbers that the program directory raises.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"
#include "support/faulty_files.h"
#include "support/unprivileged.h"
#include "platform_test_support.h"

namespace orr {
namespace {

namespace fs = std::filesystem;

// Reads through a plain stream instead of ProgramFiles, so what is on disk is judged apart from
// the code under test. Binary mode keeps CR LF as it is; a file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts each entry directly in the folder, hidden names and subfolders included, so a leftover
// temporary shows up as one too many.
int filesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(ErrorChannel, WithoutAHandlerAnErrorIsThrownNotLost) {
    ErrorChannel channel;
    try {
        channel.raise(53, "ORRAMUND.CFG");
        FAIL() << "raise returned";
    } catch (const UnhandledError& e) {
        EXPECT_EQ(e.number, 53);
        EXPECT_EQ(e.what, "ORRAMUND.CFG");
    }
    int seen = 0;
    // With a handler in place, raise calls it and comes back to the caller instead of throwing.
    channel.install([&](int number, std::string_view) { seen = number; });
    channel.raise(61, "x");
    EXPECT_EQ(seen, 61);
}

TEST(ErrorChannel, ClassicMessages) {
    EXPECT_EQ(errorMessage(53), "File not found");
    EXPECT_EQ(errorMessage(5), "Illegal function call");
    EXPECT_EQ(errorMessage(61), "Disk full");
    EXPECT_EQ(errorMessage(12345), "Unprintable error");
}

TEST(ProgramFiles, EachFaultRaisesItsNumberAndTheOperationGivesUp) {
    const std::pair<FileFault, int> cases[] = {
        {FileFault::notFound, 53}, {FileFault::permissionDenied, 70}, {FileFault::diskFull, 61},
        {FileFault::accessError, 75}, {FileFault::tooLarge, 75},
    };
    for (const auto& [fault, number] : cases) {
        test::FaultyFileSystem failing;  // every operation fails with one fault
        failing.everyFault = fault;
        ErrorChannel channel;
        std::vector<int> raised;
        // This handler returns, so raise returns too, and read and write must themselves give up
        // with a false result.
        channel.install([&](int n, std::string_view) { raised.push_back(n); });
        ProgramFiles files(failing, "/nowhere", channel);
        EXPECT_FALSE(files.read("A", 10));
        EXPECT_FALSE(files.write("A", "x"));
        // One number for read and one for write: notFound, for example, gives {53, 53}. A fault
        // raised twice in one operation would make the list longer.
        EXPECT_EQ(raised, (std::vector<int>{number, number}));
        EXPECT_EQ(errorNumberOf(fault), number);
    }
    EXPECT_EQ(errorNumberOf(FileFault::none), 0);
}

// GoogleTest builds a new fixture for each test, so folder and list of raised numbers start
// afresh. Members are initialised in order of declaration, so t must stay before files, which
// refers into it.
struct DiskFiles : ::testing::Test {
    test::RecordingMachine t;
    ProgramFiles& files = *t.files;
};

TEST_F(DiskFiles, WriteThenReadGivesTheBytesBack) {
    // The length is given because the literal holds a zero byte: without it the string would end
    // after three bytes, at "4\r\n".
    const std::string bytes("4\r\n\0\xFF", 5);
    ASSERT_TRUE(files.write("ORRAMUND.CFG", bytes));
    EXPECT_EQ(files.read("ORRAMUND.CFG", 100), bytes);
    ASSERT_TRUE(files.write("ORRAMUND.CFG", "5"));
    EXPECT_EQ(files.read("ORRAMUND.CFG", 100), "5");
    EXPECT_EQ(filesIn(t.dir.path()), 1) << "a temporary file was left behind";
    EXPECT_TRUE(t.raised.empty());
}

TEST_F(DiskFiles, ReadFaults) {
    EXPECT_FALSE(files.read("MISSING.DAT", 100));
    fs::create_directory(t.dir.path() / "SUB");
    EXPECT_FALSE(files.read("SUB", 100));
    // Eleven bytes against a limit of 10 are refused, and against a limit of 11 they are read: the
    // limit itself is still allowed.
    ASSERT_TRUE(files.write("BIG", std::string(11, 'x')));
    EXPECT_FALSE(files.read("BIG", 10));
    EXPECT_EQ(files.read("BIG", 11), std::string(11, 'x'));
    EXPECT_FALSE(files.readPath(t.dir.path() / "NO" / "FILE", 10));
    // In order: the missing file 53, the folder 75, the file over its limit 75, the file in a
    // missing folder 53. The read that fits adds nothing.
    EXPECT_EQ(t.raised, (std::vector<int>{53, 75, 75, 53}));
}

TEST_F(DiskFiles, AFailedReplaceKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(files.write("QXSCREEN.PIC", "old"));
    fs::create_directory(t.dir.path() / "SUB");
    EXPECT_FALSE(files.write("SUB", "new"));  // a directory cannot be replaced
    EXPECT_FALSE(files.write("NODIR/FILE", "new"));
    EXPECT_EQ(t.raised, (std::vector<int>{75, 53}));
    EXPECT_EQ(slurp(t.dir.path() / "QXSCREEN.PIC"), "old");
    // The two entries are QXSCREEN.PIC and SUB; a temporary left by either failed write would make
    // three.
    EXPECT_EQ(filesIn(t.dir.path()), 2);
}

TEST_F(DiskFiles, AWriteProtectedDirectoryIsPermissionDenied) {
    ASSERT_TRUE(files.write("ORRAMUND.CFG", "old"));
    test::makeReadOnly(t.dir.path());
    // The outcome is kept and checked only later, so a failure cannot leave the test before the
    // folder's permissions are restored.
    const bool refused = test::checkUnprivileged([this] {
        return files.tryWrite("ORRAMUND.CFG", "new") == FileFault::permissionDenied;
    });
    // Entries cannot be removed from a folder without write permission on it, so the owner's
    // rights come back before the test ends.
    fs::permissions(t.dir.path(), fs::perms::owner_all);
    EXPECT_TRUE(refused) << "a read-only folder refuses the write as permission denied";
    EXPECT_EQ(slurp(t.dir.path() / "ORRAMUND.CFG"), "old");
}

TEST_F(DiskFiles, AReplacedFileStaysReadableByItsOwner) {
    ASSERT_TRUE(files.write("ORRAMUND.CFG", "old"));
    // With mode 0000 the old file grants nobody anything, so the owner bits checked below must
    // come from the write, not from the old mode.
    fs::permissions(t.dir.path() / "ORRAMUND.CFG", fs::perms::none);
    ASSERT_TRUE(files.write("ORRAMUND.CFG", "new"));
    const fs::perms kept = fs::status(t.dir.path() / "ORRAMUND.CFG").permissions();
    EXPECT_EQ(kept & fs::perms::owner_read, fs::perms::owner_read);
    EXPECT_EQ(kept & fs::perms::owner_write, fs::perms::owner_write);
    EXPECT_EQ(kept & fs::perms::others_read, fs::perms::none) << "nothing more is opened up";
}

// Saving through a symbolic link to a setuid program, or over a file with
// the setuid, setgid or sticky bit, gives a file of plain permissions.
TEST_F(DiskFiles, AReplacedFileNeverTakesASpecialModeBit) {
    const fs::path target = t.dir.path() / "program";
    std::ofstream(target) << "#!/bin/sh\n";
    for (const mode_t special : {mode_t{04755}, mode_t{02755}, mode_t{06755}}) {
        ASSERT_EQ(::chmod(target.c_str(), special), 0);
        for (const bool throughLink : {true, false}) {
            const fs::path saved = t.dir.path() / "ORRAMUND.CFG";
            // Clears what the round before left. Removing a symbolic link deletes the link and not
            // its target, and a missing name is no error.
            fs::remove(saved);
            if (throughLink) {
                fs::create_symlink(target, saved);
            } else {
                ASSERT_TRUE(files.write("ORRAMUND.CFG", "old")) << "a first save";
                // The bits are set after the first save, so the next write meets an existing file
                // that carries them.
                ASSERT_EQ(::chmod(saved.c_str(), special), 0);
            }
            ASSERT_TRUE(files.write("ORRAMUND.CFG", "4\r\n"));
            struct stat info {};
            // lstat looks at the entry itself; stat would follow a link left in place and report
            // its target as a regular file.
            ASSERT_EQ(::lstat(saved.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            // The mask 07000 covers setuid, setgid and sticky: 04755 must end as 0755, losing the
            // 04000 and keeping the rest.
            EXPECT_EQ(info.st_mode & 07000, 0u) << std::oct << special << (throughLink ? " through a link" : "");
            EXPECT_EQ(info.st_mode & 0777, 0755u) << std::oct << special;
        }
    }
    EXPECT_TRUE(t.raised.empty());
}

// A save cut short by the process's death leaves a temporary file of the
// program's own naming; the next start removes it when its writer is gone,
// and leaves one that a running process (another instance) writes now.
TEST_F(DiskFiles, TemporariesOfADeadWriterAreRemovedAndOthersKept) {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its number now names no process
    const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
    // The names matched are a dot, the file's name, ".tmp-", the writer's process number, a dash
    // and six characters.
    const std::vector<std::string> removed = {".ORRAMUND.CFG.tmp-" + dead + "-a1B2c3", ".QXSCREEN.PIC.tmp-" + dead + "-zzzzzz"};
    const std::vector<std::string> kept = {
        ".ORRAMUND.CFG.tmp-" + alive + "-a1B2c3",  // being written now
        ".ORRAMUND.CFG.tmp-" + dead + "-a1B2c",    // not the program's naming
        "ORRAMUND.CFG.tmp-" + dead + "-a1B2c3", ".ORRAMUND.CFG.a1B2c3", "ORRAMUND.CFG", "notes.txt",
    };
    for (const std::string& name : removed) std::ofstream(t.dir.path() / name) << "half";
    for (const std::string& name : kept) std::ofstream(t.dir.path() / name) << "kept";
    removeStaleTemporaries(t.dir.path());
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(t.dir.path() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(t.dir.path() / name)) << name;
    // An exception thrown here would fail the test, so a missing folder has to be passed over
    // quietly.
    removeStaleTemporaries(t.dir.path() / "no such folder");  // nothing to do, no fault
}

TEST_F(DiskFiles, OnlyRegularFilesAreReadAndNoneIsWaitedOn) {
    const fs::path fifo = t.dir.path() / "FIFO";
    // An ordinary blocking open of a FIFO for reading waits for a writer, and none comes here, so
    // a read that waited would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(t.dir.path() / "DIR");
    EXPECT_EQ(files.fileSystem().readFile(fifo, 10).fault, FileFault::accessError) << "a FIFO with no writer returns at once";
    EXPECT_EQ(files.fileSystem().readFile(t.dir.path() / "DIR", 10).fault, FileFault::accessError);
    EXPECT_EQ(probeReadableFile(fifo), FileFault::accessError);
    EXPECT_EQ(probeReadableFile(t.dir.path() / "DIR"), FileFault::accessError);
    EXPECT_EQ(probeReadableFile(t.dir.path() / "NONE"), FileFault::notFound);
    ASSERT_TRUE(files.write("CFG", "4"));
    EXPECT_EQ(probeReadableFile(t.dir.path() / "CFG"), FileFault::none);
}

}  // namespace
}  // namespace orr
