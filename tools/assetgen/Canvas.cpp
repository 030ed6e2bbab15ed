/*
 * Wraps a cairo image surface and its context, and encodes the picture as PNG bytes in memory.
 * drawn covers the whole life of a canvas in one call, from creation to encoding.
 */
#include "tools/assetgen/Canvas.h"

namespace {

// cairo hands over the PNG in pieces, so each call appends.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The context is made from the surface, so _surface must stay declared before _cr: members are
// initialised in declaration order.
Canvas::Canvas(int width, int height)
    : _width(width), _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GOOD);
}

std::string Canvas::drawn(int w, int h, const std::function<void(cairo_t*, double, double)>& draw) {
    Canvas canvas(w, h);
    draw(canvas.cr(), w, h);
    return canvas.png();
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void Canvas::paint(const Canvas& other, double x, double y, double scale, double alpha) const {
    cairo_save(_cr);
    cairo_translate(_cr, x, y);
    cairo_scale(_cr, scale, scale);
    // Set after the transform, so the source is moved and scaled with it.
    cairo_set_source_surface(_cr, other.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(_cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(_cr, alpha);
    cairo_restore(_cr);
}

std::string Canvas::png() const {
    cairo_surface_flush(_surface);
    std::string bytes;
    cairo_surface_write_to_png_stream(_surface, appendBytes, &bytes);
    return bytes;
}
