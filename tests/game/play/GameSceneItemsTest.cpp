#include "engine/io/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipBuyLayer.h"
#include "game/play/SkillHint.h"
#include "game/playerdata/QvHelper.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

class ItemsInPlayTest : public TurnTest {
protected:
    GameScene* begin(int level = 201, int role = 1) {
        QvDataManager::getInstance()->setCurRole(role);
        start(level);
        return replay.scene();
    }

    static eng::Widget* slotButton(GameScene* game, int id) {
        return eng::findWidget(game->_itemSlots[id - 1], "item_bt");
    }
    // The slot's button, then whatever the board does after an item use (fixture 201 has
    // no move, so the board reshuffles behind its notice).
    void tapSlot(GameScene* game, int id) {
        game->itemCallback(slotButton(game, id), eng::Widget::TouchEventType::ENDED);
        EXPECT_TRUE(replay.settle());
    }
    static void tapSkill(GameScene* game) {
        game->skillCallback(game->_skillButton, eng::Widget::TouchEventType::ENDED);
    }
    void press(const eng::Node* button) {
        ASSERT_NE(button, nullptr);
        platform.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        platform.step();
    }
    void pressIn(const eng::Node* popup, const std::string& name) {
        ASSERT_NE(popup, nullptr) << name;
        platform.runFor(1.1f);
        press(eng::findWidget(popup, name));
    }
    eng::Node* onStage(const std::string& name) const {
        return eng::Director::getInstance()->getRunningScene()->getChildByName(name);
    }
    static bool panelShown(const GameScene* game) { return game->_itemPanel->isVisible(); }
    static int count(QvItem item) { return QvDataManager::getInstance()->getItemNumber(item); }
    static std::string counterText(const GameScene* game) { return game->_stepLabel->getString(); }

    // Spends the last move on a swap that removes a run, and leaves the board out of moves.
    void runOutOfMoves(GameScene* game) {
        game->_movesUsed = game->_moves - 1;
        paint(game->_board, 6, 2, {". . 7", "7 7 ."});
        ASSERT_TRUE(replay.swap({6, 4, 5, 4}));
        ASSERT_EQ(game->_board->_gameState, 2);
    }
};

// An armed item shows its panel with one cancel button; cancelling gives it back, counts
// nothing, and leaves no button behind.
TEST_F(ItemsInPlayTest, ArmingShowsThePanelAndCancelGivesTheItemBack) {
    GameScene* game = begin();
    tapSlot(game, 2);
    EXPECT_EQ(game->_board->_selectedItem, 2);
    EXPECT_EQ(count(QvItem::BOMB), 0);
    EXPECT_TRUE(panelShown(game));
    EXPECT_FALSE(game->_bottleMouth->isVisible());
    auto* des = dynamic_cast<eng::Text*>(eng::findWidget(game->_itemPanel, "des"));
    EXPECT_EQ(des->getString(), QvDataManager::getInstance()->_texts["bomb_des"]);
    EXPECT_TRUE(eng::findWidget(game->_itemPanel, "img_item")->isVisible());
    ASSERT_NE(game->_cancelButton, nullptr);
    EXPECT_EQ(game->_cancelButton->getPosition(), des->getPosition() + eng::Vec2(170, -60));

    tapSlot(game, 3);
    tapSkill(game);
    EXPECT_EQ(game->_board->_selectedItem, 2) << "nothing else is used while an item is armed";
    EXPECT_EQ(count(QvItem::SHOVEL), 1);
    EXPECT_EQ(onStage(GiftLayer::NODE_NAME), nullptr);

    press(game->_cancelButton);
    EXPECT_EQ(game->_board->_selectedItem, -1);
    EXPECT_EQ(count(QvItem::BOMB), 1);
    EXPECT_FALSE(panelShown(game));
    EXPECT_TRUE(game->_bottleMouth->isVisible());
    EXPECT_EQ(game->_cancelButton, nullptr);
    EXPECT_EQ(game->_levelTaskCounts[TaskType::ITEM_USED], 0);

    tapSlot(game, 2);
    int cancels = 0;
    for (const eng::Node* child : game->_cancelButton->getParent()->getChildren()) {
        cancels += dynamic_cast<const eng::Button*>(child) != nullptr;
    }
    EXPECT_EQ(cancels, 1);
}

