#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/ArmatureData.h"

namespace eng {

// Holds the armatures of the skeleton description files the game loads (usually once, on
// the loading screen), by armature name. Armature::create(name) finds them here. A file
// is read once; adding it again does nothing. An armature name found in a later file
// replaces the earlier one. Main thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads the file through the FileReader. False, with one log line naming the file and
    // the problem, when it is missing or malformed; nothing of it is kept then.
    bool addArmatureFileInfo(const std::string& path);
    // Null when no loaded file had the name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    // Forgets every file and armature (tests; armatures alive keep their data).
    void removeAll();

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> _armatures;
    std::set<std::string> _files;
};

}  // namespace eng
