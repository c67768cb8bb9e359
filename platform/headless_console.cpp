// Key-script playback: one item at a time, as the program reads the keyboard.
#include "platform/headless_console.h"

#include "platform/program_quit.h"
#include "platform/shot.h"

namespace orr {

ScriptPlayer::ScriptPlayer(std::vector<KeyScriptItem> items, std::filesystem::path shotDirectory)
    : items_(std::move(items)), shotDirectory_(std::move(shotDirectory)) {}

ScriptPlayer::Read ScriptPlayer::read(const DisplayState& display, KeyWait wait) {
    // Shots and finished idles loop on to the next item, so one read may pass several of them but
    // takes at most one key.
    while (next_ < items_.size()) {
        const KeyScriptItem& item = items_[next_];
        if (const auto* shot = std::get_if<ScriptShot>(&item)) {
            ++next_;  // past it first, so a failed shot is not retried
            writeShot(display, shotDirectory_, shot->name);
            continue;
        }
        if (const auto* idle = std::get_if<ScriptIdle>(&item)) {
            // The count is loaded only at -1, so it carries over from one read to the next.
            if (idleLeft_ < 0) idleLeft_ = idle->polls;
            // A blocking read drops the polls left, so it gets a key or the end but never noKey; a
            // count of 0 is passed without using up a poll.
            if (wait == KeyWait::block || idleLeft_ == 0) {
                idleLeft_ = -1;
                ++next_;
                continue;
            }
            // With 2 polls, two reads return noKey (2 to 1, then 1 to 0) and the third takes the
            // next item. The reset to -1 lets a later idle load its own count.
            if (--idleLeft_ == 0) {
                idleLeft_ = -1;
                ++next_;
            }
            return {Outcome::noKey, {}};
        }
        ++next_;
        return {Outcome::key, std::get<ScriptKey>(item).key};
    }
    // next_ stays at the end, so further reads give ended again.
    return {Outcome::ended, {}};
}

HeadlessConsole::HeadlessConsole(std::vector<KeyScriptItem> script, std::filesystem::path shotDirectory)
    : player_(std::move(script), std::move(shotDirectory)) {}

std::optional<KeyText> HeadlessConsole::nextKey(const DisplayState& display, KeyWait wait) {
    ScriptPlayer::Read read;
    try {
        read = player_.read(display, wait);
    } catch (const ShotError& e) {
        throw ProgramQuit{1, std::string("orramund: ") + e.what()};
    }
    switch (read.outcome) {
        case ScriptPlayer::Outcome::key: return read.key;
        case ScriptPlayer::Outcome::noKey: return std::nullopt;
        case ScriptPlayer::Outcome::ended: break;
    }
    throw ProgramQuit{0, {}};
}

}  // namespace orr
