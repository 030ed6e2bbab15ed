#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "game/playerdata/GameClock.h"

namespace eng {
class Node;
}

// Small operations many screens share: sounds by sound key (gated by the player's music
// and sound switches), the tutorial guide hands, a rising notice and the device's local
// date and time. Created by the first getInstance(), never destroyed; main thread only.
//
// Sound keys map to files through QvDataManager's sound table; a key the table lacks
// plays nothing and logs once.
//
// Guide hands and the rising notice go to the running screen's effects (ScreenEffects):
// over the screen, under its popups. At most one hand of each kind exists; a hand whose
// scene has gone counts as removed.
class QvHelper {
public:
    static constexpr const char* GUIDE_HAND_PICTURE = "GuideLayer/27.png";
    static constexpr const char* TOUCH_HAND_NAME = "_guideTouchHand";
    static constexpr const char* GUIDE_HAND_NAME = "_guideHand";

    static QvHelper* getInstance();
    QvHelper(const QvHelper&) = delete;
    QvHelper& operator=(const QvHelper&) = delete;
    // Test seam: drops the hands and the clock, so the next getInstance() starts afresh.
    static void resetForTests();

    void playButtonSound();
    // Loops the key's music, replacing what plays; with music off, leaves the music alone.
    void playBGM(const std::string& key);
    // The player's music switch on the screen whose music is `screenMusic`. Off pauses what
    // plays; on plays that screen's music, continuing where it paused when it was the tune
    // paused.
    void switchMusic(bool on, const std::string& screenMusic);
    void playSoundEffect_1(const std::string& key);

    // The pulsing hand, its top-left corner at (x, y) in scene coordinates.
    void addGuideHand(float x, float y);
    void addGuideHand(const eng::Vec2& point) { addGuideHand(point.x, point.y); }
    void removeGuideHand();
    // The swiping hand, moving from `from` to `to` and back, forever.
    void addGuideTouchHand(const eng::Vec2& from, const eng::Vec2& to);
    void removeGuideTouchHand();
    bool hasGuideHand();
    bool hasGuideTouchHand();

    // Text in the middle of the screen that rises and fades out over 3 s.
    void riseWord(const std::string& text, const eng::Color3B& colour);

    // Local time "YYYY-MM-DD hh:mm:ss"; "" when the device gives no time.
    std::string getOnlineDate();
    // Seconds since the epoch as a 32-bit int (it runs out in 2038); 0 when the device
    // gives no time.
    int getOnlineSecond();
    // Local "day-hh-mm-ss", the day of the year counted from 0; "" without a time.
    std::string getOnlineDateOfYear();

    // Null restores the device clock.
    void setClock(std::unique_ptr<GameClock> clock);

    ~QvHelper();

private:
    QvHelper();
    void playEffectOf(const std::string& key);
    std::string soundFile(const std::string& key);
    eng::Node* createHand(const eng::Vec2& position);
    // True when `hand` is still on stage; otherwise lets go of it and clears it.
    static bool holdsHand(eng::Node*& hand);
    bool localTime(std::tm& time);

    eng::Node* _guideHand = nullptr;       // retained while held
    eng::Node* _guideTouchHand = nullptr;  // retained while held
    std::unique_ptr<GameClock> _clock;
    std::set<std::string> _missingKeys;
    std::string _startedMusic;  // the key last started playing

    static QvHelper* _instance;
};
