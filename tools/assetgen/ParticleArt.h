#pragma once

class AssetSet;

// The particle files (Particle Designer plist keys, docs/particles.md) of the board, the
// items and the skills: the six colour bursts (crumbs of the piece's colour), the plain
// burst, the area bomb's star ring, the flying bonus spark and its landing burst, the two
// layers of the extra-moves comet, and the heroine's two full-screen layers. Bursts emit
// for a tenth of a second and live under a second; the flying ones emit for as long as
// they travel. Every emitter is finite: none emits until it is stopped.
class ParticleArt {
public:
    static void generate(AssetSet& assets);
};
