#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// One picture being drawn: a cairo ARGB surface and its context, cleared to transparent.
// png() encodes it the same way every time (cairo writes no time or text chunks), so the
// same drawing gives the same bytes.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Draws another canvas with its top-left corner at (x, y), scaled by `scale`.
    void paint(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0) const;
    std::string png() const;
    // The PNG of a new w x h canvas that `draw` has drawn on (given the context and the size).
    static std::string drawn(int w, int h, const std::function<void(cairo_t*, double, double)>& draw);

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};
