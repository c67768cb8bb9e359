// The machine's own work beside its parts: choosing a screen mode, line entry
// (keyboard and text screen together), the beep, and the picture file saved
// and loaded through the codec.
#include "platform/machine.h"

#include "platform/graphics_mode.h"
#include "platform/line_entry.h"

namespace orr {

Machine::Machine(Console& console, ProgramFiles& files) : console_(console), files_(files) {}

void Machine::enterMode(int mode) {
    graphics_.enterMode(mode);
    text_.clearScreen();
}

void Machine::selectTextMode() { enterMode(0); }

void Machine::selectGraphicsMode(double graphicsModeCode) {
    const auto mode = emulatedModeOfCode(graphicsModeCode);
    if (!mode) {
        errors().raise(errnum::illegalFunctionCall, "no such graphics mode");
        return;
    }
    enterMode(*mode);
}

void Machine::useMonitorOf(double graphicsModeCode) {
    const auto mode = emulatedModeOfCode(graphicsModeCode);
    const GraphicsModeLayout* layout = mode ? graphicsModeLayout(*mode) : nullptr;
    screen_.monochrome = layout && layout->monochrome;
}

std::string Machine::readLine() { return orr::readLine(keyboard_, text_, screen_); }

void Machine::beep() {
    ++screen_.beeps;
    console_.beep();
}

void Machine::savePicture(std::string_view fileName) {
    if (screen_.mode == 0) {
        errors().raise(errnum::illegalFunctionCall, "no graphics screen to save");
        return;
    }
    std::string bytes = pictures_.encode(screen_);
    // A folder that cannot be written (read-only, full) must not cost the
    // screen: the picture is held in memory and the file stays as it was.
    const bool unwritten = files_.tryWrite(fileName, bytes) != FileFault::none;
    pictures_.saved(bytes, screen_);
    heldPicture_ = HeldPicture{std::string(fileName), std::move(bytes), unwritten};
}

void Machine::loadPicture(std::string_view fileName) {
    if (screen_.mode == 0) {
        errors().raise(errnum::illegalFunctionCall, "no graphics screen to load into");
        return;
    }
    // The held picture, else the file, read to one byte more than a picture
    // of this mode holds, so that a longer file is seen as such.
    const bool held = heldPicture_ && heldPicture_->name == fileName;
    const auto bytes =
        held && heldPicture_->unwritten
            ? std::optional<std::string>(heldPicture_->bytes)
            : files_.read(fileName, PictureCodec::pictureBytes(screen_.mode, screen_.width, screen_.height) + 1);
    if (!bytes) return;
    text_.keyLineCovered();  // row 25 may come to hold the picture's pixels
    graphics_.pixelsCovered();
    PictureCodec::Loaded loaded = pictures_.decode(*bytes, screen_, graphics_.colourCount());
    // A picture of this mode, but another's: this machine's own instead.
    if (loaded != PictureCodec::Loaded::refused && held && *bytes != heldPicture_->bytes)
        loaded = pictures_.decode(heldPicture_->bytes, screen_, graphics_.colourCount());
    switch (loaded) {
        case PictureCodec::Loaded::whole: return;
        case PictureCodec::Loaded::pixelsOnly: text_.clearCells(); return;
        case PictureCodec::Loaded::refused: break;
    }
    errors().raise(errnum::pathFileAccess, "not a picture of this display mode: " + std::string(fileName));
}

}  // namespace orr
