/*
 * Checks what TmxParser::parseFile makes of Tiled maps, both fixture files and maps built as text
 * while the test runs. Good maps go through load(), which also requires an empty log, and the
 * tests then compare layers, object groups, properties and tilesets with values worked out by
 * hand. Refused maps are parsed directly under a LogCapture and must give null and exactly one log
 * line. References and raw pointers taken from a map point into it, so each test holds the shared
 * pointer in a local while it uses them. The text builders near the end make maps that sit on or
 * just past the parser's limits.
 */
#include "engine/io/TmxParser.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::TmxMapInfo;
using eng::TmxParser;
using eng::TmxValue;

// Ends in a slash so that file names can be appended directly. The tests also compare resolved
// picture paths against this prefix, so its exact spelling matters.
const std::string kDir = std::string(SUGARFALL_FIXTURES) + "/tmx/";

// Parses a fixture that is expected to be good. Any logged line fails the test here, but the map
// is still returned and may be null, so callers assert on it before using it.
std::shared_ptr<const TmxMapInfo> load(const std::string& name) {
    sftest::LogCapture log;
    auto map = TmxParser::parseFile(kDir + name);
    EXPECT_TRUE(log.lines.empty()) << name << ": " << (log.lines.empty() ? "" : log.lines[0]);
    return map;
}

// The board's conversion of an object's x / y to a cell: the product in single precision,
// the addition in double precision, truncated.
int rowByY(float y) { return static_cast<int>(double(y * (1.0f / 64)) + 1.5); }
// Rows add one more than columns because an object's y is a tile lower than its cell: y -64 gives
// -1 + 1.5 = 0.5, row 0, while x 192 gives 3 + 0.5 = 3.5, column 3. The half keeps a coordinate
// slightly below a cell's edge from being truncated into the cell before.
int colByX(float x) { return static_cast<int>(double(x * (1.0f / 64)) + 0.5); }

TEST(TmxParserTest, EveryEncodingGivesTheSameTilesWithFlipsMaskedOff) {
    using eng::TMX_FLIP_DIAGONAL;
    using eng::TMX_FLIP_HORIZONTAL;
    using eng::TMX_FLIP_VERTICAL;
    // The 3 x 2 cells row by row, with 0 for an empty cell. Tiled stores flips in the top bits of
    // a gid, so the flipped cells must come out here as plain 3 and 1.
    const std::vector<uint32_t> gids = {1, 2, 0, 3, 4, 1};
    // Runs parallel to gids, one entry per cell: the fourth cell is mirrored, and the sixth
    // carries two flags at once.
    const std::vector<uint8_t> flips = {0, 0, 0, TMX_FLIP_HORIZONTAL, 0, TMX_FLIP_VERTICAL | TMX_FLIP_DIAGONAL};
    for (const char* name : {"enc_csv.tmx", "enc_base64.tmx", "enc_zlib.tmx", "enc_gzip.tmx", "enc_xml.tmx"}) {
        auto map = load(name);
        ASSERT_TRUE(map) << name;
        EXPECT_EQ(map->getMapSize(), eng::Size(3, 2)) << name;
        EXPECT_EQ(map->getTileSize(), eng::Size(16, 16)) << name;
        const eng::TmxLayer* ground = map->getLayer("ground");
        ASSERT_TRUE(ground) << name;
        EXPECT_EQ(ground->gids, gids) << name;
        EXPECT_EQ(ground->flips, flips) << name;
        ASSERT_EQ(map->getTilesets().size(), 1u);
        EXPECT_EQ(map->getTilesets()[0].imagePath, kDir + "tiles16.png") << name;
    }
}

