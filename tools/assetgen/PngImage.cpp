/*
 * Decodes a PNG held in memory through cairo's stream reader, then repaints it onto a surface of
 * its own, so that pixel() finds four bytes per pixel whatever format the file decoded to. After a
 * failed decode _surface stays null: ok() is false, both sizes are 0 and pixel() must not be
 * called.
 */
#include "tools/assetgen/PngImage.h"

#include <algorithm>
#include <cstring>

namespace {

struct Reader {
    const std::string* bytes;
    size_t offset;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    Reader* reader = static_cast<Reader*>(closure);
    // Data that ends too early becomes a read error, which makes the decode fail instead of
    // copying past the end of the string.
    if (reader->offset + length > reader->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PngImage::PngImage(const std::string& bytes) {
    Reader reader{&bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // cairo reports failure through an error surface and not a null pointer, so it is released
        // here as well.
        cairo_surface_destroy(surface);
        return;
    }
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                          cairo_image_surface_get_height(surface));
    cairo_t* cr = cairo_create(_surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_surface_flush(_surface);
}

PngImage::~PngImage() {
    if (_surface) cairo_surface_destroy(_surface);
}

int PngImage::width() const { return _surface ? cairo_image_surface_get_width(_surface) : 0; }
int PngImage::height() const { return _surface ? cairo_image_surface_get_height(_surface) : 0; }

// Rows are stepped by the stride, which cairo may pad beyond width * 4. Nothing is clamped, so x
// and y must lie inside the picture.
const unsigned char* PngImage::pixel(int x, int y) const {
    return cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface) + x * 4;
}
