#pragma once

#include <vector>

namespace eng {
class ImageView;
class ScrollView;
}  // namespace eng

// The level map's background: eight tall bands of scenery, of which two or three show at
// once. A band's picture is read only while the view is near it and let go of once the view
// is well past it, so the map holds about a third of its scenery; the bands carry no picture
// in the map's layout. Reading one takes a few milliseconds, so it is read a quarter band
// before it comes into view, and kept for half a band after, so that scrolling to and fro
// over a band's edge does not read it again and again.
class MapBackgrounds {
public:
    static constexpr const char* PANEL = "bg";
    static constexpr const char* BAND = "map_bg_";
    static constexpr const char* PICTURE = "LevelSelect/map_bg_";
    static constexpr float READ_AHEAD = 256;
    static constexpr float KEEP_BEHIND = 512;

    // The bands map_bg_1, map_bg_2 ... of the scroll's panel "bg", bottom to top; none
    // read yet.
    void attach(eng::ScrollView* scroll);
    // Reads the bands near the view and lets go of those far from it: each time the
    // content moves, so a band is read in the frame the view comes near it.
    void update();
    // The bands holding their picture now.
    int heldCount() const;

private:
    void hold(int band, bool held);

    eng::ScrollView* _scroll = nullptr;
    std::vector<eng::ImageView*> _bands;
    // Whether each band is meant to hold its picture (a picture that cannot be read is
    // not asked for again each frame).
    std::vector<bool> _held;
};
