#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/board/BoardHost.h"

namespace sftest {

// A board's host for tests of the board alone: it keeps what the board reports, as the
// play screen would count it, and shows nothing unless given an effect layer.
class RecordingHost : public BoardHost {
public:
    void initInfo(int count, const std::map<std::string, int>& targets) override {
        moves = count;
        for (const auto& [key, required] : targets) eliminated[key] = 0;
        ++initCalls;
    }
    void updateInfo() override {
        ++verdicts;
        if (onVerdict) onVerdict();
    }
    int getMovesLeft() const override { return moves - movesSpent; }
    bool isTargetFinish() const override { return targetsMet; }
    void spendMove() override { ++movesSpent; }
    void addScore(int points) override { score += points; }
    void addSkillEnergy(int units) override { skillEnergy += units; }
    // Every target key that is the letter and the id counts, the first "e" key only.
    const std::string* collectPiece(int id) override {
        piecesCollected.push_back(id);
        for (auto& [key, count] : eliminated) {
            if (key == "e" + std::to_string(id)) {
                count += 1;
                return &key;
            }
        }
        return nullptr;
    }
    void collectObstruction(int id) override {
        obstructionsCollected.push_back(id);
        auto found = eliminated.find("o" + std::to_string(id));
        if (found != eliminated.end()) found->second += 1;
    }
    void countTask(TaskType type) override { tasks[type] += 1; }
    void gameWin() override { ++wins; }
    void playSoundEffect_2(const std::string& file) override { sounds.push_back(file); }
    eng::Node* getEffectLayer() override { return effectLayer; }
    void girlControl(int first, int second) override { reactions.push_back({first, second}); }

    int initCalls = 0;
    int moves = 0;
    int movesSpent = 0;
    int score = 0;
    int skillEnergy = 0;
    int verdicts = 0;
    int wins = 0;
    bool targetsMet = false;
    std::map<std::string, int> eliminated;
    std::map<TaskType, int> tasks;
    std::vector<int> piecesCollected;
    std::vector<int> obstructionsCollected;
    std::vector<std::string> sounds;
    std::vector<std::pair<int, int>> reactions;
    eng::Node* effectLayer = nullptr;
    std::function<void()> onVerdict;
};

}  // namespace sftest
