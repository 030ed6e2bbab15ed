/*
 * Turns elapsed time into bone poses for one armature. A play keeps the poses shown at that moment
 * as the start of the blend, resets the clocks and poses the bones at once. An update while
 * playing then moves the clocks on, samples the tracks and reports events. Poses go straight into
 * the armature's own list, which is indexed like the bones in the data.
 */
#include "engine/scene/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Armature.h"

namespace eng {

namespace {
// A frame that lands this close to a movement's end counts as its end, so a movement of
// exactly n frames of 1/60 s ends on frame n despite float sums.
constexpr float kEndTolerance = 1e-5f;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data)
    : _armature(armature), _data(std::move(data)) {}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || static_cast<size_t>(index) >= _data->movements.size()) {
        log("armature '%s': no movement %d (it has %zu)", _data->name.c_str(), index, _data->movements.size());
        return;
    }
    _index = index;
    ++_generation;
    const ArmatureData::Movement& current = movement();
    // A copy of what is shown now, so a play in the middle of a blend carries on from the
    // half-blended pose.
    _blendFrom = _armature.poses();
    // Frames become seconds at the movement's own rate: 6 frames at 24 per second blend for 0.25
    // s.
    _blendDuration = static_cast<float>(durationTo < 0 ? current.blendFrames : durationTo) / current.frameRate;
    _blendElapsed = 0;
    _time = 0;
    _loop = loop < 0 ? current.loop : loop > 0;
    _playing = true;
    _complete = false;
    _startPending = true;
    applyPose();
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    int index = _data->findMovement(movementName);
    if (index < 0) {
        log("armature '%s': no movement '%s'", _data->name.c_str(), movementName.c_str());
        return;
    }
    playWithIndex(index, durationTo, loop);
}

void ArmatureAnimation::stop() {
    _playing = false;
    _startPending = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return _index < 0 ? none : movement().name;
}

void ArmatureAnimation::update(float dt) {
    if (!_playing || _paused) return;
    if (_startPending) {
        _startPending = false;
        if (!emit(MovementEventType::START)) return;
    }
    float step = std::max(0.0f, dt * _speedScale);
    _time += step;
    _blendElapsed += step;
    float length = movement().seconds();
    if (_time + kEndTolerance < length) {
        applyPose();
    } else if (_loop) {
        // Whole rounds are dropped: with a length of 1 s, a time of 2.3 s leaves about 0.3 s and
        // sends one event.
        _time = std::fmod(_time + kEndTolerance, length);
        applyPose();
        emit(MovementEventType::LOOP_COMPLETE);
    } else {
        _time = length;
        applyPose();
        // Both flags are set before the event, so a play made by the handler keeps its own values.
        _playing = false;
        _complete = true;
        emit(MovementEventType::COMPLETE);
    }
}

void ArmatureAnimation::applyPose() {
    const ArmatureData::Movement& current = movement();
    std::vector<BonePose>& poses = _armature.poses();
    float frame = _time * current.frameRate;
    float weight = _blendDuration > 0 ? std::min(1.0f, _blendElapsed / _blendDuration) : 1;
    for (size_t bone = 0; bone < poses.size(); ++bone) {
        BonePose target = current.sample(bone, frame, _data->bones[bone].rest);
        // Pictures can't be mixed. The movement's picture shows at once, where lerp alone would
        // keep the old one until the blend ends.
        if (weight < 1) {
            int picture = target.picture;
            target = BonePose::lerp(_blendFrom[bone], target, weight);
            target.picture = picture;
        }
        poses[bone] = target;
    }
}

bool ArmatureAnimation::emit(MovementEventType type) {
    if (!_callback) return true;
    // A play inside the handler raises the count, so a difference afterwards tells the caller to
    // leave the new movement alone.
    unsigned long long generation = _generation;
    // Copies: the handler may replace itself or play another movement.
    MovementEventCallback callback = _callback;
    std::string name = movement().name;
    callback(&_armature, type, name);
    return generation == _generation;
}

}  // namespace eng
