/*
 * Parses a skeleton description into armatures by walking the JSON from the root through
 * armatures, bones and movements down to single keys. Each level reads its own fields through the
 * typed helpers, checks them and hands the nested values on. Bones are read before movements,
 * since tracks are matched to bones by name and stored by bone index. A failing step returns false
 * straight up the chain, while the reader keeps one message and the context that says where it
 * arose. The caller's list is replaced only when the whole file has passed.
 */
#include "engine/scene/ArmatureFileReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/io/JsonReader.h"
#include "engine/io/JsonValue.h"

namespace eng {

namespace {
constexpr int kFormatVersion = 1;
// Also the limit for z. Whole numbers up to this size are exact in a float, so sample() can
// compare key frames as floats without loss.
constexpr int kMaxFrames = 1000000;

// Restores the reader's context when a nested part has been read.
class ContextScope {
public:
    // Keeps a reference to the reader's context and a copy of its old text. Nested scopes join up,
    // as in "armature 'hero', movement 'run', bone 'arm', key 2".
    ContextScope(std::string& context, const std::string& part) : _context(context), _saved(context) {
        _context = _saved.empty() ? part : _saved + ", " + part;
    }
    // Runs on every way out of the scope, including failures; by then fail() has already copied
    // the context into its message.
    ~ContextScope() { _context = _saved; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    std::string& _context;
    std::string _saved;
};

// Sorts indices and leaves the bones in place, because parents and tracks refer to bones by index.
// The stable sort keeps file order among equal z: z values 1, 0, 1 give the order 1, 0, 2.
std::vector<size_t> drawOrder(const std::vector<ArmatureData::Bone>& bones) {
    std::vector<size_t> order(bones.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&bones](size_t a, size_t b) { return bones[a].z < bones[b].z; });
    return order;
}
}  // namespace

bool ArmatureFileReader::parse(const std::string& text, const std::string& fullPath, std::vector<ArmatureData>& out,
                               std::string& error) {
    JsonValue root;
    if (!JsonReader::parse(text, root, error)) {
        error = "not valid JSON (" + error + ")";
        return false;
    }
    // The folder ends in a slash so that picture names can simply be appended: "/res/hero/a.json"
    // gives "/res/hero/".
    ArmatureFileReader reader(std::filesystem::path(fullPath).parent_path().string() + "/");
    // Filled apart from `out`, since readRoot may fail after it has already added some armatures.
    std::vector<ArmatureData> read;
    if (!reader.readRoot(root, fullPath, read)) {
        error = reader._error;
        return false;
    }
    out = std::move(read);
    return true;
}

bool ArmatureFileReader::readRoot(const JsonValue& root, const std::string& fullPath, std::vector<ArmatureData>& out) {
    if (!root.isObject()) return fail("the top value is not an object");
    int version = kFormatVersion;
    // Low and high are equal, so a given version must be exactly 1; an absent one counts as 1.
    if (!integer(root, "version", kFormatVersion, kFormatVersion, version)) return false;
    const JsonValue* armatures = root.find("armatures");
    if (!armatures || !armatures->isArray() || armatures->size() == 0) return fail("no 'armatures' list");
    for (const JsonValue& armature : armatures->items()) {
        out.emplace_back();
        out.back().file = fullPath;
        if (!readArmature(armature, out.back())) return false;
        // Compared only with the armatures before it, and only after reading, when its name is
        // known.
        for (size_t i = 0; i + 1 < out.size(); ++i) {
            if (out[i].name == out.back().name) return fail("armature '" + out[i].name + "' is listed twice");
        }
    }
    return true;
}

// The first problem wins. Callers may add a broader message on the way out, and it is dropped in
// favour of the more exact one. The result is false so that a check can report and leave in one
// statement.
bool ArmatureFileReader::fail(const std::string& problem) {
    if (_error.empty()) _error = _context.empty() ? problem : _context + ": " + problem;
    return false;
}

bool ArmatureFileReader::readArmature(const JsonValue& value, ArmatureData& out) {
    if (!value.isObject()) return fail("an armature is not an object");
    // A name of the wrong kind has already been reported by text(), and that message stands.
    if (!text(value, "name", out.name) || out.name.empty()) return fail("an armature has no name");
    ContextScope scope(_context, "armature '" + out.name + "'");
    // The default for this armature's movements, each of which may set its own rate.
    float frameRate = 24;
    if (!number(value, "frameRate", frameRate)) return false;
    if (!(frameRate > 0)) return fail("'frameRate' must be above 0");
    const JsonValue* bones = value.find("bones");
    if (!bones || !bones->isArray() || bones->size() == 0) return fail("no 'bones' list");
    for (const JsonValue& bone : bones->items()) {
        if (!readBone(bone, out)) return false;
    }
    out.drawOrder = drawOrder(out.bones);
    const JsonValue* movements = value.find("movements");
    if (movements && !movements->isArray()) return fail("'movements' is not a list");
    for (size_t i = 0; movements && i < movements->size(); ++i) {
        if (!readMovement(movements->at(i), i, frameRate, out)) return false;
    }
    return true;
}

bool ArmatureFileReader::readBone(const JsonValue& value, ArmatureData& armature) {
    ArmatureData::Bone bone;
    if (!value.isObject()) return fail("a bone is not an object");
    if (!text(value, "name", bone.name) || bone.name.empty()) return fail("a bone has no name");
    ContextScope scope(_context, "bone '" + bone.name + "'");
    // The bone joins the list only at the end, so this search and the parent's see just the bones
    // before it. A bone therefore can't be its own parent, and a parent's index is below its
    // child's.
    if (armature.findBone(bone.name) >= 0) return fail("the name is used twice");
    std::string parent;
    if (!text(value, "parent", parent)) return false;
    // An absent parent and an empty one both mean a root bone, stored as -1.
    bone.parent = parent.empty() ? -1 : armature.findBone(parent);
    if (!parent.empty() && bone.parent < 0) return fail("parent '" + parent + "' is not a bone listed before it");
    BonePose& rest = bone.rest;
    bool ok = number(value, "x", rest.x) && number(value, "y", rest.y) && number(value, "rotation", rest.rotation) &&
              number(value, "scaleX", rest.scaleX) && number(value, "scaleY", rest.scaleY) &&
              number(value, "opacity", rest.opacity) && integer(value, "z", -kMaxFrames, kMaxFrames, bone.z) &&
              number(value, "anchorX", bone.anchor.x) && number(value, "anchorY", bone.anchor.y) &&
              readPictures(value, bone);
    if (!ok) return false;
    if (!(rest.opacity >= 0 && rest.opacity <= 255)) return fail("'opacity' must be 0 to 255");
    armature.bones.push_back(std::move(bone));
    return true;
}

bool ArmatureFileReader::readPictures(const JsonValue& value, ArmatureData::Bone& bone) {
    const JsonValue* pictures = value.find("pictures");
    if (pictures && !pictures->isArray()) return fail("'pictures' is not a list");
    for (size_t i = 0; pictures && i < pictures->size(); ++i) {
        const JsonValue& name = pictures->at(i);
        if (!name.isString() || name.asString().empty()) return fail("a picture is not a file name");
        const std::string& file = name.asString();
        bone.pictures.push_back(file.front() == '/' ? file : _folder + file);
    }
    // The first picture shows unless the bone says otherwise. With 3 pictures the accepted range
    // is -1 to 2; with none, only -1 is left.
    bone.rest.picture = bone.pictures.empty() ? -1 : 0;
    return integer(value, "picture", -1, static_cast<int>(bone.pictures.size()) - 1, bone.rest.picture);
}

bool ArmatureFileReader::readMovement(const JsonValue& value, size_t index, float frameRate, ArmatureData& armature) {
    ArmatureData::Movement movement;
    // An unnamed movement goes by its position, so the third is called "2".
    movement.name = std::to_string(index);
    if (!value.isObject()) return fail("movement " + movement.name + " is not an object");
    if (!text(value, "name", movement.name)) return false;
    ContextScope scope(_context, "movement '" + movement.name + "'");
    // The accepted range starts at 1, so a 0 still here after reading means that the key is
    // absent.
    movement.duration = 0;
    movement.frameRate = frameRate;
    bool ok = integer(value, "duration", 1, kMaxFrames, movement.duration) && number(value, "frameRate", movement.frameRate) &&
              flag(value, "loop", movement.loop) && integer(value, "blendFrames", 0, kMaxFrames, movement.blendFrames);
    if (!ok) return false;
    if (movement.duration == 0) return fail("no 'duration' (frames, at least 1)");
    if (!(movement.frameRate > 0)) return fail("'frameRate' must be above 0");
    // Sized by the bones, so a bone without a track has an empty one, which sample() answers with
    // the rest pose.
    movement.tracks.resize(armature.bones.size());
    const JsonValue* tracks = value.find("tracks");
    if (tracks && !tracks->isObject()) return fail("'tracks' is not an object");
    for (size_t i = 0; tracks && i < tracks->size(); ++i) {
        int bone = armature.findBone(tracks->keyAt(i));
        if (bone < 0) return fail("track of unknown bone '" + tracks->keyAt(i) + "'");
        auto slot = static_cast<size_t>(bone);
        if (!readTrack(tracks->at(i), armature.bones[slot], movement, movement.tracks[slot])) return false;
    }
    armature.movements.push_back(std::move(movement));
    return true;
}

bool ArmatureFileReader::readTrack(const JsonValue& keys, const ArmatureData::Bone& bone,
                                   ArmatureData::Movement& movement, std::vector<ArmatureData::Keyframe>& out) {
    ContextScope scope(_context, "bone '" + bone.name + "'");
    if (!keys.isArray()) return fail("the track is not a list of keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        ContextScope keyScope(_context, "key " + std::to_string(i));
        ArmatureData::Keyframe key;
        if (!readKeyframe(keys.at(i), bone, movement.duration, key)) return false;
        // Strictly rising frames let sample() use a binary search and keep the gap it divides by
        // above 0.
        if (!out.empty() && key.frame <= out.back().frame) return fail("frames must rise from key to key");
        out.push_back(key);
    }
    return true;
}

// Builds an absolute pose from a key that is relative in part. Position and rotation are added to
// the rest pose and scale multiplies it, while opacity and picture replace the rest values. A rest
// x of 10 with a key x of 5 gives 15; a rest scaleX of 2 with a key of 0.5 gives 1.
bool ArmatureFileReader::readKeyframe(const JsonValue& value, const ArmatureData::Bone& bone, int duration,
                                      ArmatureData::Keyframe& out) {
    if (!value.isObject()) return fail("not an object");
    // Lies outside the accepted range, so it marks a missing frame. The duration itself is allowed
    // as a frame, since a movement ends on it.
    out.frame = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    out.pose = bone.rest;
    bool ok = integer(value, "frame", 0, duration, out.frame) && number(value, "x", x) && number(value, "y", y) &&
              number(value, "rotation", rotation) && number(value, "scaleX", scaleX) &&
              number(value, "scaleY", scaleY) && number(value, "opacity", out.pose.opacity) &&
              integer(value, "picture", -1, static_cast<int>(bone.pictures.size()) - 1, out.pose.picture) &&
              flag(value, "tween", out.tween);
    if (!ok) return false;
    if (out.frame < 0) return fail("no 'frame'");
    if (!(out.pose.opacity >= 0 && out.pose.opacity <= 255)) return fail("'opacity' must be 0 to 255");
    // Keys move and turn the bone from its rest pose and scale it by a factor.
    out.pose.x += x;
    out.pose.y += y;
    out.pose.rotation += rotation;
    out.pose.scaleX *= scaleX;
    out.pose.scaleY *= scaleY;
    return true;
}

bool ArmatureFileReader::number(const JsonValue& object, const char* key, float& out) {
    const JsonValue* value = object.find(key);
    if (!value) return true;
    double number = value->asNumber(std::numeric_limits<double>::quiet_NaN());
    // Tested after narrowing to float, because a number that is finite as a double can be too
    // large for a float.
    if (!value->isNumber() || !std::isfinite(static_cast<float>(number))) {
        return fail(std::string("'") + key + "' is not a number");
    }
    out = static_cast<float>(number);
    return true;
}

bool ArmatureFileReader::integer(const JsonValue& object, const char* key, int low, int high, int& out) {
    const JsonValue* value = object.find(key);
    if (!value) return true;
    double number = value->asNumber();
    // The range is checked on the double, before the cast below, since converting a value that
    // doesn't fit an int is undefined.
    if (!value->isNumber() || number != std::floor(number) || number < low || number > high) {
        return fail(std::string("'") + key + "' must be a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high));
    }
    out = static_cast<int>(number);
    return true;
}

bool ArmatureFileReader::flag(const JsonValue& object, const char* key, bool& out) {
    const JsonValue* value = object.find(key);
    if (!value) return true;
    if (!value->isBool()) return fail(std::string("'") + key + "' is not true or false");
    out = value->asBool();
    return true;
}

// An absent key is no failure here, so a caller that needs the text, such as a name, must also
// check for an empty result.
bool ArmatureFileReader::text(const JsonValue& object, const char* key, std::string& out) {
    const JsonValue* value = object.find(key);
    if (!value) return true;
    if (!value->isString()) return fail(std::string("'") + key + "' is not a string");
    out = value->asString();
    return true;
}

}  // namespace eng
