// Configuration files the fuzz targets were given: only the start of the file
// counts, so a long file still gives the mode of its first line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/config_file.h"
#include "support/test_machine.h"

namespace orr {
namespace {

TEST(FuzzRegressions, LongConfigurationFileGivesItsFirstItem) {
    struct Case { const char* what; std::string bytes; std::string item; };
    const Case cases[] = {
        {"the limit exactly", "4\r\n" + std::string(configReadLimit - 3, 'x'), "4"},
        {"one byte past the limit", "4\r\n" + std::string(configReadLimit - 2, 'x'), "4"},
        {"a long tail of binary bytes", " 2,\r\n" + std::string(3 * configReadLimit, '\0'), "2"},
    };
    for (const Case& c : cases) {
        test::TestMachine m;
        int errors = 0;
        m.errors.install([&errors](int, std::string_view) { ++errors; });
        std::ofstream(m.files->pathOf(configFileName), std::ios::binary) << c.bytes;
        EXPECT_EQ(readConfigItem(*m.files), c.item) << c.what;
        EXPECT_EQ(errors, 0) << c.what;
    }
}

}  // namespace
}  // namespace orr
