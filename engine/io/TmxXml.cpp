/*
 * Wraps tinyxml2 so that the readers get checked values or a TmxError. Numeric attributes are
 * fetched as raw text, parsed by TmxNumber and range-checked before narrowing; failures on an
 * element go through fail(), which adds its name and line. Properties end in TmxValue::fromText,
 * which checks them against their type. The path helpers work on strings alone and do not touch
 * the disk.
 */
#include "engine/io/TmxXml.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <filesystem>

#include "engine/io/TmxError.h"
#include "engine/io/TmxNumber.h"

namespace eng {

using tinyxml2::XMLElement;

// The returned element is owned by doc, so the caller must keep doc alive while using it.
const XMLElement& TmxXml::parse(tinyxml2::XMLDocument& doc, const std::string& text, const char* root) {
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        throw TmxError{"bad XML at line " + std::to_string(doc.ErrorLineNum()) + " (" + doc.ErrorName() + ")"};
    }
    const XMLElement* element = doc.RootElement();
    // A document holding only comments parses successfully yet has no root.
    if (!element) throw TmxError{"no root element"};
    if (std::string(element->Name()) != root) {
        throw TmxError{"the root element is <" + std::string(element->Name()) + ">, not <" + root + ">"};
    }
    return *element;
}

std::string TmxXml::where(const XMLElement& element) {
    std::string place = element.Name();
    if (const char* name = element.Attribute("name")) place += " \"" + std::string(name) + "\"";
    return place + " (line " + std::to_string(element.GetLineNum()) + ")";
}

void TmxXml::fail(const XMLElement& element, const std::string& problem) {
    throw TmxError{where(element) + ": " + problem};
}

std::string TmxXml::text(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

int TmxXml::requiredInt(const XMLElement& element, const char* name) {
    if (!element.Attribute(name)) fail(element, "attribute \"" + std::string(name) + "\" is missing");
    // The attribute exists here, so the 0 is never returned as a fallback.
    return optionalInt(element, name, 0);
}

int TmxXml::optionalInt(const XMLElement& element, const char* name, int fallback) {
    const char* value = element.Attribute(name);
    if (!value) return fallback;
    long long number = 0;
    // The value is read as a long long and compared before narrowing, so 3000000000 is refused
    // instead of wrapping to a negative number.
    if (!TmxNumber::parseInt(value, number) || number < INT32_MIN || number > INT32_MAX) {
        fail(element, "attribute " + std::string(name) + "=\"" + value + "\" is not a whole number");
    }
    return static_cast<int>(number);
}

float TmxXml::optionalFloat(const XMLElement& element, const char* name, float fallback) {
    const char* value = element.Attribute(name);
    if (!value) return fallback;
    double number = 0;
    if (!TmxNumber::parseFloat(value, number)) {
        fail(element, "attribute " + std::string(name) + "=\"" + value + "\" is not a number");
    }
    // Beyond the float range the conversion would be undefined.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        fail(element, "attribute " + std::string(name) + "=\"" + value + "\" is out of range");
    }
    return static_cast<float>(number);
}

bool TmxXml::optionalFlag(const XMLElement& element, const char* name, bool fallback) {
    const char* value = element.Attribute(name);
    if (!value) return fallback;
    std::string flag = value;
    if (flag == "1" || flag == "true") return true;
    if (flag == "0" || flag == "false") return false;
    // fail() never returns, so this path needs no return value.
    fail(element, "attribute " + std::string(name) + "=\"" + flag + "\" is not 0 or 1");
}

TmxProperties TmxXml::readProperties(const XMLElement& owner) {
    TmxProperties properties;
    const XMLElement* list = owner.FirstChildElement("properties");
    if (!list) return properties;
    // Properties are stored in file order, so of two with one name the later wins.
    for (const XMLElement* p = list->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        readProperty(*p, properties);
    }
    return properties;
}

void TmxXml::readProperty(const XMLElement& property, TmxProperties& out) {
    const char* name = property.Attribute("name");
    if (!name || !*name) fail(property, "a property has no name");
    std::string typeName = text(property, "type");
    const char* value = property.Attribute("value");
    // GetText gives null for an element without text; the next step turns that into "".
    if (!value) value = property.GetText();
    // Members of class properties are not read; the property itself reads as "".
    if (typeName == "class" || !value) value = "";
    // A bool property holding "yes" gives nullopt here and ends the read with an error.
    std::optional<TmxValue> parsed = TmxValue::fromText(TmxValue::typeFromName(typeName), value);
    if (!parsed) fail(property, "value \"" + std::string(value) + "\" is not of type " + typeName);
    out.set(name, std::move(*parsed));
}

std::string TmxXml::resolvePath(const std::string& dir, const std::string& source) {
    // "maps/" with "../art/a.png" gives "art/a.png". An absolute source replaces dir, and symbolic
    // links are not followed.
    return (std::filesystem::path(dir) / source).lexically_normal().string();
}

std::string TmxXml::folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept: "maps/a.tmx" gives "maps/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng
