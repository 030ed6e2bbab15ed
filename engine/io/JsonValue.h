#pragma once

#include <string>
#include <vector>

namespace eng {

// A tree of data values: null, bool, number, string, array, object. JSON files and XML
// property lists (plist: integer and real both read as numbers) load into it.
//
// Objects keep their keys in file order; setting a key that exists replaces its value.
// Lookups are linear, which suits the small description files the engine reads.
// Reading a value as another kind gives the caller's default.
class JsonValue {
public:
    enum class Kind { NUL, BOOL, NUMBER, STRING, ARRAY, OBJECT };

    JsonValue() = default;
    static JsonValue boolean(bool value);
    static JsonValue number(double value);
    static JsonValue string(std::string value);
    static JsonValue array();
    static JsonValue object();

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::NUL; }
    bool isBool() const { return _kind == Kind::BOOL; }
    bool isNumber() const { return _kind == Kind::NUMBER; }
    bool isString() const { return _kind == Kind::STRING; }
    bool isArray() const { return _kind == Kind::ARRAY; }
    bool isObject() const { return _kind == Kind::OBJECT; }

    bool asBool(bool fallback = false) const;
    // Numbers; a bool reads as 0 or 1; anything else gives `fallback`.
    double asNumber(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asNumber(fallback)); }
    int asInt(int fallback = 0) const;
    const std::string& asString() const;  // "" unless a string
    std::string asString(const std::string& fallback) const;

    // Arrays: items; objects: values in key order.
    size_t size() const { return _items.size(); }
    const JsonValue& at(size_t index) const { return _items.at(index); }
    const std::vector<JsonValue>& items() const { return _items; }
    void push(JsonValue value);

    // Objects. find() gives null when the key is absent or this is no object.
    const JsonValue* find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != nullptr; }
    const std::string& keyAt(size_t index) const { return _keys.at(index); }
    void set(const std::string& key, JsonValue value);

private:
    explicit JsonValue(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::NUL;
    bool _bool = false;
    double _number = 0;
    std::string _string;
    std::vector<JsonValue> _items;
    std::vector<std::string> _keys;  // objects only, parallel to _items
};

}  // namespace eng
