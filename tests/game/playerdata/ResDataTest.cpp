/*
 * Loads the real tables in place of the fixture ones and checks that they answer the lookups for
 * texts, sounds, item names, skill charges and awards. Most tests ask the singleton for one key or
 * id after another and name the failing one in the message. An empty log counts as proof that the
 * tables were read without a complaint.
 */
#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

// The data files the game ships with, in res/data: well-formed, and holding every key
// the game looks up.
class ResDataTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // Replaces the search path after the base set-up and before a test's first data() call,
        // since building the singleton reads the tables.
        useData(SUGARFALL_RES);
    }
};

TEST_F(ResDataTest, EveryTableReadsWithoutComplaint) {
    data();
    EXPECT_EQ(logLines, std::vector<std::string>{});
}

TEST_F(ResDataTest, EveryLookedUpTextAndSoundKeyIsThere) {
    const char* texts[] = {"no_element_can_be_eliminated", "person_2_skill_des", "talisman_des",
                           "bomb_des",                     "shovel_des",         "please_connect_network"};
    for (const char* key : texts) {
        // An ASSERT, because at() below would throw on a missing key.
        ASSERT_TRUE(data()->_texts.count(key)) << key;
        EXPECT_FALSE(data()->_texts.at(key).empty()) << key;
    }
    const char* sounds[] = {"tap_button",       "main_bgm",  "fight_bgm",        "match_3",  "swap_element",
                            "candy_fall",       "match_x_explosion", "match_t_explosion", "effect_5",
                            "step_left_effect", "add_step",  "skill_max",        "star",     "Good",
                            "Great",            "Perfect",   "Unbelievable"};
    for (const char* key : sounds) {
        ASSERT_TRUE(data()->_soundFiles.count(key)) << key;
        // rfind from position 0 can match only at the start, so this tests for the prefix
        // "sound/".
        EXPECT_EQ(data()->_soundFiles.at(key).rfind("sound/", 0), 0u) << key;
    }
}

TEST_F(ResDataTest, EveryCatalogueItemHasAName) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 100, 1000, 9999}) EXPECT_NE(data()->getItemName(QvItem(id)), "") << id;
}

TEST_F(ResDataTest, EveryCharacterNeedsSomeCharge) {
    for (int role = 1; role <= 3; ++role) EXPECT_GT(data()->getSkillPoint(role), 0) << role;
}

TEST_F(ResDataTest, EveryTaskPaysGold) {
    for (int id = 1; id <= 5; ++id) {
        auto awards = data()->getTaskAward(1, id);
        // operator[] adds gold with a count of 0 if the award has none, and that fails this check.
        // Gold is one entry, so a size of 2 below means at least one item besides it.
        EXPECT_GT(awards[QvItem::GOLD], 0) << id;
        EXPECT_GE(awards.size(), 2u) << "basic task " << id << " pays an item too";
    }
    for (int id = 1; id <= 14; ++id) EXPECT_GT(data()->getTaskAward(2, id)[QvItem::GOLD], 0) << id;
}

TEST_F(ResDataTest, EveryStarOfEveryLevelPaysGold) {
    for (int level = 1; level <= 60; ++level) {
        for (int star = 1; star <= 3; ++star) {
            // Going from star - 1 to star singles out the award of one star: 2 to 3 asks for the
            // third star alone.
            auto awards = data()->getLevelAward(level, star - 1, star);
            EXPECT_GT(awards[QvItem::GOLD], 0) << "level " << level << " star " << star;
            for (const auto& [item, count] : awards) EXPECT_GT(count, 0) << level << " " << toId(item);
        }
    }
    EXPECT_EQ(logLines, std::vector<std::string>{});
}

}  // namespace
}  // namespace sftest