// The done-when path: no bomb, 300 gold; the slot opens the shop, the bomb is bought there
// for its label's price, and the next tap arms it for the 3 x 3 block around a cell.
TEST_F(ItemsInPlayTest, ABombBoughtInTheShopBlowsUpItsBlock) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::BOMB] = 0;
    data->_items[QvItem::GOLD] = 300;
    GameScene* game = begin();
    tapSlot(game, 2);
    auto* shop = dynamic_cast<ShopLayer*>(onStage(ShopLayer::NODE_NAME));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(game->_board->_selectedItem, -1);
    eng::Widget* offer = eng::findWidget(shop->_shopScroll, "img_prop_bg_1");
    auto* label = dynamic_cast<eng::TextAtlas*>(eng::findWidget(offer, "atla_price"));
    const int price = std::stoi(label->getString());
    shop->itemCallBack(eng::findWidget(offer, "bt_price"), eng::Widget::TouchEventType::ENDED);
    pressIn(onStage("TipBuyLayer"), "sure");
    EXPECT_EQ(count(QvItem::GOLD), 300 - price);
    EXPECT_EQ(count(QvItem::BOMB), 1);
    EXPECT_EQ(eng::findWidget(game->_itemSlots[1], "number")->isVisible(), true);
    pressIn(shop, "bt_close");
    ASSERT_EQ(onStage(ShopLayer::NODE_NAME), nullptr);

    tapSlot(game, 2);
    ASSERT_EQ(game->_board->_selectedItem, 2);
    const int scoreBefore = game->_score;
    const int movesBefore = game->_movesUsed;
    EXPECT_TRUE(replay.tap(5, 5));
    EXPECT_GE(game->_score - scoreBefore, 900);
    EXPECT_EQ(game->_movesUsed, movesBefore);
    EXPECT_EQ(game->_board->_selectedItem, -1);
    EXPECT_FALSE(panelShown(game));
    EXPECT_EQ(game->_cancelButton, nullptr);
    EXPECT_EQ(game->_levelTaskCounts[TaskType::ITEM_USED], 1);
    EXPECT_EQ(count(QvItem::BOMB), 0);
}

// Five moves at once, shown when the comet reaches the counter, with its sound.
TEST_F(ItemsInPlayTest, ExtraMovesItemGrantsFiveWhenTheCometArrives) {
    GameScene* game = begin();
    const int left = game->getMovesLeft();
    game->itemCallback(slotButton(game, 4), eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(game->getMovesLeft(), left + 5);
    EXPECT_EQ(counterText(game), std::to_string(left));
    EXPECT_EQ(game->_levelTaskCounts[TaskType::ITEM_USED], 1);
    EXPECT_EQ(effectsPlayed("sound/add_step.ogg"), 1u);
    platform.runFor(1.05f);
    EXPECT_EQ(counterText(game), std::to_string(left + 5));
    EXPECT_EQ(count(QvItem::STEP_5), 0);
}

// A skill not yet charged opens the charge offer; buying it fills the bar (with its glow
// and sound) and uses nothing; the next tap reshuffles (character 1).
TEST_F(ItemsInPlayTest, ChargeOfferFillsTheBarAndTheNextTapReshuffles) {
    QvDataManager::getInstance()->_items[QvItem::GOLD] = 300;
    GameScene* game = begin();
    tapSkill(game);
    GiftLayer* offer = dynamic_cast<GiftLayer*>(game->getChildByName(GiftLayer::NODE_NAME));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::SKILL);
    pressIn(offer, "bt_confirm");
    EXPECT_EQ(count(QvItem::GOLD), 100);
    EXPECT_EQ(game->_skillEnergy, game->_skillPoints);
    EXPECT_FLOAT_EQ(game->_skillBar->getPercent(), 100.0f);
    EXPECT_TRUE(game->_skillFull->isVisible());
    EXPECT_EQ(effectsPlayed("sound/skill_max.ogg"), 1u);
    EXPECT_TRUE(QvDataManager::getInstance()->_guideSkill);

    const std::string before = game->_board->printElement();
    tapSkill(game);
    EXPECT_EQ(game->_skillEnergy, 0);
    EXPECT_TRUE(game->_board->_effectRunning);
    EXPECT_EQ(QvDataManager::getInstance()->getDailyTaskCount(TaskType::SKILL_USED), 1);
    EXPECT_TRUE(replay.settle());
    EXPECT_FALSE(game->_board->_effectRunning);
    EXPECT_NE(game->_board->printElement(), before);
}