TEST(TmxParserTest, TileObjectsLandOnTheCellTheyAreDrawnOn) {
    auto map = load("level.tmx");
    ASSERT_TRUE(map);
    const eng::TmxObjectGroup* element = map->getObjectGroup("element");
    ASSERT_TRUE(element);
    // Position and size are what the parser must return; row and col are what the board's formulas
    // must then make of that position.
    struct Expected {
        float x, y, width, height;
        uint32_t gid;
        bool visible;
        int row, col;  // board cell: row 0 at the bottom
    };
    // Tiled puts a tile object's y on the bottom edge of its tile: y 192 is the bottom row
    // of this 3-row map, y 64 the top one. The third object states no size and takes its
    // tile's 64 x 64; the fourth is hidden and flipped.
    const Expected expected[] = {
        {0, -64, 64, 64, 3, true, 0, 0},
        {192, 64, 64, 64, 4, true, 2, 3},
        {64, 0, 64, 64, 3, true, 1, 1},
        {128, 0, 64, 64, 4, false, 1, 2},
    };
    // Asserted before the loop, which indexes both lists by the same i.
    ASSERT_EQ(element->getObjects().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const eng::TmxObject& object = element->getObjects()[i];
        const Expected& e = expected[i];
        // Exact comparison is fine for these floats: they are small whole numbers, which single
        // precision holds without rounding.
        EXPECT_EQ(object.x, e.x) << i;
        EXPECT_EQ(object.y, e.y) << i;
        EXPECT_EQ(object.width, e.width) << i;
        EXPECT_EQ(object.height, e.height) << i;
        EXPECT_EQ(object.gid, e.gid) << i;
        EXPECT_EQ(object.visible, e.visible) << i;
        EXPECT_EQ(rowByY(object.y), e.row) << i;
        EXPECT_EQ(colByX(object.x), e.col) << i;
    }
    EXPECT_EQ(element->getObjects()[3].flips, eng::TMX_FLIP_HORIZONTAL);
    // Compares addresses, so a lookup by name must return the stored object itself and not a copy.
    EXPECT_EQ(element->getObject("corner"), &element->getObjects()[1]);
    EXPECT_EQ(element->getObject("nobody"), nullptr);
}

TEST(TmxParserTest, OtherObjectsKeepTheirShapeAndType) {
    auto map = load("level.tmx");
    ASSERT_TRUE(map);
    // A rectangle's y is its top edge in Tiled, so the same rule gives its bottom edge.
    const eng::TmxObject& wall = map->getObjectGroup("obstruction_1")->getObjects().at(0);
    EXPECT_EQ(wall.type, "wall");
    // Map height 192, less the top edge 0, less the object's height 64, gives 128, which is row 3
    // by the formula above.
    EXPECT_EQ(wall.y, 192 - 0 - 64);
    const eng::TmxObject& marker = map->getObjectGroup("obstruction_2")->getObjects().at(0);
    EXPECT_EQ(marker.type, "marker");  // written as "class"
    EXPECT_EQ(marker.id, 6);
    EXPECT_FLOAT_EQ(marker.x, 32.5f);
    // Nothing but y is subtracted, as for an object of no height: 192 - 10.25 = 181.75.
    EXPECT_FLOAT_EQ(marker.y, 192 - 10.25f);
    EXPECT_EQ(marker.width, 0);
}

TEST(TmxParserTest, PropertiesAreTypedAndMissingOnesReadAsNothing) {
    auto map = load("level.tmx");
    ASSERT_TRUE(map);
    const eng::TmxProperties& level = map->getObjectGroup("element")->getProperties();
    EXPECT_EQ(level["count"].getType(), TmxValue::Type::INT);
    EXPECT_EQ(level["count"].asInt(), 20);
    EXPECT_EQ(level["target"].asString(), "e1-20 o12-8");
    EXPECT_EQ(level["e_2"].asInt(), 70);
    // A missing key gives a null value that can still be converted, to 0, false or an empty
    // string, so callers may read optional properties without checking first.
    EXPECT_TRUE(level["e_3"].isNull());
    EXPECT_EQ(level["e_3"].asInt(), 0);
    EXPECT_FALSE(level["e_3"].asBool());
    EXPECT_EQ(level["e_3"].asString(), "");
    // Asked after the reads above, so it also shows that reading a missing key does not add it.
    EXPECT_FALSE(level.has("e_3"));

    // Object properties are the designer's: "id" is the property, not the object's id.
    const eng::TmxObject& corner = *map->getObjectGroup("element")->getObject("corner");
    EXPECT_EQ(corner.id, 2);
    EXPECT_EQ(corner.properties["id"].asInt(), 50);
    EXPECT_TRUE(corner.properties["canBeCollected"].asBool());
    EXPECT_FALSE(map->getObjectGroup("element")->getObjects()[0].properties["canBeCollected"].asBool());

    EXPECT_EQ(map->getObjectGroup("obstruction_1")->getProperties()["isVisible"].asString(), "false");
    const eng::TmxProperties& typed = map->getObjectGroup("obstruction_2")->getProperties();
    EXPECT_FLOAT_EQ(typed["chance"].asFloat(), 0.25f);
    EXPECT_EQ(typed["chance"].getType(), TmxValue::Type::FLOAT);
    // Tiled writes a colour with alpha first, as in #80ff0010, while alpha is the last argument
    // here.
    EXPECT_EQ(typed["tint"].asColor(), eng::Color4B(0xff, 0x00, 0x10, 0x80));
    EXPECT_EQ(typed["sound"].getType(), TmxValue::Type::FILE);
    // A file property stays as written, relative path and all, unlike the tileset pictures, which
    // are resolved to a full path.
    EXPECT_EQ(typed["sound"].asString(), "../sounds/pop.ogg");
    EXPECT_EQ(typed["note"].asString(), "two\nlines");
    EXPECT_EQ(typed["off"].getType(), TmxValue::Type::BOOL);
    EXPECT_FALSE(typed["off"].asBool());
    EXPECT_EQ(typed["big"].asInt(), -7);
    EXPECT_EQ(map->getProperties()["author"].asString(), "fixture");
}

