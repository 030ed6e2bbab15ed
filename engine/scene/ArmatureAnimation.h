#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ArmatureData.h"

namespace eng {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays the movements of one armature; the armature owns it and advances it every frame.
//
// Events go to the handler with the movement's name: START at the first frame after a
// movement was played; for a movement played once, COMPLETE when its last frame is
// reached (it then holds that pose); for a looping movement, LOOP_COMPLETE at the end of
// each round (at most one per frame) and never COMPLETE. The handler may play another
// movement or install another handler; the rest of that frame then belongs to the new
// movement.
class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementId)>;

    ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data);

    // `durationTo`: frames over which the bones blend from where they are into the
    // movement, -1 takes the movement's own blendFrames. `loop`: -1 as the data says, 0
    // once, above 0 looping. An index outside the movements logs a line and changes nothing.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    // Stops where it is; no further events.
    void stop();
    void pause() { _paused = true; }
    void resume() { _paused = false; }

    bool isPlaying() const { return _playing && !_paused; }
    bool isComplete() const { return _complete; }
    // -1 before the first play.
    int getCurrentMovementIndex() const { return _index; }
    const std::string& getCurrentMovementID() const;
    size_t getMovementCount() const { return _data->movements.size(); }
    void setSpeedScale(float scale) { _speedScale = scale; }
    float getSpeedScale() const { return _speedScale; }

    void setMovementEventCallFunc(MovementEventCallback callback) { _callback = std::move(callback); }

    // Advances by dt seconds (times the speed scale) and poses the bones.
    void update(float dt);

private:
    const ArmatureData::Movement& movement() const { return _data->movements[static_cast<size_t>(_index)]; }
    void applyPose();
    // False when the handler started something else.
    bool emit(MovementEventType type);

    Armature& _armature;
    std::shared_ptr<const ArmatureData> _data;
    MovementEventCallback _callback;
    std::vector<BonePose> _blendFrom;
    int _index = -1;
    unsigned long long _generation = 0;  // counts plays, so a handler's play is noticed
    float _time = 0;  // into the current round
    float _blendDuration = 0;
    float _blendElapsed = 0;
    float _speedScale = 1;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _complete = false;
    bool _startPending = false;
};

}  // namespace eng
