#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/menus/PayType.h"

class PlayScreen;

// A gift pack: one offer paid with gold, with its own layout ("GiftLayer/...", each with
// "bt_close" and "bt_confirm"). A paid confirm applies the pack and closes the popup; the
// extra-moves pack then goes without running any callback, since play goes on. Without
// enough gold the no-gold notice shows and the popup stays. The skill and extra-moves
// packs act on the play screen: without one nothing is charged and the popup stays; so
// does the energy pack at full energy, with the full-energy notice.
//
// onSure is kept with the popup and never called (a paid energy pack closes, so whoever
// used energy through it runs its failure path and starts again by hand); onClose runs
// whenever the popup closes through close(). Either may be empty.
class GiftLayer : public MyBaseLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* NODE_NAME = "GiftLayer";
    static constexpr int ENERGY_PRICE = 50;
    static constexpr int ENERGY_GAIN = 30;
    static constexpr int ENERGY_BIG_EXTRA = 2;
    static constexpr int ENERGY_BIG_EXTRA_PRICE = 20;
    static constexpr int SKILL_PRICE = 200;
    static constexpr int ROLE_PRICE = 200;
    static constexpr int ADD_STEP_PRICE = 20;
    static constexpr int ADD_STEP_MOVES = 5;

    // Null (the layout reader logs why) when the pack's layout cannot be loaded.
    static GiftLayer* create(PayType type, Callback onSure, Callback onClose);
    // The pack with no callbacks, added to `parent` at `z`; null when it cannot be made.
    static GiftLayer* openOn(PayType type, eng::Node* parent, int z);
    bool initGift(PayType type, Callback onSure, Callback onClose);
    ~GiftLayer() override;
    static const char* layoutFile(PayType type);

    void closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void sureCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Runs onClose and removes the popup (the close button and the back keys).
    void close() override;

    PayType _payType = PayType::GOLD;
    Callback _onSure;
    Callback _onClose;

private:
    void confirm();
    void buyEnergy();
    void buySkill();
    void unlockRole(int role);
    void buyMoves();
    // Out of moves, the player's own ways to more moves sit on the offer beside the pack:
    // their "+5 moves" items ("bt_use", with how many they hold) and a charged skill that
    // gives moves ("bt_skill"). Each is shown only when it can be used.
    void offerOwnMoves();
    // The skill's line and picture on the charge and unlock packs.
    void explainSkill();
    eng::Widget* wireOwn(const char* name, bool usable, void (GiftLayer::*use)());
    void useOwnMoves();
    void useMovesSkill();
    // Play goes on: the popup goes without its close callback, which would give the level up.
    void goOnPlaying(const std::function<void(PlayScreen*)>& act);
    // Spends the gold, or shows the notice and gives false.
    static bool pay(int price);
};
