/*
 * Looks properties up by name, answering a miss with one shared static null value.
 */
#include "engine/io/TmxProperties.h"

namespace eng {

const TmxValue& TmxProperties::get(const std::string& name) const {
    static const TmxValue missing;
    auto found = _values.find(name);
    return found == _values.end() ? missing : found->second;
}

}  // namespace eng
