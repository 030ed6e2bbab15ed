/*
 * Builds the play screen's widget tree with LayoutKit and stores it as one XML document. Positions
 * count from the parent's lower left corner with y upwards. The helpers return a branch or append
 * to the root they are given, and generate joins them. The timeline finds its widgets by name, so
 * renaming a sparkle or the skill glow means renaming it there too.
 */
#include "tools/assetgen/HudLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

XmlElement background() {
    XmlElement bg = K::panel("bg", 640, 1136);
    bg.add(std::move(K::image("bg_image", "GameLayer/bg.png", 320, 568).set("scale", 2.0)));
    // Anchors pin the shelves to the screen's edges whatever their heights: the footer's lower
    // edge rests on y 0 and the header's upper edge on 1136.
    bg.add(std::move(K::image("footer", "GameLayer/footer.png", 320, 0).set("anchor", 0.5, 0.0)));
    bg.add(std::move(K::image("header", "GameLayer/header.png", 320, 1136).set("anchor", 0.5, 1.0)));
    bg.add(K::image("jar", "GameLayer/glass_bottle.png", 533, 935));
    const double sparkles[][2] = {{150, 1112}, {268, 1124}, {470, 1118}};
    // They start at opacity 0, and the tracks in timeline() light them by these names.
    for (int i = 0; i < 3; ++i)
        bg.add(std::move(K::image("sparkle_" + std::to_string(i + 1), "effect/particle_spark.png", sparkles[i][0],
                                  sparkles[i][1]).set("opacity", 0.0)));
    return bg;
}

// The three pictures share the node's centre, and at first only the empty hole shows. The child
// names repeat in each holder, so a lookup has to start from the right one.
XmlElement starHolder(int n, double x) {
    XmlElement holder = K::node("star" + std::to_string(n) + "_bg", x, 10);
    holder.add(std::move(K::image("star_effect", "GameLayer/star_effect.png", 0, 0).set("visible", "false")));
    holder.add(K::image("star_hole", "GameLayer/star_bg.png", 0, 0));
    holder.add(std::move(K::image("star", "GameLayer/star.png", 0, 0).set("visible", "false")));
    return holder;
}

void addCounters(XmlElement& root) {
    root.add(K::image("head", "LevelSelect/roleSelect.png", 70, 1062));
    root.add(K::image("level_bg", "GameLayer/level_bg.png", 76, 976));
    root.add(K::atlas("level", WordArt::kSmallDigits, 110, 976, "1"));
    root.add(K::image("moves_bg", "GameLayer/moves_bg.png", 340, 1068));
    root.add(K::atlas("step_left", WordArt::kStepDigits, 340, 1056, "0"));
    root.add(K::image("score_bg", "GameLayer/score_bg.png", 340, 974));
    root.add(K::atlas("score", WordArt::kScoreDigits, 340, 974, "0"));
    root.add(K::image("bar_bg", "GameLayer/star_bar_bg.png", 326, 924));
    XmlElement bar = K::bar("bar", "GameLayer/star_bar.png", 326, 924);
    const double width = 200;
    // The stars stand at 40, 70 and 100 percent of the width, x 80, 140 and 200, and move with the
    // bar as its children.
    bar.add(starHolder(1, width * 0.4)).add(starHolder(2, width * 0.7)).add(starHolder(3, width));
    bar.add(K::image("bar_tail", "GameLayer/bar_tail.png", 0, 10));
    root.add(bar);
    root.add(K::button("pause", "GameLayer/pause.png", 596, 1094));
}

// The six target icons sit in the jar; the play screen moves them by the number of targets
// (positions in "targets", whose origin puts the one-target spot (87, 99) at the jar's
// middle). An icon's picture is a piece or obstruction picture, 64 pixels or more.
void addTargets(XmlElement& root) {
    XmlElement targets = K::node("targets", 446, 830);
    for (int i = 1; i <= 6; ++i) {
        // All six start hidden on the one-target spot, where 446 + 87 = 533 is the jar's x. A
        // child's scale multiplies with the icon's, so the number at 1.3 comes out at 0.72 * 1.3 =
        // 0.936.
        XmlElement icon = K::image("target_" + std::to_string(i), "element/e_1_0.png", 87, 99);
        icon.set("scale", 0.72).set("visible", "false");
        icon.add(std::move(K::image("frame", "GameLayer/target_frame.png", 32, 32).set("z", -1.0)));
        icon.add(std::move(K::atlas("number", WordArt::kSmallDigits, 56, 8, "0").set("scale", 1.3).set("z", 1.0)));
        icon.add(std::move(K::image("finish", "GameLayer/target_tick.png", 54, 10)
                               .set("scale", 1.3).set("z", 2.0).set("visible", "false")));
        targets.add(std::move(icon));
    }
    root.add(std::move(targets));
}

