// PNG encoding and decoding through libpng's memory callbacks. The functions
// that call setjmp keep only trivially destructible locals, since libpng
// reports errors with longjmp.
#include "platform/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "platform/png_builtin.h"

namespace orr {
namespace {

// Encodes or decodes a whole picture in memory, with one libpng session per call. encodePng and
// decodePng own the strings, vectors and row pointers and hand a job of plain pointers to
// runEncode or runDecode, which talk to libpng. An error raised in libpng or in the read callback
// goes through quietError back to the setjmp of the running function, which frees libpng's
// structures and returns false; the caller then returns nothing.
constexpr std::size_t bytesPerPixel = 4;

// libpng would print its messages on standard error; a failure is reported
// through the result instead.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Borrows the palette, rows and output by pointer, so they must outlive runEncode. No member needs
// a destructor, so a longjmp skips none.
struct EncodeJob {
    int width;
    int height;
    const std::vector<png_color>* palette;  // or, when null, RGBA rows
    png_bytep* rows;
    PixelDensity density;
    std::string* out;
};

bool runEncode(const EncodeJob& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns a second time, non-zero, after a later libpng error. png and info are set
    // before it and left unchanged until the final destroy call, so their values still hold here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, job.out, appendToString, nullptr);
    // The display has few colours and long runs: the fastest level compresses it well.
    png_set_compression_level(png, 1);
    if (job.palette) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, job.palette->data(), static_cast<int>(job.palette->size()));
        // Palette indices are stored unfiltered: the difference of two indices says nothing about
        // their colours.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    } else {
        png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    }
    png_set_pHYs(png, info, job.density.perUnitX, job.density.perUnitY, PNG_RESOLUTION_UNKNOWN);
    // Writes the chunks that precede the image data, so header, palette and density must be set by
    // now.
    png_write_info(png, info);
    png_write_image(png, job.rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct MemoryReader {
    std::string_view bytes;
    std::size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // `at` stays at or below the size, so the subtraction cannot wrap. png_error does not return,
    // so the copy below runs with enough bytes left.
    if (length > reader->bytes.size() - reader->at) png_error(png, "truncated");
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
}

struct DecodeJob {
    MemoryReader* reader;
    PngImage* image;  // width, height and density filled in by the header pass
    std::vector<png_bytep>* rows;
    bool (*prepare)(PngImage&, std::vector<png_bytep>&);  // sizes the pixels once the header is known
};

bool runDecode(const DecodeJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, job.reader, readFromMemory);
    // Makes libpng refuse a larger picture while it reads the header, before prepareRows allocates
    // 4 bytes a pixel.
    png_set_user_limits(png, maxPngSide, maxPngSide);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    png_uint_32 resX = 0, resY = 0;
    int unit = 0;
    // Without a pHYs chunk the density stays empty. The unit is read but dropped, which leaves the
    // ratio.
    if (png_get_pHYs(png, info, &resX, &resY, &unit)) job.image->density = PixelDensity{resX, resY};
    // Everything to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Gives pictures without alpha an opaque alpha byte; alpha that the expansion above made from
    // a transparency chunk is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Updates info for the conversions asked for above; the row size tested below would otherwise
    // be that of the file's own format.
    png_read_update_info(png, info);
    job.image->width = static_cast<int>(width);
    job.image->height = static_cast<int>(height);
    if (png_get_rowbytes(png, info) != width * bytesPerPixel || !job.prepare(*job.image, *job.rows))
        png_error(png, "unexpected row size");
    png_read_image(png, job.rows->data());
    // Reads on past the pixels, so a file cut off right after its image data still counts as
    // failed.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool prepareRows(PngImage& image, std::vector<png_bytep>& rows) {
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    image.rgba.assign(width * height * bytesPerPixel, 0);
    rows.resize(height);
    // The rows point into image.rgba, which must therefore keep its size until the reading is
    // done. At width 2 they start at bytes 0, 8, 16 and so on.
    for (std::size_t y = 0; y < height; ++y) rows[y] = image.rgba.data() + y * width * bytesPerPixel;
    return true;
}

}  // namespace

std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                     PixelDensity density) {
    if (!encodablePicture(width, height, rgba)) return std::nullopt;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const std::optional<IndexedPicture> indexed = indexedPicture(rgba);
    std::vector<png_color> palette;
    if (indexed)
        for (const auto& c : indexed->palette) palette.push_back(png_color{c[0], c[1], c[2]});
    std::vector<png_bytep> rows(h);
    for (std::size_t y = 0; y < h; ++y) {
        // libpng's row type is not const, but it only reads the rows it writes.
        rows[y] = indexed ? const_cast<png_bytep>(indexed->indices.data() + y * w)
                          : const_cast<png_bytep>(rgba.data() + y * w * bytesPerPixel);
    }
    std::string out;
    // A first guess that the appends may outgrow: 640 x 400 reserves 32000 + 1024 bytes.
    out.reserve(w * h / 8 + 1024);
    const EncodeJob job{width, height, indexed ? &palette : nullptr, rows.data(), density, &out};
    // On failure `out` may hold the start of a file, which is dropped here.
    if (!runEncode(job)) return std::nullopt;
    return out;
}

std::optional<PngImage> decodePng(std::string_view bytes) {
    MemoryReader reader{bytes};
    PngImage image;
    std::vector<png_bytep> rows;
    const DecodeJob job{&reader, &image, &rows, prepareRows};
    if (!runDecode(job)) return std::nullopt;
    return image;
}

}  // namespace orr
