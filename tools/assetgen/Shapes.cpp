#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

double signedArea(const std::vector<Pt>& p) {
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

Pt toward(const Pt& from, const Pt& to, double distance) {
    double dx = to.x - from.x, dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    double t = length > 0 ? std::min(distance / length, 0.5) : 0;
    return Pt{from.x + dx * t, from.y + dy * t};
}

Pt lerp(const Pt& a, const Pt& b, double t) {
    return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void Shapes::polygon(cairo_t* cr, std::vector<Pt> points, double radius) {
    if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
    const size_t n = points.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const Pt& corner = points[i];
        Pt in = toward(corner, points[(i + n - 1) % n], radius);
        Pt out = toward(corner, points[(i + 1) % n], radius);
        if (i == 0) cairo_move_to(cr, in.x, in.y);
        else cairo_line_to(cr, in.x, in.y);
        Pt c1 = lerp(in, corner, 0.6), c2 = lerp(out, corner, 0.6);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

void Shapes::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    polygon(cr, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, radius);
}

void Shapes::circle(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Shapes::ellipse(cairo_t* cr, double x, double y, double rx, double ry, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

std::vector<Pt> Shapes::starPoints(int points, double inner, double outer, double degrees) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = (degrees + i * 180.0 / points) * M_PI / 180;
        double r = i % 2 ? inner : outer;
        p.push_back(Pt{r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

void Shapes::heart(cairo_t* cr) {
    std::vector<Pt> p;
    for (int i = 0; i < 96; ++i) {
        double t = i * 2 * M_PI / 96;
        double s = std::sin(t);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back(Pt{16 * s * s * s / 16.0, -y / 16.0 - 0.12});
    }
    polygon(cr, p, 0.02);
}

void Shapes::star(cairo_t* cr) {
    std::vector<Pt> p = starPoints(5, 0.52, 1.05);
    for (Pt& q : p) q.y += 0.08;
    polygon(cr, p, 0.16);
}

void Shapes::rhombus(cairo_t* cr) {
    polygon(cr, {{0, -1.0}, {0.78, 0}, {0, 1.0}, {-0.78, 0}}, 0.16);
}

void Shapes::drop(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -1.0);
    cairo_curve_to(cr, 0.22, -0.62, 0.7, -0.25, 0.7, 0.26);
    cairo_arc(cr, 0, 0.26, 0.7, 0, M_PI);
    cairo_curve_to(cr, -0.7, -0.25, -0.22, -0.62, 0, -1.0);
    cairo_close_path(cr);
}

void Shapes::leaf(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.86, 0.86);
    cairo_curve_to(cr, -0.95, -0.25, -0.25, -0.95, 0.86, -0.86);
    cairo_curve_to(cr, 0.95, 0.25, 0.25, 0.95, -0.86, 0.86);
    cairo_close_path(cr);
}

void Shapes::round(cairo_t* cr) {
    circle(cr, 0, 0, 0.9);
}

void Shapes::flower(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        double a = (-90 + i * 72) * M_PI / 180;
        circle(cr, 0.55 * std::cos(a), 0.55 * std::sin(a) + 0.04, 0.42);
    }
    circle(cr, 0, 0.04, 0.56);
}

void Shapes::triangle(cairo_t* cr) {
    polygon(cr, {{0, -1.0}, {1.0, 0.76}, {-1.0, 0.76}}, 0.26);
}

void Shapes::wrapped(cairo_t* cr) {
    std::vector<Pt> wing = {{-0.3, -0.16}, {-1.0, -0.62}, {-0.86, 0}, {-1.0, 0.62}, {-0.3, 0.16}};
    polygon(cr, wing, 0.1);
    for (Pt& p : wing) p.x = -p.x;
    polygon(cr, wing, 0.1);
    ellipse(cr, 0, 0, 0.56, 0.5);
}
