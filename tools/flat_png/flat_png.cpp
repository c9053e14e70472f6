// Writes the PNG picture on standard input to standard output again, with no row filtered. The pictures are flat
// artwork, so this makes them smaller as well as quicker to decode, which is what a frame that loads one waits for.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flush(png_structp) {}

/// Empty if libpng gives up.
std::string unfiltered(const png_image& image, const std::vector<png_byte>& pixels) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, image.width, image.height, 8, hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    const std::size_t stride = PNG_IMAGE_ROW_STRIDE(image);
    for (png_uint_32 row = 0; row < image.height; ++row) png_write_row(png, &pixels[row * stride]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

int main() {
    const std::string in{std::istreambuf_iterator<char>(std::cin), {}};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, in.data(), in.size())) {
        std::cerr << "flat_png: " << image.message << '\n';
        return 1;
    }
    image.format = image.format & PNG_FORMAT_FLAG_ALPHA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::cerr << "flat_png: " << image.message << '\n';
        return 1;
    }
    const std::string out = unfiltered(image, pixels);
    if (out.empty()) {
        std::cerr << "flat_png: cannot write the picture\n";
        return 1;
    }
    std::cout.write(out.data(), std::ssize(out));
    return std::cout ? 0 : 1;
}
