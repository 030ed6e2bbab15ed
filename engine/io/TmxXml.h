#pragma once

#include <string>

#include "engine/io/TmxProperties.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace eng {

// XML helpers of the TMX reader. Every fault throws TmxError with a message that says
// where it is ("layer "ground" (line 12): ...").
class TmxXml {
public:
    // Parses `text` into `doc` and returns its root element, which must be named `root`.
    static const tinyxml2::XMLElement& parse(tinyxml2::XMLDocument& doc, const std::string& text, const char* root);
    // The element, its "name" attribute if it has one, and its line.
    static std::string where(const tinyxml2::XMLElement& element);
    [[noreturn]] static void fail(const tinyxml2::XMLElement& element, const std::string& problem);

    // "" when the attribute is absent.
    static std::string text(const tinyxml2::XMLElement& element, const char* name);
    static int requiredInt(const tinyxml2::XMLElement& element, const char* name);
    static int optionalInt(const tinyxml2::XMLElement& element, const char* name, int fallback);
    static float optionalFloat(const tinyxml2::XMLElement& element, const char* name, float fallback);
    // Tiled writes "0" / "1"; "false" / "true" are taken too.
    static bool optionalFlag(const tinyxml2::XMLElement& element, const char* name, bool fallback);

    // The <properties> child of `owner`; empty when there is none. A property needs a name;
    // its value is the "value" attribute or, for multi-line text, the element's text.
    static TmxProperties readProperties(const tinyxml2::XMLElement& owner);

    // `source` as written in a file in folder `dir` ("" or ending in '/'), normalised.
    static std::string resolvePath(const std::string& dir, const std::string& source);
    // The folder of a file path, with a trailing '/', or "" for a bare name.
    static std::string folderOf(const std::string& path);

private:
    static void readProperty(const tinyxml2::XMLElement& property, TmxProperties& out);
};

}  // namespace eng
