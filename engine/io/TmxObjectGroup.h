#pragma once

#include <string>
#include <vector>

#include "engine/io/TmxProperties.h"
#include "engine/io/TmxTypes.h"

namespace eng {

// An object group of a map: its properties and its objects in file order. Hidden objects
// (visible="0") are kept, flagged; what to do with them is the reader's choice.
class TmxObjectGroup {
public:
    const std::string& getName() const { return _name; }
    // Including the groups it sits in.
    bool isVisible() const { return _visible; }
    float getOpacity() const { return _opacity; }
    const TmxProperties& getProperties() const { return _properties; }
    const std::vector<TmxObject>& getObjects() const { return _objects; }
    // The first object of that name, or null.
    const TmxObject* getObject(const std::string& name) const;

private:
    friend class TmxParser;

    std::string _name;
    bool _visible = true;
    float _opacity = 1;
    TmxProperties _properties;
    std::vector<TmxObject> _objects;
};

}  // namespace eng
