#pragma once

class AssetSet;

// The picture a browser page shows over the game while a phone is held sideways
// ("web/turn_phone.png"): a phone lying on its side, an arrow turning it upright, the
// phone standing, and the words "TURN YOUR PHONE", on the game's dark plum.
class TurnPhoneArt {
public:
    static void generate(AssetSet& assets);
};
