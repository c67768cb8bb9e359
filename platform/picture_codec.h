// The picture file's two formats: mode 1 as the CGA memory image (segment
// B800h, 16384 bytes, pixels only), the other graphics modes in a checked
// format of the machine's own that also keeps the text cells.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/display_state.h"

namespace orr {

class PictureCodec {
public:
    enum class Loaded {
        refused,     // not a picture of the screen's mode; the screen is unchanged
        whole,       // pixels and cells
        pixelsOnly,  // the file holds no cells and these pixels were not saved here: clear the cells
    };

    // The bytes a picture file of the screen's graphics mode holds.
    static std::size_t pictureBytes(int mode, int width, int height);

    // The screen (a graphics mode) as picture file bytes.
    std::string encode(const DisplayState& screen) const;
    // A mode-1 picture was saved: its cells come back when its pixels are loaded again.
    void saved(const std::string& bytes, const DisplayState& screen);
    // Loads picture bytes into the screen; pixels beyond `colours` are refused.
    Loaded decode(std::string_view bytes, DisplayState& screen, int colours) const;

private:
    Loaded decodeCga(std::string_view bytes, DisplayState& screen) const;
    static Loaded decodeOwn(std::string_view bytes, DisplayState& screen, int colours);

    std::string savedPixels_;  // the last mode-1 picture saved
    DisplayState::CellGrid savedCells_{};
};

}  // namespace orr