XmlElement itemSlot(int n, double x) {
    XmlElement slot = K::panel("item_" + std::to_string(n), 104, 104);
    // The anchor makes the position the slot's middle, while its children count from its lower
    // left corner, hence 52 as the centre of 104.
    slot.set("anchor", 0.5, 0.5).set("position", x, 118);
    slot.add(K::image("slot", "GameLayer/item_slot.png", 52, 52));
    slot.add(std::move(K::button("item_bt", "public/item_" + std::to_string(n) + ".png", 52, 54).set("scale", 0.78)));
    slot.add(K::image("number_bg", "GameLayer/item_count_bg.png", 88, 20));
    slot.add(std::move(K::atlas("number", WordArt::kSmallDigits, 88, 20, "1").set("scale", 0.8)));
    slot.add(std::move(K::image("add", "GameLayer/item_add.png", 88, 20).set("visible", "false")));
    return slot;
}

void addFooter(XmlElement& root) {
    // Centres 118 apart leave gaps of 14 between slots 104 wide.
    const double xs[] = {72, 190, 308, 426};
    for (int n = 1; n <= 4; ++n) root.add(itemSlot(n, xs[n - 1]));
    XmlElement skill = K::node("ex_skill", 556, 132);
    skill.add(std::move(K::image("full_effect", "GameLayer/skill_glow.png", 0, 0).set("z", -1.0).set("visible", "false")));
    skill.add(K::image("skill_frame", "GameLayer/skill_frame.png", 0, 0));
    root.add(std::move(skill));
    // A sibling of ex_skill on the same centre, so its scale does not touch the frame or the glow.
    root.add(std::move(K::button("bt_cover", "GameLayer/skill_button.png", 556, 132).set("scale", 0.82)));
    root.add(K::image("skill_bar_bg", "GameLayer/skill_bar_bg.png", 556, 46));
    root.add(K::bar("skill_bar", "GameLayer/skill_bar.png", 556, 46));
}

// Shown while an item or skill waits for its cell; the play screen lets the board show
// through it. The item stands right of the portrait, not over it; the cancel button goes
// at "des" + (170, -60), under the instruction's right end and clear of the pause button.
XmlElement itemPanel() {
    XmlElement panel = K::panel("panel_item_effect", 640, 1136);
    panel.set("bgColor", "30,5,40,170").set("z", 20.0).set("visible", "false");
    panel.add(std::move(K::image("img_item", "public/item_1.png", 196, 1010).set("scale", 0.8)));
    panel.add(std::move(K::image("des_card", "public/notice_card.png", 420, 1010).set("scale", 0.8)));
    // The cancel spot comes to (590, 950), 144 below the pause button's centre at y 1094.
    panel.add(K::text("des", 420, 1010, 300, 100, 26, GlyphAtlasArt::BERRY_FONT));
    return panel;
}

XmlElement timeline() {
    XmlElement t("Timeline");
    // 240 frames at 60 a second make four seconds. The turn ends on 360, the same angle as 0, and
    // the scale ends where it began, so the loop shows no jump.
    t.set("fps", 60.0).set("duration", 240.0);
    t.add(K::track("full_effect", "rotation", {{0, "0"}, {240, "360"}}, "linear"));
    t.add(K::track("full_effect", "scale", {{0, "1"}, {120, "1.12"}, {240, "1"}}));
    const double offsets[] = {0, 80, 160};
    for (int i = 0; i < 3; ++i) {
        // A sparkle takes 80 frames, so the starts 0, 80 and 160 follow on without overlap, and
        // the third fades out on frame 240, the last.
        double f = offsets[i];
        t.add(K::track("sparkle_" + std::to_string(i + 1), "opacity", {{f, "0"}, {f + 40, "255"}, {f + 80, "0"}}));
    }
    return t;
}

}  // namespace

void HudLayout::generate(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(background());
    root.add(K::panel("panel_map", 640, 1136));
    addCounters(root);
    addTargets(root);
    addFooter(root);
    root.add(itemPanel());
    XmlElement loop = timeline();
    assets.add("GameLayer/GameLayer.csb", K::document(root, &loop));
}
