/*
 * Builds the layouts of the win, loss and pause popups as trees of XmlElement and adds them to the
 * set. Each starts from tallCard, a 640 x 1136 root with card and title, and then gets its own
 * children through LayoutKit. Here y grows upwards, and a child's position is relative to its
 * parent. Pictures are named by path, so those paths must match what the art generators add.
 */
#include "tools/assetgen/EndPopupLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

XmlElement tallCard(const std::string& titlePicture, double scale) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(std::move(K::image("card", "public/popup_tall.png", 320, 580).set("scale", scale)));
    // Only the title's distance from the card's centre is scaled, not the title. At 1.0 it sits at
    // y = 860, at 0.8 at 804.
    root.add(K::image("title", titlePicture, 320, 580 + 280 * scale));
    return root;
}

XmlElement starHolder(int n, double x, double y) {
    XmlElement holder = K::image("star" + std::to_string(n) + "_bg", "GameWinLayer/star_slot.png", x, y);
    // A child of a picture is placed from its bottom left corner, so (60, 60) is the middle of the
    // 120 pixel slot.
    holder.add(std::move(K::image("star", "GameWinLayer/star_big.png", 60, 60).set("scale", 0.25)));
    return holder;
}

XmlElement awardSlot(int n) {
    // Slots 1 to 3 stand at x = 200, 320 and 440, centred on the card.
    XmlElement slot = K::node("item_" + std::to_string(n), 200 + 120 * (n - 1), 500);
    slot.add(std::move(K::image("item", "public/item_1.png", 0, 10).set("scale", 0.8)));
    slot.add(std::move(K::image("times", "TipLayer/times.png", -16, -44).set("scale", 0.7)));
    // Anchored at its left edge, so a longer number grows to the right, away from the times sign.
    slot.add(std::move(K::atlas("number", WordArt::kBerryDigits, -4, -44, "0").set("anchor", 0.0, 0.5).set("scale", 1.3)));
    return slot;
}

void winLayer(AssetSet& assets) {
    XmlElement root = tallCard("GameWinLayer/title.png", 1.0);
    XmlElement stars = K::node("panel_stars", 320, 740);
    stars.add(starHolder(1, -140, -14)).add(starHolder(2, 0, 16)).add(starHolder(3, 140, -14));
    root.add(std::move(stars));
    root.add(K::image("score_word", "GameWinLayer/score_word.png", 320, 664));
    root.add(std::move(K::atlas("score", WordArt::kScoreDigits, 320, 620, "0").set("scale", 1.4)));
    for (int n = 1; n <= 3; ++n) root.add(awardSlot(n));
    root.add(std::move(K::button("home", "GameWinLayer/bt_home.png", 130, 340)));
    root.add(std::move(K::button("again", "GameWinLayer/bt_again.png", 292, 340).set("scale", 0.85)));
    root.add(std::move(K::button("next", "GameWinLayer/bt_next.png", 470, 340).set("scale", 0.85)));
    XmlElement timeline("Timeline");
    // 120 frames at 60 a second are two seconds. The title swells to 1.05 halfway and ends at its
    // starting scale, so a repeat has no jump. The track finds its node by the name "title" from
    // tallCard.
    timeline.set("fps", 60.0).set("duration", 120.0);
    timeline.add(K::track("title", "scale", {{0, "1"}, {60, "1.05"}, {120, "1"}}));
    assets.add("GameWinLayer/GameWinLayer.csb", K::document(root, &timeline));
}

// The slots' layout places are those of six targets, a little smaller so the six and
// their ticks stay inside the tray; fewer are placed by the game.
XmlElement targetSlot(int n) {
    // Slots 1 to 6 stand at 42 to 372 from the panel's origin.
    XmlElement slot = K::node("target_" + std::to_string(n), 42 + 66 * (n - 1), 0);
    slot.set("scale", 0.85);
    slot.add(std::move(K::image("target", "element/e_1_0.png", 0, 0).set("scale", 0.9)));
    // Tick and cross share one place and both start hidden.
    slot.add(std::move(K::image("true", "GameLossLayer/tick.png", 22, -22).set("visible", "false")));
    slot.add(std::move(K::image("false", "GameLossLayer/cross.png", 22, -22).set("visible", "false")));
    return slot;
}

void lossLayer(AssetSet& assets) {
    XmlElement root = tallCard("GameLossLayer/title.png", 0.86);
    root.add(std::move(K::image("tray", "GameLossLayer/tray.png", 320, 650).set("scale", 0.9)));
    root.add(K::image("out_of_moves", "GameLossLayer/out_of_moves.png", 320, 740));
    // x = 113 is the tray's left edge: 320 - 460 * 0.9 / 2. The outer slots are then centred 42
    // from either end of the tray.
    XmlElement panel = K::node("panel_target", 113, 650);
    for (int n = 1; n <= 6; ++n) panel.add(targetSlot(n));
    root.add(std::move(panel));
    root.add(std::move(K::button("again", "GameWinLayer/bt_again.png", 320, 500)));
    root.add(K::button("close", "public/multiply3.png", 548, 878));  // on the corner, clear of the title
    assets.add("GameLossLayer/GameLossLayer.csb", K::document(root, nullptr));
}

XmlElement switchButton(const std::string& name, double x) {
    // The name serves as both node name and part of the picture's path: "music" gives
    // PauseLayer/bt_music.png. The slash sits at (48, 48), the middle of the 96 pixel button, and
    // starts hidden.
    XmlElement button = K::button(name, "PauseLayer/bt_" + name + ".png", x, 430);
    button.add(std::move(K::image("forbidden", "PauseLayer/forbidden.png", 48, 48).set("visible", "false")));
    return button;
}

void pauseLayer(AssetSet& assets) {
    XmlElement root = tallCard("PauseLayer/title.png", 0.8);
    root.add(K::button("resume", "PauseLayer/bt_resume.png", 320, 700));
    root.add(K::button("exit", "PauseLayer/bt_exit.png", 320, 590));
    root.add(switchButton("music", 250)).add(switchButton("sound", 390));
    // On the card's top-left corner, clear of the title.
    root.add(std::move(K::button("help", "PauseLayer/bt_help.png", 112, 852).set("scale", 0.7)));
    assets.add("PauseLayer/PauseLayer.csb", K::document(root, nullptr));
}

}  // namespace

void EndPopupLayout::generate(AssetSet& assets) {
    winLayer(assets);
    lossLayer(assets);
    pauseLayer(assets);
}
