#pragma once

class AssetSet;

// Makes every asset, in a fixed order, into one set. The only entry point the program's
// modes (write, verify, sheet) share.
class AssetGenerator {
public:
    static bool generate(AssetSet& assets);
};
