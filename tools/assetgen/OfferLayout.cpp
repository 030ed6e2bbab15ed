#include "tools/assetgen/OfferLayout.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

// Middle of the 640 wide root.
constexpr double CARD_X = 320;
constexpr double GOODS_Y = 650;

// The shop's offers in order (item id, quantity, the price its label shows); the game
// knows the item and quantity of each by its number. docs/economy.md says why these prices.
struct ShopOffer {
    int item;
    int count;
    int price;
};
// The position in this list is the offer's number, so reordering or inserting changes what a
// number means. The eighth offer, for example, is three of item 2 for 80.
const ShopOffer SHOP_OFFERS[11] = {
    {2, 1, 30}, {3, 1, 50}, {4, 1, 50}, {1, 1, 50}, {5, 1, 60}, {6, 1, 120},
    {7, 1, 220}, {2, 3, 80}, {1, 3, 130}, {4, 3, 130}, {3, 3, 130},
};

struct Pack {
    const char* file;
    const char* title;
    const char* word;
    int price;  // 0: the pack is not sold, its button only closes it
    // The extra-moves pack: its content rises by OWN_ROW_LIFT to make room for a row of
    // the player's own ways on at the bottom of the card.
    bool ownMoves = false;
    // The packs that explain a skill: the charge (SKILL_PACK, for whichever character plays)
    // and a character's unlock (its number). Their goods rise by EXPLAINED_LIFT for the lines.
    int explains = 0;
};

constexpr int SKILL_PACK = -1;
constexpr double EXPLAINED_LIFT = 40;

constexpr double OWN_ROW_LIFT = 60;
constexpr double OWN_ROW_Y = 330;

// The goods turn on their rays, and breathe.
XmlElement packTimeline() {
    // 480 frames at 60 a second make one turn in 8 seconds. Both tracks end where they began, 360
    // degrees being 0 again, so the loop has no jump. They find their nodes by the names "rays"
    // and "goods".
    XmlElement t("Timeline");
    t.set("fps", 60.0).set("duration", 480.0);
    t.add(K::track("rays", "rotation", {{0, "0"}, {480, "360"}}, "linear"));
    t.add(K::track("goods", "scale", {{0, "1"}, {120, "1.08"}, {240, "1"}, {360, "1.08"}, {480, "1"}}));
    return t;
}

XmlElement priceButton(int price, double lift) {
    XmlElement button = K::button("bt_confirm", "GiftLayer/bt_buy.png", CARD_X, 372 + lift);
    if (price == 0) {
        button.add(K::image("ok", "GiftLayer/ok_word.png", 120, 46));
        return button;
    }
    button.add(std::move(K::image("coin", "public/goldss.png", 62, 46).set("scale", 0.75)));
    button.add(std::move(K::atlas("price", WordArt::kSmallDigits, 104, 46, std::to_string(price)).set("anchor", 0.0, 0.5).set("scale", 1.6)));
    return button;
}

// The extra-moves offer's two ways on without gold, hidden until the game finds them
// usable: the player's own "+5 moves" (with how many they hold) and the moves skill.
XmlElement ownWayButton(const char* name, double x) {
    XmlElement button = K::button(name, "public/button_yellow.png", x, OWN_ROW_Y);
    button.set("pressed", "public/button_yellow_down.png").set("visible", "false");
    return button;
}

void addOwnMoves(XmlElement& root) {
    XmlElement use = ownWayButton("bt_use", 200);
    use.add(std::move(K::image("picture", "public/item_4.png", 48, 38).set("scale", 0.6)));
    use.add(std::move(K::atlas("count", WordArt::kSmallDigits, 96, 38, "1").set("anchor", 0.0, 0.5).set("scale", 1.6)));
    root.add(std::move(use));
    XmlElement skill = ownWayButton("bt_skill", 440);
    skill.add(std::move(K::image("picture", "GameLayer/skill_button.png", 48, 38).set("scale", 0.6)));
    skill.add(std::move(K::image("plus", "GiftLayer/word_plus.png", 108, 38).set("scale", 0.8)));
    skill.add(std::move(K::atlas("moves", WordArt::kSmallDigits, 126, 38, "3").set("anchor", 0.0, 0.5).set("scale", 1.6)));
    root.add(std::move(skill));
}

