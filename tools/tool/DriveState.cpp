/*
 * Builds one JSON object as a single line of text, read from the live game on each call. line()
 * gathers the screen, popups, settings, music and play counters, and its helpers hand back
 * finished JSON fragments that it joins without further quoting. The data and memory sections
 * share one form, so comparing them shows what the player data has not yet stored. A null marks
 * what is absent, such as the board outside play.
 */
#include "tools/tool/DriveState.h"

#include <map>

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/io/SettingsStore.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"
#include "tools/tool/DriveNodes.h"
#include "tools/tool/JsonText.h"

namespace {

std::string counts(const std::map<std::string, int>& table) {
    std::string out;
    // The comma goes in front of each entry but the first, for which out is still empty: a=1 and
    // b=2 give {"a":1,"b":2}, and an empty table gives {}.
    for (const auto& [key, count] : table) out += (out.empty() ? "" : ",") + JsonText::quote(key) + ":" + std::to_string(count);
    return "{" + out + "}";
}

}  // namespace

std::string DriveState::names(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ",") + JsonText::quote(name);
    return "[" + out + "]";
}

std::string DriveState::entries(const eng::SettingsFormat::Entries& entries) {
    std::string out;
    for (const auto& [key, value] : entries) out += (out.empty() ? "" : ",") + JsonText::quote(key) + ":" + JsonText::value(value);
    return "{" + out + "}";
}

// Before the player data is first built it holds nothing the store does not.
eng::SettingsFormat::Entries DriveState::memoryEntries() {
    eng::SettingsFormat::Entries overlaid = eng::SettingsStore::getInstance()->getEntries();
    if (QvDataManager::exists()) {
        // overlaid is a copy, so the store itself stays unchanged. A key in both takes the player
        // data's value, and a key only the store has is kept.
        for (auto& [key, value] : QvDataManager::getInstance()->entriesToSave()) overlaid[key] = std::move(value);
    }
    return overlaid;
}

std::string DriveState::memory() { return entries(memoryEntries()); }

std::string DriveState::board() {
    const GameScene* game = GameScene::getRunningGameScene();
    if (!game) return "null";
    std::string out = "{\"moves\":" + std::to_string(game->_moves);
    out += ",\"movesUsed\":" + std::to_string(game->_movesUsed);
    out += ",\"movesLeft\":" + std::to_string(game->getMovesLeft());
    out += ",\"score\":" + std::to_string(game->_score);
    // A scene without a board reads 0, the same as an undecided attempt.
    out += ",\"gameState\":" + std::to_string(game->_board ? game->_board->_gameState : 0);
    out += ",\"targets\":" + counts(game->_targets);
    return out + ",\"eliminated\":" + counts(game->_eliminated) + "}";
}

// What the silent backend plays; a real sound device cannot be asked, so it reads null.
std::string DriveState::music() {
    const auto* audio = dynamic_cast<const eng::SilentAudioPlayer*>(eng::AudioPlayer::getInstance());
    if (!audio || audio->getMusicState() != eng::SilentAudioPlayer::MusicState::PLAYING) return "null";
    return JsonText::quote(audio->getMusicPath());
}

std::string DriveState::line(int lineNumber) {
    const GameScene* game = GameScene::getRunningGameScene();
    std::string out = "{\"line\":" + std::to_string(lineNumber);
    out += ",\"screen\":" + JsonText::quote(DriveNodes::screenName());
    out += ",\"popups\":" + names(DriveNodes::popupNames());
    out += ",\"overPopup\":" + names(DriveNodes::overTopPopup());
    out += ",\"level\":" + (game ? std::to_string(game->_curLevel) : std::string("null"));
    out += ",\"data\":" + entries(eng::SettingsStore::getInstance()->getEntries());
    out += ",\"memory\":" + memory();
    out += ",\"music\":" + music();
    // The std::string wrap is needed: both operands would otherwise be plain character pointers,
    // which + cannot join.
    out += std::string(",\"ended\":") + (eng::Director::getInstance()->isEnding() ? "true" : "false");
    return out + ",\"board\":" + board() + "}";
}
