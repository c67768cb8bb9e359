// The page's calls into the program. Each returns its answer in one buffer
// that stays valid until the next call. They run only while the program
// waits, so the display they read stands still.
#include "platform/web/web_exports.h"

#include <emscripten.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/screenshot.h"
#include "platform/shot.h"

namespace orr {
namespace {

WebConsole* sessionConsole = nullptr;
const DisplayState* sessionDisplay = nullptr;
std::string answer;  // the last call's text or bytes
std::string pictureName;  // the last saved picture's file name
std::function<std::string()> linkSource;
std::string linkQuery;    // the address's query for the screen on show, as last written
const std::filesystem::path screenshotDirectory = "/screenshots";

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

void attachWebSession(WebConsole& console, const DisplayState& display) {
    sessionConsole = &console;
    sessionDisplay = &display;
}

void detachWebSession() {
    sessionConsole = nullptr;
    sessionDisplay = nullptr;
    linkSource = nullptr;
}

void setWebLinkSource(std::function<std::string()> source) { linkSource = std::move(source); }

}  // namespace orr

using orr::answer;
using orr::sessionConsole;
using orr::sessionDisplay;

extern "C" {

// Queues a key script; "" when it parsed, else the one-line error.
EMSCRIPTEN_KEEPALIVE const char* orramund_queue_keys(const char* script) {
    if (!sessionConsole) return orr::give("orramund: the program is not running");
    return orr::give(sessionConsole->queueScript(script));
}

// A key of the page's keyboard as key-script text.
EMSCRIPTEN_KEEPALIVE void orramund_press(const char* keyText) {
    if (sessionConsole) sessionConsole->press(keyText);
}

// Draws the screen again (a new phosphor); 1 while anything blinks.
EMSCRIPTEN_KEEPALIVE int orramund_redraw() {
    if (!sessionConsole || !sessionDisplay) return 0;
    return sessionConsole->present(*sessionDisplay) ? 1 : 0;
}

// 0 white, 1 amber, 2 green.
EMSCRIPTEN_KEEPALIVE void orramund_set_phosphor(int phosphor) {
    if (!sessionConsole) return;
    sessionConsole->setPhosphor(phosphor == 1 ? orr::Phosphor::amber
                                : phosphor == 2 ? orr::Phosphor::green : orr::Phosphor::white);
}

// The screen's JSON dump, as {SHOT name} writes name.json.
EMSCRIPTEN_KEEPALIVE const char* orramund_shot_json() {
    if (!sessionDisplay) return orr::give("");
    return orr::give(orr::screenJson(*sessionDisplay));
}

// The screen's PNG dump, as {SHOT name} writes name.png; its size by orramund_answer_size.
EMSCRIPTEN_KEEPALIVE const char* orramund_shot_png() {
    if (!sessionDisplay) return orr::give("");
    try {
        return orr::give(orr::screenPng(*sessionDisplay));
    } catch (const orr::ShotError&) {
        return orr::give("");
    }
}

// The picture as the window's screenshot saves it, in the phosphor shown:
// saved by the same routine into the page's memory, the next name of the
// series (orramund-0001.png, ...) by orramund_picture_name.
EMSCRIPTEN_KEEPALIVE const char* orramund_picture_png() {
    orr::pictureName.clear();
    if (!sessionConsole || !sessionDisplay) return orr::give("");
    std::error_code madeOrThere;
    std::filesystem::create_directories(orr::screenshotDirectory, madeOrThere);
    const auto path = orr::saveScreenshot(*sessionDisplay, sessionConsole->phosphor(), orr::screenshotDirectory);
    if (!path) return orr::give("");
    orr::pictureName = path->filename().string();
    std::ifstream in(*path, std::ios::binary);
    return orr::give(std::string(std::istreambuf_iterator<char>(in), {}));
}

EMSCRIPTEN_KEEPALIVE const char* orramund_picture_name() { return orr::pictureName.c_str(); }

// The query of the address that opens the page on the screen on show; empty
// before the first screen that takes keys, the last one after the end.
EMSCRIPTEN_KEEPALIVE const char* orramund_link() {
    if (orr::linkSource) orr::linkQuery = orr::linkSource();
    return orr::linkQuery.c_str();
}

EMSCRIPTEN_KEEPALIVE int orramund_answer_size() { return static_cast<int>(answer.size()); }

}  // extern "C"