TEST_F(ItemsInPlayTest, CrossSkillArmsWithACancelThatGivesTheChargeBack) {
    GameScene* game = begin(201, 2);
    QvDataManager* data = QvDataManager::getInstance();
    const int usedBefore = data->getDailyTaskCount(TaskType::SKILL_USED);
    game->_skillEnergy = game->_skillPoints;
    tapSkill(game);
    EXPECT_EQ(game->_board->_selectedSkill, 2);
    EXPECT_EQ(game->_skillEnergy, 0);
    EXPECT_TRUE(panelShown(game));
    EXPECT_FALSE(eng::findWidget(game->_itemPanel, "img_item")->isVisible());
    ASSERT_NE(game->_cancelButton, nullptr);
    press(game->_cancelButton);
    EXPECT_EQ(game->_board->_selectedSkill, -1);
    EXPECT_FALSE(panelShown(game));
    EXPECT_EQ(game->_cancelButton, nullptr);
    EXPECT_EQ(game->_skillEnergy, game->_skillPoints) << "the charge is given back";
    EXPECT_EQ(data->getDailyTaskCount(TaskType::SKILL_USED), usedBefore) << "a cancelled skill is not counted";

    tapSkill(game);
    EXPECT_EQ(game->_board->_selectedSkill, 2);
    tapSlot(game, 2);
    EXPECT_EQ(game->_board->_selectedItem, -1);
    EXPECT_EQ(count(QvItem::BOMB), 1);
    const int scoreBefore = game->_score;
    EXPECT_TRUE(replay.tap(5, 5));
    EXPECT_GE(game->_score - scoreBefore, 500);
    EXPECT_EQ(game->_board->_selectedSkill, -1);
    EXPECT_FALSE(panelShown(game));
    EXPECT_EQ(game->_cancelButton, nullptr);
    EXPECT_EQ(data->getDailyTaskCount(TaskType::SKILL_USED), usedBefore + 1);
}

TEST_F(ItemsInPlayTest, ThirdCharactersSkillGrantsThreeMoves) {
    GameScene* game = begin(201, 3);
    game->_skillEnergy = game->_skillPoints;
    const int left = game->getMovesLeft();
    tapSkill(game);
    EXPECT_EQ(game->getMovesLeft(), left + 3);
    platform.runFor(1.05f);
    EXPECT_EQ(counterText(game), std::to_string(left + 3));
}

// A bar that fills once the targets are met (the bonus hits charge it too) points at
// nothing: the player cannot act. The hand and the hint wait for a charge in play, and the
// hint, shown then, is saved at once.
TEST_F(ItemsInPlayTest, SkillGuideAndHintWaitForAChargeInPlay) {
    GameScene* game = begin(201, 2);
    QvDataManager* data = QvDataManager::getInstance();
    game->_gameOver = true;
    game->_board->_gameState = 1;
    game->fillSkillCharge();
    EXPECT_FALSE(QvHelper::getInstance()->hasGuideHand());
    EXPECT_EQ(eng::WidgetLookup::findNode(eng::Director::getInstance()->getRunningScene(), SkillHint::NAME), nullptr);
    EXPECT_FALSE(data->_guideSkill);
    EXPECT_FALSE(data->_guideSkillHint);

    game->_gameOver = false;
    game->_board->_gameState = 0;
    game->_skillEnergy = 0;
    game->updateSkillInfo();
    game->fillSkillCharge();
    EXPECT_TRUE(QvHelper::getInstance()->hasGuideHand());
    const eng::Node* hint = eng::WidgetLookup::findNode(eng::Director::getInstance()->getRunningScene(), SkillHint::NAME);
    ASSERT_NE(hint, nullptr);
    const auto* words = dynamic_cast<const eng::Label*>(hint->getChildByName(SkillHint::WORDS_NAME));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "Clear a cross of five");
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("guide_skill_hint"));
}

// A character with no charge to gather has a full bar from the start.
TEST_F(ItemsInPlayTest, SkillOfNoPointsIsAlwaysCharged) {
    GameScene* game = begin();
    game->_skillPoints = 0;
    game->_skillEnergy = 0;
    game->updateSkillInfo();
    EXPECT_FLOAT_EQ(game->_skillBar->getPercent(), 100.0f);
    EXPECT_TRUE(game->_skillFull->isVisible());
    tapSkill(game);
    EXPECT_EQ(game->getChildByName(GiftLayer::NODE_NAME), nullptr);
    EXPECT_TRUE(game->_board->_effectRunning);
}

