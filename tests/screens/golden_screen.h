// Runs the orramund program headless on a key script and compares the screen
// dumps it writes with golden files under tests/golden/, cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/test_machine.h"

namespace orr::test {

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// One headless run in a fresh directory.
struct ProgramRun {
    TempDirectory dir;
    int status = -1;

    int run(const std::string& keys, const std::string& extra = {}) {
        const std::filesystem::path err = dir.path() / "stderr.txt";
        const std::string command = quoted(ORRAMUND_BINARY) + " --headless --dir " + quoted(dir.path().string()) +
                                    " --today 04-10-1987 --keys " + quoted(keys) + " " + extra + " >/dev/null 2>" +
                                    quoted(err.string());
        const int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status;
    }
    void config(const std::string& bytes) const { std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << bytes; }
    std::string stderrText() const { return slurp(dir.path() / "stderr.txt"); }
    nlohmann::json shot(const std::string& name) const {
        const std::string text = slurp(dir.path() / (name + ".json"));
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
};

// Compares the decoded cells of a dump with tests/golden/NAME.json: text,
// colours and blinking row by row, the mode and the legend. A missing golden
// file is written from the dump as a candidate, and the test fails.
inline void expectGolden(const nlohmann::json& actual, const std::string& name) {
    ASSERT_TRUE(actual.is_object()) << name << ": no dump";
    const std::filesystem::path golden = std::filesystem::path(ORRAMUND_SOURCE_DIR) / "tests" / "golden" / (name + ".json");
    if (!std::filesystem::exists(golden)) {
        nlohmann::json candidate;
        for (const char* key : {"mode", "text", "fg", "bg", "blink", "legend"}) candidate[key] = actual[key];
        std::ofstream(golden) << candidate.dump(1) << '\n';
        FAIL() << "no golden screen " << golden << "; a candidate was written: check it by eye";
    }
    const nlohmann::json want = nlohmann::json::parse(slurp(golden), nullptr, false);
    ASSERT_TRUE(want.is_object()) << golden;
    EXPECT_EQ(actual["mode"], want["mode"]) << name;
    EXPECT_EQ(actual["legend"], want["legend"]) << name;
    for (const char* key : {"text", "fg", "bg", "blink"}) {
        ASSERT_EQ(actual[key].size(), want[key].size()) << name << " " << key;
        for (std::size_t row = 0; row < want[key].size(); ++row)
            EXPECT_EQ(actual[key][row], want[key][row]) << name << ": " << key << " of row " << row + 1;
    }
}

}  // namespace orr::test
