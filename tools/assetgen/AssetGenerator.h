#pragma once

class AssetSet;

// Makes every asset, in a fixed order, into one set, less the files handed over to artists
// (tools/assetgen/handmade.txt). The only entry point the program's modes (write, verify,
// sheet) share.
class AssetGenerator {
public:
    static bool generate(AssetSet& assets);
};
