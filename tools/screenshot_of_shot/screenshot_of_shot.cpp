// The README's pictures: a {SHOT} picture (the display as shown, at its
// native size) saved again as a person's screenshot is saved, 4:3 in square
// pixels, by the same code as the front ends' screenshot key.
// Usage: screenshot_of_shot SHOT.png OUT.png
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/png_writer.h"
#include "platform/screenshot.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "screenshot_of_shot: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: screenshot_of_shot SHOT.png OUT.png\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto shot = orr::decodePng(bytes.str());
    if (!in || !shot) return fail(std::string(argv[1]) + ": not a readable PNG");
    orr::RenderedFrame frame;
    frame.width = shot->width;
    frame.height = shot->height;
    frame.rgba = std::move(shot->rgba);
    const auto png = orr::screenshotPng(frame);
    if (!png) return fail(std::string(argv[1]) + ": cannot be saved as a screenshot");
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << *png;
    out.close();
    if (!out) return fail(std::string("cannot write ") + argv[2]);
    return 0;
}
