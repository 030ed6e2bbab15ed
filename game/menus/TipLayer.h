#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// A message popup ("TipLayer/TipLayer.csb"): a text with a confirm and a close button on
// a dark backdrop. With a fade time it fades out by itself over that many seconds and
// then confirms; -1 keeps it until a button or the back key closes it. Either callback
// may be empty; each runs before the popup leaves its parent, so it may still use it.
class TipLayer : public MyBaseLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* LAYOUT_FILE = "TipLayer/TipLayer.csb";
    static constexpr const char* FULL_ENERGY_TEXT = "energy_full";
    static constexpr int NOTICE_SECONDS = 2;
    static constexpr int NOTICE_Z = 100;

    // Null (the layout reader logs why) when the layout cannot be loaded.
    static TipLayer* create(const std::string& text, Callback onSure, Callback onClose, int fadeSeconds);
    // The notice that energy is full, fading over NOTICE_SECONDS on `parent` without buttons:
    // an energy pack offered at the cap is refused with it and kept, no gold taken.
    static TipLayer* showFullEnergy(eng::Node* parent);
    bool initTip(const std::string& text, Callback onSure, Callback onClose, int fadeSeconds);
    ~TipLayer() override;

    void sureCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // As if the close button were pressed.
    void close() override;
    void setTextScale(float scale);
    // For notices that only inform: neither button is shown.
    void hideButtons();

    Callback _onSure;
    Callback _onClose;
    eng::Text* _text = nullptr;
    eng::Button* _sure = nullptr;
    eng::Button* _close = nullptr;

private:
    void confirm(bool withSound);
};
