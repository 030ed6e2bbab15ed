#pragma once

#include <string>

namespace eng {

// A fault in a TMX map, thrown only inside the reader: TmxParser catches it and turns it
// into one log line and a null map.
struct TmxError {
    std::string message;
};

}  // namespace eng
