/*
 * Plays keyframe tracks on a node tree. Starting the action binds each track to a node; after that
 * step(), update() and the goto methods choose a frame, and apply() writes each bound track's
 * value at that frame to its node. The keyframe data is shared and read-only, while the frame, the
 * flags and the bindings belong to each timeline. _bound runs parallel to the data's tracks, so
 * the two are always indexed together.
 */
#include "engine/ui/LayoutTimeline.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/action/TweenFunction.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetLookup.h"

namespace eng {

namespace {

// Frame sums drift with float rounding; a frame this close to the end is the end.
constexpr float kFrameTolerance = 1e-3f;

float eased(LayoutTimeline::Ease ease, float t) {
    switch (ease) {
        case LayoutTimeline::Ease::EASE_IN: return tween::quadraticIn(t);
        case LayoutTimeline::Ease::EASE_OUT: return tween::quadraticOut(t);
        case LayoutTimeline::Ease::EASE_IN_OUT: return tween::sineInOut(t);
        // Zero progress keeps the first key's value until the next key's frame is reached.
        case LayoutTimeline::Ease::STEP: return 0;
        case LayoutTimeline::Ease::LINEAR: break;
    }
    return t;
}

uint8_t toOpacity(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

}  // namespace

LayoutTimeline* LayoutTimeline::create(std::shared_ptr<const Data> data) {
    if (!data) return nullptr;
    auto* timeline = new LayoutTimeline();
    timeline->_data = std::move(data);
    timeline->autorelease();
    return timeline;
}

LayoutTimeline::~LayoutTimeline() { unbind(); }

LayoutTimeline* LayoutTimeline::clone() const {
    // The copy shares the data but has no bindings and is not done; it finds its own nodes when it
    // is started.
    LayoutTimeline* copy = create(_data);
    copy->_frame = _frame;
    copy->_playing = _playing;
    copy->_loop = _loop;
    copy->_placed = _placed;
    return copy;
}

// Playing

float LayoutTimeline::wrap(float frame) const {
    float duration = _data->duration;
    if (duration <= 0) return 0;
    // With a duration of 60, frame 125 gives 125 - 60 * 2 = 5 and frame -10 gives 50. Frame
    // 59.9995 counts as the end and gives -0.0005, which the next line lifts to 0.
    float wrapped = frame - duration * std::floor((frame + kFrameTolerance) / duration);
    return std::max(0.0f, wrapped);
}

void LayoutTimeline::gotoFrameAndPlay(float frame, bool loop) {
    _loop = loop;
    _playing = true;
    _done = false;
    _placed = true;
    _frame = loop ? wrap(frame) : std::clamp(frame, 0.0f, std::max(0.0f, _data->duration));
    // Before the start there are no bindings, so this changes nothing; _placed makes
    // startWithTarget() show the frame then.
    apply();
}

void LayoutTimeline::gotoFrameAndPause(float frame) {
    _playing = false;
    _placed = true;
    _frame = std::clamp(frame, 0.0f, std::max(0.0f, _data->duration));
    apply();
}

void LayoutTimeline::step(float dt) {
    if (!_playing || _done) return;
    float duration = _data->duration;
    _frame += dt * _data->fps;
    if (_frame >= duration - kFrameTolerance) {
        if (_loop) {
            _frame = wrap(_frame);
        } else {
            _frame = std::max(0.0f, duration);
            _playing = false;
            // Only gotoFrameAndPlay() clears this again; resume() alone does not restart a
            // finished timeline.
            _done = true;
        }
    }
    apply();
}

void LayoutTimeline::update(float t) {
    _frame = std::clamp(t, 0.0f, 1.0f) * std::max(0.0f, _data->duration);
    _placed = true;
    apply();
}

// Binding tracks to nodes

void LayoutTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bind(target);
    // Without a goto the nodes keep the values the layout gave them.
    if (_placed) apply();
}

void LayoutTimeline::stop() {
    unbind();
    Action::stop();
}

void LayoutTimeline::bind(Node* root) {
    unbind();
    // A set, so a name used by several tracks is logged once.
    std::set<std::string> missing;
    for (const Track& track : _data->tracks) {
        Node* node = root->getName() == track.node ? root : WidgetLookup::findNode(root, track.node);
        if (node) node->retain();
        else missing.insert(track.node);
        // A null is stored for a missing node too, or later entries would slip out of step with
        // their tracks.
        _bound.push_back(node);
    }
    for (const std::string& name : missing)
        log("layout \"%s\" timeline: no node \"%s\"", _data->file.c_str(), name.c_str());
}

void LayoutTimeline::unbind() {
    for (Node* node : _bound)
        if (node) node->release();
    _bound.clear();
}

// Values

Vec2 LayoutTimeline::valueAt(const Track& track, float frame) {
    const std::vector<Key>& keys = track.keys;
    if (keys.empty()) return Vec2::ZERO;
    if (frame <= keys.front().frame) return keys.front().value;
    if (frame >= keys.back().frame) return keys.back().value;
    // Finds the first key after the frame. The early returns guarantee a key on both sides, and
    // the one found is strictly later than the frame, so the division below is never by zero. If
    // two keys share a frame, the later one in the list counts from that frame on.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const Key& key) { return f < key.frame; });
    const Key& from = *(next - 1);
    const Key& to = *next;
    if (track.property == Property::VISIBLE) return from.value;
    // From a linear key at frame 10 with value 0 to one at frame 20 with value 100, frame 15 gives
    // t = 0.5 and the value 50.
    float t = eased(from.ease, (frame - from.frame) / (to.frame - from.frame));
    return from.value + (to.value - from.value) * t;
}

void LayoutTimeline::apply() {
    for (size_t i = 0; i < _bound.size(); ++i) {
        Node* node = _bound[i];
        if (!node) continue;
        const Track& track = _data->tracks[i];
        Vec2 value = valueAt(track, _frame);
        switch (track.property) {
            case Property::POSITION: node->setPosition(value); break;
            case Property::SCALE: node->setScale(value.x, value.y); break;
            case Property::ROTATION: node->setRotation(value.x); break;
            case Property::OPACITY: node->setOpacity(toOpacity(value.x)); break;
            case Property::VISIBLE: node->setVisible(value.x != 0); break;
        }
    }
}

}  // namespace eng