TEST(TmxParserTest, ExternalTilesetsResolveAgainstTheirOwnFile) {
    auto map = load("level.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getTilesets().size(), 2u);
    const eng::TmxTileset& board = map->getTilesets()[0];
    EXPECT_EQ(board.name, "board");
    EXPECT_EQ(board.source, "");
    EXPECT_EQ(board.imagePath, kDir + "board64.png");
    const eng::TmxTileset& pieces = map->getTilesets()[1];
    // Gids from 3 up belong to this tileset and tile ids inside it count from 0, so getTile(1)
    // below is the tile that a map calls gid 4.
    EXPECT_EQ(pieces.firstGid, 3);
    EXPECT_EQ(pieces.name, "pieces");
    EXPECT_EQ(pieces.source, kDir + "tilesets/pieces.tsx");
    EXPECT_TRUE(pieces.isImageCollection());
    ASSERT_TRUE(pieces.getTile(1));
    // The "tilesets/" part comes from the folder of pieces.tsx. Resolved against the map's folder,
    // the path would lack it and point to no such picture.
    EXPECT_EQ(pieces.getTile(1)->imagePath, kDir + "tilesets/pieces/piece_2.png");
    EXPECT_EQ(pieces.getTile(0)->properties["kind"].asString(), "red");
    EXPECT_EQ(pieces.tilePictureSize(0), eng::Size(64, 64));

    // Gid 0 means an empty cell, so it has no tileset. The next two gids fall on either side of
    // the border at 3.
    EXPECT_EQ(map->tilesetForGid(0), nullptr);
    EXPECT_EQ(map->tilesetForGid(2), &board);
    EXPECT_EQ(map->tilesetForGid(4), &pieces);
}

TEST(TmxParserTest, LayersCarryVisibilityOpacityAndGroupOffsets) {
    auto level = load("level.tmx");
    ASSERT_TRUE(level);
    const eng::TmxLayer* overlay = level->getLayer("overlay");
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->visible);
    EXPECT_FLOAT_EQ(overlay->opacity, 0.5f);
    EXPECT_EQ(overlay->gids.back(), 1u);
    EXPECT_TRUE(level->getLayer("background")->visible);

    // Group layers are flattened; their offsets add up and a hidden group hides its layers.
    auto groups = load("groups.tmx");
    ASSERT_TRUE(groups);
    const eng::TmxLayer* nested = groups->getLayer("nested");
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->visible);
    EXPECT_EQ(nested->offset, eng::Vec2(20, 8));
    const eng::TmxObject& shifted = groups->getObjectGroup("shifted")->getObjects().at(0);
    EXPECT_EQ(shifted.x, 16);
    // The same rule as for the wall: map height 32, less y 8, less height 16, leaves 8.
    EXPECT_EQ(shifted.y, 32 - 8 - 16);
    EXPECT_TRUE(groups->getObjectGroup("shifted")->isVisible());
}

