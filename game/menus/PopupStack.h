#pragma once

#include <functional>
#include <vector>

namespace eng {
class Node;
}  // namespace eng

class MyBaseLayer;

// A screen's popups, read from its scene: every popup on it, whether the screen, the scene
// or another popup holds it, in the order they are drawn, so the last is the one on top.
// A popup that leaves its parent leaves the stack with it. Only the top popup with a
// dimmed backdrop dims: those under it keep their backdrop (it still takes touches) but
// clear, so the screen is dimmed once. While any popup is open the screen's effects (praise
// words, guide hands) are hidden. Under a dimmed popup the screen and the popups below hold
// still (eng::Node::Stillness): their slow decorations and idle animations stand and go on
// from where they were once it goes; the popup and those over it move. The back key closes
// the top popup through its close().
class PopupStack {
public:
    // The depth at which a screen holds its popups: over its content and its effects.
    static constexpr int POPUP_Z = 100;

    explicit PopupStack(const eng::Node* anyNodeOfTheScreen);

    // Adds `popup` to `holder` on top of what it holds, then dims under it only.
    static void open(eng::Node* holder, MyBaseLayer* popup, int z = POPUP_Z);
    // Bottom first; popups leaving the stage are left out.
    std::vector<MyBaseLayer*> popups() const;
    MyBaseLayer* top() const;
    bool empty() const { return top() == nullptr; }
    // The back key's step: close() on the top popup, kept alive until it returns; false
    // when no popup is open.
    bool closeTop() const;
    // Sets the backdrops and the screen's effects after a popup came or went.
    void restack() const;
    // Runs `then` on `runner` once no popup is open, checking again every tenth of a second.
    static void whenClear(eng::Node* runner, std::function<void()> then);

private:
    void holdScreen(bool held) const;

    const eng::Node* _scene;
};
