/*
 * Turns the text of a layout file into a LayoutDocument, checking names, values and structure on
 * the way. parse() checks the root element and hands each child to parseTimeline() or to
 * parseNode(), which calls itself for nested widgets; the timeline goes down through tracks to
 * keys. Names, kinds and value types come from LayoutSchema, so nodes and keys share its value
 * parsing. The first problem ends the whole parse: each level returns false at once and `error`
 * keeps the message. Results are written straight into the caller's records, so after a failure
 * they may be partly filled.
 */
#include "engine/ui/LayoutParser.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/LayoutSchema.h"

namespace eng {

namespace {

using Schema = LayoutSchema;
using Property = LayoutTimeline::Property;

// The position in this list is cast to LayoutTimeline::Property and also indexes kPropertyTypes,
// so all three must keep the same order: "rotation" is 2 and its type is the FLOAT at 2.
const std::vector<std::string> kProperties = {"position", "scale", "rotation", "opacity", "visible"};
// Positions are cast to LayoutTimeline::Ease, so the order must match that enum; 0, "linear", is
// what a key without an ease gets.
const std::vector<std::string> kEases = {"linear", "step", "easeIn", "easeOut", "easeInOut"};
// Track values read as the node attribute of the same meaning reads.
const Schema::Type kPropertyTypes[] = {Schema::Type::VEC2, Schema::Type::SCALE, Schema::Type::FLOAT,
                                       Schema::Type::BYTE, Schema::Type::BOOL};

std::string at(const tinyxml2::XMLElement& element) { return "line " + std::to_string(element.GetLineNum()) + ": "; }

// Always returns false, so a caller can set the message and leave in one return statement.
bool fail(std::string& error, const tinyxml2::XMLElement& element, const std::string& problem) {
    error = at(element) + problem;
    return false;
}

std::string quoted(const char* text) { return std::string("\"") + text + "\""; }

// An optional attribute of a timeline element, read with the schema's value types.
bool readOptional(const tinyxml2::XMLElement& element, const char* name, Schema::Type type,
                  const std::vector<std::string>& choices, LayoutValue& out, std::string& error) {
    const char* text = element.Attribute(name);
    // A missing attribute is success and leaves `out` alone, so the value the caller put there
    // beforehand acts as the default or as a "not given" mark.
    if (!text) return true;
    if (Schema::parseValue(type, text, choices, out)) return true;
    return fail(error, element, std::string(name) + " " + quoted(text) + " is not valid");
}

// Timeline attributes that are numbers become floats; keys store everything as a Vec2.
Vec2 asVec2(const LayoutValue& value) {
    if (auto* v = std::get_if<Vec2>(&value)) return *v;
    // Single numbers go in x with y 0: an int 128 becomes (128, 0), a true becomes (1, 0).
    if (auto* f = std::get_if<float>(&value)) return Vec2(*f, 0);
    if (auto* i = std::get_if<int>(&value)) return Vec2(static_cast<float>(*i), 0);
    if (auto* b = std::get_if<bool>(&value)) return Vec2(*b ? 1.0f : 0.0f, 0);
    // Reached for colours and strings, which have no Vec2 form here.
    return Vec2::ZERO;
}

}  // namespace

bool LayoutParser::parse(const std::string& text, const std::string& file, LayoutDocument& out, std::string& error) {
    tinyxml2::XMLDocument xml;
    if (xml.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = "malformed XML at line " + std::to_string(xml.ErrorLineNum()) + " (" + xml.ErrorName() + ")";
        return false;
    }
    const tinyxml2::XMLElement* root = xml.RootElement();
    if (!root || std::string(root->Name()) != "UiLayout") {
        error = "the root element is not <UiLayout>";
        return false;
    }
    // Made before the children are read, so a file without a <Timeline> still gets a non-null one.
    auto timeline = std::make_shared<LayoutTimeline::Data>();
    timeline->file = file;
    bool haveWidget = false, haveTimeline = false;
    for (const auto* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        bool isTimeline = std::string(child->Name()) == "Timeline";
        // The two may come in either order but each at most once. Anything not called Timeline
        // counts as the widget, so a misspelt name is reported by parseNode() as an unknown kind.
        bool& seen = isTimeline ? haveTimeline : haveWidget;
        if (seen) return fail(error, *child, isTimeline ? "a second <Timeline>" : "a second root widget");
        seen = true;
        if (isTimeline ? !parseTimeline(*child, *timeline, error) : !parseNode(*child, file, out.root, error)) return false;
    }
    if (!haveWidget) return fail(error, *root, "<UiLayout> holds no widget");
    // Handed over only on success, unlike out.root, which is filled while parsing.
    out.timeline = std::move(timeline);
    return true;
}

bool LayoutParser::parseNode(const tinyxml2::XMLElement& element, const std::string& file, LayoutNodeData& out,
                             std::string& error) {
    // The kind has to be known first, because parseAttributes() looks attributes up for that kind.
    if (!Schema::kindNamed(element.Name(), out.kind))
        return fail(error, element, "unknown widget kind " + quoted(element.Name()));
    if (!parseAttributes(element, file, out, error)) return false;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The child is parsed in place. The reference from back() stays valid during the
        // recursion, which appends only to the child's own list.
        out.children.emplace_back();
        if (!parseNode(*child, file, out.children.back(), error)) return false;
    }
    return true;
}

