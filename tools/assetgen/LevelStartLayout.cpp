/*
 * Builds the level start popup as one tree of layout elements and adds it to the AssetSet as a
 * document without a timeline. Each helper returns a finished group, and generate() hangs the
 * groups on a 640 by 1136 root whose y runs upwards. Groups are placed in root coordinates, while
 * the children of pictures and panels count from their parent's lower left corner. Texts such as
 * level number, prices and cost are starting values.
 */
#include "tools/assetgen/LevelStartLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

std::string num(int n) { return std::to_string(n); }

XmlElement title() {
    XmlElement t = K::node("title", 320, 866);
    t.add(K::image("title_word", "LevelStartLayer/title.png", -36, 0));
    t.add(std::move(K::atlas("level_number", WordArt::kBerryDigits, 86, 0, "1").set("scale", 1.9)));
    return t;
}

XmlElement stars() {
    XmlElement panel = K::node("panel_stars", 320, 776);
    // The middle star stands 16 higher and is larger than its neighbours. The filled star inside
    // each holder starts hidden and has the same name in all three, so it can only be told apart
    // by its parent.
    const double spots[3][2] = {{-84, 0}, {0, 16}, {84, 0}};
    for (int i = 0; i < 3; ++i) {
        XmlElement holder = K::image("star" + num(i + 1) + "_bg", "GameLayer/star_bg.png", spots[i][0], spots[i][1]);
        holder.set("scale", i == 1 ? 2.1 : 1.8);
        holder.add(std::move(K::image("star", "GameLayer/star.png", 18, 18).set("visible", "false")));
        panel.add(std::move(holder));
    }
    return panel;
}

// Targets fill from the middle outwards, so one or two of them stand centred.
XmlElement targets() {
    XmlElement panel = K::node("panel_target", 320, 630);
    // Neighbours are 92 apart. In number order each pair is symmetrical: targets 1 and 2 take -46
    // and 46, and 3 and 4 go outside them at -138 and 138.
    const double xs[] = {-46, 46, -138, 138, -230, 230};
    for (int i = 0; i < 6; ++i) {
        XmlElement icon = K::image("target_" + num(i + 1), "element/e_1_0.png", xs[i], 0);
        // The z values order the frame (-1) below the number (1).
        icon.add(std::move(K::image("frame", "GameLayer/target_frame.png", 32, 32).set("z", -1.0)));
        icon.add(std::move(K::atlas("number", WordArt::kBerryDigits, 54, 2, "0").set("scale", 1.1).set("z", 1.0)));
        panel.add(std::move(icon));
    }
    return panel;
}

XmlElement itemSlot(int n, double x) {
    XmlElement slot = K::panel("item_" + num(n), 110, 130);
    // The 0.5 anchor makes x the middle of the 110 wide panel, so its parts are centred at 55.
    slot.set("anchor", 0.5, 0.5).set("position", x, 446);
    slot.add(std::move(K::image("slot", "GameLayer/item_slot.png", 55, 76).set("scale", 0.95)));
    slot.add(std::move(K::button("bubble", "public/item_" + num(n) + ".png", 55, 78).set("scale", 0.8)));
    XmlElement circle = K::image("check_circle", "LevelStartLayer/check_circle.png", 96, 116);
    circle.add(std::move(K::image("check", "GameLayer/target_tick.png", 20, 20).set("visible", "false")));
    slot.add(std::move(circle));
    XmlElement price = K::image("price_bg", "LevelStartLayer/price_bg.png", 55, 14);
    // The tag is 96 by 34 with a coin painted at its left end, so the number sits at 58, right of
    // the middle, and at half height.
    price.add(std::move(K::atlas("price", WordArt::kSmallDigits, 58, 17, "0").set("scale", 0.95)));
    slot.add(std::move(price));
    return slot;
}

XmlElement startButton() {
    XmlElement start = K::button("start", "LevelStartLayer/start.png", 320, 322);
    // The start picture is 240 wide, so 120 centres the cost plate, and -12 lets it hang over the
    // lower edge.
    XmlElement cost = K::image("cost", "LevelStartLayer/cost.png", 120, -12);
    cost.add(std::move(K::image("energy", "LevelSelect/energy.png", 30, 20).set("scale", 0.7)));
    cost.add(std::move(K::atlas("cost_num", WordArt::kSmallDigits, 72, 20, "5")));
    start.add(std::move(cost));
    return start;
}

}  // namespace

void LevelStartLayout::generate(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", "LevelStartLayer/card.png", 320, 580));
    root.add(K::button("close", "public/multiply3.png", 574, 904));
    root.add(title());
    root.add(stars());
    root.add(K::image("targets_word", "LevelStartLayer/targets_word.png", 320, 706));
    root.add(targets());
    root.add(K::image("items_word", "LevelStartLayer/items_word.png", 320, 536));
    // The slots are 120 apart and symmetrical about 320, leaving 10 between panels. n counts from
    // 1 because it also names the panel and selects the item picture.
    const double xs[] = {140, 260, 380, 500};
    for (int n = 1; n <= 4; ++n) root.add(itemSlot(n, xs[n - 1]));
    root.add(startButton());
    assets.add("LevelStartLayer/LevelStartLayer.csb", K::document(root, nullptr));
}
