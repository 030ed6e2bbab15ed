// The level map's characters: the cards of the characters' panel, choosing one, buying an
// unlock, the unlock flight for progress and the guide hand that follows it.

#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/PopupStack.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/RoleSkill.h"
#include "game/playerdata/ScreenEffects.h"

namespace {

// The sum of the flight's own steps: 0.5 s to the centre, 0.5 s held there and 0.3 s home.
// unLockRoleAction returns it, so a change to one of those steps has to be made here too.
constexpr float FLIGHT_SECONDS = 1.3f;
constexpr const char* UNLOCK_FLIGHT_NAME = "unlock_flight";
constexpr float TO_CENTRE_SECONDS = 0.5f;
constexpr float BURST_SECONDS = 0.5f;
constexpr float BURST_SCALE = 4.0f;
constexpr float HOLD_SECONDS = 0.5f;
constexpr float HOME_SECONDS = 0.3f;
constexpr float OPEN_SECONDS = 1.0f;
constexpr float OPEN_PERIOD = 0.3f;
const eng::Vec2 SCREEN_CENTRE(320, 568);
const eng::Vec2 CARD_2_HAND(300, 400);
const eng::Vec2 CARD_3_HAND(300, 300);
constexpr int LEVEL_FOR_ROLE_2 = 18;
constexpr int LEVEL_FOR_ROLE_3 = 33;

// A null card, or a part the layout does not have, is passed over.
void show(eng::Widget* card, const char* name, bool visible) {
    if (eng::Widget* part = card ? eng::findChildWidget(card, name) : nullptr) part->setVisible(visible);
}

// A locked character keeps its name; its button says what unlocking costs.
void showUnlockPrice(eng::Widget* card) {
    eng::Widget* button = eng::findChildWidget(card, "bt_unlock");
    if (auto* price = button ? dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(button, "price")) : nullptr)
        price->setString(std::to_string(GiftLayer::ROLE_PRICE));
}

void showSkill(eng::Widget* card, int role) {
    if (auto* line = dynamic_cast<eng::Text*>(eng::findChildWidget(card, "skill"))) line->setString(RoleSkill::text(role));
}

std::string bodyPicture(int role) { return "public/role_body_" + std::to_string(role) + ".png"; }

}  // namespace

// Redraws the cards from the player data, so it has to run after a change to the unlock flags or
// the current character. A card shows one of three states: lock with unlock button, fight button,
// or the chosen mark. Characters count from 1 and _roleUnlocked from 0, hence n - 1.
void LevelSelectScene::updateRole() {
    QvDataManager* data = QvDataManager::getInstance();
    for (int n = 1; n <= QvDataManager::ROLE_COUNT && _rolePanel; ++n) {
        eng::Widget* card = eng::findWidget(_rolePanel, "panel_role_" + std::to_string(n));
        if (!card) continue;
        bool unlocked = data->_roleUnlocked[n - 1];
        // Needs the unlock as well, so a current character that is still locked shows as locked,
        // not as chosen.
        bool chosen = unlocked && n == data->getCurRole();
        show(card, "lock", !unlocked);
        show(card, "bt_unlock", !unlocked);
        showUnlockPrice(card);
        showSkill(card, n);
        show(card, "bt_fight", unlocked && !chosen);
        show(card, "have_fight", chosen);
    }
}

// The characters reached at exactly levels 18 and 33 fly in one after the other; the
// return sequence waits for them. The flags are saved at the next save point.
float LevelSelectScene::unlockRolesByProgress() {
    // Returns how long the caller has to wait. With a highest level of 18 and character 2 still
    // locked, its flight is put off by RETURN_DELAY and the result is RETURN_DELAY + 1.3 s; with
    // nothing to unlock it is RETURN_DELAY alone.
    QvDataManager* data = QvDataManager::getInstance();
    float delay = RETURN_DELAY;
    // Starts at character 2, since the first has no entry, and needs one for each further
    // character up to ROLE_COUNT.
    const int levels[] = {LEVEL_FOR_ROLE_2, LEVEL_FOR_ROLE_3};
    for (int role = 2; role <= QvDataManager::ROLE_COUNT; ++role) {
        if (data->getCurMaxLevel() != levels[role - 2] || data->_roleUnlocked[role - 1]) continue;
        // Set before the flight is scheduled: updateRole reads it for the card, and a later call
        // at the same level then skips this character.
        data->_roleUnlocked[role - 1] = true;
        updateRole();
        delay += unLockRoleAction(role, delay);
    }
    return delay;
}

void LevelSelectScene::roleCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper* helper = QvHelper::getInstance();
    helper->playButtonSound();
    // Step 1 means the hand points at this button, so the press sends it on to the card. In steps
    // 2 and 3 it already points at a card, and the press ends the guide.
    if (_guideStep == 1) {
        moveGuideHandToCard();
    } else if (_guideStep == 2 || _guideStep == 3) {
        helper->removeGuideHand();
        _guideStep = 0;
    }
    if (!_rolePanel) return;
    // Opening takes a whole second, so a quick second press can come while the panel still grows;
    // that scaling must not run on against the closing one.
    _rolePanel->stopAllActions();
    if (_rolePanelOpen) {
        closeRolePanel();
        return;
    }
    _rolePanel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(OPEN_SECONDS, 1.0f), OPEN_PERIOD));
    _rolePanelOpen = true;
}

