/*
 * Tests the player's stock in QvDataManager: adding, spending, saving, prices and names, and the
 * news it sends to the level map. Stock lives in two maps, _items for what the player owns and
 * _levelItems for what belongs to the current level, and getItemNumber gives their sum. When a
 * level map is set through LevelMapHook, a change either refreshes its counters at once or, if the
 * caller asks for a flight, waits in _pendingRewards until a later frame. FakeLevelMap records
 * both kinds of call, and step() moves the frames on.
 */
#include <climits>

#include "engine/scene/Node.h"
#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

using InventoryTest = PlayerDataTest;

// Records what the inventory asks of the level map.
class FakeLevelMap : public LevelMapHook {
public:
    // The node is borrowed: the fake neither retains nor releases it, so it has to outlive the
    // fake.
    explicit FakeLevelMap(eng::Node* node) : _node(node) {}
    eng::Node* getFlyInNode() override { return _node; }
    void updateGold() override { calls.push_back("gold"); }
    void updateEnergy() override { calls.push_back("energy"); }
    void flyInRewards(const std::map<QvItem, int>& rewards) override { flights.push_back(rewards); }

    std::vector<std::string> calls;
    std::vector<std::map<QvItem, int>> flights;

private:
    eng::Node* _node;
};

// One change to the stock of one item, with both stocks given before and after, so that a case
// also shows which of them must stay untouched.
struct StockCase {
    const char* name;
    QvItem item;
    int owned;
    int level;
    enum { ADD, CUT } op;
    int count;
    bool spent;  // cutItem's result; ignored for ADD
    int ownedAfter;
    int levelAfter;
};

TEST_F(InventoryTest, AddingAndSpending) {
    // Energy is held to 50 after an addition: 30 + 40 gives 50, and even 60 + 1 falls to 50, but
    // adding 0 leaves 60 alone. Spending uses the level stock first: with 2 owned and 1 in the
    // level, a cut of 2 empties the level stock and takes 1 owned. If both together fall short,
    // nothing is taken from either.
    const StockCase cases[] = {
        {"energy is capped", QvItem::ENERGY, 30, 0, StockCase::ADD, 40, false, 50, 0},
        {"energy below the cap", QvItem::ENERGY, 48, 0, StockCase::ADD, 1, false, 49, 0},
        {"cap applies after any addition", QvItem::ENERGY, 60, 0, StockCase::ADD, 1, false, 50, 0},
        {"energy above the cap is not cut down by itself", QvItem::ENERGY, 60, 0, StockCase::ADD, 0, false, 60, 0},
        {"gold has no cap", QvItem::GOLD, 300, 0, StockCase::ADD, 5000, false, 5300, 0},
        {"adding never touches the level stock", QvItem::BOMB, 1, 2, StockCase::ADD, 3, false, 4, 2},
        {"gold stops at the 32-bit limit", QvItem::GOLD, INT_MAX - 1, 0, StockCase::ADD, 5, false, INT_MAX, 0},
        {"level stock first", QvItem::BOMB, 2, 1, StockCase::CUT, 2, true, 1, 0},
        {"level stock alone", QvItem::BOMB, 1, 3, StockCase::CUT, 2, true, 1, 1},
        {"not enough in both", QvItem::BOMB, 1, 0, StockCase::CUT, 2, false, 1, 0},
        {"one gold short", QvItem::GOLD, 300, 0, StockCase::CUT, 301, false, 300, 0},
        {"all the gold", QvItem::GOLD, 300, 0, StockCase::CUT, 300, true, 0, 0},
        {"unknown item", QvItem(42), 0, 0, StockCase::CUT, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh manager, so stock left by one case cannot leak into the
        // next.
        QvDataManager::resetForTests();
        QvDataManager* d = data();
        // Written straight into the map, past addItem and its cap; that is how a case can begin
        // with 60 energy.
        d->_items[c.item] = c.owned;
        d->_levelItems[c.item] = c.level;
        if (c.op == StockCase::ADD) {
            EXPECT_EQ(d->addItem(c.item, c.count, true), 0.0f) << c.name;  // no level map: nothing flies
        } else {
            EXPECT_EQ(d->cutItem(c.item, c.count), c.spent) << c.name;
        }
        EXPECT_EQ(d->_items[c.item], c.ownedAfter) << c.name;
        EXPECT_EQ(d->_levelItems[c.item], c.levelAfter) << c.name;
        EXPECT_EQ(d->getItemNumber(c.item), c.ownedAfter + c.levelAfter) << c.name;
    }
}

// The shovel has 6 owned and 9 in the level, and 6 is what reaches the store. The default of -1
// tells a missing key from a stored 0, which matters for item_77.
TEST_F(InventoryTest, SavingWritesOwnedStockOnly) {
    QvDataManager* d = data();
    d->_items[QvItem::BOMB] = 5;
    d->_items[QvItem::SHOVEL] = 6;
    d->_levelItems[QvItem::SHOVEL] = 9;
    EXPECT_EQ(d->getItemNumber(QvItem(77)), 0);  // a look-up creates the entry...
    d->saveData();
    EXPECT_EQ(store()->getIntegerForKey("item_2", -1), 5);
    EXPECT_EQ(store()->getIntegerForKey("item_3", -1), 6);
    EXPECT_EQ(store()->getIntegerForKey("item_77", -1), 0);  // ...which a full save writes
    EXPECT_EQ(store()->getIntegerForKey("item_100", -1), 300);
    EXPECT_FALSE(store()->hasKey("item_9999"));
}

TEST_F(InventoryTest, CatalogueOfPricesPicturesAndNames) {
    struct Entry {
        QvItem item;
        float price;
        const char* picture;
    };
    const Entry catalogue[] = {
        {QvItem::TALISMAN, 50, "res/public/item_1.png"},     {QvItem::BOMB, 30, "res/public/item_2.png"},
        {QvItem::SHOVEL, 50, "res/public/item_3.png"},       {QvItem::STEP_5, 50, "res/public/item_4.png"},
        {QvItem::ENERGY_SMALL, 60, "res/public/item_5.png"}, {QvItem::ENERGY_BIG, 120, "res/public/item_6.png"},
        {QvItem::ENERGY_HUGE, 220, "res/public/item_7.png"}, {QvItem::ENERGY, 0, "res/LevelSelect/energy.png"},
        {QvItem::GOLD, 0, "res/public/goldss.png"},          {QvItem::CION, 0.01f, "res/public/coin.png"},
        {QvItem::ALL, 0, ""},                                {QvItem(42), 0, ""},
    };
    // Items without a price or picture, the unknown 42 included, give 0 and an empty string
    // instead of failing.
    for (const auto& e : catalogue) {
        EXPECT_EQ(data()->getItemPrice(e.item), e.price) << toId(e.item);
        EXPECT_EQ(data()->getItemPrice_start(e.item), 0.0f) << toId(e.item);
        EXPECT_EQ(data()->getItemFileName(e.item), e.picture) << toId(e.item);
    }
    EXPECT_EQ(data()->getItemName(QvItem::BOMB), "Bomb");
    EXPECT_EQ(data()->getItemName(QvItem::TALISMAN), "");
    // Asking for a name that the table lacks leaves an empty entry behind, so the count is 1 after
    // the look-up above.
    EXPECT_EQ(data()->_itemNames.count(QvItem::TALISMAN), 1u);
}

// With no map set, the request to fly is ignored: the result is 0 seconds and nothing is queued,
// yet the gold still goes from 300 to 310.
TEST_F(InventoryTest, WithoutALevelMapNothingIsRefreshedOrFlown) {
    EXPECT_EQ(data()->addItem(QvItem::GOLD, 10, true), 0.0f);
    EXPECT_TRUE(data()->_pendingRewards.empty());
    step();
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 310);
}

