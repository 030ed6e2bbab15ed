#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"

namespace eng {
class FiniteTimeAction;
class LayerColor;
}  // namespace eng

// The base of every popup: a layer carrying one loaded layout (_rootNode, set by the
// derived popup) and, once setSwallowLayer() has made it, a full-screen backdrop behind
// the layout that dims what lies below and swallows every touch that misses the popup's
// own buttons, so only the topmost popup can be used. A popup closes by removing itself
// from its parent; it names its node after its class. Every popup on stage is on its
// screen's PopupStack, which sets its backdrop as it comes and goes.
class MyBaseLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(MyBaseLayer)
    ~MyBaseLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Creates the backdrop once (later calls are ignored): black at alpha 200 when `dark`,
    // clear otherwise. With `closeOnTouch` the first release on it closes the popup, after
    // running `closeAction` on the popup when one is given (the popup holds it until then).
    void setSwallowLayer(bool dark, bool closeOnTouch, eng::FiniteTimeAction* closeAction);

    // Loads `file` as the popup's layout and adds it; false (the layout reader logs why)
    // when it cannot be loaded. loadRoot also pops it in.
    bool loadLayout(const std::string& file);
    bool loadRoot(const std::string& file);

    // The two openings: the layout grows from nothing in the middle of the screen, or drops
    // in from above; both take 1.0 s with an elastic ease (of `period` for the drop).
    void popIn();
    void dropIn(float period = OPEN_PERIOD);

    static constexpr float OPEN_PERIOD = 0.3f;

    // Closes the popup as its own close button does; the back key calls it on the top
    // popup. The base only leaves the parent.
    virtual void close();
    // The button sound, then the popup leaves its parent.
    void closeWithSound();

    // Makes `node` grow by `factor` and back, over and over, `seconds` each way: what the
    // popups do to the one thing the player should touch next.
    static void breathe(eng::Node* node, float factor, float seconds);

    eng::Node* _rootNode = nullptr;
    eng::LayerColor* _swallowLayer = nullptr;
    bool _closing = false;
    // The backdrop's own alpha, which it shows while no dimmed popup is over it.
    uint8_t backdropAlpha() const { return _backdropAlpha; }

private:
    void backdropReleased(bool closeOnTouch);

    eng::FiniteTimeAction* _closeAction = nullptr;
    uint8_t _backdropAlpha = 0;
};
