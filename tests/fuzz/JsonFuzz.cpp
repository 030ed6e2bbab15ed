// JSON, and the skeleton reader on it.
#include <vector>

#include "engine/io/JsonReader.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/ArmatureData.h"
#include "engine/scene/ArmatureFileReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string text = fuzz::text(data, size);
    eng::JsonValue value;
    std::string problem;
    // Text that is no JSON stops here. The armature reader then gets the same text, not the parsed
    // value, and its result is ignored: a rejected skeleton is a normal outcome.
    if (!eng::JsonReader::parse(text, value, problem)) return 0;
    std::vector<eng::ArmatureData> armatures;
    eng::ArmatureFileReader::parse(text, SUGARFALL_FIXTURES "/armature/fuzz.json", armatures, problem);
    return 0;
}
