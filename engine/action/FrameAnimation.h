#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace eng {

class Texture;

// Frame animation: shows a list of pictures, each for `delayPerFrame` seconds, on a Sprite
// (other targets are left alone). Frame i shows from i x delay on, so the last frame
// shows for the last delay and the action lasts frames x delay. With `restoreOriginal`
// the sprite gets back, when the action stops, the picture it showed when the action
// started. Pictures are loaded when the action is created; frames that cannot be loaded
// are left out (their paths are logged by the texture cache), and create() returns null
// when none is left.
class FrameAnimation : public ActionInterval {
public:
    static FrameAnimation* create(const std::vector<std::string>& paths, float delayPerFrame,
                                  bool restoreOriginal = false);
    bool initWithPaths(const std::vector<std::string>& paths, float delayPerFrame, bool restoreOriginal);

    FrameAnimation* clone() const override;
    FrameAnimation* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    size_t getFrameCount() const { return _frames.size(); }
    float getDelayPerFrame() const { return _delay; }
    // The frame shown last, or -1 before the first update.
    int getCurrentFrame() const { return _current; }

    ~FrameAnimation() override;

private:
    bool initWithTextures(const std::vector<Texture*>& frames, float delayPerFrame, bool restoreOriginal);
    static FrameAnimation* createWithTextures(const std::vector<Texture*>& frames, float delayPerFrame,
                                              bool restoreOriginal);
    void releaseOriginal();

    std::vector<Texture*> _frames;
    float _delay = 0;
    bool _restoreOriginal = false;
    int _current = -1;
    Texture* _original = nullptr;
};

}  // namespace eng
