/*
 * Takes gold or energy from the player data and hands over what was paid for, or shows the player
 * why not. Each payment goes through cutItem first and the goods follow only when it returned
 * true, so a refused payment adds nothing here. A refused gold payment ends in the no-gold notice,
 * a refused energy payment in openGiftPack(). The character packs are paid for later, when the
 * player's answer to the message popup runs unlockRole().
 */
#include "game/menus/MapOffers.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr float NOTICE_SECONDS = 2.0f;
constexpr float NOTICE_FADE_SECONDS = 2.0f;

// Meant for the two packs that only log a line: whatever is not GOLD_PACK reads as energy.
const char* packName(MapOffers::Pack pack) { return pack == MapOffers::GOLD_PACK ? "gold" : "energy"; }

}  // namespace

void MapOffers::buyForLevel(QvItem item, int price) {
    QvDataManager* data = QvDataManager::getInstance();
    if (!data->cutItem(QvItem::GOLD, price)) {
        showNoGoldNotice();
        return;
    }
    data->_levelItems[item] += 1;
}

void MapOffers::spendEnergy(int count, const Callback& onSuccess) {
    if (QvDataManager::getInstance()->cutItem(QvItem::ENERGY, count)) {
        if (onSuccess) onSuccess();
        return;
    }
    openGiftPack(ENERGY_PACK, eng::Director::getInstance()->getRunningScene(), LevelSelectScene::TOP_Z);
}

void MapOffers::openGiftPack(Pack pack, eng::Node* parent, int z) {
    if (pack == GOLD_PACK || pack == ENERGY_PACK) {
        eng::log("offers: the %s pack is not built yet", packName(pack));
        return;
    }
    // Pack numbers are not role numbers: ROLE_3_PACK is 4 and gives role 3, ROLE_2_PACK is 3 and
    // gives role 2.
    int role = pack == ROLE_3_PACK ? 3 : 2;
    std::string text = "Unlock this character for " + std::to_string(ROLE_PRICE) + " gold?";
    TipLayer* offer = TipLayer::create(text, [role] { unlockRole(role); }, nullptr, -1);
    if (offer && parent) parent->addChild(offer, z);
}

// Saved at once: a paid unlock must survive the game being killed.
void MapOffers::unlockRole(int role) {
    QvDataManager* data = QvDataManager::getInstance();
    if (!data->cutItem(QvItem::GOLD, ROLE_PRICE)) {
        showNoGoldNotice();
        return;
    }
    // Roles count from 1, the array from 0: role 3 sets entry 2.
    data->_roleUnlocked[role - 1] = true;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (auto* map = scene ? dynamic_cast<LevelSelectScene*>(scene->getChildByName("ItemInfoLayer")) : nullptr) map->updateRole();
    data->saveData();
}

void MapOffers::openShop(eng::Node*) { eng::log("offers: the shop is not built yet"); }

int MapOffers::shopPrice(const std::string& label) {
    // Tested before strtol, which would accept leading blanks and a minus sign. The cast is needed
    // because isdigit is undefined for negative char values. "200 gold" gives 200.
    if (label.empty() || !std::isdigit(static_cast<unsigned char>(label[0]))) {
        eng::log("shop: price label \"%s\" does not start with a number; the offer is not sold", label.c_str());
        return -1;
    }
    long price = std::strtol(label.c_str(), nullptr, 10);
    if (price > INT_MAX) {
        eng::log("shop: price label \"%s\" is too large; the offer is not sold", label.c_str());
        return -1;
    }
    return static_cast<int>(price);
}

void MapOffers::showNoGoldNotice() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Sprite* notice = eng::Sprite::create("public/noCoin.png");
    if (!scene || !notice) return;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    notice->setPosition(visible.width / 2, visible.height / 2);
    scene->addChild(notice, NOTICE_Z);
    // Each call adds its own notice, which takes itself out of the scene after 2 + 2 = 4 seconds.
    notice->runAction(eng::Sequence::create(eng::DelayTime::create(NOTICE_SECONDS), eng::FadeOut::create(NOTICE_FADE_SECONDS),
                                            eng::RemoveSelf::create()));
}
