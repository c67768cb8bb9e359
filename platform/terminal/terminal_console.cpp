// The terminal console: the start-up queries, key reads that wait in poll
// (never spinning), drawing only what changed, pacing, and the ways out.
#include "platform/terminal/terminal_console.h"

#include <signal.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display_state.h"
#include "platform/program_quit.h"
#include "platform/screenshot.h"
#include "platform/shot.h"
#include "platform/step_pace.h"
#include "platform/terminal/terminal_probe.h"

namespace orr {
namespace {

constexpr auto frameTime = std::chrono::milliseconds(16);
constexpr int frameMilliseconds = 16;
constexpr int probeMilliseconds = 1500;  // a terminal over a slow link still answers in time
constexpr std::size_t probeBytes = 256;
constexpr std::size_t keyBufferSize = 32;
constexpr std::string_view clearScreen = "\x1b[0m\x1b[2J";
constexpr std::string_view deleteKittyImages = "\x1b_Ga=d,d=A\x1b\\";
// The largest image when the terminal does not say: xterm's own default for
// sixels; for kitty a size whose pixels libchafa holds without strain.
constexpr PixelLimit sixelLimit{1000, 1000}, kittyLimit{4096, 4096};

PixelLimit imageLimitOf(PixelProtocol protocol, const ProbeReply& reply) {
    if (protocol == PixelProtocol::kitty) return kittyLimit;
    if (reply.sixelWidth > 0 && reply.sixelHeight > 0) return {reply.sixelWidth, reply.sixelHeight};
    return sixelLimit;
}

std::string signalName(int signal) {
    switch (signal) {
        case SIGINT: return "interrupted (SIGINT)";
        case SIGTERM: return "terminated (SIGTERM)";
        case SIGHUP: return "the terminal hung up (SIGHUP)";
        default: return "stopped by signal " + std::to_string(signal);
    }
}

// How the program ends when the terminal is gone: a write abandoned for a
// signal ends as that signal does.
ProgramQuit quitFor(const TerminalGone& gone) {
    if (gone.signal != 0) return ProgramQuit{128 + gone.signal, "orramund: " + signalName(gone.signal)};
    return ProgramQuit{1, "orramund: " + gone.reason};
}

// A protocol named in the options wins even if the reply does not report it. Only the automatic
// choice looks at the reply, kitty before sixel, with symbols when it reports neither.
PixelProtocol protocolOf(TerminalGraphics wanted, const ProbeReply& reply) {
    switch (wanted) {
        case TerminalGraphics::sixel: return PixelProtocol::sixel;
        case TerminalGraphics::kitty: return PixelProtocol::kitty;
        case TerminalGraphics::symbols: return PixelProtocol::symbols;
        case TerminalGraphics::automatic: break;
    }
    if (reply.kitty) return PixelProtocol::kitty;
    if (reply.sixel) return PixelProtocol::sixel;
    return PixelProtocol::symbols;
}

}  // namespace

// device_ is built before probe() runs. If probe() throws, this class's destructor does not run,
// but that of device_ does and restores the terminal.
TerminalConsole::TerminalConsole(const FrontEndOptions& options)
    : options_(options), decoder_(std::getenv("TERM")), script_(options.script, options.shotDirectory) {
    probe(options.terminalGraphics);
}

// This body runs before device_ is destroyed, so the delete command goes out before the alternate
// screen is left. An exception escaping from here would end the program at once.
TerminalConsole::~TerminalConsole() {
    try {
        if (imageShown_ && protocol_ == PixelProtocol::kitty) device_.write(deleteKittyImages);
    } catch (const TerminalGone&) {
        // Nothing more can be shown; the device hands the terminal back all the same.
    }
}

void TerminalConsole::probe(TerminalGraphics wanted) {
    const bool askKitty = wanted == TerminalGraphics::automatic || wanted == TerminalGraphics::kitty;
    std::string bytes;
    try {
        device_.write(probeQuery(askKitty));
        const auto deadline = Clock::now() + std::chrono::milliseconds(probeMilliseconds);
        for (;;) {
            const ProbeReply reply = parseProbeReply(bytes);
            if (reply.complete) {
                protocol_ = protocolOf(wanted, reply);
                imageLimit_ = imageLimitOf(protocol_, reply);
                decoder_.push(reply.other);
                break;
            }
            checkStop();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || bytes.size() > KeyDecoder::maxPush)
                throw FrontEndUnavailable("the terminal does not answer its queries");
            if (device_.wait(static_cast<int>(left)) == TerminalDevice::Wake::input) bytes += device_.read(probeBytes);
        }
        device_.write(clearScreen);
    } catch (const TerminalGone& gone) {
        if (gone.signal != 0) throw quitFor(gone);
        throw FrontEndUnavailable(gone.reason);
    }
}