// Bought, the offer gives exactly five moves and play goes on: the board is back in play,
// so it hints and reshuffles again. Closed, it gives the level up, and the attempt's level
// stock goes with it.
TEST_F(ItemsInPlayTest, OutOfMovesOfferBuysFiveMovesOrGivesUp) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::GOLD] = 25;
    GameScene* game = begin();
    runOutOfMoves(game);
    auto* offer = dynamic_cast<GiftLayer*>(game->getChildByName(GiftLayer::NODE_NAME));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ADD_STEP);
    const int budget = game->_moves;
    pressIn(offer, "bt_confirm");
    EXPECT_EQ(count(QvItem::GOLD), 5);
    EXPECT_EQ(game->_moves, budget + 5);
    EXPECT_EQ(game->getMovesLeft(), 5);
    EXPECT_EQ(game->_board->_gameState, 0);
    EXPECT_FALSE(game->_gameOver);
    EXPECT_EQ(game->getChildByName(GiftLayer::NODE_NAME), nullptr);
    EXPECT_NE(game->getChildByName("TipLayer"), nullptr) << "a board without a move reshuffles";
    EXPECT_TRUE(replay.settle());

    data->_levelItems[QvItem::BOMB] = 1;
    runOutOfMoves(game);
    ASSERT_NE(game->getChildByName(GiftLayer::NODE_NAME), nullptr);
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName(GiftLayer::NODE_NAME), nullptr);
    EXPECT_TRUE(game->_gameOver);
    EXPECT_EQ(game->_board->_gameState, 3);
    EXPECT_EQ(data->_levelItems[QvItem::BOMB], 0);
}

// The back key closes one popup at a time, the top one first; closing the no-move notice
// early still reshuffles the board.
TEST_F(ItemsInPlayTest, BackKeyClosesOffersAndTheNoticeStillReshuffles) {
    GameScene* game = begin();
    QvDataManager::getInstance()->_items[QvItem::BOMB] = 0;
    game->itemCallback(slotButton(game, 2), eng::Widget::TouchEventType::ENDED);
    ASSERT_NE(onStage(ShopLayer::NODE_NAME), nullptr);
    auto* shop = dynamic_cast<ShopLayer*>(onStage(ShopLayer::NODE_NAME));
    shop->itemCallBack(eng::findWidget(shop->_shopScroll, "bt_price"), eng::Widget::TouchEventType::ENDED);
    ASSERT_NE(onStage("TipBuyLayer"), nullptr);
    game->onKeyReleased();
    EXPECT_EQ(onStage("TipBuyLayer"), nullptr);
    EXPECT_NE(onStage(ShopLayer::NODE_NAME), nullptr);
    game->onKeyReleased();
    EXPECT_EQ(onStage(ShopLayer::NODE_NAME), nullptr);

    const std::string before = game->_board->printElement();
    game->itemCallback(slotButton(game, 4), eng::Widget::TouchEventType::ENDED);
    ASSERT_NE(game->getChildByName("TipLayer"), nullptr) << "fixture 201 has no move";
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName("TipLayer"), nullptr);
    EXPECT_TRUE(replay.settle());
    EXPECT_NE(game->_board->printElement(), before);
    EXPECT_TRUE(game->_board->haveEliminateStep());
}

// What was bought or won for an attempt ends with it, won or left; the owned stock stays.
TEST_F(ItemsInPlayTest, LevelStockEndsWithTheAttempt) {
    QvDataManager* data = QvDataManager::getInstance();
    GameScene* game = begin(204);
    data->_levelItems[QvItem::BOMB] = 2;
    EXPECT_TRUE(replay.swap({0, 2, 0, 3}));
    ASSERT_TRUE(game->_gameOver);
    EXPECT_EQ(data->_levelItems[QvItem::BOMB], 0);
    EXPECT_EQ(data->_items[QvItem::BOMB], 1);

    begin(201);
    data->_levelItems[QvItem::SHOVEL] = 1;
    replay.start(201, 1);
    EXPECT_EQ(data->_levelItems[QvItem::SHOVEL], 0) << "leaving the play screen ends the attempt";
}