TEST(TmxParserTest, MalformedMapsGiveNullAndOneLineNamingFileAndProblem) {
    struct Case {
        const char* file;
        const char* problem;
    };
    // Each problem is a fragment of the expected message, so the rest of the wording may change
    // freely. The expected 6 tiles are a 3 x 2 layer at four bytes a tile, 24 bytes in all; 22
    // bytes is five tiles and half of another, hence its own message. 1e39 is a well-formed number
    // but above the largest float, about 3.4e38, so it is reported as out of range and not as text
    // that is no number.
    const Case cases[] = {
        {"bad_xml.tmx", "bad XML at line"},
        {"empty.tmx", "bad XML"},
        {"not_a_map.tmx", "root element is <tileset>"},
        {"missing_width.tmx", "\"width\" is missing"},
        {"zero_tile_size.tmx", "tilewidth and tileheight must be positive"},
        {"huge.tmx", "too large"},
        {"isometric.tmx", "orientation \"isometric\""},
        {"infinite.tmx", "infinite maps"},
        {"csv_short.tmx", "holds 5 tiles, expected 6"},
        {"csv_long.tmx", "holds more than 6 tiles"},
        {"csv_garbage.tmx", "CSV value \"x\""},
        {"csv_empty_value.tmx", "CSV value \"\""},
        {"csv_out_of_range.tmx", "99999999999"},
        {"xml_short.tmx", "holds 1 tiles, expected 6"},
        {"base64_bad_char.tmx", "not valid base64"},
        {"base64_short.tmx", "holds 5 tiles, expected 6"},
        {"base64_partial_tile.tmx", "22 bytes"},
        {"zlib_truncated.tmx", "zlib stream is truncated"},
        {"gzip_truncated.tmx", "gzip stream is truncated"},
        {"zlib_corrupt.tmx", "zlib stream is corrupt"},
        {"zlib_long.tmx", "more than the expected 6 tiles"},
        {"zlib_short.tmx", "holds 5 tiles, expected 6"},
        {"unknown_encoding.tmx", "encoding \"hex\""},
        {"unknown_compression.tmx", "compression \"zstd\""},
        {"csv_compressed.tmx", "needs base64"},
        {"no_data.tmx", "layer \"ground\" (line 6): has no <data>"},
        {"unknown_gid.tmx", "gid 9 is not a tile of tileset \"tiles16\""},
        {"gid_without_tileset.tmx", "gid 1 belongs to no tileset"},
        {"missing_tsx.tmx", "tileset \"nowhere.tsx\" cannot be read"},
        {"broken_tsx.tmx", "tileset \"broken.tsx\": bad XML"},
        {"no_firstgid.tmx", "\"firstgid\" is missing"},
        {"bad_int_property.tmx", "value \"lots\" is not of type int"},
        {"bad_bool_property.tmx", "value \"yes\" is not of type bool"},
        {"nameless_property.tmx", "has no name"},
        {"bad_object_x.tmx", "x=\"left\" is not a number"},
        {"huge_object_y.tmx", "y=\"1e39\" is out of range"},
        {"template_object.tmx", "templates are not supported"},
        {"object_unknown_gid.tmx", "gid 40"},
        {"embedded_image.tmx", "embedded"},
    };
    for (const Case& c : cases) {
        std::string path = kDir + "bad/" + c.file;
        // Made anew for each file, so the count of one line below belongs to that file alone.
        sftest::LogCapture log;
        EXPECT_EQ(TmxParser::parseFile(path), nullptr) << c.file;
        // Must be an assert, because the checks after it read lines[0]. A failure here ends the
        // test and leaves the remaining files untried.
        ASSERT_EQ(log.lines.size(), 1u) << c.file;
        EXPECT_NE(log.lines[0].find("\"" + path + "\""), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.problem), std::string::npos) << log.lines[0];
    }
}

// A map of `side` x `side` tiles with `body` after its tileset.
std::string mapWith(size_t side, const std::string& body) {
    const std::string size = std::to_string(side);
    // The picture t.png is never written to disk. The map at the limits is still expected to load,
    // so parsing must not depend on the picture being there.
    return "<map orientation=\"orthogonal\" width=\"" + size + "\" height=\"" + size + "\" tilewidth=\"64\" tileheight=\"64\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"64\" "
           "tileheight=\"64\" tilecount=\"1\" columns=\"1\"><image source=\"t.png\" width=\"64\" height=\"64\"/>"
           "</tileset>" + body + "</map>";
}