// The game writes the skill's line ("skill") from its display texts, and for the charge
// loads the playing character's skill picture into the goods.
void addExplanation(XmlElement& root, int explains) {
    if (explains == SKILL_PACK) {
        root.add(K::text("skill", CARD_X, 552, 460, 44, 30, GlyphAtlasArt::BERRY_FONT));
        return;
    }
    const std::string role = std::to_string(explains);
    root.add(std::move(K::image("name", "LevelSelect/role_word_" + role + ".png", CARD_X, 566).set("scale", 1.3)));
    XmlElement row = K::node("skill_row", CARD_X, 454);
    // The line starts beside the picture, as an entry of a list does.
    row.add(std::move(K::image("skill_picture", "GameLayer/skill_" + role + ".png", -158, 0).set("scale", 0.5)));
    row.add(std::move(K::text("skill", 48, 0, 330, 40, 26, GlyphAtlasArt::BERRY_FONT).set("align", "left")));
    root.add(std::move(row));
}

XmlElement packRoot(const Pack& pack, XmlElement goods) {
    const double lift = pack.ownMoves ? OWN_ROW_LIFT : 0;
    const double goodsLift = lift + (pack.explains != 0 ? EXPLAINED_LIFT : 0);
    const double wordY = pack.explains > 0 ? 512 : 494 + lift;
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", "GiftLayer/gift_bg.png", CARD_X, 568));
    root.add(K::image("title", std::string("GiftLayer/") + pack.title + ".png", CARD_X, 850));
    root.add(std::move(K::image("rays", "GiftLayer/rays.png", CARD_X, GOODS_Y + goodsLift).set("opacity", 200.0)));
    root.add(std::move(goods.set("position", CARD_X, GOODS_Y + goodsLift)));
    root.add(K::image("word", std::string("GiftLayer/") + pack.word + ".png", CARD_X, wordY));
    if (pack.explains != 0) addExplanation(root, pack.explains);
    root.add(priceButton(pack.price, lift));
    if (pack.ownMoves) addOwnMoves(root);
    root.add(K::button("bt_close", "public/multiply3.png", 582, 890));  // on the corner, clear of the title
    return root;
}

// The picture's size is set on the child, because the timeline drives the scale of "goods" itself
// between 1 and 1.08 and would replace a scale set there. The child sits at the origin so that it
// swells about its middle.
XmlElement goodsOf(const std::string& picture, double scale) {
    XmlElement goods = K::node("goods", CARD_X, GOODS_Y);
    goods.add(std::move(K::image("picture", picture, 0, 0).set("scale", scale)));
    return goods;
}

// 30 energy, and two big packs bought for 20 gold more.
XmlElement energyGoods() {
    XmlElement goods = K::node("goods", CARD_X, GOODS_Y);
    goods.add(std::move(K::image("energy", "LevelSelect/energy.png", -70, 10).set("scale", 2.6)));
    goods.add(std::move(K::image("plus", "GiftLayer/word_plus.png", 20, 0).set("scale", 0.9)));
    goods.add(std::move(K::image("pack", "public/item_6.png", 96, 10).set("scale", 1.0)));
    goods.add(K::image("times", "TipLayer/times.png", 150, -38));
    goods.add(std::move(K::atlas("pack_num", WordArt::kBerryDigits, 170, -38, "2").set("anchor", 0.0, 0.5).set("scale", 1.3)));
    // The packs' price on the gold tag the start popup's boosters wear, so it reads as one.
    XmlElement tag = K::image("pack_tag", "LevelStartLayer/price_bg.png", 110, -96);
    tag.set("scale", 1.2);
    tag.add(std::move(K::image("pack_coin", "public/goldss.png", 22, 17).set("scale", 0.45)));
    tag.add(std::move(K::atlas("pack_price", WordArt::kSmallDigits, 58, 17, "20").set("scale", 0.95)));
    goods.add(std::move(tag));
    return goods;
}

XmlElement skillGoods() {
    XmlElement goods = K::node("goods", CARD_X, GOODS_Y);
    goods.add(std::move(K::image("glow", "GameLayer/skill_glow.png", 0, 0).set("scale", 1.3)));
    goods.add(std::move(K::image("picture", "GameLayer/skill_1.png", 0, 0).set("scale", 1.3)));
    return goods;
}