bool LayoutParser::parseAttributes(const tinyxml2::XMLElement& element, const std::string& file, LayoutNodeData& out,
                                   std::string& error) {
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        int index = Schema::findAttribute(attribute->Name(), out.kind);
        if (index < 0)
            return fail(error, element, std::string(element.Name()) + " has no attribute " + quoted(attribute->Name()));
        const Schema::Attribute& definition = Schema::attributes()[static_cast<size_t>(index)];
        LayoutValue value;
        if (!Schema::parseValue(definition.type, attribute->Value(), definition.choices, value)) {
            // Second chance for a value the normal parse refused: a non-finite number is logged
            // and kept as 0 instead of rejecting the file.
            if (!Schema::parseNonFiniteAsZero(definition.type, attribute->Value(), value))
                return fail(error, element,
                            std::string(attribute->Name()) + " " + quoted(attribute->Value()) + " is not valid");
            log("layout \"%s\": %s%s %s is no finite number, read as 0", file.c_str(), at(element).c_str(),
                attribute->Name(), quoted(attribute->Value()).c_str());
        }
        out.values.emplace_back(static_cast<size_t>(index), std::move(value));
    }
    // Puts the values in schema order whatever order the file wrote them in: indexes 7, 2, 5
    // become 2, 5, 7.
    std::stable_sort(out.values.begin(), out.values.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

bool LayoutParser::parseTimeline(const tinyxml2::XMLElement& element, LayoutTimeline::Data& out, std::string& error) {
    // Both must start as floats, since std::get<float> below throws if the variant holds another
    // type and an absent attribute leaves it as it is.
    LayoutValue fps = 60.0f, duration = -1.0f;
    if (!readOptional(element, "fps", Schema::Type::FLOAT, {}, fps, error)) return false;
    if (!readOptional(element, "duration", Schema::Type::FLOAT, {}, duration, error)) return false;
    out.fps = std::get<float>(fps);
    out.duration = std::get<float>(duration);
    if (out.fps <= 0) return fail(error, element, "fps must be above 0");
    // Tested before the sign, or the -1 default would be reported as a negative duration.
    if (!element.Attribute("duration")) return fail(error, element, "<Timeline> needs a duration (in frames)");
    if (out.duration < 0) return fail(error, element, "duration must not be negative");
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string(child->Name()) != "Track") return fail(error, *child, "<Timeline> holds only <Track>s");
        out.tracks.emplace_back();
        // The duration is passed down because keys are checked against it, so it must be read
        // before the tracks.
        if (!parseTrack(*child, out.duration, out.tracks.back(), error)) return false;
    }
    return true;
}

bool LayoutParser::parseTrack(const tinyxml2::XMLElement& element, float duration, LayoutTimeline::Track& out,
                              std::string& error) {
    const char* node = element.Attribute("node");
    if (!node || !*node) return fail(error, element, "<Track> needs a node name");
    out.node = node;
    LayoutValue property = -1;
    if (!readOptional(element, "property", Schema::Type::CHOICE, kProperties, property, error)) return false;
    // Still -1 only when the attribute is absent; an unknown name already failed in
    // readOptional().
    if (std::get<int>(property) < 0) return fail(error, element, "<Track> needs a property");
    out.property = static_cast<Property>(std::get<int>(property));
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string(child->Name()) != "Key") return fail(error, *child, "<Track> holds only <Key>s");
        out.keys.emplace_back();
        if (!parseKey(*child, out.property, duration, out.keys.back(), error)) return false;
    }
    if (out.keys.empty()) return fail(error, element, "<Track> has no keys");
    // Keys may be written in any order but are stored by rising frame; those on the same frame
    // keep their file order.
    std::stable_sort(out.keys.begin(), out.keys.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return true;
}

bool LayoutParser::parseKey(const tinyxml2::XMLElement& element, Property property, float duration,
                            LayoutTimeline::Key& out, std::string& error) {
    LayoutValue frame = -1.0f, value, ease = 0;
    if (!readOptional(element, "frame", Schema::Type::FLOAT, {}, frame, error)) return false;
    out.frame = std::get<float>(frame);
    // Both ends are allowed: with duration 60, frames 0 and 60 pass. A missing frame is still -1
    // and fails here too.
    if (out.frame < 0 || out.frame > duration)
        return fail(error, element, "<Key> needs a frame within 0.." + std::to_string(static_cast<int>(duration)));
    if (!element.Attribute("value")) return fail(error, element, "<Key> needs a value");
    // The track's property decides how the text is read, so the same text can be valid in one
    // track and not in another.
    Schema::Type type = kPropertyTypes[static_cast<int>(property)];
    if (!readOptional(element, "value", type, {}, value, error)) return false;
    if (!readOptional(element, "ease", Schema::Type::CHOICE, kEases, ease, error)) return false;
    out.value = asVec2(value);
    out.ease = static_cast<LayoutTimeline::Ease>(std::get<int>(ease));
    return true;
}

}  // namespace eng
