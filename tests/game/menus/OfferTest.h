#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/PlayScreen.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {

// A stand-in for the play screen under the offers: it records what they do to it.
class FakePlayScreen : public eng::Node, public PlayScreen {
public:
    ENG_CREATE_FUNC(FakePlayScreen)
    bool init() override {
        if (!Node::init()) return false;
        setName(NODE_NAME);
        return true;
    }
    bool isOutOfMoves() const override { return outOfMoves; }
    void addBoughtMoves(int moves) override { movesBought += moves; }
    void fillSkillCharge() override { ++skillFills; }
    void useOwnedMoves() override { ++ownMovesUsed; }
    bool movesSkillReady() const override { return skillReady; }
    void useMovesSkill() override { ++movesSkillsUsed; }
    void showItemCounts(QvItem gained, int goldSpent) override {
        shown.push_back(gained);
        goldShown += goldSpent;
    }

    bool outOfMoves = false;
    int movesBought = 0;
    int skillFills = 0;
    int ownMovesUsed = 0;
    bool skillReady = false;
    int movesSkillsUsed = 0;
    int goldShown = 0;
    std::vector<QvItem> shown;
};

// The offer popups (gift packs, the shop, the purchase question) on the running scene,
// with the real layouts; optionally a play screen under them.
class OfferTest : public PlayTest {
protected:
    FakePlayScreen* addPlayScreen() {
        FakePlayScreen* screen = FakePlayScreen::create();
        scene->addChild(screen);
        return screen;
    }

    eng::Node* popup(const std::string& name) const { return scene->getChildByName(name); }

    // A button of a popup tapped, as a finger does, once its opening is over.
    void press(eng::Node* popup, const std::string& name) {
        ASSERT_NE(popup, nullptr) << name;
        const eng::Node* button = eng::findWidget(popup, name);
        ASSERT_NE(button, nullptr) << name;
        platform.runFor(OPENING_SECONDS);
        platform.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        platform.step();
    }
    static constexpr float OPENING_SECONDS = 1.1f;

    void setGold(int gold) { QvDataManager::getInstance()->_items[QvItem::GOLD] = gold; }
    int count(QvItem item) { return QvDataManager::getInstance()->getItemNumber(item); }
    bool noticeShown() const { return findNotice() != nullptr; }

    const eng::Node* findNotice() const {
        const eng::Node* notice = scene->getChildByName("NoGoldNotice");
        return notice && notice->getLocalZOrder() == 10000 ? notice : nullptr;
    }

    int successes = 0;
    int failures = 0;
};

}  // namespace sftest
