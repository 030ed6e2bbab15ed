/*
 * Loads skeleton files on request and shares their armatures by name as constant data, noting a
 * file's path only after a full parse so that a failed file can be tried again.
 */
#include "engine/scene/ArmatureDataManager.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ArmatureFileReader.h"

namespace eng {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager manager;
    return &manager;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    FileReader* files = FileReader::getInstance();
    if (!files->isFileExist(path)) {
        log("armature file '%s': missing", path.c_str());
        return false;
    }
    std::string fullPath = files->fullPathForFilename(path);
    // Names that resolve to the same full path count as one file.
    if (_files.count(fullPath)) return true;
    std::string text;
    if (int error = FileReader::readPath(fullPath, text)) {
        log("armature file '%s': cannot be read (%s)", path.c_str(), std::strerror(error));
        return false;
    }
    std::vector<ArmatureData> armatures;
    std::string problem;
    if (!ArmatureFileReader::parse(text, fullPath, armatures, problem)) {
        log("armature file '%s': %s", path.c_str(), problem.c_str());
        return false;
    }
    for (ArmatureData& armature : armatures) {
        // Copied first, because the move below takes the name out of the armature while it is
        // still needed as the key.
        std::string name = armature.name;
        _armatures[name] = std::make_shared<const ArmatureData>(std::move(armature));
    }
    _files.insert(fullPath);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto found = _armatures.find(name);
    return found != _armatures.end() ? found->second : nullptr;
}

// Both go together: a path left behind would make the next add return true without loading its
// armatures.
void ArmatureDataManager::removeAll() {
    _armatures.clear();
    _files.clear();
}

}  // namespace eng
