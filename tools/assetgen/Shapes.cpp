/*
 * Adds outlines to the current cairo path and paints nothing itself; the caller fills, strokes or
 * clips the result. Outlines given as points go through polygon, which fixes their direction and
 * rounds their corners, while the others are written directly as curves and arcs that already run
 * clockwise on screen. That shared direction is what lets overlapping parts fill as one.
 */
#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the enclosed area by the shoelace sum; only the sign is used. With y down, positive means
// clockwise on screen: the unit square (0,0), (1,0), (1,1), (0,1) gives +2.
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
    // Stopping at half the edge keeps the curves of two neighbouring corners from overlapping: on
    // an edge 0.1 long, a radius of 0.14 moves only 0.05. Coinciding points stay where they are
    // instead of dividing by zero.
    double t = length > 0 ? std::min(distance / length, 0.5) : 0;
    return Pt{from.x + dx * t, from.y + dy * t};
}

Pt lerp(const Pt& a, const Pt& b, double t) {
    return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

// The radius is the distance cut back along each edge, not that of a true arc. The points are
// taken by value because they may be reversed to run clockwise.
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
        // Both control points lie 60% of the way to the corner, so the curve bends towards it
        // without touching it.
        Pt c1 = lerp(in, corner, 0.6), c2 = lerp(out, corner, 0.6);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

void Shapes::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    polygon(cr, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, radius);
}

void Shapes::circle(cairo_t* cr, double x, double y, double radius) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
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
    // The path keeps its shape when the matrix is restored, and a later stroke is not stretched by
    // rx and ry.
    cairo_restore(cr);
}

std::vector<Pt> Shapes::starPoints(int points, double inner, double outer, double degrees) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = (degrees + i * 180.0 / points) * M_PI / 180;
        // Even steps are tips, so the first point is a tip at `degrees`; five tips give ten points
        // 36 degrees apart.
        double r = i % 2 ? inner : outer;
        p.push_back(Pt{r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

void Shapes::twinkle(cairo_t* cr, double pinch) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, pinch, -pinch, pinch, -pinch, 1, 0);
    cairo_curve_to(cr, pinch, pinch, pinch, pinch, 0, 1);
    cairo_curve_to(cr, -pinch, pinch, -pinch, pinch, -1, 0);
    cairo_curve_to(cr, -pinch, -pinch, -pinch, -pinch, 0, -1);
    cairo_close_path(cr);
}

void Shapes::heart(cairo_t* cr) {
    std::vector<Pt> p;
    for (int i = 0; i < 96; ++i) {
        double t = i * 2 * M_PI / 96;
        double s = std::sin(t);
        // The classic heart curve, about 16 units to each side, scaled to 1 and flipped for y
        // down. At t = 0, y is 5 and the notch lands at -0.43; at t = pi, y is -17 and the lower
        // tip lands at 0.94.
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back(Pt{16 * s * s * s / 16.0, -y / 16.0 - 0.12});
    }
    polygon(cr, p, 0.02);
}

void Shapes::star(cairo_t* cr) {
    std::vector<Pt> p = starPoints(5, 0.52, 1.05);
    // A five-pointed star reaches higher than it does low, so it is moved down: its extremes go
    // from -1.05 and 0.85 to -0.97 and 0.93, before rounding.
    for (Pt& q : p) q.y += 0.08;
    polygon(cr, p, 0.16);
}

void Shapes::rhombus(cairo_t* cr) {
    polygon(cr, {{0, -1.0}, {0.68, 0}, {0, 1.0}, {-0.68, 0}}, 0.14);
}

void Shapes::drop(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -1.0);
    cairo_curve_to(cr, 0.22, -0.62, 0.7, -0.25, 0.7, 0.26);
    cairo_arc(cr, 0, 0.26, 0.7, 0, M_PI);
    cairo_curve_to(cr, -0.7, -0.25, -0.22, -0.62, 0, -1.0);
    cairo_close_path(cr);
}

