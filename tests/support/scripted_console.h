// The one console of the tests that drive the program by keys: typed keys,
// polls that find no key, actions run on the world between two reads, and
// shots of the screen, played in order; used up, the next read ends the
// program as F10 does.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/console.h"
#include "platform/display_state.h"
#include "platform/key_script.h"
#include "platform/program_quit.h"

namespace orr::test {

class ScriptedConsole : public Console {
public:
    int beeps = 0;
    long busyPolls = 0;  // reads of long loops (stepping, plotting)
    long maxReads = 0;   // more reads than this end the run as a runaway loop (0: no limit)

    // Each character one key.
    ScriptedConsole& type(std::string_view text) {
        for (char c : text) steps_.emplace_back(KeyText(1, c));
        return *this;
    }
    ScriptedConsole& press(const KeyText& key) {
        steps_.emplace_back(key);
        return *this;
    }
    // The next `polls` reads that do not wait find no key; a waiting read skips what is left.
    ScriptedConsole& idle(long polls) {
        steps_.emplace_back(Idle{polls});
        return *this;
    }
    // The same, before every step still queued.
    ScriptedConsole& idleFirst(long polls) {
        steps_.emplace_front(Idle{polls});
        return *this;
    }
    ScriptedConsole& pressFirst(const KeyText& key) {
        steps_.emplace_front(key);
        return *this;
    }
    // Runs between two reads, on the world outside the program.
    ScriptedConsole& then(std::function<void()> action) {
        steps_.emplace_back(std::move(action));
        return *this;
    }
    // Hands the screen as it stands to shotTaken.
    ScriptedConsole& shot(std::string name = {}) {
        steps_.emplace_back(Shot{std::move(name)});
        return *this;
    }
    // A key script: its keys, {IDLE n} and {SHOT name}.
    ScriptedConsole& script(std::string_view text) {
        KeyScript parsed = parseKeyScript(text);
        if (!parsed.ok()) throw std::invalid_argument(parsed.error);
        for (KeyScriptItem& item : parsed.items) {
            if (auto* key = std::get_if<ScriptKey>(&item)) press(key->key);
            else if (auto* wait = std::get_if<ScriptIdle>(&item)) idle(wait->polls);
            else shot(std::get<ScriptShot>(item).name);
        }
        return *this;
    }

    // The keys still queued, in order.
    std::deque<KeyText> keysLeft() const {
        std::deque<KeyText> keys;
        for (const Step& step : steps_)
            if (const auto* key = std::get_if<KeyText>(&step)) keys.push_back(*key);
        return keys;
    }
    bool usedUp() const { return keysLeft().empty(); }

    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override {
        if (wait == KeyWait::busy) ++busyPolls;
        if (maxReads > 0 && ++reads_ > maxReads) throw ProgramQuit{98, "runaway: the program kept reading keys"};
        for (;;) {
            if (steps_.empty()) {
                shotTaken("end", display);
                throw ProgramQuit{0, {}};
            }
            Step& step = steps_.front();
            if (auto* idling = std::get_if<Idle>(&step)) {
                if (wait == KeyWait::block || idling->polls <= 0) {
                    steps_.pop_front();
                    continue;
                }
                if (--idling->polls == 0) steps_.pop_front();
                return std::nullopt;
            }
            Step taken = std::move(step);
            steps_.pop_front();
            if (auto* key = std::get_if<KeyText>(&taken)) return *key;
            if (auto* action = std::get_if<Action>(&taken)) (*action)();
            else shotTaken(std::get<Shot>(taken).name, display);
        }
    }
    void beep() override { ++beeps; }

protected:
    // A shot step was reached, or the steps were used up ("end").
    virtual void shotTaken(const std::string& /*name*/, const DisplayState& /*display*/) {}

private:
    struct Idle {
        long polls;
    };
    struct Shot {
        std::string name;
    };
    using Action = std::function<void()>;
    using Step = std::variant<KeyText, Idle, Action, Shot>;

    std::deque<Step> steps_;
    long reads_ = 0;
};

}  // namespace orr::test
