// The emulated PC's graphics adapter: the current graphics mode's pixels, the
// view rectangle and world window, points, styled lines, circles and arcs,
// flood fill, and the glyphs of text written on a graphics screen. It writes
// the pixels of the machine's DisplayState and remembers the figures it drew
// (FigureCache) until they are covered.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/display_state.h"
#include "platform/figure_cache.h"
#include "platform/graphics_mode.h"

namespace orr {

struct ArcAngles {
    double start;  // radians, counter-clockwise from +x as seen on the screen
    double end;
};

class GraphicsAdapter {
public:
    explicit GraphicsAdapter(DisplayState& screen) : screen_(screen) {}

    // A mode 1 to 5, or 0 for the text screen: its pixels, all 0, the whole
    // screen as view rectangle, no world window.
    void enterMode(int mode);
    int foregroundColour() const;  // the mode's default drawing colour (7 on the text screen)
    int cellWidth() const;         // pixels of one character cell (0 on the text screen)
    int cellHeight() const;
    int colourCount() const;       // colours of the current graphics mode (16 on the text screen)

    void setViewRect(int x1, int y1, int x2, int y2, int fill, int border);
    void setWorldWindow(double xLeft, double yBottom, double xRight, double yTop);
    void clearViewRect();
    void clearPixels();  // the whole screen to colour 0
    void drawPoint(double x, double y);
    void drawLine(double x1, double y1, double x2, double y2, std::uint16_t style);
    void drawCircle(double x, double y, double radius, std::optional<double> aspect, std::optional<ArcAngles> arc);
    void floodFill(double x, double y);
    // The glyph of a character in the text cell at row and column (from 1).
    void drawGlyph(int row, int column, std::uint8_t ch, std::uint8_t ink, std::uint8_t paper);
    // Pixels were written from elsewhere (a loaded picture).
    void pixelsCovered() { figures_.covered(); }

private:
    // A number of the current mode's layout, or `onTextScreen` on the text screen.
    int layoutField(int GraphicsModeLayout::*field, int onTextScreen) const;

    struct View {
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive screen pixels; empty before a mode
    };
    struct World {
        double xLeft = 0, yBottom = 0, xRight = 0, yTop = 0;
        bool set = false;
    };

    // The pixels, the rectangle and the ink as one drawing loop uses them:
    // held in locals, as its pixel writes could otherwise stand for writes to
    // the adapter's own fields and make them be read again after each.
    struct Plotter {
        View view;
        std::uint8_t* pixels;
        std::size_t width;
        std::uint8_t ink;
        bool inView(double px, double py) const {
            return px >= view.x1 && px <= view.x2 && py >= view.y1 && py <= view.y2;
        }
        void put(double px, double py) const {  // a pixel known to be on the screen
            pixels[static_cast<std::size_t>(static_cast<int>(py)) * width + static_cast<std::size_t>(static_cast<int>(px))] = ink;
        }
        void plot(double px, double py) const {  // clipped to the view rectangle
            if (inView(px, py)) put(px, py);
        }
    };
    Plotter plotter() {
        return {view_, screen_.pixels.data(), static_cast<std::size_t>(screen_.width), ink_};
    }

    bool toPixel(double x, double y, double& px, double& py) const;
    void setPixel(int x, int y, std::uint8_t colour) {
        screen_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen_.width) +
                       static_cast<std::size_t>(x)] = colour;
    }
    std::uint8_t colourOf(int colour) const;
    void fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void drawEllipse(double cx, double cy, double rx, double ry, const std::optional<ArcAngles>& arc);

    DisplayState& screen_;
    std::uint8_t ink_ = 0;  // the current graphics mode's drawing colour
    View view_;
    World world_;
    FigureCache figures_;
};

}  // namespace orr
