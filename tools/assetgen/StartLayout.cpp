/*
 * Builds the loading screen's node tree on a 640 x 1136 panel, with the background first, then
 * title, progress bar and word. The tree and its timeline are written as one document.
 */
#include "tools/assetgen/StartLayout.h"

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

XmlElement barBox() {
    XmlElement box = K::node("loading_bar", 320, 300);
    box.add(K::image("bar_bg", "StartLayer/bar_bg.png", 0, 0));
    box.add(K::bar("bar", "StartLayer/bar.png", 0, 2));
    return box;
}

// The 120 frames at 60 fps last two seconds. Each track's last key equals its first, so a repeat
// shows no jump. The names "title" and "word" must match the nodes made in generate.
XmlElement timeline() {
    XmlElement t("Timeline");
    t.set("fps", 60.0).set("duration", 120.0);
    t.add(K::track("title", "position", {{0, "320,720"}, {60, "320,736"}, {120, "320,720"}}));
    t.add(K::track("title", "rotation", {{0, "-1.5"}, {60, "1.5"}, {120, "-1.5"}}));
    t.add(K::track("word", "opacity", {{0, "255"}, {60, "120"}, {120, "255"}}));
    t.add(K::track("word", "scale", {{0, "1"}, {60, "0.94"}, {120, "1"}}));
    return t;
}

}  // namespace

void StartLayout::generate(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    XmlElement bg = K::panel("bg", 640, 1136);
    bg.add(std::move(K::image("sky", "GameLayer/bg.png", 320, 568).set("scale", 2.0)));
    // The background is complete by now; once moved from, bg must not be added to.
    root.add(std::move(bg));
    root.add(K::image("title", "StartLayer/title.png", 320, 720));
    root.add(barBox());
    root.add(K::image("word", "StartLayer/loading.png", 320, 230));
    XmlElement loop = timeline();
    assets.add("StartLayer/StartLayer.csb", K::document(root, &loop));
}
