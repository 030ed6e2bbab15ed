/*
 * Turns property list text into a JsonValue tree: tinyxml2 parses the XML, then the elements are
 * walked recursively. `readValue()` chooses by element name, and `readDict()` and `readArray()`
 * call it again for their children, one level deeper. The first failure sets `error` where it is
 * found and ends the walk through every caller.
 */
#include "engine/io/PlistReader.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstring>

#include "engine/io/DecimalText.h"

namespace eng {

namespace {
using tinyxml2::XMLElement;

// Null text, which tinyxml2 gives for an empty element, and text of whitespace alone both come
// back as "".
std::string trimmed(const char* text) {
    std::string value = text ? text : "";
    size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = value.find_last_not_of(" \t\r\n");
    return value.substr(first, last - first + 1);
}

std::string where(const XMLElement* element) { return "line " + std::to_string(element->GetLineNum()) + ": "; }

bool readNumber(const XMLElement* element, JsonValue& out, std::string& error) {
    std::string text = trimmed(element->GetText());
    // One leading plus is dropped, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    auto result = DecimalText::read(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12px" fails because reading stops before the 'p'.
    // Infinity and NaN are refused even where they parse.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        error = where(element) + "bad <" + element->Name() + "> value '" + text + "'";
        return false;
    }
    out = JsonValue::number(value);
    return true;
}

// Drops whitespace inside the text too, unlike `trimmed()`, since data is often wrapped over
// several lines: "AB", a line feed and "CD" give "ABCD".
std::string withoutSpace(const char* text) {
    std::string value;
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') value += *c;
    }
    return value;
}

// Declared ahead because dicts and arrays recurse into it.
bool readValue(const XMLElement* element, JsonValue& out, std::string& error, int depth);

bool readDict(const XMLElement* element, JsonValue& out, std::string& error, int depth) {
    out = JsonValue::object();
    // Keys and values are siblings, so each pass takes two elements. The assignment at the end of
    // the body moves `key` onto the value, and the loop's own step then reaches the next <key>.
    for (const XMLElement* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0) {
            error = where(key) + "expected <key> in <dict>, found <" + key->Name() + ">";
            return false;
        }
        const XMLElement* value = key->NextSiblingElement();
        std::string name = key->GetText() ? key->GetText() : "";
        if (!value) {
            error = where(key) + "key '" + name + "' has no value";
            return false;
        }
        JsonValue item;
        if (!readValue(value, item, error, depth + 1)) return false;
        // When a key occurs twice in a dict, the later value wins.
        out.set(name, std::move(item));
        key = value;
    }
    return true;
}

bool readArray(const XMLElement* element, JsonValue& out, std::string& error, int depth) {
    out = JsonValue::array();
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        JsonValue item;
        if (!readValue(child, item, error, depth + 1)) return false;
        out.push(std::move(item));
    }
    return true;
}

bool readValue(const XMLElement* element, JsonValue& out, std::string& error, int depth) {
    // The root has depth 0, so values at depth 128 still read and those at 129 fail. Checking
    // before going into the children bounds the recursion.
    if (depth > PlistReader::kMaxDepth) {
        error = where(element) + "nesting too deep";
        return false;
    }
    std::string name = element->Name();
    if (name == "dict") return readDict(element, out, error, depth);
    if (name == "array") return readArray(element, out, error, depth);
    if (name == "real" || name == "integer") return readNumber(element, out, error);
    if (name == "true" || name == "false") {
        out = JsonValue::boolean(name == "true");
        return true;
    }
    if (name == "string" || name == "date") {
        // String text is kept as tinyxml2 gives it, without trimming; an empty element gives "".
        out = JsonValue::string(element->GetText() ? element->GetText() : "");
        return true;
    }
    if (name == "data") {
        out = JsonValue::string(withoutSpace(element->GetText()));
        return true;
    }
    error = where(element) + "unknown element <" + name + ">";
    return false;
}
}  // namespace

bool PlistReader::parse(const std::string& text, JsonValue& out, std::string& error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not well-formed XML (") + document.ErrorStr() + ")";
        return false;
    }
    const XMLElement* root = document.RootElement();
    if (!root) {
        error = "no root element";
        return false;
    }
    // The <plist> wrapper is optional, so a bare <dict> reads as well. Inside the wrapper only the
    // first element is read.
    if (std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
        if (!root) {
            error = "empty <plist>";
            return false;
        }
    }
    // Built in a local, so a failure halfway through leaves the caller's `out` as it was.
    JsonValue value;
    if (!readValue(root, value, error, 0)) return false;
    out = std::move(value);
    return true;
}

}  // namespace eng
