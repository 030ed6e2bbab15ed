/*
 * Fills one AssetSet by passing it through the art, layout, particle, music and sound generators
 * in turn, then applies the list of handmade files. The set is the only thing the steps share
 * here, and it keeps its files in a map sorted by path, so the order of the calls does not show in
 * the order of the files. A path may be added only once, so a new generator needs paths that no
 * other one uses.
 */
#include "tools/assetgen/AssetGenerator.h"

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CharacterArt.h"
#include "tools/assetgen/EffectArt.h"
#include "tools/assetgen/GlyphAtlasArt.h"
#include "tools/assetgen/EndPopupArt.h"
#include "tools/assetgen/EndPopupLayout.h"
#include "tools/assetgen/GuideLayout.h"
#include "tools/assetgen/HudArt.h"
#include "tools/assetgen/HudLayout.h"
#include "tools/assetgen/ItemArt.h"
#include "tools/assetgen/LevelStartLayout.h"
#include "tools/assetgen/MapArt.h"
#include "tools/assetgen/MapButtonArt.h"
#include "tools/assetgen/MapLayout.h"
#include "tools/assetgen/MapPopupArt.h"
#include "tools/assetgen/MapPopupLayout.h"
#include "tools/assetgen/MusicArt.h"
#include "tools/assetgen/ObstructionArt.h"
#include "tools/assetgen/ParticleArt.h"
#include "tools/assetgen/OfferArt.h"
#include "tools/assetgen/OfferLayout.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/PopupLayout.h"
#include "tools/assetgen/RoleArt.h"
#include "tools/assetgen/SkillArt.h"
#include "tools/assetgen/SoundArt.h"
#include "tools/assetgen/PieceArt.h"
#include "tools/assetgen/StartArt.h"
#include "tools/assetgen/StartLayout.h"
#include "tools/assetgen/TileArt.h"
#include "tools/assetgen/WebIconArt.h"
#include "tools/assetgen/TurnPhoneArt.h"
#include "tools/assetgen/WordArt.h"

bool AssetGenerator::generate(AssetSet& assets) {
    PieceArt::generate(assets);
    ObstructionArt::generate(assets);
    WordArt::generate(assets);
    GlyphAtlasArt::generate(assets);
    EffectArt::generate(assets);
    ItemArt::generate(assets);
    HudArt::generate(assets);
    SkillArt::generate(assets);
    PopupArt::generate(assets);
    OfferArt::generate(assets);
    StartArt::generate(assets);
    TileArt::generate(assets);
    ParticleArt::generate(assets);
    HudLayout::generate(assets);
    PopupLayout::generate(assets);
    EndPopupArt::generate(assets);
    EndPopupLayout::generate(assets);
    GuideLayout::generate(assets);
    OfferLayout::generate(assets);
    StartLayout::generate(assets);
    MapArt::generate(assets);
    MapButtonArt::generate(assets);
    RoleArt::generate(assets);
    MapLayout::generate(assets);
    LevelStartLayout::generate(assets);
    MapPopupArt::generate(assets);
    MapPopupLayout::generate(assets);
    CharacterArt::generate(assets);
    MusicArt::generate(assets);
    WebIconArt::generate(assets);
    TurnPhoneArt::generate(assets);
    // The list comes last, when the generators have added their files. Only these two steps decide
    // the result. If the sounds fail, && skips the list and no path has been marked handmade by
    // this step, so a caller must not write or compare the set after false.
    return SoundArt::generate(assets) && assets.applyHandmadeList(SUGARFALL_ASSETGEN_HANDMADE);
}
