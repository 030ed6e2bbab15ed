/*
 * Lays out the level map as one XML document: a scrolling map with its levels and markers, and a
 * fixed layer of counters, buttons and the character panel. Things that scroll are children of the
 * ScrollView and take their places from MapPath; fixed ones hang on the root in 640 x 1136 screen
 * coordinates. Children of a button or picture are placed in pixels from its lower left corner, so
 * their numbers follow the picture sizes in MapButtonArt. The timeline reaches its widgets by
 * name.
 */
#include "tools/assetgen/MapLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"
#include "tools/assetgen/MapPath.h"

namespace {

using K = LayoutKit;

std::string num(int n) { return std::to_string(n); }

// A level widget sits so that its button's middle is the path's point: the map puts the
// glow at the widget + (25, 19) and the marker at + (26.5, 105).
Pt levelSpot(int n) {
    // With the path's point at (100, 200) the widget goes to (75, 181), so the glow lands on (100,
    // 200) and the marker on (101.5, 286).
    Pt c = MapPath::centre(n);
    return Pt{c.x - 25, c.y - 19};
}

XmlElement level(int n) {
    Pt spot = levelSpot(n);
    XmlElement widget = K::node("level_" + num(n), spot.x, spot.y);
    // (25, 19) cancels levelSpot's offset and brings the button's centre back to the path's point.
    // The locked picture takes the same spot and starts hidden.
    XmlElement button = K::button("bt_level_able", "LevelSelect/level.png", 25, 19);
    button.add(std::move(K::atlas("num", WordArt::kSmallDigits, 44, 44, num(n)).set("scale", n < 10 ? 1.4 : 1.2)));
    const double stars[3][2] = {{14, 80}, {44, 92}, {74, 80}};
    for (int i = 0; i < 3; ++i)
        button.add(std::move(K::image("img_star_" + num(i + 1), "GameLayer/star.png", stars[i][0], stars[i][1])
                                 .set("scale", 0.8).set("visible", "false")));
    widget.add(std::move(button));
    widget.add(std::move(K::image("img_level_dis", "LevelSelect/level_dis.png", 25, 19).set("visible", "false")));
    return widget;
}

// A locked character waits beside the level that unlocks it, on the far side of the path.
XmlElement roleMark(int role, int atLevel, const char* head) {
    Pt c = MapPath::centre(atLevel);
    // A point in the left half puts the mark 120 to its right; one in the right half, or exactly
    // in the middle, puts it 120 to the left.
    double x = c.x < MapPath::WIDTH / 2 ? c.x + 120 : c.x - 120;
    XmlElement mark = K::image("head_unlock_" + num(role), head, x, c.y + 20);
    mark.set("scale", 0.8);
    mark.add(std::move(K::image("lock", "LevelSelect/lock.png", 80, 18).set("scale", 0.8)));
    mark.add(std::move(K::atlas("level", WordArt::kSmallDigits, 48, -8, num(atLevel)).set("scale", 1.3)));
    return mark;
}

XmlElement mapScroll() {
    XmlElement scroll("ScrollView");
    // The view is one screen high, and innerSize spans the whole map. bg covers that same area, so
    // MapPath's points hold both inside bg and directly in the scroll view, where the levels go.
    scroll.set("name", "scrollbg").set("size", MapPath::WIDTH, 1136.0).set("innerSize", MapPath::WIDTH, MapPath::HEIGHT);
    scroll.set("scrollBar", "false").set("bounce", "true");
    // A band has half its final size, scale 2 and its anchor in the lower left corner, so it fills
    // SEGMENT_HEIGHT and the next one starts right above it, band 1 lowest.
    XmlElement bg = K::panel("bg", MapPath::WIDTH, MapPath::HEIGHT);
    // The bands name no picture: the map reads "LevelSelect/map_bg_N.png" only while its view
    // is near band N, so each keeps the picture's size without it.
    for (int i = 0; i < MapPath::SEGMENTS; ++i)
        bg.add(std::move(XmlElement("ImageView").set("name", "map_bg_" + num(i + 1))
                             .set("size", MapPath::WIDTH / 2, MapPath::SEGMENT_HEIGHT / 2)
                             .set("position", 0.0, i * MapPath::SEGMENT_HEIGHT)
                             .set("anchor", 0.0, 0.0).set("scale", 2.0)));
    Pt first = MapPath::centre(1);
    bg.add(K::image("part_active_level", "LevelSelect/active_level.png", first.x, first.y));
    scroll.add(std::move(bg));
    for (int n = 1; n <= MapPath::LEVELS; ++n) scroll.add(level(n));
    scroll.add(roleMark(2, 18, "LevelSelect/pangzi.png"));
    scroll.add(roleMark(3, 33, "LevelSelect/xueli.png"));
    // The widget's (26.5, 105) less the button's (25, 19) gives (1.5, 86), so the pin starts where
    // the map would stand it for level 1.
    XmlElement marker = K::image("head_tip", "LevelSelect/head_tip.png", first.x + 1.5, first.y + 86);
    // The map stands the pin beside its level, leaning in, its tip on the button's shoulder.
    marker.set("anchor", 0.5, 0.46).set("touch", "true").set("scale", 0.8);
    marker.add(std::move(K::image("head", "LevelSelect/roleSelect.png", 44, 62.6).set("scale", 0.44)));
    scroll.add(std::move(marker));
    return scroll;
}

// A counter on its pill: the currency's picture on the left end, the number, a "+".
XmlElement counter(const std::string& name, const std::string& number, const std::string& icon, double x) {
    XmlElement button = K::button(name, "LevelSelect/counter_bg.png", x, 1100);
    // The pill is 200 x 58, so the number at (100, 29) is in its middle, while the icon at x 2
    // hangs over the left end.
    button.add(K::image("icon", icon, 2, 35));
    button.add(std::move(K::atlas(number, WordArt::kSmallDigits, 100, 29, "0").set("scale", 1.25)));
    button.add(K::image("plus", "LevelSelect/plus.png", 186, 29));
    return button;
}

void addCounters(XmlElement& root) {
    root.add(std::move(K::image("top_bar", "LevelSelect/top_bar.png", 320, 1136).set("anchor", 0.5, 1.0)));
    XmlElement energy = counter("bt_energy_bg", "energy_num", "LevelSelect/energy.png", 140);
    energy.add(K::image("time_bg", "LevelSelect/time_bg.png", 100, -6));
    // The box has the size and centre of time_bg, so the centred text sits inside it. K::text
    // leaves the text blank, so a first value is set here.
    XmlElement time = K::text("time_text", 100, -6, 96, 30, 20);
    energy.add(std::move(time.set("text", "05:00")));
    root.add(std::move(energy));
    root.add(counter("bt_gold_bg", "gold_num", "public/goldss.png", 420));
    const double sparkles[][2] = {{286, 1118}, {560, 1104}, {40, 1060}};
    for (int i = 0; i < 3; ++i)
        root.add(std::move(K::image("sparkle_" + num(i + 1), "effect/particle_spark.png", sparkles[i][0], sparkles[i][1])
                               .set("opacity", 0.0)));
}

XmlElement wordPlate(const std::string& name, const std::string& picture, double x, double y) {
    return K::image(name, "LevelSelect/" + picture, x, y);
}

// A round menu button on a spot of its own, with its word plate under it; `wordX` is
// where the plate sits before the map nudges it (the map moves some plates left).
XmlElement menuSpot(const std::string& spot, double y, const std::string& button, const std::string& picture,
                    const std::string& word, const std::string& wordPicture, double wordX) {
    // The button sits on the node's origin, so moving the spot moves button and plate together.
    // The plate is the button's child: its x counts from the button's left edge, where 48 is the
    // middle of a 96 wide picture.
    XmlElement place = K::node(spot, 60, y);
    XmlElement b = K::button(button, "LevelSelect/" + picture, 0, 0);
    b.add(wordPlate(word, wordPicture, wordX, 2));
    place.add(std::move(b));
    return place;
}

void addMenuColumn(XmlElement& root) {
    // The rows are 150 apart, from 900 down to 450. The task button hangs on the root without a
    // spot node, and the character button sits at the middle, (56, 56), of its 112 wide frame.
    root.add(menuSpot("daily_bg", 900, "daily", "bt_daily.png", "img_sign_word", "word_sign.png", 68));
    XmlElement task = K::button("task", "LevelSelect/bt_task.png", 58, 750);
    task.add(wordPlate("img_task_word", "word_task.png", 73, 2));
    root.add(std::move(task));
    root.add(menuSpot("shop_bg", 600, "bt_shop", "bt_shop.png", "word_shop", "word_shop.png", 48));
    XmlElement role = K::image("role_bg", "LevelSelect/role_frame.png", 60, 450);
    role.add(K::button("bt_role_select", "LevelSelect/roleSelect.png", 56, 56));
    role.add(wordPlate("word_role", "word_role.png", 56, 4));
    root.add(std::move(role));
}

XmlElement switchButton(const std::string& name, const std::string& picture, double y) {
    XmlElement button = K::button(name, "LevelSelect/" + picture, 50, y);
    // Hidden at first, so a switch starts out without the crossed ring.
    button.add(std::move(K::image("forbidden", "LevelSelect/forbidden.png", 36, 36).set("visible", "false")));
    return button;
}

void addCorner(XmlElement& root) {
    XmlElement bag = K::image("img_bag_bg", "LevelSelect/role_frame.png", 578, 200);
    bag.add(K::button("bt_bag", "LevelSelect/bt_bag.png", 56, 56));
    bag.add(wordPlate("word_bag", "word_bag.png", 56, 4));
    root.add(std::move(bag));
    XmlElement panel = K::image("set_bg", "LevelSelect/set_bg.png", 578, 104);
    // Anchored at its foot, the 290 high panel rises from y 104 to 394, over the bag's place at
    // 200. Its buttons stand 80 apart, at 236, 156 and 76.
    panel.set("anchor", 0.5, 0.0);
    panel.add(switchButton("bt_music", "bt_music.png", 236));
    panel.add(switchButton("bt_sound", "bt_sound.png", 156));
    panel.add(K::button("bt_exit", "LevelSelect/bt_exit.png", 50, 76));
    root.add(std::move(panel));
    root.add(K::button("bt_set", "LevelSelect/bt_set.png", 578, 66));
}

// Kept for the layout's completeness; the map hides them at once.
void addUnused(XmlElement& root) {
    root.add(std::move(K::button("chest", "public/coin.png", 578, 960).set("visible", "false")));
    root.add(std::move(K::image("img_bottom", "GameLayer/footer.png", 320, 0).set("anchor", 0.5, 0.0).set("visible", "false")));
    root.add(std::move(K::image("gift1", "public/item_5.png", 578, 860).set("visible", "false")));
    root.add(std::move(K::image("gift2", "public/item_6.png", 578, 760).set("visible", "false")));
    XmlElement wheel = K::node("trun_table", 578, 660);
    wheel.set("visible", "false");
    wheel.add(std::move(K::button("button", "public/coin.png", 0, 0).set("visible", "false")));
    root.add(std::move(wheel));
}

XmlElement roleCard(int role, double y) {
    XmlElement card = K::panel("panel_role_" + num(role), 380, 96);
    // x 210 is the middle of the 420 wide role panel that holds the card.
    card.set("bgImage", "LevelSelect/role_card.png").set("anchor", 0.5, 0.5).set("position", 210.0, y);
    card.add(std::move(K::image("body", "public/role_body_" + num(role) + ".png", 60, 46).set("scale", 0.4)));
    card.add(std::move(K::image("lock", "LevelSelect/lock.png", 84, 26).set("visible", "false")));
    XmlElement name = K::image("img_role_bg", "LevelSelect/name_bg.png", 240, 78);
    name.set("scale", 0.85);
    name.add(K::image("img_role_word", "LevelSelect/role_word_" + num(role) + ".png", 75, 18));
    card.add(std::move(name));
    // The skill's line, written by the game from its display texts.
    card.add(K::text("skill", 244, 52, 260, 26, 20, GlyphAtlasArt::BERRY_FONT));
    // bt_fight, bt_unlock and have_fight overlap at the card's foot, so only one can show at a
    // time without covering another; here it is bt_fight.
    card.add(std::move(K::button("bt_fight", "LevelSelect/bt_fight.png", 240, 22).set("scale", 0.8)));
    XmlElement unlock = K::button("bt_unlock", "LevelSelect/bt_unlock.png", 248, 22);
    unlock.set("visible", "false").set("scale", 0.8);
    unlock.add(std::move(K::image("coin", "public/goldss.png", 146, 26).set("scale", 0.42)));
    // Anchor x 0.0 fixes the number's left edge at 160, so a longer price grows to the right, away
    // from the coin.
    unlock.add(std::move(K::atlas("price", WordArt::kSmallDigits, 160, 26, "0").set("anchor", 0.0, 0.5).set("scale", 0.8)));
    card.add(std::move(unlock));
    card.add(std::move(K::image("have_fight", "LevelSelect/have_fight.png", 240, 22).set("visible", "false").set("scale", 0.8)));
    return card;
}

// Shown 150 below this spot: the cards then lie at y 500, 400 and 300, where the guide
// hand points at the second and third.
XmlElement rolePanel() {
    XmlElement panel = K::image("img_intr_bg", "LevelSelect/role_panel.png", 330, 550);
    panel.set("z", 10.0);
    // The panel is 370 high around y 550, so its lower edge is at 365. The first card lies at 365
    // + 285 = 650, which is 500 after the drop of 150; the others follow 100 apart.
    const double ys[] = {285, 185, 85};
    for (int role = 1; role <= 3; ++role) panel.add(roleCard(role, ys[role - 1]));
    return panel;
}

XmlElement timeline() {
    XmlElement t("Timeline");
    t.set("fps", 60.0).set("duration", 240.0);
    // One turn and two pulses fill the 240 frames, and both tracks end on the look they began
    // with, so the loop has no visible seam.
    t.add(K::track("part_active_level", "rotation", {{0, "0"}, {240, "360"}}, "linear"));
    t.add(K::track("part_active_level", "scale", {{0, "1"}, {60, "1.12"}, {120, "1"}, {180, "1.12"}, {240, "1"}}));
    const double offsets[] = {0, 80, 160};
    for (int i = 0; i < 3; ++i) {
        // The sparkles take turns: frames 0 to 80, 80 to 160 and 160 to 240, each brightest
        // halfway.
        double f = offsets[i];
        t.add(K::track("sparkle_" + num(i + 1), "opacity", {{f, "0"}, {f + 40, "255"}, {f + 80, "0"}}));
    }
    return t;
}

}  // namespace

void MapLayout::generate(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(mapScroll());
    addCounters(root);
    addMenuColumn(root);
    addCorner(root);
    addUnused(root);
    root.add(rolePanel());
    XmlElement loop = timeline();
    assets.add("LevelSelect/LevelSelectLayer.csb", K::document(root, &loop));
}
