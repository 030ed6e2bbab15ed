// A data table: every record and the attributes the game's tables read of them.
#include "game/playerdata/DataFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    DataFile::forEachRecordIn("data/fuzz.xml", fuzz::text(data, size), [](const DataRecord& record) {
        for (const char* name : {"id", "point", "award", "number", "level", "item_id", "award_1", "number_1"}) {
            (void)record.intAttribute(name);
        }
        for (const char* name : {"name", "text", "key", "file_name"}) (void)record.textAttribute(name);
        return true;
    });
    return 0;
}
