/*
 * Advances the state by three xor-shifts and multiplies only the returned value.
 */
#include "tools/assetgen/Rng.h"

uint64_t Rng::next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return _state * 2685821657736338717ull;
}
