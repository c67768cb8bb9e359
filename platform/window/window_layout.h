// Where the emulated display lands in the window: the largest 4:3 picture
// that fits, its width a whole multiple of the display's where it fits, and
// the whole-number enlargement drawn before the final smooth step.
#pragma once

namespace orr {

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PictureRect&) const = default;
};

struct PictureLayout {
    PictureRect target;    // in the window's pixels, centred, black bars around
    int prescaleX = 1;     // the native picture is first enlarged by these whole
    int prescaleY = 1;     // factors (sharp), then smoothly to the target
    bool exact = false;    // the target is a whole multiple: no smoothing needed
};

inline constexpr int maxPrescale = 16;

inline constexpr int maxWindowScale = 64;

// The largest whole scale up to `requested` (at least 1, at most
// maxWindowScale) at which a window of
// pictureWidth x pictureHeight times the scale fits in the usable desktop;
// `requested` itself when the desktop's size is not known (0 or less).
int fittingScale(int requested, int pictureWidth, int pictureHeight, int usableWidth, int usableHeight);

// Lays a native width x height display out in a window of the given size.
// Sizes below 1 are treated as 1, so no input divides by zero.
PictureLayout layoutPicture(int windowWidth, int windowHeight, int nativeWidth, int nativeHeight);

}  // namespace orr
