// The page's calls into the program. Each returns its answer in one buffer
// that stays valid until the next call. They run only while the program
// waits, so the machine they read stands still.
#include "platform/web/web_exports.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/png_writer.h"
#include "platform/shot.h"
#include "platform/window/window_layout.h"

namespace orr {
namespace {

WebConsole* sessionConsole = nullptr;
const Machine* sessionMachine = nullptr;
std::string answer;  // the last call's text or bytes
std::array<int, 7> layoutAnswer{};

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

void attachWebSession(WebConsole& console, const Machine& machine) {
    sessionConsole = &console;
    sessionMachine = &machine;
}

void detachWebSession() {
    sessionConsole = nullptr;
    sessionMachine = nullptr;
}

}  // namespace orr

using orr::answer;
using orr::sessionConsole;
using orr::sessionMachine;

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

// Draws the screen again (a blink, a new phosphor); 1 while anything blinks.
EMSCRIPTEN_KEEPALIVE int orramund_redraw() {
    if (!sessionConsole || !sessionMachine) return 0;
    return sessionConsole->present(*sessionMachine) ? 1 : 0;
}

// 0 white, 1 amber, 2 green.
EMSCRIPTEN_KEEPALIVE void orramund_set_phosphor(int phosphor) {
    if (!sessionConsole) return;
    sessionConsole->setPhosphor(phosphor == 1 ? orr::Phosphor::amber
                                : phosphor == 2 ? orr::Phosphor::green : orr::Phosphor::white);
}

// The screen's JSON dump, as {SHOT name} writes name.json.
EMSCRIPTEN_KEEPALIVE const char* orramund_shot_json() {
    if (!sessionMachine) return orr::give("");
    return orr::give(orr::screenJson(*sessionMachine));
}

// The screen's PNG dump, as {SHOT name} writes name.png; its size by orramund_answer_size.
EMSCRIPTEN_KEEPALIVE const char* orramund_shot_png() {
    if (!sessionMachine) return orr::give("");
    try {
        return orr::give(orr::screenPng(*sessionMachine));
    } catch (const orr::ShotError&) {
        return orr::give("");
    }
}

// The picture as the window's screenshot saves it: in the phosphor shown.
EMSCRIPTEN_KEEPALIVE const char* orramund_picture_png() {
    if (!sessionConsole || !sessionMachine) return orr::give("");
    orr::RenderedFrame frame;
    orr::renderDisplay(*sessionMachine, sessionConsole->phosphor(), true, frame);
    const auto png = orr::encodePng(frame.width, frame.height, frame.rgba,
                                    orr::densityFor4by3(frame.width, frame.height));
    return orr::give(png.value_or(""));
}

EMSCRIPTEN_KEEPALIVE int orramund_answer_size() { return static_cast<int>(answer.size()); }

// Where a native picture lands in a canvas: x, y, width, height, the two
// whole-number enlargements and whether the target is an exact multiple.
EMSCRIPTEN_KEEPALIVE const int* orramund_layout(int canvasWidth, int canvasHeight, int nativeWidth,
                                                int nativeHeight) {
    const orr::PictureLayout l = orr::layoutPicture(canvasWidth, canvasHeight, nativeWidth, nativeHeight);
    orr::layoutAnswer = {l.target.x, l.target.y, l.target.width, l.target.height, l.prescaleX, l.prescaleY,
                         l.exact ? 1 : 0};
    return orr::layoutAnswer.data();
}

}  // extern "C"