void LevelSelectScene::moveGuideHandToCard() {
    QvHelper* helper = QvHelper::getInstance();
    helper->removeGuideHand();
    // The step takes the character's number, which is why the callbacks test for 2 or 3 to learn
    // whether the hand is on a card.
    if (_guideRole == 2) {
        _guideStep = 2;
        helper->addGuideHand(CARD_2_HAND);
    } else if (_guideRole == 3) {
        _guideStep = 3;
        helper->addGuideHand(CARD_3_HAND);
    }
}

void LevelSelectScene::changeRoleCallBack(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type) || !sender) return;
    QvHelper::getInstance()->playButtonSound();
    if (_guideStep == 2 || _guideStep == 3) {
        QvHelper::getInstance()->removeGuideHand();
        _guideStep = 0;
    }
    // The button's tag carries the character's number.
    int role = static_cast<eng::Node*>(sender)->getTag();
    QvDataManager* data = QvDataManager::getInstance();
    std::string head = data->getRoleFileName(role);
    // Leaves before the pictures or the current character change, so a tag without a picture name
    // alters neither.
    if (head.empty()) return;
    if (_roleButton) _roleButton->loadTextureNormal(head);
    eng::Widget* marker = eng::findWidget(_rootNode, "head_tip");
    if (auto* picture = marker ? dynamic_cast<eng::ImageView*>(eng::findChildWidget(marker, "head")) : nullptr)
        picture->loadTexture(head);
    data->setCurRole(role);
    // Comes after setCurRole, because the cards read the current character back from the player
    // data.
    updateRole();
    closeRolePanel();
}

void LevelSelectScene::unlockRoleCallBack(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type) || !sender) return;
    QvHelper::getInstance()->playButtonSound();
    int role = static_cast<eng::Node*>(sender)->getTag();
    // A tag other than 3 opens character 2's offer.
    GiftLayer::openOn(role == 3 ? PayType::ROLE_3 : PayType::ROLE_2, this, POPUP_Z);
}

float LevelSelectScene::unLockRoleAction(int role, float delay) {
    // A popup open then (the sign-in) would hide the flight and the hand it ends in.
    auto fly = [this, role] { flyUnlockedRole(role); };
    // Popups are looked at only once the delay is over, so one opened in the meantime still holds
    // the flight back. That extra wait is not part of the returned time.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this, fly] {
        PopupStack::whenClear(this, fly);
    })));
    return FLIGHT_SECONDS;
}

// The character's full picture leaves its mark on the map for the middle of the screen,
// bursts there and flies into the character button, where the guide hand then points.
void LevelSelectScene::flyUnlockedRole(int role) {
    eng::Vec2 home = worldPositionOf("role_bg");
    std::string markName = "head_unlock_" + std::to_string(role);
    eng::Vec2 start = worldPositionOf(markName);
    if (eng::Widget* mark = eng::findWidget(_rootNode, markName)) mark->setVisible(false);
    eng::Sprite* picture = eng::Sprite::create(bodyPicture(role));
    // Without the picture there is no flight and no guide hand, but the character stays unlocked.
    if (!picture) return;
    picture->setPosition(start);
    picture->setScale(0);
    picture->setName(UNLOCK_FLIGHT_NAME);
    ScreenEffects::layerOn(this)->addChild(picture);
    // A second copy of the picture grows to four times its size while it fades out, then removes
    // itself. It runs beside the 0.5 s hold and does not lengthen the flight.
    auto* burst = eng::CallFunc::create([this, picture, role] {
        eng::Sprite* ring = eng::Sprite::create(bodyPicture(role));
        if (!ring) return;
        ring->setPosition(picture->getPosition());
        picture->getParent()->addChild(ring);
        playSoundEffect("star");
        ring->runAction(eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(BURST_SECONDS, BURST_SCALE),
                                                                 eng::FadeTo::create(BURST_SECONDS, 0)),
                                              eng::RemoveSelf::create()));
    });
    // Step 1 and the character's number are what roleCallback needs to move the hand from the
    // button to the right card.
    auto* pointHome = eng::CallFunc::create([this, home, role] {
        QvHelper::getInstance()->addGuideHand(home);
        _guideStep = 1;
        _guideRole = role;
    });
    // RemoveSelf stands last because the picture is the node that runs this sequence.
    auto* steps = eng::Sequence::create(eng::ScaleTo::create(TO_CENTRE_SECONDS, 1.0f), burst, eng::DelayTime::create(HOLD_SECONDS),
                                        eng::Spawn::create(eng::MoveTo::create(HOME_SECONDS, home), eng::ScaleTo::create(HOME_SECONDS, 0)),
                                        pointHome, eng::RemoveSelf::create());
    // The move and the first scaling both last 0.5 s, so the picture is at the centre when the
    // burst reads its position.
    picture->runAction(eng::Spawn::create(eng::MoveTo::create(TO_CENTRE_SECONDS, SCREEN_CENTRE), steps));
}
