/*
 * Turns the <data> of a layer into a list of raw gids. The encoding attribute picks one of three
 * readers, and base64 data may pass through an extra inflate step. Each reader ends up in
 * checkCount, so a returned list has exactly the expected length. The layer element is passed
 * along to be named in error reports.
 */
#include "engine/io/TmxLayerDecoder.h"

#include <tinyxml2.h>

#include "engine/io/TmxCodec.h"
#include "engine/io/TmxNumber.h"
#include "engine/io/TmxXml.h"

namespace eng {

using tinyxml2::XMLElement;

// Base64 is tried first because it alone may carry a compression; past that point a compression
// attribute is an error, whichever encoding is given.
std::vector<uint32_t> TmxLayerDecoder::decode(const XMLElement& layer, size_t count) {
    const XMLElement* data = layer.FirstChildElement("data");
    if (!data) TmxXml::fail(layer, "has no <data>");
    std::string encoding = TmxXml::text(*data, "encoding");
    std::string compression = TmxXml::text(*data, "compression");
    // GetText gives null for an element without text. The empty string then fails in the CSV
    // reader, or decodes to no bytes and fails the count.
    const char* text = data->GetText() ? data->GetText() : "";
    if (encoding == "base64") return fromBase64(layer, text, compression, count);
    if (!compression.empty()) {
        TmxXml::fail(layer, "compression \"" + compression + "\" needs base64 encoding");
    }
    if (encoding == "csv") return fromCsv(layer, text, count);
    if (encoding.empty()) return fromTileElements(layer, *data, count);
    TmxXml::fail(layer, "unknown tile data encoding \"" + encoding + "\"");
}

std::vector<uint32_t> TmxLayerDecoder::fromCsv(const XMLElement& layer, const char* text, size_t count) {
    std::vector<uint32_t> gids;
    std::string_view rest(text);
    while (true) {
        size_t comma = rest.find(',');
        // Without a comma the length is npos, and substr then takes all that is left.
        std::string_view value = rest.substr(0, comma);
        uint32_t gid = 0;
        bool last = comma == std::string_view::npos;
        // One trailing comma after the last value is forgiven; an empty value elsewhere is not.
        if (last && value.find_first_not_of(" \t\r\n") == std::string_view::npos && !gids.empty()) break;
        if (!TmxNumber::parseGid(value, gid)) {
            // The quoted value is cut to 20 characters to keep the log line short when the
            // separators are missing.
            TmxXml::fail(layer, "CSV value \"" + std::string(value.substr(0, 20)) + "\" is not a tile gid");
        }
        gids.push_back(gid);
        // One value too many is enough to prove the data too long, so the rest is not read. With a
        // count of 2, "1,2," and a line break passes: the blank tail ends the loop at two values.
        if (last || gids.size() > count) break;
        rest.remove_prefix(comma + 1);
    }
    checkCount(layer, gids.size(), count);
    return gids;
}

std::vector<uint32_t> TmxLayerDecoder::fromBase64(const XMLElement& layer, const char* text,
                                                  const std::string& compression, size_t count) {
    std::vector<uint8_t> bytes;
    if (!TmxCodec::decodeBase64(text, bytes)) TmxXml::fail(layer, "tile data is not valid base64");
    if (!compression.empty()) bytes = inflate(layer, bytes, compression, count);
    if (bytes.size() % 4 != 0) {
        TmxXml::fail(layer, "tile data holds " + std::to_string(bytes.size()) + " bytes, not a whole number of tiles");
    }
    // Must come before the loop, which reads count * 4 bytes without further checks.
    checkCount(layer, bytes.size() / 4, count);
    std::vector<uint32_t> gids(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = &bytes[i * 4];
        // Gids are stored low byte first, whatever the byte order of the machine: 05 00 00 80
        // becomes 0x80000005.
        gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return gids;
}

std::vector<uint8_t> TmxLayerDecoder::inflate(const XMLElement& layer, const std::vector<uint8_t>& bytes,
                                              const std::string& compression, size_t count) {
    if (compression != "zlib" && compression != "gzip") {
        TmxXml::fail(layer, "unsupported tile data compression \"" + compression + "\"");
    }
    std::vector<uint8_t> out;
    // Each tile takes four bytes. A complete stream that holds fewer still comes back as OK; the
    // caller's size checks refuse it.
    switch (TmxCodec::inflate(bytes, compression == "gzip", count * 4, out)) {
        case TmxCodec::Inflate::OK: return out;
        case TmxCodec::Inflate::TRUNCATED: TmxXml::fail(layer, "the " + compression + " stream is truncated");
        case TmxCodec::Inflate::TOO_LONG:
            TmxXml::fail(layer, "tile data holds more than the expected " + std::to_string(count) + " tiles");
        case TmxCodec::Inflate::CORRUPT: break;
    }
    TmxXml::fail(layer, "the " + compression + " stream is corrupt");
}

std::vector<uint32_t> TmxLayerDecoder::fromTileElements(const XMLElement& layer, const XMLElement& data,
                                                        size_t count) {
    std::vector<uint32_t> gids;
    // The bound lets the list reach count + 1 and no further, which is enough for checkCount to
    // see the excess.
    for (const XMLElement* tile = data.FirstChildElement("tile"); tile && gids.size() <= count;
         tile = tile->NextSiblingElement("tile")) {
        uint32_t gid = 0;
        std::string text = TmxXml::text(*tile, "gid");
        // A tile without a gid keeps 0, the empty tile.
        if (!text.empty() && !TmxNumber::parseGid(text, gid)) TmxXml::fail(*tile, "gid \"" + text + "\" is not a tile gid");
        gids.push_back(gid);
    }
    checkCount(layer, gids.size(), count);
    return gids;
}

// The readers may stop at the first surplus tile, so `found` is not the true total then, and the
// message says "more than" instead of a number.
void TmxLayerDecoder::checkCount(const XMLElement& layer, size_t found, size_t count) {
    if (found == count) return;
    std::string amount = found > count ? "more than " + std::to_string(count) : std::to_string(found);
    TmxXml::fail(layer, "tile data holds " + amount + " tiles, expected " + std::to_string(count));
}

}  // namespace eng
