// The terminal front end: the display drawn in the terminal the program was
// started in, keys from an optional key script first and then the terminal,
// the beep as the terminal's bell, continuous stepping paced.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/display_snapshot.h"
#include "platform/front_end_module.h"
#include "platform/headless_console.h"
#include "platform/render.h"
#include "platform/terminal/graphics_picture.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_keys.h"

namespace orr {

class TerminalConsole : public Console {
public:
    // Takes over the terminal and asks what it can draw. Throws
    // FrontEndUnavailable when there is no terminal that answers.
    explicit TerminalConsole(const FrontEndOptions& options);
    ~TerminalConsole() override;

    // Throws ProgramQuit when the terminal is closed or a signal ends the program.
    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override;
    void beep() override;
    void frameDone(const DisplayState& display) override;

private:
    using Clock = std::chrono::steady_clock;
    struct CursorState {
        bool lineEntry = false;
        int row = 0, column = 0;
        bool operator==(const CursorState&) const = default;
    };

    void probe(TerminalGraphics wanted);
    void refresh(const DisplayState& display);
    void draw(const DisplayState& display, const TerminalSize& size);
    void pump(const DisplayState& display, int waitMilliseconds);
    void decode(const DisplayState& display, bool force);
    void obey(const DisplayState& display, TerminalCommand command);
    void waitWhileTooSmall(const DisplayState& display);
    void checkStop() const;
    std::optional<KeyText> takeKey();
    std::optional<KeyText> scriptKey(const DisplayState& display, KeyWait wait, bool& ended);

    FrontEndOptions options_;
    TerminalDevice device_;
    KeyDecoder decoder_;
    ScriptPlayer script_;
    PixelProtocol protocol_ = PixelProtocol::symbols;
    PixelLimit imageLimit_;  // the largest image the terminal shows
    Phosphor phosphor_ = Phosphor::white;
    GraphicsPicture picture_;
    FramePainter painter_;
    TerminalFrame frame_;
    std::string out_;
    DisplaySnapshot shown_;
    TerminalSize shownSize_;
    CursorState shownCursor_;
    std::optional<Clock::time_point> pendingSince_;  // since when a sequence cut short waits
    bool redraw_ = true;      // draw whole at the next refresh
    bool imageShown_ = false;  // a sixel or kitty image covers the cells
    std::deque<KeyText> keys_;
    Clock::time_point lastShown_{};
    Clock::time_point lastFrame_{};
};

}  // namespace orr