// The signal handler just records the signal and wakes the wait; the exception is thrown here, in
// normal code. The exit code follows the shell's custom: SIGINT, 2, gives 130. The record is not
// cleared, so later calls throw again.
void TerminalConsole::checkStop() const {
    if (const int signal = device_.stopSignal(); signal != 0)
        throw ProgramQuit{128 + signal, "orramund: " + signalName(signal)};
}

void TerminalConsole::draw(const DisplayState& display, const TerminalSize& size) {
    out_.clear();
    // An image the terminal could not show whole is drawn in symbols instead.
    const std::optional<CellArea> imageArea =
        display.mode != 0 && protocol_ != PixelProtocol::symbols ? picture_.imageAreaFor(size, imageLimit_) : std::nullopt;
    const bool picture = imageArea.has_value();
    if (imageShown_ && !picture) {
        // Cells under an image are not what the painter holds.
        if (protocol_ == PixelProtocol::kitty) out_ += deleteKittyImages;
        painter_.invalidate();
        imageShown_ = false;
    }
    if (redraw_) {
        out_ += clearScreen;
        painter_.invalidate();
    }
    if (display.mode == 0) {
        drawTextScreen(display, size, frame_);
    } else if (!picture) {
        picture_.drawSymbols(display, phosphor_, size, frame_);
    } else {
        // The blank cells around the image first, then the image over them;
        // the painter forgets the cells, which the image covers now.
        const std::string image = picture_.drawImage(display, phosphor_, protocol_, size, *imageArea, frame_);
        painter_.paint(frame_, out_);
        if (protocol_ == PixelProtocol::kitty) out_ += deleteKittyImages;
        out_ += image;
        imageShown_ = true;
        painter_.invalidate();
        device_.write(out_);
        return;
    }
    painter_.paint(frame_, out_);
    device_.write(out_);
}

void TerminalConsole::refresh(const DisplayState& display) {
    // takeRedraw() clears the device's flag, so the request is kept in redraw_, which outlasts the
    // early returns below.
    if (device_.takeRedraw()) redraw_ = true;
    const TerminalSize size = device_.size();
    if (!(size == shownSize_)) redraw_ = true;
    const bool changed = shown_.update(display);
    const CursorState cursor{display.lineEntry, display.cursorRow, display.cursorColumn};
    const bool cursorMoved = !(cursor == shownCursor_);
    // Text screens cost little to compare cell by cell; pictures are made
    // again only when the display changed.
    if (display.mode != 0 && !changed && !redraw_ && !cursorMoved) return;
    // redraw_ stays set on this way out, so the first refresh at a sufficient size draws whole.
    if (!largeEnough(size)) return;
    draw(display, size);
    shownSize_ = size;
    shownCursor_ = cursor;
    redraw_ = false;
    lastShown_ = Clock::now();
}

void TerminalConsole::waitWhileTooSmall(const DisplayState& display) {
    for (bool shown = false;;) {
        if (device_.takeRedraw()) {
            // A resize or a return from Ctrl+Z: drawn whole, here or at the next refresh.
            shown = false;
            redraw_ = true;
        }
        const TerminalSize size = device_.size();
        if (largeEnough(size)) break;
        if (!shown || !(size == shownSize_)) {
            drawTooSmall(size, frame_);
            painter_.invalidate();
            out_.assign(clearScreen);
            painter_.paint(frame_, out_);
            device_.write(out_);
            shownSize_ = size;
            shown = true;
            redraw_ = true;  // the screen is drawn whole once the terminal is large enough
        }
        // Keys typed meanwhile are not for a screen the user cannot see.
        pump(display, -1);
        keys_.clear();
    }
    checkStop();
}

// Commands are obeyed at once and take no place in the queue. Once 32 keys wait, further ones are
// dropped. With force set, the decoder is asked to give up waiting for the rest of a sequence.
void TerminalConsole::decode(const DisplayState& display, bool force) {
    for (TerminalKey& key : decoder_.take(force)) {
        if (key.command != TerminalCommand::none) obey(display, key.command);
        else if (keys_.size() < keyBufferSize) keys_.push_back(std::move(key.key));
    }
    // The time is kept while the decoder goes on waiting, so more bytes do not restart the clock.
    if (decoder_.waiting() && !pendingSince_) pendingSince_ = Clock::now();
    if (!decoder_.waiting()) pendingSince_.reset();
}