std::string repeated(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

// A layer of `tiles` empty tiles, base64 of a zlib stream, as Tiled writes a big layer.
std::string compressedLayer(size_t tiles) {
    // Four bytes per tile, as Tiled stores a gid. For 2048 x 2048 tiles that is 16 MB of zeros,
    // which zlib shrinks about a thousandfold, so two such layers stay far below the file size
    // limit and only the tile limit is met.
    std::vector<Bytef> raw(tiles * 4, 0);
    // Goes in as the room available in packed and comes back from compress2 as the bytes really
    // written. The loop below relies on that second meaning.
    uLongf size = compressBound(raw.size());
    std::vector<Bytef> packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, raw.data(), raw.size(), 9), Z_OK);
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (uLongf i = 0; i < size; i += 3) {
        // Packs three bytes into 24 bits, with zeros standing in for bytes past the end.
        uint32_t group = packed[i] << 16 | (i + 1 < size ? packed[i + 1] << 8 : 0) | (i + 2 < size ? packed[i + 2] : 0);
        // Takes six bits at a time from the top, and pads with '=' once the bytes run out. With
        // one byte left, i + k <= size holds for k = 0 and 1 only, giving two digits and two pads.
        for (uLongf k = 0; k < 4; ++k) text += i + k <= size ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return "<layer name=\"l\"><data encoding=\"base64\" compression=\"zlib\">" + text + "</data></layer>";
}

// Limits no real level comes near; each map past one is refused whole, with one line,
// before it costs seconds or gigabytes.
TEST(TmxParserTest, MapsPastALimitAreRefusedWithOneLine) {
    // 2048 * 2048 = 4194304, which is also the limit for all layers together. One such layer fills
    // it exactly, so the second one passes it.
    const size_t side = 2048;  // a layer of side x side tiles is the most one layer may hold
    struct Case {
        std::string name;
        std::string text;
        std::string problem;
    };
    const std::string object = "<object x=\"0\" y=\"0\" width=\"64\" height=\"64\"/>";
    // Each map breaks one limit and stays clear of the others, so the message shows which check
    // refused it. The 10001 objects, for example, take 44 characters each, about 440 KB, well
    // under the file limit.
    const Case cases[] = {
        {"big.tmx", mapWith(1, "<!--" + std::string(TmxParser::MAX_FILE_BYTES, 'x') + "-->"),
         "larger than 4 MB, the limit of a map file"},
        {"groups.tmx", mapWith(1, repeated("<objectgroup/>", TmxParser::MAX_GROUPS + 1)),
         "more than 1000 layers and groups"},
        {"objects.tmx", mapWith(1, "<objectgroup>" + repeated(object, TmxParser::MAX_OBJECTS + 1) + "</objectgroup>"),
         "more than 10000 objects"},
        {"layers.tmx", mapWith(side, repeated(compressedLayer(side * side), 2)),
         "more than 4194304 tiles in all layers"},
    };
    sftest::TempDir dir;
    for (const Case& c : cases) {
        dir.write(c.name, c.text);
        sftest::LogCapture log;
        EXPECT_EQ(TmxParser::parseFile(dir / c.name), nullptr) << c.name;
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_NE(log.lines[0].find(c.problem), std::string::npos) << log.lines[0];
    }
}

// Just under every limit is still a map.
TEST(TmxParserTest, MapsAtTheLimitsAreRead) {
    const std::string object = "<object x=\"0\" y=\"0\" width=\"64\" height=\"64\"/>";
    // The empty groups and the one holding the objects add up to exactly MAX_GROUPS, so both
    // limits are reached in a single file.
    std::string text = mapWith(1, repeated("<objectgroup/>", TmxParser::MAX_GROUPS - 1) + "<objectgroup>" +
                                       repeated(object, TmxParser::MAX_OBJECTS) + "</objectgroup>");
    sftest::TempDir dir;
    dir.write("full.tmx", text);
    auto map = TmxParser::parseFile(dir / "full.tmx");
    ASSERT_NE(map, nullptr);
    // Empty groups count too: they must be kept in the map, not dropped.
    EXPECT_EQ(map->getObjectGroups().size(), TmxParser::MAX_GROUPS);
}

TEST(TmxParserTest, MissingFileGivesNullAndOneLineNamingIt) {
    sftest::LogCapture log;
    EXPECT_EQ(TmxParser::parseFile("map/map_999.tmx"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    // The whole line is compared here, not a fragment, so any change to this message's wording has
    // to be made in both places.
    EXPECT_EQ(log.lines[0], "TMX map \"map/map_999.tmx\": file not found");
}

}  // namespace
