#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "game/playerdata/TaskType.h"

class MapLayer;

// The play screen of one attempt at one level, and the rules of that attempt: moves,
// score, skill charge, the level's targets and what has been collected of them. The board
// reports to it through getRunningGameScene(), which is null while no play scene is on
// stage (code that may run without one checks).
//
// NOTE: this holds the attempt state the board needs; the screen around the board, the
// end-of-turn verdict and the popups are not built yet.
class GameScene : public eng::Layer {
public:
    // Starts an attempt at `level`: seeds the game's random numbers with the time and
    // builds the board, which hands back the moves and targets through initInfo().
    static GameScene* create(int level);
    bool initWithLevel(int level);
    static GameScene* getRunningGameScene() { return _gameScene; }

    // Called once by the board while it reads its level file.
    void initInfo(int count, const std::map<std::string, int>& targets);
    // True when nothing of any target remains to be collected.
    bool isTargetFinish() const;
    // Plays a sound file at most once per 0.2 s, however many ask for it.
    void playSoundEffect_2(const std::string& file);

    void onExit() override;
    ~GameScene() override;

    int _curLevel = 0;
    MapLayer* _board = nullptr;
    int _moves = 0;
    int _movesUsed = 0;
    int _score = 0;
    int _skillEnergy = 0;
    int _skillPoints = 0;
    std::map<std::string, int> _targets;
    std::map<std::string, int> _eliminated;
    int _targetTotal = 0;
    int _stars = 0;
    bool _gameOver = false;
    std::map<TaskType, int> _levelTaskCounts;
    bool _guideTipShown = false;
    std::map<std::string, bool> _soundGuard;

    static GameScene* _gameScene;
};
