// Reshuffling a board without a possible move: the plain pieces get new colours until a
// move exists. Specials, gifts, collectables and pieces under a high obstruction stay.
#include <utility>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/playerdata/LevelFile.h"

namespace {

// Obstructions drawn at this z-order or above keep the piece below them in place.
constexpr int HIGH_OBSTRUCTION_Z = 101;
constexpr float SHUFFLE_SECONDS = 1.0f;
constexpr float NOTICE_WAIT = 4.0f;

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
    std::vector<board::Cell> cells;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (canReload(row, col)) cells.push_back({row, col});
        }
    }
    bool found = false;
    for (int attempt = 0; attempt < MAX_SHUFFLE_TRIES && !found; ++attempt) {
        for (board::Cell cell : cells) _elements[cell.row][cell.col]->_type = getRdElementIDCanCreate();
        found = haveEliminateStep();
        if (cells.empty()) break;  // nothing to redraw: another try changes nothing
    }
    for (board::Cell cell : cells) {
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
    board::playSound(_host, "swap_element");
    if (!found) {
        eng::log("level file \"%s\": no arrangement of the %zu reshuffled pieces gave a move in %d tries; the board "
                 "stays as it is (items and the skill still work)",
                 LevelFile::path(_level).c_str(), cells.size(), MAX_SHUFFLE_TRIES);
    }
    return found;
}

// The notice fades over three seconds and the board waits four in all.
float MapLayer::reloadElement(bool notify) {
    if (!notify || !_host) {
        reshuffle(SHUFFLE_SECONDS);
        return SHUFFLE_SECONDS;
    }
    if (!_host->showReshuffleNotice([this] { reshuffle(SHUFFLE_SECONDS); })) reshuffle(SHUFFLE_SECONDS);
    return NOTICE_WAIT;
}
