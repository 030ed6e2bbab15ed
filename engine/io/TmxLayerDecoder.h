#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

namespace eng {

// Reads the tiles of a <layer>'s <data>: CSV, base64 (uncompressed, zlib or gzip) or the old
// <tile gid=""/> elements. The result is exactly `count` raw gids, flip bits still set; any
// other amount, and every fault of the coding, throws TmxError.
class TmxLayerDecoder {
public:
    static std::vector<uint32_t> decode(const tinyxml2::XMLElement& layer, size_t count);

private:
    static std::vector<uint32_t> fromCsv(const tinyxml2::XMLElement& layer, const char* text, size_t count);
    static std::vector<uint32_t> fromBase64(const tinyxml2::XMLElement& layer, const char* text,
                                            const std::string& compression, size_t count);
    static std::vector<uint8_t> inflate(const tinyxml2::XMLElement& layer, const std::vector<uint8_t>& bytes,
                                        const std::string& compression, size_t count);
    static std::vector<uint32_t> fromTileElements(const tinyxml2::XMLElement& layer,
                                                  const tinyxml2::XMLElement& data, size_t count);
    static void checkCount(const tinyxml2::XMLElement& layer, size_t found, size_t count);
};

}  // namespace eng
