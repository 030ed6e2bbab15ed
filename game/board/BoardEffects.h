#pragma once

#include <string>

#include "engine/base/Geometry.h"

class BoardHost;

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

// Small pieces of presentation the board's removal, lightning, combo words and bonus run
// share.
namespace board {

// Where a node's position lies in world space.
eng::Vec2 worldPoint(const eng::Node* node);

// Plays the sound file of a sound key through the host's throttled player; nothing without
// a host or when the sound table lacks the key.
void playSound(BoardHost* host, const std::string& key);

// A particle emitter from a particle file, at `position` in `parent` at `z`, removed after
// its own duration plus `extraSeconds`. Each file is read once and its settings kept.
// Null (the particle file is logged) when the file cannot be used.
eng::ParticleSystem* burst(const std::string& path, eng::Node* parent, const eng::Vec2& position, int z,
                           float extraSeconds = 0);

// An emitter made the same way but neither placed nor timed.
eng::ParticleSystem* emitter(const std::string& path);

}  // namespace board
