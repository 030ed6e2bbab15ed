// The TMX map reader on any text: every encoding and compression of tile data, tilesets
// inline and in .tsx files (found next to the fixtures), objects and typed properties.
#include "engine/io/TmxMapInfo.h"
#include "engine/io/TmxObjectGroup.h"
#include "engine/io/TmxParser.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Every conversion a reader of the map may ask of a property.
void readAll(const eng::TmxProperties& properties) {
    for (const auto& [name, value] : properties) {
        (void)value.asInt();
        (void)value.asFloat();
        (void)value.asBool();
        (void)value.asColor();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto map = eng::TmxParser::parseText(fuzz::text(data, size), SUGARFALL_FIXTURES "/tmx/fuzz.tmx");
    if (!map) return 0;
    readAll(map->getProperties());
    for (const eng::TmxObjectGroup& group : map->getObjectGroups()) {
        readAll(group.getProperties());
        for (const eng::TmxObject& object : group.getObjects()) readAll(object.properties);
    }
    return 0;
}
