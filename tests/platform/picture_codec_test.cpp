// The picture codec on its own, without files: what each format gives back,
// and that a damaged picture leaves the screen as it was.
#include <gtest/gtest.h>

#include "platform/graphics_adapter.h"
#include "platform/picture_codec.h"

namespace orr {
namespace {

// A display in a graphics mode with a few pixels and one cell of text.
DisplayState drawnScreen(int mode) {
    DisplayState screen;
    GraphicsAdapter graphics(screen);
    graphics.enterMode(mode);
    graphics.setViewRect(0, 0, screen.width - 1, screen.height - 1, 0, 0);
    for (auto [x, y] : {std::pair{0, 0}, {7, 1}, {300, 150}}) graphics.drawPoint(x, y);
    // The cell is written directly, not printed, so it adds no pixels and the two parts of a
    // picture can be checked apart.
    screen.cells[0] = TextCell{'A', 3, 1, true};
    return screen;
}

TEST(PictureCodec, TheOwnFormatGivesBackPixelsAndCells) {
    PictureCodec codec;
    const DisplayState saved = drawnScreen(4);
    const std::string bytes = codec.encode(saved);
    // The size follows from the mode and the screen size alone, not from what is drawn.
    EXPECT_EQ(bytes.size(), PictureCodec::pictureBytes(4, saved.width, saved.height));
    DisplayState loaded = drawnScreen(4);
    // Pixels and cells are wiped first, so what is found afterwards can only have come from the
    // bytes.
    loaded.pixels.assign(loaded.pixels.size(), 0);
    loaded.cells = {};
    EXPECT_EQ(codec.decode(bytes, loaded, 16), PictureCodec::Loaded::whole);
    EXPECT_EQ(loaded.pixels, saved.pixels);
    EXPECT_EQ(loaded.cells[0].ch, 'A');
    EXPECT_TRUE(loaded.cells[0].blink);
}

TEST(PictureCodec, ADamagedOrForeignPictureIsRefusedAndChangesNothing) {
    PictureCodec codec;
    const std::string bytes = codec.encode(drawnScreen(4));
    std::string damaged = bytes;
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    // The three are a single flipped bit, a missing first byte, and an intact picture of another
    // mode.
    for (const std::string& picture : {damaged, bytes.substr(1), codec.encode(drawnScreen(5))}) {
        // A fresh screen for each picture keeps a change made by one from hiding in the next
        // comparison.
        DisplayState screen = drawnScreen(4);
        const DisplayState before = screen;
        EXPECT_EQ(codec.decode(picture, screen, 16), PictureCodec::Loaded::refused);
        EXPECT_EQ(screen.pixels, before.pixels);
        EXPECT_EQ(screen.cells[0].ch, before.cells[0].ch);
    }
    DisplayState screen = drawnScreen(4);
    // These bytes load with 16 colours in the first test; only the lower colour limit makes them
    // refused here.
    EXPECT_EQ(codec.decode(bytes, screen, 2), PictureCodec::Loaded::refused)
        << "pixels in colours the mode does not have";
}

TEST(PictureCodec, ModeOneKeepsCellsOnlyForThePictureSavedLast) {
    PictureCodec codec;
    const DisplayState shown = drawnScreen(1);
    const std::string bytes = codec.encode(shown);
    DisplayState screen = drawnScreen(1);
    EXPECT_EQ(codec.decode(bytes, screen, 2), PictureCodec::Loaded::pixelsOnly) << "nothing saved yet";
    EXPECT_EQ(screen.pixels, shown.pixels);
    // The cells come from what the codec was told here, not from the bytes, so a codec that was
    // never told can give back only pixels.
    codec.saved(bytes, shown);
    screen.cells = {};
    EXPECT_EQ(codec.decode(bytes, screen, 2), PictureCodec::Loaded::whole);
    EXPECT_EQ(screen.cells[0].ch, 'A');
    DisplayState other = drawnScreen(1);
    // One changed pixel makes the encoded bytes differ from those saved last, so the remembered
    // cells must not be used for this picture.
    other.pixels[5] = 1;
    EXPECT_EQ(codec.decode(codec.encode(other), screen, 2), PictureCodec::Loaded::pixelsOnly);
}

}  // namespace
}  // namespace orr
