#pragma once

#include <string>

#include "engine/io/TmxTileset.h"

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

namespace eng {

// Reads a map's <tileset>: embedded, or external (source="x.tsx", resolved against the
// map's folder and read from that file). Faults throw TmxError; those inside a .tsx file
// name it. Embedded pictures (<image><data>) are refused.
class TmxTilesetReader {
public:
    // `mapDir` is the map's folder ("" or ending in '/').
    static TmxTileset read(const tinyxml2::XMLElement& element, const std::string& mapDir);

private:
    static void readExternal(const std::string& source, const std::string& mapDir, TmxTileset& out);
    static void readBody(const tinyxml2::XMLElement& element, const std::string& dir, TmxTileset& out);
    static void readImage(const tinyxml2::XMLElement& owner, const std::string& dir, std::string& path, Size& size);
    static TmxTile readTile(const tinyxml2::XMLElement& element, const std::string& dir);
};

}  // namespace eng
