/*
 * Translates one SDL event at a time, using a small touch state that lasts between calls. A left
 * press on the game sets _touching, and a release or cancelTouch clears it, so began and ended or
 * cancelled come in pairs. Key events leave that state alone.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/platform/sdl/SdlView.h"

namespace eng {

namespace {
// Scancodes name physical keys, so the keyboard layout does not matter.
bool isBackKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_BACKSPACE || code == SDL_SCANCODE_AC_BACK;
}
}  // namespace

bool SdlInput::translate(const SDL_Event& event, const SdlView& view, InputEvent& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return translateMouse(event, view, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKey(event, out);
        default:
            return false;
    }
}

bool SdlInput::translateMouse(const SDL_Event& event, const SdlView& view, InputEvent& out) {
    if (event.type == SDL_MOUSEMOTION) {
        if (!_touching) return false;
        out.type = InputEvent::Type::TOUCH_MOVED;
        // Moves are not checked with isOnGame, so a drag may leave the game area. _last is kept
        // for cancelTouch, which has no event to take a place from.
        out.location = _last = view.windowToDesign(event.motion.x, event.motion.y);
        return true;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return false;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A press while pressed or a release without a press (it began outside the window or
    // on a band beside the game) is not a touch of ours.
    if (down == _touching) return false;
    // Only a press is tested: a release beside the game must still end its touch.
    if (down && !view.isOnGame(event.button.x, event.button.y)) return false;
    _touching = down;
    if (down) ++_touchesBegun;
    out.type = down ? InputEvent::Type::TOUCH_BEGAN : InputEvent::Type::TOUCH_ENDED;
    out.location = _last = view.windowToDesign(event.button.x, event.button.y);
    return true;
}

bool SdlInput::translateKey(const SDL_Event& event, InputEvent& out) const {
    if (event.key.repeat != 0 || !isBackKey(event.key.keysym.scancode)) return false;
    out.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KEY_PRESSED : InputEvent::Type::KEY_RELEASED;
    out.key = KeyCode::KEY_BACK;
    out.location = Vec2::ZERO;
    return true;
}

// Once this has cleared _touching, the button's later release is dropped by translateMouse, so a
// touch does not end twice.
bool SdlInput::cancelTouch(InputEvent& out) {
    if (!_touching) return false;
    _touching = false;
    out.type = InputEvent::Type::TOUCH_CANCELLED;
    out.location = _last;
    return true;
}

}  // namespace eng