void TerminalConsole::obey(const DisplayState& display, TerminalCommand command) {
    switch (command) {
        case TerminalCommand::nextPhosphor:
            phosphor_ = nextPhosphor(phosphor_);
            // The phosphor is not part of the display state; without this, refresh() would take a
            // picture for unchanged and skip it.
            redraw_ = true;
            return;
        case TerminalCommand::screenshot: {
            const auto path = saveScreenshot(display, phosphor_, options_.screenshotDirectory);
            // The terminal's title says what happened, as the window's does.
            device_.write("\x1b]2;orramund - " +
                          (path ? "saved " + path->filename().string() : std::string("screenshot not saved")) + "\a");
            return;
        }
        case TerminalCommand::none: return;
    }
}

// Waits at most once and handles what arrived, so a return does not mean that a key is queued. A
// negative time waits without end.
void TerminalConsole::pump(const DisplayState& display, int waitMilliseconds) {
    checkStop();
    int timeout = waitMilliseconds;
    if (pendingSince_) {
        // The rest of a sequence cut short is waited for only so long.
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *pendingSince_);
        const int left = std::max(0, decoder_.waitMilliseconds() - static_cast<int>(waited.count()));
        // If the decoder allows 50 ms and 20 have passed, 30 are left: a call with -1 then waits
        // 30, a call with 16 waits 16.
        timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    const TerminalDevice::Wake wake = device_.wait(timeout);
    if (wake == TerminalDevice::Wake::input) {
        decoder_.push(device_.read(KeyDecoder::maxPush));
        decode(display, false);
    }
    if (pendingSince_ && Clock::now() - *pendingSince_ >= std::chrono::milliseconds(decoder_.waitMilliseconds()))
        decode(display, true);
    // The wait may have ended because of a stop signal, which is acted on before the caller goes
    // on.
    checkStop();
}

std::optional<KeyText> TerminalConsole::takeKey() {
    if (keys_.empty()) return std::nullopt;
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

// An empty result has two meanings, told apart by ended: true means the script is used up and the
// terminal's keys are next, false means the script goes on but has no key for this read.
std::optional<KeyText> TerminalConsole::scriptKey(const DisplayState& display, KeyWait wait, bool& ended) {
    ended = true;
    if (script_.ended()) return std::nullopt;
    ScriptPlayer::Read read;
    try {
        read = script_.read(display, wait);
    } catch (const ShotError& e) {
        throw ProgramQuit{1, std::string("orramund: ") + e.what()};
    }
    if (read.outcome == ScriptPlayer::Outcome::ended) return std::nullopt;
    ended = false;
    // Keys typed meanwhile wait until the script is used up.
    refresh(display);
    // A caller polling in idle mode is held for up to a frame when the script has no key, so it
    // does not spin. Otherwise input is just collected.
    pump(display, read.outcome == ScriptPlayer::Outcome::noKey && wait == KeyWait::idle ? frameMilliseconds : 0);
    if (read.outcome == ScriptPlayer::Outcome::key) return read.key;
    return std::nullopt;
}

std::optional<KeyText> TerminalConsole::nextKey(const DisplayState& display, KeyWait wait) {
    try {
        waitWhileTooSmall(display);
        bool ended = true;
        if (auto key = scriptKey(display, wait, ended); !ended) return key;
        switch (wait) {
            case KeyWait::busy:
                if (Clock::now() - lastShown_ >= frameTime) refresh(display);
                pump(display, 0);
                return takeKey();
            case KeyWait::idle:
                refresh(display);
                pump(display, 0);
                if (keys_.empty()) pump(display, frameMilliseconds);
                return takeKey();
            case KeyWait::block: break;
        }
        for (;;) {
            refresh(display);
            if (auto key = takeKey()) return key;
            pump(display, -1);
            waitWhileTooSmall(display);
        }
    } catch (const TerminalGone& gone) {
        throw quitFor(gone);
    }
}

void TerminalConsole::beep() {
    try {
        device_.write("\a");
    } catch (const TerminalGone&) {
        // The next key read finds the terminal gone and ends the program.
    }
}

void TerminalConsole::frameDone(const DisplayState& display) {
    try {
        waitWhileTooSmall(display);
        refresh(display);
        pump(display, 0);
        // Wait out the step's time, but stop at once when a key arrives.
        while (keys_.empty()) {
            const int left = stepMillisecondsLeft(lastFrame_, options_.stepsPerSecond);
            if (left <= 0) break;
            pump(display, std::min(left, frameMilliseconds));
        }
        lastFrame_ = Clock::now();
    } catch (const TerminalGone& gone) {
        throw quitFor(gone);
    }
}

}  // namespace orr
