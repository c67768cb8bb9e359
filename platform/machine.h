// The emulated PC as one in-memory model with no operating-system calls: the
// text grid, the graphics framebuffer of the current mode, cursor and colours,
// the function-key line, the view rectangle and world window, the keyboard
// with its function-key trap, the beep counter, files and the error channel.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/display_state.h"
#include "platform/error_channel.h"
#include "platform/files.h"
#include "platform/key_text.h"

namespace orr {

struct ArcAngles {
    double start;  // radians, counter-clockwise from +x as seen on the screen
    double end;
};

class Machine {
public:
    static constexpr int rows = DisplayState::rows;
    static constexpr int columns = DisplayState::columns;

    Machine(Console& console, ProgramFiles& files);

    Console& console() { return console_; }
    ErrorChannel& errors() { return files_.errors(); }
    ProgramFiles& files() { return files_; }
    // The display as front ends see it: read-only, always current.
    const DisplayState& state() const { return screen_; }

    // ---- text screen (rows and columns from 1) --------------------------
    void selectTextMode();                        // the 80 x 25 text mode, cleared
    void selectGraphicsMode(double graphicsModeCode);  // cleared; an unknown code raises error 5
    int displayMode() const { return screen_.mode; }     // 0 text, else 1 to 5
    void locate(int row, int column);
    int cursorRow() const { return screen_.shownCursorRow(); }
    int cursorColumn() const { return screen_.cursorColumn; }
    void setColour(int foreground, int background);  // foreground 16-31 blinks
    void setBorder(int colour);
    int borderColour() const { return screen_.border; }
    void clearScreen();                           // every cell in the current background, cursor home
    void print(std::string_view cp437);           // at the cursor, moving on; wraps at column 80
    void printAt(int row, int column, std::string_view cp437);
    const TextCell& cell(int row, int column) const { return screen_.cell(row, column); }

    // ---- function-key line on row 25 -------------------------------------
    void setKeyLabel(int key, std::string_view label);  // key 1-10, six characters
    void showKeyLine(bool shown);
    bool keyLineShown() const { return screen_.keyLineShown; }

    // ---- keyboard ---------------------------------------------------------
    KeyText pollKey();       // a key loop's read without waiting
    KeyText pollKeyBusy();   // a long loop's read without waiting (never idles)
    KeyText waitKey();       // waits for a key; trapped function keys do not end it
    std::string readLine();  // line entry at the cursor, echoed; Return moves to the next row
    void armFunctionKeys();  // from now on F1-F10 become pendingKey instead of keys
    bool functionKeysArmed() const { return armed_; }
    int pendingKey();        // 0, or the function key 1-10 pressed last
    void clearPendingKey();
    void frameDone();        // a continuous-stepping frame is complete

    // ---- beep ---------------------------------------------------------------
    void beep();
    int beepCount() const { return screen_.beeps; }

    // ---- graphics (the current graphics mode) -------------------------------
    int width() const { return screen_.width; }        // pixels; the text screen has none
    int height() const { return screen_.height; }
    int foregroundColour() const;               // the mode's default drawing colour
    void setViewRect(int x1, int y1, int x2, int y2, int fill, int border);
    void setWorldWindow(double xLeft, double yBottom, double xRight, double yTop);
    void clearViewRect();                       // the rectangle's interior to colour 0
    void drawPoint(double x, double y);
    void drawLine(double x1, double y1, double x2, double y2, std::uint16_t style = 0xFFFF);
    void drawCircle(double x, double y, double radius,
                    std::optional<double> aspect = std::nullopt,
                    std::optional<ArcAngles> arc = std::nullopt);
    void floodFill(double x, double y);
    std::uint8_t pixel(int x, int y) const { return screen_.pixel(x, y); }  // 0 outside the screen
    const std::vector<std::uint8_t>& framebuffer() const { return screen_.pixels; }

    // ---- screen save and restore (the picture file) --------------------------
    void savePicture(std::string_view fileName);   // errors go to the channel; an unwritable file is held in memory
    void loadPicture(std::string_view fileName);

    // ---- the cell geometry of text on the current screen -------------------
    int cellWidth() const;    // pixels of one character cell (0 on the text screen)
    int cellHeight() const;
    int colourCount() const;  // colours of the current graphics mode (16 on the text screen)

private:
    // Implementation state; the work is split over machine_text.cpp,
    // machine_keyboard.cpp, machine_graphics.cpp, circle.cpp, flood_fill.cpp
    // and picture_file.cpp.
    struct View {
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive screen pixels; empty before a mode
    };
    struct World {
        double xLeft = 0, yBottom = 0, xRight = 0, yTop = 0;
        bool set = false;
    };
    using CellGrid = DisplayState::CellGrid;

    TextCell& cellAt(int row, int column) { return screen_.cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))]; }
    int lastTextRow() const { return screen_.keyLineShown ? rows - 1 : rows; }
    void clearCells();
    void putChar(std::uint8_t ch);
    void putCell(int row, int column, TextCell cell, bool reverse);
    void drawGlyph(int row, int column, std::uint8_t ch, std::uint8_t ink, std::uint8_t paper);
    void drawKeyLine();
    void blankKeyLine();
    void enterMode(int mode);

    std::optional<KeyText> readKey(KeyWait wait);  // nothing when none came or it was trapped
    KeyText waitUntrappedKey();
    void deliverTrappedKey();

    bool toPixel(double x, double y, double& px, double& py) const;
    bool inView(double px, double py) const;
    void plot(double px, double py);  // clipped to the view rectangle
    void setPixel(int x, int y, std::uint8_t colour) { screen_.pixels[static_cast<std::size_t>(y * screen_.width + x)] = colour; }
    std::uint8_t colourOf(int colour) const;
    void fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void drawEllipse(double cx, double cy, double rx, double ry, const std::optional<ArcAngles>& arc);

    // Drawing only adds pixels of the drawing colour until something writes
    // another colour (a clear, text, a picture, a new mode or rectangle): a
    // line or circle drawn since then is still whole on the screen, and
    // drawing it again would change nothing. Time steps redraw the same orbits
    // and axes at every step, so such repeats are skipped.
    using FigureKey = std::array<double, 8>;
    bool drawnAlready(const FigureKey& figure);  // true for a repeat; else remembers it
    void pixelsCovered() { drawnCount_ = drawnNext_ = 0; }

    std::string encodePicture() const;
    bool decodePicture(std::string_view bytes);

    Console& console_;
    ProgramFiles& files_;
    DisplayState screen_;
    int foreground_ = 7, background_ = 0;
    std::uint8_t ink_ = 0;  // the current graphics mode's drawing colour
    bool keyLineIntact_ = false;  // row 25 holds the shown line as last drawn
    bool armed_ = false;
    int pendingKey_ = 0;
    int trappedKey_ = 0;
    std::array<std::string, 10> keyLabels_{};
    View view_;
    World world_;
    // The last mode-1 picture saved, whose file holds only pixels: its cells
    // come back when the same pixels are loaded again.
    std::string savedPixels_;
    CellGrid savedCells_{};
    // The last picture whose file could not be written, loaded in its place.
    struct HeldPicture {
        std::string name;
        std::string bytes;
    };
    std::optional<HeldPicture> heldPicture_;
    std::array<FigureKey, 32> drawnFigures_{};  // the latest figures since pixels were last covered
    std::size_t drawnCount_ = 0, drawnNext_ = 0;
};

}  // namespace orr
