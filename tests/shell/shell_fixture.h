// A program run on a test machine: options for a fresh directory, a typed
// key script, and readers for the screen and the files it leaves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"
#include "support/faulty_files.h"
#include "support/keys.h"
#include "support/test_machine.h"

namespace orr::test {

struct ProgramRig {
    TestMachine m;
    StartOptions options;
    TempDirectory emptyData;  // no star catalogue in it
    ProgramQuit ending;

    ProgramRig() {
        options.directory = m.dir.path();
        options.dataDirectory = emptyData.path();
        options.systemDate = "04-10-1987";
    }

    Machine& pc() { return *m.pc; }

    // The machine rebuilt on a file system whose faults the test chooses.
    FaultyFileSystem& faultyFiles() {
        auto faulty = std::make_unique<FaultyFileSystem>();
        FaultyFileSystem& ref = *faulty;
        m.pc.reset();
        m.files.reset();
        m.fs = std::move(faulty);
        m.files = std::make_unique<ProgramFiles>(*m.fs, m.dir.path(), m.errors);
        m.pc = std::make_unique<Machine>(m.console, *m.files);
        return ref;
    }
    std::filesystem::path file(std::string_view name) const { return m.dir.path() / std::string(name); }

    void writeFile(std::string_view name, const std::string& bytes) {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string readFile(std::string_view name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void withMode(char digit) { writeFile("ORRAMUND.CFG", std::string(1, digit) + "\r\n"); }

    // Keys: every character one key; function keys through press().
    void type(const std::string& text) { m.console.type(text); }
    void press(const std::string& key) { m.console.press(key); }
    void line(const std::string& text) { type(text + "\r"); }

    // Runs the program until its keys are used up or it quits.
    void run() {
        try {
            startProgram(pc(), options);
        } catch (const ProgramQuit& q) {
            ending = q;
        }
    }

    // The CP437 text of `count` cells from (row, column).
    std::string text(int row, int column, int count) const {
        std::string s;
        for (int c = column; c < column + count && c <= Machine::columns; ++c) s += static_cast<char>(m.pc->cell(row, c).ch);
        return s;
    }
    // The text at (row, column) is `want`, and is exactly as long as it.
    void expectAt(int r, int column, std::string_view want, std::string_view what = {}) const {
        EXPECT_EQ(text(r, column, static_cast<int>(want.size())), want) << what << " (row " << r << ", column " << column << ")";
    }
    std::string row(int r) const { return text(r, 1, Machine::columns); }
    // Rows 1 to 24, the legend left out.
    std::string screen() const {
        std::string s;
        for (int r = 1; r <= 24; ++r) s += row(r);
        return s;
    }
    bool rowBlank(int r) const { return row(r).find_first_not_of(' ') == std::string::npos; }
    void expectColours(int r, int column, int fg, int bg, const char* what) const {
        const TextCell& cell = m.pc->cell(r, column);
        EXPECT_EQ(cell.fg, fg) << what;
        EXPECT_EQ(cell.bg, bg) << what;
    }
};

class ShellRun : public ::testing::Test, public ProgramRig {};

}  // namespace orr::test
