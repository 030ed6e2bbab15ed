/*
 * Works out a screen's popup order from its node tree and sets dimming, stillness and effects to
 * match. No list is stored: each query climbs to the root and walks the tree again, so a popup
 * counts as soon as it is running there. restack() has to follow each arrival or departure, which
 * the popups see to in onEnter() and onExit().
 */
#include "game/menus/PopupStack.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/ScreenEffects.h"

static_assert(ScreenEffects::Z < PopupStack::POPUP_Z, "the screen's effects are drawn under its popups");

namespace {

constexpr float CLEAR_CHECK_SECONDS = 0.1f;

// A node without a parent is its own root, and null gives null.
const eng::Node* rootOf(const eng::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return node;
}

// Drawing order: a node's children below depth 0 come before it, the rest after.
void collect(const eng::Node* node, std::vector<MyBaseLayer*>& found) {
    for (eng::Node* child : node->getChildren()) {
        auto* popup = dynamic_cast<MyBaseLayer*>(child);
        if (popup && popup->isRunning()) found.push_back(popup);
        // The search goes on below a popup too, as one popup may hold another, which then comes
        // after its holder.
        collect(child, found);
    }
}

}  // namespace

PopupStack::PopupStack(const eng::Node* anyNodeOfTheScreen) : _scene(rootOf(anyNodeOfTheScreen)) {}

void PopupStack::open(eng::Node* holder, MyBaseLayer* popup, int z) {
    if (!holder || !popup) return;
    holder->addChild(popup, z);
    PopupStack(holder).restack();
}

std::vector<MyBaseLayer*> PopupStack::popups() const {
    std::vector<MyBaseLayer*> found;
    if (_scene) collect(_scene, found);
    return found;
}

MyBaseLayer* PopupStack::top() const {
    std::vector<MyBaseLayer*> all = popups();
    return all.empty() ? nullptr : all.back();
}

bool PopupStack::closeTop() const {
    MyBaseLayer* popup = top();
    if (!popup) return false;
    popup->retain();
    popup->close();
    popup->release();
    return true;
}

void PopupStack::restack() const {
    std::vector<MyBaseLayer*> all = popups();
    // One popup with a dark backdrop is enough to hold the screen; clear backdrops leave it
    // moving.
    holdScreen(std::any_of(all.begin(), all.end(), [](const MyBaseLayer* popup) { return popup->backdropAlpha() > 0; }));
    bool dimmed = false;
    // From the top down, so that `dimmed` tells whether a popup above already darkens the screen.
    // With alphas 200, 200 and 0 from bottom to top, the top one shows 0 and moves, the middle one
    // shows 200 and moves, and the bottom one shows 0 and is held.
    for (auto popup = all.rbegin(); popup != all.rend(); ++popup) {
        (*popup)->setStillness(dimmed ? eng::Node::Stillness::HELD : eng::Node::Stillness::MOVING);
        eng::LayerColor* backdrop = (*popup)->_swallowLayer;
        if (!backdrop) continue;
        // The popup's own alpha is read, not the backdrop's opacity, which may be 0 from an
        // earlier pass; this is how a covered backdrop comes back.
        const uint8_t own = (*popup)->backdropAlpha();
        const uint8_t shown = dimmed ? 0 : own;
        if (backdrop->getOpacity() != shown) backdrop->setOpacity(shown);
        dimmed = dimmed || own > 0;
    }
    ScreenEffects::setCovered(_scene, !all.empty());
}

// What the scene holds (the screen, its effects, the popups' holders) holds still under a
// dimmed popup; each popup's own setting overrides it.
void PopupStack::holdScreen(bool held) const {
    if (!_scene) return;
    const auto stillness = held ? eng::Node::Stillness::HELD : eng::Node::Stillness::INHERITED;
    for (eng::Node* child : _scene->getChildren()) child->setStillness(stillness);
}

void PopupStack::whenClear(eng::Node* runner, std::function<void()> then) {
    if (!runner) return;
    if (PopupStack(runner).empty()) {
        // On a clear screen `then` runs inside this call, before whenClear() returns.
        then();
        return;
    }
    // The wait is an action of `runner`, so it ends with it: if `runner` is removed and its
    // actions stopped first, `then` is not run.
    runner->runAction(eng::Sequence::create(eng::DelayTime::create(CLEAR_CHECK_SECONDS),
                                            eng::CallFunc::create([runner, then] { whenClear(runner, then); })));
}
