// The 4:3 picture's place in the window and its sharp scaling factors.
#include "platform/window/window_layout.h"

#include <algorithm>

namespace orr {

int fittingScale(int requested, int pictureWidth, int pictureHeight, int usableWidth, int usableHeight) {
    const int scale = std::clamp(requested, 1, maxWindowScale);
    if (usableWidth <= 0 || usableHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return scale;
    return std::clamp(std::min(usableWidth / pictureWidth, usableHeight / pictureHeight), 1, scale);
}

PictureLayout layoutPicture(int windowWidth, int windowHeight, int nativeWidth, int nativeHeight) {
    const long long ww = std::max(windowWidth, 1), wh = std::max(windowHeight, 1);
    const long long nw = std::max(nativeWidth, 1), nh = std::max(nativeHeight, 1);
    // The largest 4:3 rectangle inside the window.
    long long width = std::min(ww, wh * 4 / 3);
    // Snap the width down to a whole multiple of the display where one fits,
    // so every emulated column is equally wide.
    if (width >= nw) width = width / nw * nw;
    width = std::max(width, 1LL);
    const long long height = std::clamp((width * 3 + 2) / 4, 1LL, wh);
    PictureLayout layout;
    layout.target = {static_cast<int>((ww - width) / 2), static_cast<int>((wh - height) / 2),
                     static_cast<int>(width), static_cast<int>(height)};
    const auto factor = [](long long target, long long native) {
        return static_cast<int>(std::clamp((target + native - 1) / native, 1LL, static_cast<long long>(maxPrescale)));
    };
    layout.prescaleX = factor(width, nw);
    layout.prescaleY = factor(height, nh);
    layout.exact = width == nw * layout.prescaleX && height == nh * layout.prescaleY;
    return layout;
}

}  // namespace orr
