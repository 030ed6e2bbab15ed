#pragma once

#include <cairo.h>

#include <string>

// A PNG decoded into a cairo surface (premultiplied ARGB), for reading pictures back:
// the contact sheet and the comparison of generated files with committed ones.
class PngImage {
public:
    explicit PngImage(const std::string& bytes);
    ~PngImage();
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool ok() const { return _surface != nullptr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const;
    int height() const;
    // Premultiplied ARGB of pixel (x, y) as bytes {b, g, r, a} in memory order.
    const unsigned char* pixel(int x, int y) const;

private:
    cairo_surface_t* _surface = nullptr;
};
