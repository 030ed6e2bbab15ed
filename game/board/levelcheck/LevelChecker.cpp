/*
 * Loads a level both as a parsed map and as a live board and gathers what is wrong with it in one
 * list. Lines logged during loading come first, then the checks of the map's objects, then those
 * of the finished board. Each stage runs only if what it needs was loaded, so an unreadable file
 * still returns its reader lines.
 */
#include "game/board/levelcheck/LevelChecker.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/TmxMapInfo.h"
#include "engine/io/TmxObjectGroup.h"
#include "engine/io/TmxParser.h"
#include "engine/scene/Scene.h"
#include "game/board/MapLayer.h"
#include "game/board/levelcheck/LevelBoardRules.h"
#include "game/board/levelcheck/LevelFeed.h"
#include "game/board/levelcheck/LevelMoves.h"
#include "game/board/levelcheck/LevelOpeningRules.h"
#include "game/board/levelcheck/LevelTargetRules.h"
#include "game/playerdata/LevelFile.h"
#include "game/playerdata/LevelTargets.h"
#include "game/playerdata/QvDataManager.h"

namespace {

// rfind with position 0 is a prefix test: "obstruction_2" passes, "old_obstruction_2" does not.
bool boardReads(const std::string& group) { return group == "element" || group.rfind("obstruction_", 0) == 0; }

}  // namespace

std::vector<LevelProblem> LevelChecker::check(int level) {
    QvDataManager::getInstance();  // its own start-up lines are no problem of the level
    std::vector<std::string> logged;
    // The sink holds a reference to the local list, so the previous sink must be back in place
    // before this function ends. A repeated line is kept once, at its first place.
    eng::LogSink previous = eng::setLogSink([&logged](const std::string& line) {
        if (std::find(logged.begin(), logged.end(), line) == logged.end()) logged.push_back(line);
    });
    std::shared_ptr<const eng::TmxMapInfo> map = eng::TmxParser::parseFile(LevelFile::path(level));
    std::map<std::string, int> targets = map ? LevelTargets::read(*map, map->getPath()) : std::map<std::string, int>();
    MapLayer* board = map ? MapLayer::create(level) : nullptr;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The board joins the scene while the sink is still set, so lines logged on entering count
    // too.
    if (board && scene) scene->addChild(board);
    eng::setLogSink(previous);

    LevelReport report;
    for (const std::string& line : logged) report.add("reader: " + line);
    if (map) checkFile(*map, report);
    if (board && board->isLevelLoaded()) checkBoard(level, targets, *board, report);
    // The board leaves the scene only after checkBoard, which works on the live nodes.
    if (board && scene) board->removeFromParent();
    return report.problems();
}

void LevelChecker::checkFile(const eng::TmxMapInfo& map, LevelReport& report) {
    checkTileObjects(map, report);
}

// The board's y rule puts a rectangle one row above where Tiled draws it (docs/tmx.md).
void LevelChecker::checkTileObjects(const eng::TmxMapInfo& map, LevelReport& report) {
    for (const eng::TmxObjectGroup& group : map.getObjectGroups()) {
        if (!boardReads(group.getName())) continue;
        for (const eng::TmxObject& object : group.getObjects()) {
            // A gid of 0 marks a plain shape. Tiled measures a rectangle's y at its top edge but a
            // tile object's at its bottom edge.
            if (object.gid != 0) continue;
            board::Cell cell{MapLayer::getRowByY(object.y), MapLayer::getColByX(object.x)};
            report.add(cell, "object " + std::to_string(object.id) + " of group " + quoted(group.getName()) +
                                 " is not a tile object, so the board puts it one row above where Tiled shows it");
        }
    }
}

void LevelChecker::checkBoard(int level, const std::map<std::string, int>& targets, MapLayer& board,
                              LevelReport& report) {
    LevelFeed feed(board);
    LevelTargetRules(board, feed).check(targets, report);
    LevelBoardRules(board, feed).check(targets, report);
    // LevelMoves needs a board it can write to, because it tries swaps in the grid; the rules
    // above take it as const.
    LevelMoves moves(board);
    LevelOpeningRules::check(level, moves, report);
}
