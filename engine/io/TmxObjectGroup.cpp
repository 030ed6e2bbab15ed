/*
 * Finds an object by a linear search in file order; names may repeat.
 */
#include "engine/io/TmxObjectGroup.h"

namespace eng {

const TmxObject* TmxObjectGroup::getObject(const std::string& name) const {
    for (const TmxObject& object : _objects) {
        if (object.name == name) return &object;
    }
    return nullptr;
}

}  // namespace eng
