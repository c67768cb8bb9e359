// Fuzzes the reading of ORRAMUND.CFG from a real file: the item is the first
// line's text from its first non-blank up to a comma, within the read limit;
// an empty file is an error and gives nothing; a display mode is found only
// for exactly "1" to "5".
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "views/display_mode.h"
#include "shell/config_file.h"
#include "support/test_machine.h"

using orr::fuzz::check;

namespace {

struct Errors {
    int count = 0;
    int last = 0;
};

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string item = orr::firstItem(bytes);
    check(item.find_first_of(",\r\n") == std::string::npos, "the item ends at a comma or the line end");
    check(item.empty() || item[0] != ' ', "leading blanks are skipped");
    check(bytes.find(item) != std::string_view::npos, "the item is text of the file");
    const bool oneDigit = item.size() == 1 && item[0] >= '1' && item[0] <= '5';
    check(orr::displayModeOf(item).has_value() == oneDigit, "a mode only for exactly \"1\" to \"5\"");

    static orr::test::TempDirectory dir;
    static std::unique_ptr<orr::FileSystem> fs = orr::makeDiskFileSystem();
    orr::ErrorChannel channel;
    Errors errors;
    channel.install([&](int number, std::string_view) { ++errors.count; errors.last = number; });
    orr::ProgramFiles files(*fs, dir.path(), channel);
    writeFile(files.pathOf(orr::configFileName), bytes);

    const std::string read = orr::readConfigItem(files);
    if (bytes.empty()) {
        check(errors.count == 1 && errors.last == orr::errnum::inputPastEnd, "an empty file is input past end");
        check(read.empty(), "an empty file gives no item");
    } else if (bytes.size() <= orr::configReadLimit) {
        check(errors.count == 0, "a file within the limit reads without error");
        check(read == item, "the file's item is the text's first item");
    } else {
        // Only the start is looked at: a long file still gives its first item.
        check(errors.count == 0, "a long file reads without error");
        check(read == orr::firstItem(bytes.substr(0, orr::configReadLimit)), "a long file's item is its start's");
    }
    return 0;
}
