/*
 * Builds and reads the tagged value that a whole tree is made of. Each factory sets the kind and
 * fills the one field that belongs to it, and each reader checks the kind before it touches a
 * field. Arrays and objects share `_items`; for objects `set()` grows `_keys` in step with it, so
 * one index finds both a key and its value.
 */
#include "engine/io/JsonValue.h"

#include <cmath>
#include <limits>

namespace eng {

JsonValue JsonValue::boolean(bool value) {
    JsonValue result(Kind::BOOL);
    result._bool = value;
    return result;
}

JsonValue JsonValue::number(double value) {
    JsonValue result(Kind::NUMBER);
    result._number = value;
    return result;
}

JsonValue JsonValue::string(std::string value) {
    JsonValue result(Kind::STRING);
    result._string = std::move(value);
    return result;
}

JsonValue JsonValue::array() { return JsonValue(Kind::ARRAY); }

JsonValue JsonValue::object() { return JsonValue(Kind::OBJECT); }

bool JsonValue::asBool(bool fallback) const {
    if (_kind == Kind::BOOL) return _bool;
    if (_kind == Kind::NUMBER) return _number != 0;
    return fallback;
}

double JsonValue::asNumber(double fallback) const {
    if (_kind == Kind::NUMBER) return _number;
    if (_kind == Kind::BOOL) return _bool ? 1 : 0;
    return fallback;
}

// The bounds are open and one wider than int because the cast truncates: 2147483647.9 gives
// 2147483647, while 2147483648 gives `fallback`.
int JsonValue::asInt(int fallback) const {
    double value = asNumber(fallback);
    // Out-of-range or NaN values would make the cast undefined.
    if (!(value > std::numeric_limits<int>::min() - 1.0 && value < std::numeric_limits<int>::max() + 1.0)) {
        return fallback;
    }
    return static_cast<int>(std::trunc(value));
}

const std::string& JsonValue::asString() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return _kind == Kind::STRING ? _string : empty;
}

std::string JsonValue::asString(const std::string& fallback) const {
    return _kind == Kind::STRING ? _string : fallback;
}

// On a value of another kind this does nothing; a null does not turn into an array.
void JsonValue::push(JsonValue value) {
    if (_kind == Kind::ARRAY) _items.push_back(std::move(value));
}

// The pointer leads into `_items`, so adding a key to this object can invalidate it.
const JsonValue* JsonValue::find(const std::string& key) const {
    if (_kind != Kind::OBJECT) return nullptr;
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) return &_items[i];
    }
    return nullptr;
}

void JsonValue::set(const std::string& key, JsonValue value) {
    if (_kind != Kind::OBJECT) return;
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) {
            // A replaced value keeps its place in the key order.
            _items[i] = std::move(value);
            return;
        }
    }
    _keys.push_back(key);
    _items.push_back(std::move(value));
}

}  // namespace eng
