// What a turn shows besides the removals: the colour bombs' lightning, the combo word, and
// the end-of-level bonus that turns the moves left into line clearers.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardPicture.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenEffects.h"

namespace {

constexpr int FLASH_Z = 9000;
constexpr const char* PRAISE_WORD_NAME = "praise_word";
constexpr float FLASH_SECONDS = 0.4f;
constexpr float BONUS_STAGGER = 0.2f;
constexpr int CELLS = board::GRID * board::GRID;

struct ComboWord {
    int least;  // smallest quotient that shows it
    const char* sound;
    int picture;
};

const ComboWord COMBO_WORDS[] = {{8, "Unbelievable", 9}, {6, "Perfect", 7}, {4, "Great", 5}, {2, "Good", 3}};

// Keeps a piece alive while an animation still has to touch it.
std::shared_ptr<EliminateElement> hold(EliminateElement* piece) {
    piece->retain();
    return std::shared_ptr<EliminateElement>(piece, [](EliminateElement* held) { held->release(); });
}

// A bonus spark flying from `from` to `to` in the host's effect layer, then `arrive` there.
void flySpark(eng::Node* layer, const eng::Vec2& from, const eng::Vec2& to, float wait, std::function<void()> arrive) {
    eng::ParticleSystem* spark = board::emitter("effect/bouns.plist");
    if (!spark) {
        if (arrive) layer->runAction(eng::Sequence::create(eng::DelayTime::create(wait + FLASH_SECONDS),
                                                           eng::CallFunc::create(std::move(arrive))));
        return;
    }
    spark->setScale(0);
    spark->setPosition(from);
    layer->addChild(spark, FLASH_Z);
    spark->runAction(eng::Sequence::create({eng::DelayTime::create(wait), eng::ScaleTo::create(0, 1.0f),
                                            eng::MoveTo::create(FLASH_SECONDS, to), eng::CallFunc::create(std::move(arrive)),
                                            eng::ScaleTo::create(FLASH_SECONDS, 0, 1.0f), eng::RemoveSelf::create()}));
}

}  // namespace

// The lightning of every marked colour bomb runs before the removal pass; the pass waits
// for the last bomb's strikes, longer when they turned their targets into specials.
float MapLayer::superEffect() {
    board::playSound(_host, "effect_5");
    _effectRunning = true;
    float wait = 0;
    eng::Node* layer = _host ? _host->getEffectLayer() : nullptr;
    for (const auto& row : _elements) {
        for (EliminateElement* bomb : row) {
            if (!bomb || !bomb->_marked || bomb->_effect != 4) continue;
            const std::vector<EliminateElement*> targets = bomb->_bombTargets;
            if (layer) {
                const eng::Vec2 from = layer->convertToNodeSpace(board::worldPoint(bomb));
                for (EliminateElement* target : targets) {
                    const eng::Vec2 to = layer->convertToNodeSpace(board::worldPoint(target));
                    flySpark(layer, from, to, 0, [layer, to, piece = hold(target)] {
                        board::burst("effect/5effect_explode.plist", layer, to, FLASH_Z);
                        piece->refreshSp();
                    });
                }
            }
            wait = targets.empty() || targets.back()->_effect == 0 ? 0.4f : 1.0f;
        }
    }
    return wait;
}