// An armed bomb belongs to the stock it was taken from until it is applied: a save counts
// it there, and cancelling or leaving the attempt puts it back there (the level stock then
// ends with the attempt). Applied, it is spent once.
TEST_F(ItemsInPlayTest, ArmedItemGoesBackToTheStockItCameFrom) {
    enum End { CANCEL, LEAVE, APPLY };
    struct Case {
        const char* name;
        int owned, level;
        End end;
        int savedWhileArmed, ownedAfter, levelAfter;
    };
    const Case cases[] = {
        {"own bomb cancelled", 1, 0, CANCEL, 1, 1, 0},
        {"bought bomb cancelled", 1, 1, CANCEL, 1, 1, 1},
        {"own bomb, level left", 1, 0, LEAVE, 1, 1, 0},
        {"bought bomb, level left", 0, 1, LEAVE, 0, 0, 0},
        {"own bomb applied", 1, 0, APPLY, 1, 0, 0},
    };
    QvDataManager* data = QvDataManager::getInstance();
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* game = begin();
        data->_items[QvItem::BOMB] = c.owned;
        data->_levelItems[QvItem::BOMB] = c.level;
        tapSlot(game, 2);
        ASSERT_EQ(game->_board->_selectedItem, 2);
        data->saveData();
        EXPECT_EQ(store->getIntegerForKey("item_2", -1), c.savedWhileArmed);
        switch (c.end) {
            case CANCEL: press(game->_cancelButton); break;
            case APPLY: EXPECT_TRUE(replay.tap(5, 5)); break;
            case LEAVE: replay.start(201, 1); break;
        }
        EXPECT_EQ(data->_items[QvItem::BOMB], c.ownedAfter);
        EXPECT_EQ(data->_levelItems[QvItem::BOMB], c.levelAfter);
        data->saveData();
        EXPECT_EQ(store->getIntegerForKey("item_2", -1), c.ownedAfter);
        EXPECT_FALSE(data->hasArmedItem());
    }
}

// Out of moves, the offer shows the player's own ways on only when they have them: their
// "+5 moves" (spent as the slot spends it) and the charged moves skill of the third character.
// The guide hand that points at the "+5 moves" slot goes while the offer covers it.
TEST_F(ItemsInPlayTest, OutOfMovesOfferUsesThePlayersOwnMoves) {
    struct Case {
        const char* name;
        int role, owned;
        bool charged;
        const char* button;  // the one pressed, or null when none is shown
        int movesLeft, ownedAfter;
    };
    const Case cases[] = {
        {"own +5 moves", 1, 3, false, "bt_use", 5, 2},
        {"no +5 moves of their own", 1, 0, false, nullptr, 0, 0},
        {"moves skill charged", 3, 0, true, "bt_skill", 3, 0},
        {"moves skill not charged", 3, 0, false, nullptr, 0, 0},
        {"another character's skill", 2, 0, true, nullptr, 0, 0},
    };
    QvDataManager* data = QvDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->_items[QvItem::STEP_5] = c.owned;
        GameScene* game = begin(201, c.role);
        if (c.charged) game->fillSkillCharge();
        runOutOfMoves(game);
        eng::Node* offer = game->getChildByName(GiftLayer::NODE_NAME);
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(QvHelper::getInstance()->hasGuideHand()) << "no hand points at the slots under the offer";
        EXPECT_EQ(eng::findWidget(offer, "bt_use")->isVisible(), c.owned > 0);
        EXPECT_EQ(eng::findWidget(offer, "bt_skill")->isVisible(), c.button && std::string(c.button) == "bt_skill");
        if (!c.button) continue;
        pressIn(offer, c.button);
        EXPECT_EQ(game->getChildByName(GiftLayer::NODE_NAME), nullptr);
        EXPECT_EQ(game->getMovesLeft(), c.movesLeft);
        EXPECT_EQ(game->_board->_gameState, 0);
        EXPECT_FALSE(game->_gameOver);
        EXPECT_EQ(count(QvItem::STEP_5), c.ownedAfter);
        platform.runFor(1.05f);
        EXPECT_EQ(counterText(game), std::to_string(c.movesLeft));
    }
}

// Out of moves, an item slot without stock offers the moves instead of the shop.
TEST_F(ItemsInPlayTest, OutOfMovesTheSlotsOfferMoves) {
    QvDataManager::getInstance()->_items[QvItem::TALISMAN] = 0;
    GameScene* game = begin();
    runOutOfMoves(game);
    game->getChildByName(GiftLayer::NODE_NAME)->removeFromParent();
    tapSlot(game, 1);
    auto* offer = dynamic_cast<GiftLayer*>(onStage(GiftLayer::NODE_NAME));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ADD_STEP);
    EXPECT_EQ(onStage(ShopLayer::NODE_NAME), nullptr);
}

}  // namespace
}  // namespace sftest
