#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// The animation a layout file carries: per named node, tracks of keyframes for one
// property each, on a frame clock of `fps` frames a second, `duration` frames long.
//
// Run it on the layout's root (runAction), then gotoFrameAndPlay(0, true) plays it from
// frame 0 in a loop. Until a goto it stands still. Tracks find their node by name when the
// timeline starts: the root itself or the first node of that name below it; a name that
// is not there is logged once and its track skipped. Bound nodes are retained while the
// timeline runs, so the game may move them elsewhere in the tree.
//
// Between two keys a value moves from the first key's value to the second's by the
// first key's ease; before the first key it holds the first value, after the last the
// last one. Visibility always holds (a key shows or hides at its frame). Played in a
// loop the clock runs 0 <= frame < duration and wraps; played once, it stops at the last
// frame and the action is done. A timeline with no tracks or a duration of 0 does nothing.
class LayoutTimeline : public Action {
public:
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE };
    enum class Ease { LINEAR, STEP, EASE_IN, EASE_OUT, EASE_IN_OUT };
    struct Key {
        float frame = 0;
        Vec2 value;  // scalars (rotation, opacity, visible) use x
        Ease ease = Ease::LINEAR;
    };
    struct Track {
        std::string node;
        Property property = Property::POSITION;
        std::vector<Key> keys;  // ascending frames
    };
    struct Data {
        std::string file;  // for log lines
        float fps = 60;
        float duration = 0;  // frames
        std::vector<Track> tracks;
    };

    static LayoutTimeline* create(std::shared_ptr<const Data> data);

    void gotoFrameAndPlay(float frame, bool loop);
    void gotoFrameAndPause(float frame);
    void pause() { _playing = false; }
    void resume() { _playing = true; }
    bool isPlaying() const { return _playing; }
    bool isLooping() const { return _loop; }
    float getCurrentFrame() const { return _frame; }
    float getDuration() const { return _data->duration; }
    float getFrameRate() const { return _data->fps; }
    const Data& getData() const { return *_data; }

    // The value of a track at a frame.
    static Vec2 valueAt(const Track& track, float frame);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return _done; }
    void step(float dt) override;
    // Progress t in [0, 1] of one pass.
    void update(float t) override;
    LayoutTimeline* clone() const override;

    ~LayoutTimeline() override;

private:
    LayoutTimeline() = default;
    void bind(Node* root);
    void unbind();
    void apply();
    float wrap(float frame) const;

    std::shared_ptr<const Data> _data;
    std::vector<Node*> _bound;  // one per track, null when not found
    float _frame = 0;
    bool _playing = false;
    bool _loop = false;
    bool _done = false;
    bool _placed = false;  // a goto has chosen a frame to show
};

}  // namespace eng
