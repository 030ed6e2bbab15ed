/*
 * Turns a role number into a text key or picture path, and looks the key up in QvDataManager's
 * loaded texts; role 2 gives "role_2_skill", role 0 an empty key.
 */
#include "game/playerdata/RoleSkill.h"

#include "game/playerdata/QvDataManager.h"

namespace {
bool known(int role) { return role >= 1 && role <= QvDataManager::ROLE_COUNT; }
}  // namespace

std::string RoleSkill::textKey(int role) { return known(role) ? "role_" + std::to_string(role) + "_skill" : ""; }

std::string RoleSkill::picture(int role) {
    return known(role) ? "GameLayer/skill_" + std::to_string(role) + ".png" : "";
}

std::string RoleSkill::text(int role) {
    const auto& texts = QvDataManager::getInstance()->_texts;
    auto found = texts.find(textKey(role));
    return found == texts.end() ? "" : found->second;
}