namespace {

// Points of the arc of the circle (cx, cy, r) from angle a0 to a1 that passes through the
// angle `via` (radians).
void arcThrough(std::vector<Pt>& out, double cx, double cy, double r, double a0, double a1, double via) {
    // Brings an angle into 0..2 pi, so that turns from a0 can be compared.
    auto turn = [](double a) { return a - 2 * M_PI * std::floor(a / (2 * M_PI)); };
    double span = turn(a1 - a0);
    // If `via` lies beyond a1, the arc must run the other way. From 0 to pi/2 via pi, the span
    // pi/2 becomes -3 pi/2.
    if (turn(via - a0) > span) span -= 2 * M_PI;
    for (int i = 0; i <= 32; ++i) {
        double a = a0 + span * i / 32;
        out.push_back(Pt{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

}  // namespace

// A crescent moon opening to the top right: the outer circle less an inner one.
void Shapes::crescent(cairo_t* cr) {
    const double R = 0.94, cx = 0.42, cy = -0.34, r = 0.74;
    // Here a is the distance from the origin, along the line to the inner centre, to the chord
    // joining the two crossings, and h is half that chord: about 0.58 and 0.74.
    const double d = std::hypot(cx, cy), a = (R * R - r * r + d * d) / (2 * d), h = std::sqrt(R * R - a * a);
    const double ux = cx / d, uy = cy / d;
    const Pt p1{a * ux - h * uy, a * uy + h * ux}, p2{a * ux + h * uy, a * uy - h * ux};
    std::vector<Pt> p;
    arcThrough(p, 0, 0, R, std::atan2(p1.y, p1.x), std::atan2(p2.y, p2.x), std::atan2(-uy, -ux));
    // The inner arc runs back from p2 to p1 through the side nearest the outer rim. The arcs share
    // their end points, which leaves edges of almost no length; the half-edge limit in toward
    // copes with them.
    arcThrough(p, cx, cy, r, std::atan2(p2.y - cy, p2.x - cx), std::atan2(p1.y - cy, p1.x - cx), std::atan2(-uy, -ux));
    polygon(cr, p, 0.04);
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

void Shapes::slice(cairo_t* cr) {
    std::vector<Pt> p;
    for (int i = 0; i <= 24; ++i) {
        // Angles from pi to 2 pi have a negative sine, so the arc rises from (-1, 0.46) over (0,
        // -0.64) to (1, 0.46); closing the polygon makes the flat bottom.
        double a = M_PI + i * M_PI / 24;
        p.push_back(Pt{std::cos(a), 0.46 + 1.1 * std::sin(a)});
    }
    polygon(cr, p, 0.12);
}

void Shapes::flower(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        double a = (-54 + i * 72) * M_PI / 180;  // petals between a star's points
        circle(cr, 0.6 * std::cos(a), 0.6 * std::sin(a) + 0.04, 0.37);
    }
    // The petals begin 0.23 from the middle, so this disc covers the gap. The overlaps need the
    // winding rule; even-odd would punch holes in them.
    circle(cr, 0, 0.04, 0.46);
}

void Shapes::triangle(cairo_t* cr) {
    polygon(cr, {{0, -1.0}, {1.0, 0.76}, {-1.0, 0.76}}, 0.26);
}

// A wrapped sweet, tilted so that it reads as itself and not as a wide bar.
void Shapes::wrapped(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    std::vector<Pt> wing = {{-0.3, -0.16}, {-1.0, -0.6}, {-0.86, 0}, {-1.0, 0.6}, {-0.3, 0.16}};
    polygon(cr, wing, 0.1);
    // Mirroring reverses the wing's direction; polygon turns it back, so it still merges with the
    // oval.
    for (Pt& p : wing) p.x = -p.x;
    polygon(cr, wing, 0.1);
    ellipse(cr, 0, 0, 0.56, 0.5);
    cairo_restore(cr);
}

// The transform is left changed, so the caller saves and restores around it. The margin must stay
// below half the shorter side, or the scale reaches zero or flips.
void Shapes::unitBox(cairo_t* cr, double w, double h, double margin) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - margin, h / 2 - margin);
}