void packs(AssetSet& assets) {
    struct Entry {
        Pack pack;
        XmlElement goods;
    };
    Entry entries[] = {
        {{"GiftLayer/GiftLayerGold.csb", "title_gold", "word_gold", 0}, goodsOf("public/goldss.png", 3.0)},
        {{"GiftLayer/GiftLayerEnergy.csb", "title_energy", "word_energy", 50}, energyGoods()},
        {{"GiftLayer/GiftSkill.csb", "title_skill", "word_skill", 200, false, SKILL_PACK}, skillGoods()},
        {{"GiftLayer/UnlockHeroWang.csb", "title_hero", "word_hero", 200, false, 2}, goodsOf("LevelSelect/pangzi.png", 1.6)},
        {{"GiftLayer/UnlockHeroYang.csb", "title_hero", "word_hero", 200, false, 3}, goodsOf("LevelSelect/xueli.png", 1.6)},
        {{"GiftLayer/AddStep.csb", "title_step", "word_step", 20, true}, goodsOf("public/item_4.png", 1.7)},
    };
    const XmlElement loop = packTimeline();
    for (Entry& e : entries) assets.add(e.pack.file, K::document(packRoot(e.pack, std::move(e.goods)), &loop));
}

constexpr double ROW_W = 520;
constexpr double ROW_STEP = 136;
// Five and a half rows: the view stops clear of the card's rim, in the middle of a row.
constexpr double VIEW_H = 5.5 * ROW_STEP;
constexpr double VIEW_Y = 160;

// `n` counts from 1 and goes into the row's name. With 11 offers the inner height is 1504, so row
// 1 is centred at 1434 and row 11 at 74. Rows 128 high on a step of 136 leave gaps of 8.
XmlElement offerRow(int n, const ShopOffer& offer, double innerHeight) {
    const double y = innerHeight - 70 - (n - 1) * ROW_STEP;
    XmlElement row = K::image("img_prop_bg_" + std::to_string(n), "ShopLayer/offer_bg.png", ROW_W / 2, y);
    row.add(std::move(K::image("img_item", "public/item_" + std::to_string(offer.item) + ".png", 62, 62).set("scale", 0.8)));
    row.add(K::image("times", "TipLayer/times.png", 134, 60));
    row.add(std::move(K::atlas("num", WordArt::kBerryDigits, 154, 60, std::to_string(offer.count)).set("anchor", 0.0, 0.5).set("scale", 1.5)));
    XmlElement button = K::button("bt_price", "ShopLayer/bt_price.png", 400, 62);
    button.add(std::move(K::image("coin", "public/goldss.png", 50, 42).set("scale", 0.65)));
    button.add(std::move(K::atlas("atla_price", WordArt::kSmallDigits, 86, 42, std::to_string(offer.price)).set("anchor", 0.0, 0.5).set("scale", 1.4)));
    row.add(std::move(button));
    return row;
}

void shop(AssetSet& assets) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", "ShopLayer/shop_bg.png", CARD_X, 568));
    root.add(K::image("title", "ShopLayer/title.png", CARD_X, 1002));
    const int count = static_cast<int>(sizeof SHOP_OFFERS / sizeof SHOP_OFFERS[0]);
    const double innerHeight = count * ROW_STEP + 8;
    XmlElement scroll("ScrollView");
    scroll.set("name", "shop_ScrollView").set("position", 60, VIEW_Y).set("size", ROW_W, VIEW_H);
    scroll.set("innerSize", ROW_W, innerHeight).set("bounce", "true").set("scrollBar", "false");
    for (int n = 1; n <= count; ++n) scroll.add(offerRow(n, SHOP_OFFERS[n - 1], innerHeight));
    root.add(std::move(scroll));
    root.add(K::button("bt_close", "public/multiply3.png", 584, 1030));
    assets.add("ShopLayer/ShopLayer.csb", K::document(root, nullptr));
}

}  // namespace

void OfferLayout::generate(AssetSet& assets) {
    packs(assets);
    shop(assets);
}
