// The emulated PC as one in-memory model with no operating-system calls, made
// of parts: the display's state (DisplayState, what front ends read), the
// text screen, the graphics adapter, the keyboard and the picture codec, with
// the program's files and error channel. Machine is the one face the program
// draws and reads keys through; each call goes to the part that does it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/display_state.h"
#include "platform/error_channel.h"
#include "platform/files.h"
#include "platform/graphics_adapter.h"
#include "platform/key_text.h"
#include "platform/keyboard.h"
#include "platform/picture_codec.h"
#include "platform/text_screen.h"

namespace orr {

class Machine {
public:
    static constexpr int rows = DisplayState::rows;
    static constexpr int columns = DisplayState::columns;

    Machine(Console& console, ProgramFiles& files);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Console& console() { return console_; }
    ErrorChannel& errors() { return files_.errors(); }
    ProgramFiles& files() { return files_; }
    // The display as front ends see it: read-only, always current.
    const DisplayState& state() const { return screen_; }

    // ---- text screen (rows and columns from 1) --------------------------
    void selectTextMode();                        // the 80 x 25 text mode, cleared
    void selectGraphicsMode(double graphicsModeCode);  // cleared; an unknown code raises error 5
    // The monitor of the display mode whose graphics mode has this code:
    // monochrome or colour (also for the text screen); an unknown code gives colour.
    void useMonitorOf(double graphicsModeCode);
    int displayMode() const { return screen_.mode; }     // 0 text, else 1 to 5
    void locate(int row, int column) { text_.locate(row, column); }
    int cursorRow() const { return screen_.shownCursorRow(); }
    int cursorColumn() const { return screen_.cursorColumn; }
    void setColour(int foreground, int background) { text_.setColour(foreground, background); }  // 16-31 blink
    void setBorder(int colour) { text_.setBorder(colour); }
    int borderColour() const { return screen_.border; }
    void clearScreen() { text_.clearScreen(); }   // every cell in the current background, cursor home
    void print(std::string_view cp437) { text_.print(cp437); }  // at the cursor, moving on; wraps at column 80
    void printAt(int row, int column, std::string_view cp437) { text_.printAt(row, column, cp437); }
    const TextCell& cell(int row, int column) const { return screen_.cell(row, column); }

    // ---- function-key line on row 25 -------------------------------------
    void setKeyLabel(int key, std::string_view label) { text_.setKeyLabel(key, label); }  // 1-10, six characters
    void showKeyLine(bool shown) { text_.showKeyLine(shown); }
    bool keyLineShown() const { return screen_.keyLineShown; }

    // ---- keyboard ---------------------------------------------------------
    KeyText pollKey() { return keyboard_.pollKey(); }          // a key loop's read without waiting
    KeyText pollKeyBusy() { return keyboard_.pollKeyBusy(); }  // a long loop's read (never idles)
    KeyText waitKey() { return keyboard_.waitKey(); }          // trapped function keys do not end it
    std::string readLine();  // line entry at the cursor, echoed; Return moves to the next row
    void armFunctionKeys() { keyboard_.arm(); }  // from now on F1-F10 become pendingKey instead of keys
    bool functionKeysArmed() const { return keyboard_.armed(); }
    int pendingKey() { return keyboard_.pendingKey(); }  // 0, or the function key 1-10 pressed last
    void clearPendingKey() { keyboard_.clearPendingKey(); }
    void frameDone() { keyboard_.frameDone(); }          // a continuous-stepping frame is complete

    // ---- beep ---------------------------------------------------------------
    void beep();
    int beepCount() const { return screen_.beeps; }

    // ---- graphics (the current graphics mode) -------------------------------
    int width() const { return screen_.width; }        // pixels; the text screen has none
    int height() const { return screen_.height; }
    int foregroundColour() const { return graphics_.foregroundColour(); }  // the mode's drawing colour
    void setViewRect(int x1, int y1, int x2, int y2, int fill, int border) {
        graphics_.setViewRect(x1, y1, x2, y2, fill, border);
    }
    void setWorldWindow(double xLeft, double yBottom, double xRight, double yTop) {
        graphics_.setWorldWindow(xLeft, yBottom, xRight, yTop);
    }
    void clearViewRect() { graphics_.clearViewRect(); }  // the rectangle's interior to colour 0
    void drawPoint(double x, double y) { graphics_.drawPoint(x, y); }
    void drawLine(double x1, double y1, double x2, double y2, std::uint16_t style = 0xFFFF) {
        graphics_.drawLine(x1, y1, x2, y2, style);
    }
    void drawCircle(double x, double y, double radius, std::optional<double> aspect = std::nullopt,
                    std::optional<ArcAngles> arc = std::nullopt) {
        graphics_.drawCircle(x, y, radius, aspect, arc);
    }
    void floodFill(double x, double y) { graphics_.floodFill(x, y); }
    std::uint8_t pixel(int x, int y) const { return screen_.pixel(x, y); }  // 0 outside the screen
    const std::vector<std::uint8_t>& framebuffer() const { return screen_.pixels; }

    // ---- screen save and restore (the picture file) --------------------------
    void savePicture(std::string_view fileName);   // errors go to the channel
    void loadPicture(std::string_view fileName);

    // ---- the cell geometry of text on the current screen -------------------
    int cellWidth() const { return graphics_.cellWidth(); }  // pixels of one cell (0 on the text screen)
    int cellHeight() const { return graphics_.cellHeight(); }
    int colourCount() const { return graphics_.colourCount(); }  // 16 on the text screen

private:
    void enterMode(int mode);

    Console& console_;
    ProgramFiles& files_;
    DisplayState screen_;
    GraphicsAdapter graphics_{screen_};
    TextScreen text_{screen_, graphics_};
    Keyboard keyboard_{console_, screen_};
    PictureCodec pictures_;
    // The last picture this machine saved, and whether its file could not be
    // written (then it is loaded in the file's place). A file that another
    // instance in the same folder wrote since is a picture of its screen, not
    // of this one: this machine loads its own.
    struct HeldPicture {
        std::string name;
        std::string bytes;
        bool unwritten = false;
    };
    std::optional<HeldPicture> heldPicture_;
};

}  // namespace orr