float MapLayer::showComboWord() {
    if (_gameState == 1 || _gameState == 3) return 0;
    int quotient = _comboCount / 6;
    _comboCount = quotient;
    if (quotient <= 1) return 0;
    if (_host) _host->girlControl(4, 0);
    const ComboWord* word = nullptr;
    for (const ComboWord& candidate : COMBO_WORDS) {
        if (quotient >= candidate.least) {
            word = &candidate;
            break;
        }
    }
    board::playSound(_host, word->sound);
    eng::Node* effects = ScreenEffects::layer();
    if (!effects) return 1.0f;
    char path[48];
    std::snprintf(path, sizeof path, "GameLayer/combo_word_%d.png", word->picture);
    eng::Sprite* picture = board::picture(path);
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    picture->setPosition(eng::Director::getInstance()->getVisibleOrigin() +
                         eng::Vec2(visible.width / 2, visible.height / 2));
    picture->setScale(0);
    picture->setName(PRAISE_WORD_NAME);
    effects->addChild(picture);
    auto* appear = eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, 1.0f), 0.3f);
    auto* leave = eng::Spawn::create(eng::FadeOut::create(0.5f), eng::ScaleTo::create(0.5f, 2.0f));
    picture->runAction(eng::Sequence::create(appear, leave, eng::RemoveSelf::create()));
    return 1.0f;
}

// A special under a top that protects it and that no effect removes would be spared
// every time; marking it would bring the end of the turn back here for ever.
bool MapLayer::gameWinLeftEffect() {
    bool any = false;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            EliminateElement* piece = _elements[row][col];
            if (!piece || !piece->_sprite || piece->_effect <= 0) continue;
            const Obstruction* top = getTopObstruction(row, col);
            if (top && top->_protectElement && !top->_canEliminatedByEffect) continue;
            piece->_marked = true;
            any = true;
        }
    }
    return any;
}

float MapLayer::leftStepEffect(int movesLeft) {
    if (_host) _host->girlControl(4, 4);
    if (movesLeft == 0) return 0;
    _effectRunning = true;
    std::array<bool, CELLS> picked{};
    auto eligible = [this, &picked](int index) {
        const EliminateElement* piece = _elements[index / board::GRID][index % board::GRID];
        return piece && piece->_sprite && piece->_type != 0 && !picked[index];
    };
    std::vector<EliminateElement*> picks;
    for (int n = 0; n < movesLeft; ++n) {
        int start = static_cast<int>(lrand48() % board::GRID) * board::GRID;
        start += static_cast<int>(lrand48() % board::GRID);
        int found = -1;
        for (int i = start; i < CELLS && found < 0; ++i) found = eligible(i) ? i : -1;
        for (int i = start - 1; i >= 0 && found < 0; --i) found = eligible(i) ? i : -1;
        if (found < 0) continue;
        picked[found] = true;
        picks.push_back(_elements[found / board::GRID][found % board::GRID]);
    }
    for (size_t k = 0; k < picks.size(); ++k) {
        picks[k]->_marked = true;
        picks[k]->_effect = static_cast<int>(lrand48() % 2) + 1;
        if (_host) sendBonusHit(_host, picks[k], BONUS_STAGGER * static_cast<float>(k));
    }
    return picks.empty() ? 0 : 0.8f + BONUS_STAGGER * static_cast<float>(picks.size());
}

// One spark from the move counter per picked piece; on arrival the piece shows its new
// kind and the hit spends a move and fills the star bar. A host that shows no effects gets
// the hits as the sparks would have arrived.
void MapLayer::sendBonusHit(BoardHost* host, EliminateElement* piece, float wait) {
    auto hit = [host, target = hold(piece)] {
        target->refreshSp();
        host->spendMove();
        host->updateStepInfo();
        host->updateStarBarInfo(0, 1);
    };
    eng::Node* layer = host->getEffectLayer();
    if (!layer) {
        runAction(eng::Sequence::create(eng::DelayTime::create(wait + FLASH_SECONDS), eng::CallFunc::create(hit)));
        return;
    }
    const eng::Node* counter = host->getStepCounter();
    const eng::Vec2 from = layer->convertToNodeSpace(counter ? board::worldPoint(counter) : eng::Vec2::ZERO);
    const eng::Vec2 to = layer->convertToNodeSpace(board::worldPoint(piece));
    flySpark(layer, from, to, wait, [layer, to, hit] {
        QvHelper::getInstance()->playSoundEffect_1("step_left_effect");
        board::burst("effect/5effect_explode.plist", layer, to, FLASH_Z);
        hit();
    });
}
