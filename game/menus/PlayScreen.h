#pragma once

#include "game/playerdata/QvItem.h"

// What a popup does to the play screen under it. The play screen is the running scene's
// direct child named NODE_NAME; find() gives it, or null while no level is being played,
// so a popup asks first and acts (or charges) only when there is a screen to act on.
class PlayScreen {
public:
    static constexpr const char* NODE_NAME = "GameScene";

    virtual ~PlayScreen() = default;
    static PlayScreen* find();

    // The level has run out of moves and the offer of more is its last chance.
    virtual bool isOutOfMoves() const = 0;
    // Moves bought in the offer: they raise the budget and play goes on.
    virtual void addBoughtMoves(int moves) = 0;
    // The skill bar filled at once; the skill is used by the next tap, not here.
    virtual void fillSkillCharge() = 0;
    // Out of moves, the player's own ways on: one of their "+5 moves" items, spent as its
    // slot spends it, or the charged skill of the character whose skill gives moves.
    virtual void useOwnedMoves() = 0;
    virtual bool movesSkillReady() const = 0;
    virtual void useMovesSkill() = 0;
    // The slots' counters after a purchase was tried; `gained` is the item it bought (its
    // slot shows it off; only TALISMAN..STEP_5 have one) and `goldSpent` what it cost,
    // 0 for none.
    virtual void showItemCounts(QvItem gained, int goldSpent) = 0;
};
