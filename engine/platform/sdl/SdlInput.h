#pragma once

#include "engine/core/InputEvent.h"

union SDL_Event;

namespace eng {

class SdlView;

// Turns SDL's mouse and key events into the engine's input events: the left mouse button
// is the single touch (pressed: began, moving while pressed: moved, released: ended; SDL
// also reports touch-screen fingers as this mouse), and Escape, Backspace and the Android
// back key are KEY_BACK. Key repeats are dropped. Locations are design coordinates; a
// press on a band beside the game (a window of another shape) is no touch.
class SdlInput {
public:
    // True when `event` became `out`.
    bool translate(const SDL_Event& event, const SdlView& view, InputEvent& out);
    // Ends a touch in progress as cancelled (focus lost, app sent to the background);
    // false when no touch was in progress.
    bool cancelTouch(InputEvent& out);
    bool isTouching() const { return _touching; }
    // Touches begun so far: one for each tap, whether a mouse or a finger made it.
    int getTouchesBegun() const { return _touchesBegun; }

private:
    bool translateMouse(const SDL_Event& event, const SdlView& view, InputEvent& out);
    bool translateKey(const SDL_Event& event, InputEvent& out) const;

    bool _touching = false;
    int _touchesBegun = 0;
    Vec2 _last;
};

}  // namespace eng