TEST_F(InventoryTest, OnTheLevelMapChangesRefreshItsCounters) {
    FakeLevelMap map(scene);
    LevelMapHook::setCurrent(&map);
    EXPECT_EQ(data()->addItem(QvItem::GOLD, 10, false), 0.0f);
    EXPECT_EQ(data()->addItem(QvItem::ENERGY, 1, false), 0.0f);
    EXPECT_EQ(data()->addItem(QvItem::BOMB, 1, false), 0.0f);
    EXPECT_TRUE(data()->cutItem(QvItem::ENERGY, 5));
    EXPECT_FALSE(data()->cutItem(QvItem::GOLD, 100000));
    EXPECT_EQ(data()->addItem(QvItem::GOLD, 0, true), 0.0f);
    // Three calls from six changes: gold added, energy added and energy spent. A bomb has no
    // counter, the refused cut changes nothing, and adding 0 neither refreshes nor queues a
    // flight.
    EXPECT_EQ(map.calls, (std::vector<std::string>{"gold", "energy", "energy"}));
    step();
    EXPECT_TRUE(map.flights.empty());
}

TEST_F(InventoryTest, RewardsOfOneFrameFlyInTogetherOnTheNextFrame) {
    FakeLevelMap map(scene);
    LevelMapHook::setCurrent(&map);
    EXPECT_EQ(data()->addItem(QvItem::GOLD, 20, true), QvDataManager::FLY_IN_SECONDS);
    EXPECT_EQ(data()->addItem(QvItem::ENERGY, 5, true), QvDataManager::FLY_IN_SECONDS);
    EXPECT_EQ(data()->addItem(QvItem::SHOVEL, 1, true), QvDataManager::FLY_IN_SECONDS);
    EXPECT_EQ(data()->addItem(QvItem::GOLD, 2, true), QvDataManager::FLY_IN_SECONDS);
    EXPECT_TRUE(map.calls.empty());  // the counters refresh when the pictures arrive
    EXPECT_TRUE(map.flights.empty());
    // The stock grows at once, 300 + 20 + 2, although the pictures have not flown yet; only the
    // display waits.
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 322);

    step();
    // A second frame shows that the queue is sent once and not repeated.
    step();
    ASSERT_EQ(map.flights.size(), 1u);
    std::vector<std::pair<QvItem, int>> flown(map.flights[0].begin(), map.flights[0].end());
    // The two gold rewards are merged into 22, and the entries follow the order of the item ids,
    // as in the map they come from.
    EXPECT_EQ(flown, (std::vector<std::pair<QvItem, int>>{{QvItem::SHOVEL, 1}, {QvItem::ENERGY, 5}, {QvItem::GOLD, 22}}));
    EXPECT_TRUE(data()->_pendingRewards.empty());
}

TEST_F(InventoryTest, RewardsWaitingWhenTheMapLeavesAreDropped) {
    FakeLevelMap map(scene);
    LevelMapHook::setCurrent(&map);
    data()->addItem(QvItem::GOLD, 20, true);
    LevelMapHook::setCurrent(nullptr);
    // The queue is emptied on this frame even though no map is there to receive it. Only the
    // flight is lost: the 20 gold was counted when it was added.
    step();
    EXPECT_TRUE(map.flights.empty());
    EXPECT_TRUE(data()->_pendingRewards.empty());
    EXPECT_EQ(data()->getItemNumber(QvItem::GOLD), 320);
}

}  // namespace
}  // namespace sftest
