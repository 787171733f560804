/*
 * Reads PNG files into pixels, cuts and pastes rectangles of them, finds what is opaque and writes
 * finished pages. The methods share one layout: the texel (x, y) lies at y * width + x, with row 0
 * at the bottom. Cropped and Paste check no bounds, so the caller must keep the rectangle, and for
 * Paste its margin too, within the bitmap.
 */
#include "Bitmap.h"

#include <algorithm>
#include <fstream>

#include <lz4.h>
#include <png.h>

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // These libpng calls answer 0 when they fail and leave the reason in the image's message.
    const auto check = [&](int succeeded) {
        if (!succeeded) throw std::runtime_error(file.string() + ": " + png.message);
    };
    check(png_image_begin_read_from_file(&png, file.c_str()));
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(png.width, png.height);
    // A negative stride makes libpng fill the buffer from the bottom row up.
    const int bottomUp = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(png));
    check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), bottomUp, nullptr));
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 100 at alpha 128 gives 12927 / 255, so 50.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

void Bitmap::WritePage(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto number = [&](uint32_t value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    number(kBandRows);
    std::vector<char> packed;
    for (int row = 0; row < height; row += kBandRows) {
        // The last band may be shorter: 100 rows make one band of 64 and one of 36.
        const int size = std::min(kBandRows, height - row) * width * static_cast<int>(sizeof(Pixel));
        packed.resize(LZ4_compressBound(size));
        const int count = LZ4_compress_default(reinterpret_cast<const char*>(&pixels[size_t(row) * width]),
                                               packed.data(), size, static_cast<int>(packed.size()));
        number(count);
        out.write(packed.data(), count);
    }
    // A stream stays failed after an error, so this one check also catches a file that did not
    // open and any write above.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

Bitmap Bitmap::Cropped(int left, int bottom, int right, int top) const {
    Bitmap piece(right - left, top - bottom);
    for (int y = bottom; y < top; ++y) {
        std::copy_n(&pixels[y * width + left], piece.width, &piece.pixels[(y - bottom) * piece.width]);
    }
    return piece;
}

void Bitmap::Paste(const Bitmap& piece, int x, int y, int margin) {
    // Rows beyond the piece take its nearest row, so the corners of the margin repeat the corner
    // texels.
    for (int row = -margin; row < piece.height + margin; ++row) {
        const Pixel* from = &piece.pixels[std::clamp(row, 0, piece.height - 1) * piece.width];
        Pixel* to = std::fill_n(&pixels[(y + row) * width + x - margin], margin, from[0]);
        std::fill_n(std::copy_n(from, piece.width, to), margin, from[piece.width - 1]);
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

// Row by row, each column's run of opaque texels down from that row is a bar; the largest rectangle under the bars
// starts at a bar and reaches as far either way as the bars are at least as tall.
std::array<int, 4> Bitmap::OpaqueCore() const {
    std::array<int, 4> best{};
    long bestArea = 0;
    // The extra bar at the end stays 0, which closes all bars still open when a row ends.
    std::vector<int> bars(width + 1, 0), rising;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bars[x] = pixels[y * width + x][3] == 255 ? bars[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // Among equal bars the last one finds the full width: for 2, 2, 0 the first closes
            // with area 2, the second reaches back to column 0 and closes with 4.
            while (!rising.empty() && bars[rising.back()] >= bars[x]) {
                const int bar = bars[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const long area = long{bar} * (x - left); area > bestArea) {
                    bestArea = area;
                    best = {left, y + 1 - bar, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}
