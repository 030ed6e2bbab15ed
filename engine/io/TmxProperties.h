#pragma once

#include <map>
#include <string>

#include "engine/io/TmxValue.h"

namespace eng {

// A string-to-value table: the properties of a map, tileset, tile, layer, group or object.
// Looking up a name that is not there gives a null value, which reads as 0, false or "".
class TmxProperties {
public:
    using Table = std::map<std::string, TmxValue>;

    const TmxValue& get(const std::string& name) const;
    const TmxValue& operator[](const std::string& name) const { return get(name); }
    bool has(const std::string& name) const { return _values.count(name) != 0; }
    // A second value under the same name replaces the first.
    void set(const std::string& name, TmxValue value) { _values[name] = std::move(value); }

    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    // In name order.
    Table::const_iterator begin() const { return _values.begin(); }
    Table::const_iterator end() const { return _values.end(); }

private:
    Table _values;
};

}  // namespace eng
