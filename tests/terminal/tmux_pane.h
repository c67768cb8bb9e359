// The program in a tmux pane of a fixed size, for the terminal tests: a
// server of the test's own, keys sent with send-keys, the screen read with
// capture-pane -e, and waits that poll with a deadline.
#pragma once

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace orr::test {

// Quotes a word for sh.
inline std::string shellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a command and gives its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// A test case's name for gtest: its words with every other character as '_'.
inline std::string caseName(const char* words) {
    std::string name;
    for (const char* p = words; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

inline bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// Polls until `done` holds or `seconds` pass; true when it held.
inline bool eventually(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class TmuxPane {
public:
    // Starts `command` (run by sh) in a detached session of columns x rows.
    TmuxPane(int columns, int rows, const std::string& command) {
        static int serial = 0;
        socket_ = "orramund-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        run("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
            shellQuoted(command));
        run("set-option -g remain-on-exit on");
    }
    ~TmuxPane() { run("kill-server"); }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // The pane's text with its colours as SGR sequences, trailing blanks kept.
    std::string capture() const { return output("capture-pane -p -e -N"); }
    void keys(const std::string& tmuxKeys) const { run("send-keys " + tmuxKeys); }
    void typed(const std::string& text) const { run("send-keys -l " + shellQuoted(text)); }
    void bytes(const std::string& hexBytes) const { run("send-keys -H " + hexBytes); }
    void resize(int columns, int rows) const {
        run("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }
    // A tmux format of the pane, such as #{alternate_on} or #{cursor_x}.
    std::string format(const std::string& name) const {
        std::string value = output("display-message -p " + shellQuoted(name));
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return value;
    }

private:
    std::string base() const { return "tmux -L " + socket_ + " -f /dev/null "; }
    void run(const std::string& args) const {
        [[maybe_unused]] const int status = std::system((base() + args + " >/dev/null 2>&1").c_str());
    }
    std::string output(const std::string& args) const { return commandOutput(base() + args + " 2>/dev/null"); }

    std::string socket_;
};

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace orr::test
