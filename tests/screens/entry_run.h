// The harness of the entry-field tests: the program run in process on a key
// script with its shots kept, a guard against hangs, the checks every screen
// must pass, and the bad texts with what the entry rules make of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "golden_screen.h"
#include "in_process_run.h"
#include "screenkit/number_template.h"
#include "platform/key_script.h"
#include "shell/start_program.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/test_machine.h"

namespace orr::test::entry {

// ---- running the program in process -------------------------------------------

// The screen as a key script's {SHOT name} found it: CP437 rows and the cursor.
struct Snapshot {
    std::vector<std::string> rows;  // rows[0] is screen row 1
    int cursorRow = 0, cursorColumn = 0;
    int beeps = 0;

    std::string at(int row, int column, std::size_t length) const {
        return rows.at(static_cast<std::size_t>(row - 1)).substr(static_cast<std::size_t>(column - 1), length);
    }
    bool rowHas(int row, std::string_view text) const {
        return rows.at(static_cast<std::size_t>(row - 1)).find(text) != std::string::npos;
    }
};

// Keys from a script, one per keyboard read; shots are kept in memory. A read
// count far beyond any script's needs ends the run as a runaway loop.
class ScriptConsole : public ScriptedConsole {
public:
    std::map<std::string, Snapshot> shots;

    explicit ScriptConsole(std::string_view keyScript) {
        script(keyScript);
        maxReads = 5'000'000;
    }

protected:
    void shotTaken(const std::string& name, const DisplayState& display) override {
        Snapshot s;
        s.rows = screenRows(display);
        s.cursorRow = display.shownCursorRow();
        s.cursorColumn = display.cursorColumn;
        s.beeps = beeps;
        shots[name] = std::move(s);
    }
};

// Ends the whole test program with a message when a run does not finish in
// time: a loop that reads no keys cannot be stopped any other way.
class HangGuard {
public:
    HangGuard(std::string what, std::chrono::seconds limit)
        : thread_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "hang: %s did not finish\n", what.c_str());
                  std::_Exit(3);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_one();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

struct EntryRun {
    int status = -1;
    std::string message;
    std::map<std::string, Snapshot> shots;

    const Snapshot& shot(const std::string& name) const {
        static const Snapshot none{std::vector<std::string>(Machine::rows, std::string(Machine::columns, '?'))};
        const auto it = shots.find(name);
        return it == shots.end() ? none : it->second;
    }
};

// One run in a fresh directory with display mode 4 chosen, on 10 April 1987.
inline EntryRun runKeys(const std::string& keys) {
    HangGuard guard("keys " + keys, std::chrono::seconds(60));
    TempDirectory dir;
    test::chooseModeFour(dir.path());
    ScriptConsole console(keys);
    const auto fs = makeDiskFileSystem();
    const test::ProgramEnd end = test::runProgramInProcess(console, *fs, dir.path());
    EntryRun run;
    run.status = end.status;
    run.message = end.message;
    run.shots = std::move(console.shots);
    return run;
}

inline std::size_t longestDigitRun(std::string_view text) {
    std::size_t longest = 0, run = 0;
    for (const char c : text) {
        run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// What every screen must hold after any entry: no value spilled over the rows
// around it (a run of digits longer than any field) and no NaN or infinity.
// Rows where texts were typed keep their echo and are passed over.
inline void expectTidy(const Snapshot& s, const std::string& what, std::initializer_list<int> typedRows = {}) {
    for (int row = 1; row <= static_cast<int>(s.rows.size()); ++row) {
        if (std::find(typedRows.begin(), typedRows.end(), row) != typedRows.end()) continue;
        const std::string& text = s.rows[static_cast<std::size_t>(row - 1)];
        EXPECT_LT(longestDigitRun(text), 25u) << what << ": a number spills over row " << row << ": " << text;
        EXPECT_EQ(text.find("NaN"), std::string::npos) << what << ": row " << row << ": " << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << what << ": row " << row << ": " << text;
    }
}

// ---- the bad texts and what the rules make of them ------------------------------

// "The number at the start of the text" and "a number alone" for each text.
// `nullopt` for the first means the text is empty and the old value is kept;
// for the second, the entry refuses it with "Redo from start".
struct BadText {
    const char* label;
    std::string text;
    std::optional<double> atStart;
    std::optional<double> alone;
};

// 200 characters: the entry takes only what fits before column 80.
inline const std::string longText(200, '1');
inline double ones(int count) { return std::stod(std::string(static_cast<std::size_t>(count), '1')); }
inline int roomFrom(int column) { return Machine::columns - column + 1; }

// What an entry keeps of "1e999" and "-1e999" when fewer than six
// characters fit: "1e9", or "-1e" which is no number alone.
struct HugeValues {
    double big;
    std::optional<double> negative;
};
inline HugeValues hugeValues(int room) {
    if (room == 3) return {1e9, std::nullopt};
    if (room == 4) return {1e99, -1e9};
    if (room == 5) return {DBL_MAX, -1e99};
    return {DBL_MAX, -DBL_MAX};
}

inline std::vector<BadText> badTexts(int entryColumn) {
    const int room = roomFrom(entryColumn);
    const double longValue = ones(room);
    const HugeValues huge = hugeValues(room);
    return {
        {"empty", "", std::nullopt, 0.0},
        {"blanks", "   ", 0.0, 0.0},
        {"200 characters", longText, longValue, longValue},
        {"1e999", "1e999", DBL_MAX, huge.big},
        {"-1e999", "-1e999", -DBL_MAX, huge.negative},
        {"nan", "nan", 0.0, std::nullopt},
        {"inf", "inf", 0.0, std::nullopt},
        {"-0", "-0", 0.0, 0.0},
        {"point", ".", 0.0, std::nullopt},
        {"plus", "+", 0.0, std::nullopt},
        {"1e", "1e", 1.0, std::nullopt},
        {"12abc", "12abc", 12.0, std::nullopt},
        {"abc", "abc", 0.0, std::nullopt},
    };
}

inline std::string caseName(const char* field, const BadText& t) { return std::string(field) + " <- " + t.label; }

}  // namespace orr::test::entry
