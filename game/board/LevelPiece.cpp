/*
 * Turns the raw properties of one level object into a piece whose values are within range. The id
 * is settled first, because a piece without a picture is dropped whole and because the colour
 * fallback reads the id. Each refused value is logged and replaced by itself, so one bad property
 * leaves the others in force.
 */
#include "game/board/LevelPiece.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/TmxProperties.h"
#include "game/board/EliminateElement.h"

namespace {

constexpr int LAST_COLOUR = 9;
constexpr int LAST_EFFECT = 4;

bool hasPicture(int id) {
    char path[48];
    std::snprintf(path, sizeof path, "element/e_%d_0.png", id);
    return eng::FileReader::getInstance()->isFileExist(path);
}

// Holds the file name by reference, so it must not outlive the string passed to read.
struct Place {
    const std::string& file;
    int row;
    int col;

    void refuse(const char* key, int value, const char* kinds, const char* reading) const {
        eng::log("level file \"%s\": row %d, column %d: \"%s\" is %d, %s; %s", file.c_str(), row, col, key, value,
                 kinds, reading);
    }
};

}  // namespace

LevelPiece LevelPiece::read(const eng::TmxProperties& properties, const std::string& file, int row, int col) {
    const Place place{file, row, col};
    LevelPiece piece;
    piece.id = properties["id"].asInt();
    // The empty id needs no picture and passes without a file lookup.
    if (piece.id != EliminateElement::EMPTY_ID && !hasPicture(piece.id)) {
        place.refuse("id", piece.id, "a piece with no picture", "the cell starts empty");
        return LevelPiece();
    }
    piece.type = properties["e_type"].asInt();
    if (piece.type < 0 || piece.type > LAST_COLOUR) {
        // With e_type 12, id 3 gives colour 3, while id 20 gives 0.
        int colour = piece.id >= 1 && piece.id <= LAST_COLOUR ? piece.id : 0;
        place.refuse("e_type", piece.type, "not a colour 0 to 9",
                     colour ? "the piece takes its id's colour" : "the piece never matches");
        piece.type = colour;
    }
    piece.effect = properties["effect"].asInt();
    if (piece.effect < 0 || piece.effect > LAST_EFFECT) {
        place.refuse("effect", piece.effect, "not a special kind 0 to 4", "the piece is plain");
        piece.effect = 0;
    }
    piece.collectable = properties["canBeCollected"].asBool();
    int gift = properties["giftType"].asInt();
    // The range is checked on the plain int, so only a declared GiftType value reaches the cast.
    if (gift < GIFT_NONE || gift > GIFT_3) {
        place.refuse("giftType", gift, "not a gift kind 0 to 3", "the piece holds no gift");
        gift = GIFT_NONE;
    }
    piece.gift = static_cast<GiftType>(gift);
    return piece;
}
