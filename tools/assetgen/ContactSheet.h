#pragma once

#include <string>

class AssetSet;

// A picture to look at: every piece, special, obstruction, removal frame and effect
// picture of the set on a board-coloured grid, each scaled to fit its slot, in path order.
class ContactSheet {
public:
    static bool write(const AssetSet& assets, const std::string& file);
};
