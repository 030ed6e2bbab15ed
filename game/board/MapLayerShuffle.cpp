// Reshuffling a board without a possible move: the plain pieces get new colours until a
// move exists. Specials, gifts, collectables and pieces under a high obstruction stay.
#include <utility>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/board/BoardEffects.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/menus/TipLayer.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"

namespace {

// Obstructions drawn at this z-order or above keep the piece below them in place.
constexpr int HIGH_OBSTRUCTION_Z = 101;
constexpr float SHUFFLE_SECONDS = 1.0f;
constexpr float NOTICE_WAIT = 4.0f;
constexpr int NOTICE_FADE_SECONDS = 3;
constexpr int NOTICE_Z = 100;

}  // namespace

bool MapLayer::canReload(int row, int col) const {
    const EliminateElement* piece = board::inGrid(row, col) ? _elements[row][col] : nullptr;
    if (!piece || piece->isEmptyCell() || piece->_giftType != GIFT_NONE || piece->_type == 0 || piece->_effect != 0) {
        return false;
    }
    for (const Obstruction* obstruction : _obstructions[row][col]) {
        if (obstruction->getLocalZOrder() >= HIGH_OBSTRUCTION_Z) return false;
    }
    return true;
}

// Every try draws a colour for each reshuffled cell, in row-major order, as a shuffle that
// built its pieces at every try would; only the arrangement kept gets new piece nodes.
bool MapLayer::reshuffle(float scaleSeconds) {
    forgetRemovedPointers();
    std::vector<Cell> cells;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (canReload(row, col)) cells.push_back({row, col});
        }
    }
    bool found = false;
    for (int attempt = 0; attempt < MAX_SHUFFLE_TRIES && !found; ++attempt) {
        for (Cell cell : cells) _elements[cell.row][cell.col]->_type = getRdElementIDCanCreate();
        found = haveEliminateStep();
        if (cells.empty()) break;  // nothing to redraw: another try changes nothing
    }
    for (Cell cell : cells) {
        EliminateElement* old = _elements[cell.row][cell.col];
        const int colour = old->_type;
        if (old == _selected) _selected = nullptr;
        old->removeFromParent();
        auto* piece = EliminateElement::createElement(colour, colour, cell.row, cell.col, 0, false, GIFT_NONE);
        _elements[cell.row][cell.col] = piece;
        _container->addChild(piece);
        piece->setScale(0);
        piece->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(scaleSeconds, 1.0f), 0.3f));
    }
    haveEliminateStep();  // the hint names the new pieces
    board::playSound("swap_element");
    if (!found) {
        eng::log("level file \"%s\": no arrangement of the %zu reshuffled pieces gave a move in %d tries; the board "
                 "stays as it is (items and the skill still work)",
                 levelFile(_level).c_str(), cells.size(), MAX_SHUFFLE_TRIES);
    }
    return found;
}

float MapLayer::reloadElement(bool notify) {
    GameScene* scene = GameScene::getRunningGameScene();
    if (!notify || !scene) {
        reshuffle(SHUFFLE_SECONDS);
        return SHUFFLE_SECONDS;
    }
    const std::string& text = QvDataManager::getInstance()->_texts["no_element_can_be_eliminated"];
    TipLayer* notice = TipLayer::create(text, [this] { reshuffle(SHUFFLE_SECONDS); }, nullptr, NOTICE_FADE_SECONDS);
    if (!notice) {
        reshuffle(SHUFFLE_SECONDS);
        return NOTICE_WAIT;
    }
    notice->setTextScale(0.8f);
    notice->hideButtons();
    scene->addChild(notice, NOTICE_Z);
    return NOTICE_WAIT;
}
