#include <gtest/gtest.h>

#include <string>

#include "game/menus/MapOffers.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

using MapOffersTest = MapTest;

// A price label is read as the number it starts with; one that starts with anything else
// sells nothing and says why, once.
TEST_F(MapOffersTest, AShopPriceIsTheNumberItsLabelStartsWith) {
    const std::pair<const char*, int> cases[] = {
        {"80", 80}, {"120gold", 120}, {"0", 0}, {"", -1}, {"x80", -1}, {" 80", -1}, {"-5", -1}, {"99999999999", -1},
    };
    for (const auto& [label, price] : cases) {
        logLines.clear();
        EXPECT_EQ(MapOffers::shopPrice(label), price) << label;
        EXPECT_EQ(logLines.size(), price < 0 ? 1u : 0u) << label << "\n" << logText();
    }
}

TEST_F(MapOffersTest, TheMapsShopButtonOpensTheShopsStandIn) {
    data()->_dailyShownThisRun = true;
    LevelSelectScene* map = openMap(1);
    press(widget(map->_rootNode, "bt_shop"));
    EXPECT_EQ(linesWith("the shop is not built yet"), 1) << logText();
}

}  // namespace
}  // namespace sftest
