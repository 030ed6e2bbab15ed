#pragma once

#include <string>
#include <vector>

#include "engine/scene/ArmatureData.h"

namespace eng {

class JsonValue;

// Reads a skeleton description file (JSON, docs/skeleton-format.md) into armatures.
// Everything is checked before anything is returned: on a problem `error` names the
// armature, bone, movement or key and what is wrong, and `out` is left untouched.
class ArmatureFileReader {
public:
    // `fullPath` is where the file lives; picture names are relative to its folder.
    static bool parse(const std::string& text, const std::string& fullPath, std::vector<ArmatureData>& out,
                      std::string& error);

private:
    explicit ArmatureFileReader(const std::string& folder) : _folder(folder) {}

    bool readRoot(const JsonValue& root, const std::string& fullPath, std::vector<ArmatureData>& out);
    bool readArmature(const JsonValue& value, ArmatureData& out);
    bool readBone(const JsonValue& value, ArmatureData& armature);
    bool readPictures(const JsonValue& value, ArmatureData::Bone& bone);
    bool readMovement(const JsonValue& value, size_t index, float frameRate, ArmatureData& armature);
    bool readTrack(const JsonValue& keys, const ArmatureData::Bone& bone, ArmatureData::Movement& movement,
                   std::vector<ArmatureData::Keyframe>& out);
    bool readKeyframe(const JsonValue& value, const ArmatureData::Bone& bone, int duration,
                      ArmatureData::Keyframe& out);

    // Typed fields of an object: absent fields keep `out`; a field of the wrong kind or
    // out of range fails with the context in the message.
    bool number(const JsonValue& object, const char* key, float& out);
    bool integer(const JsonValue& object, const char* key, int low, int high, int& out);
    bool flag(const JsonValue& object, const char* key, bool& out);
    bool text(const JsonValue& object, const char* key, std::string& out);
    bool fail(const std::string& problem);

    std::string _folder;
    std::string _context;
    std::string _error;
};

}  // namespace eng
