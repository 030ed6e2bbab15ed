/*
 * Checks that a fixed list of sound keys can be resolved through the sound table and played by the
 * SDL audio player. The table is read from XML into a map, then each key's file is started as
 * music or as an effect depending on the key's name. The final log check covers the whole run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <tinyxml2.h>

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "tests/game/assets/AssetTest.h"

namespace {

class SoundAssetsTest : public sftest::AssetTest {
protected:
    // Key to file of every record of data/sound_config.xml.
    std::map<std::string, std::string> soundTable() {
        std::string xml = eng::FileReader::getInstance()->getStringFromFile("data/sound_config.xml");
        std::map<std::string, std::string> table;
        tinyxml2::XMLDocument doc;
        // An unreadable or empty table gives an empty map, which the test then reports as a
        // missing first key.
        if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) return table;
        for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* key = e->Attribute("key");
            const char* file = e->Attribute("file_name");
            // Records lacking either attribute are skipped; if a key occurs twice, the later
            // record wins.
            if (key && file) table[key] = file;
        }
        return table;
    }
};

const char* const kKeys[] = {"tap_button", "main_bgm", "fight_bgm", "match_3", "swap_element", "candy_fall",
                             "match_x_explosion", "match_t_explosion", "effect_5", "step_left_effect", "add_step",
                             "skill_max", "star", "Good", "Great", "Perfect", "Unbelievable"};

}  // namespace

// Every sound key maps to a file that the SDL_mixer backend decodes and plays: the two
// music keys as looping music, the others as effects (the dummy driver mixes into nothing).
TEST_F(SoundAssetsTest, EverySoundKeyPlaysThroughTheMixer) {
    // Must run before the player is opened, because SDL reads the variable when audio starts. The
    // last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<eng::AudioPlayer> player = eng::SdlAudioPlayer::open();
    ASSERT_NE(player, nullptr);
    std::map<std::string, std::string> table = soundTable();
    for (const char* key : kKeys) {
        ASSERT_TRUE(table.count(key)) << key;
        const std::string& file = table[key];
        // The "_bgm" ending of the key, not the file, selects the music path.
        if (std::string(key).find("_bgm") != std::string::npos) {
            player->playBackgroundMusic(file, true);
            EXPECT_TRUE(player->isBackgroundMusicPlaying()) << file;
            player->stopBackgroundMusic();
        } else {
            // An effect id of 0 means the sound did not start.
            EXPECT_NE(player->playEffect(file, false, 1.0f, 0.0f, 1.0f), 0u) << file;
        }
    }
    player->stopAllEffects();
    EXPECT_TRUE(logLines.empty()) << logText();
}
