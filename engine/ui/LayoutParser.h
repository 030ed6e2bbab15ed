#pragma once

#include <string>

#include "engine/ui/LayoutDocument.h"

namespace tinyxml2 {
class XMLElement;
}

namespace eng {

// Reads the text of a layout file (docs/layout-format.md) into a LayoutDocument, checking
// it against the LayoutSchema: well-formed XML, a <UiLayout> root with one widget element
// and at most one <Timeline>, known kinds, known attributes for each kind with values of
// their type, and timeline tracks that name a property and carry keys inside the
// timeline's duration. On the first fault it stops and describes it (with the line). A
// widget's number with no float value (nan, inf, beyond float range) is read as 0 and
// logged with the file and line: one bad figure does not cost the whole screen.
class LayoutParser {
public:
    // False with `error` set when the text is not a valid layout; `file` names it in
    // timeline log lines later.
    static bool parse(const std::string& text, const std::string& file, LayoutDocument& out, std::string& error);

private:
    static bool parseNode(const tinyxml2::XMLElement& element, const std::string& file, LayoutNodeData& out,
                          std::string& error);
    static bool parseAttributes(const tinyxml2::XMLElement& element, const std::string& file, LayoutNodeData& out,
                                std::string& error);
    static bool parseTimeline(const tinyxml2::XMLElement& element, LayoutTimeline::Data& out, std::string& error);
    static bool parseTrack(const tinyxml2::XMLElement& element, float duration, LayoutTimeline::Track& out,
                           std::string& error);
    static bool parseKey(const tinyxml2::XMLElement& element, LayoutTimeline::Property property, float duration,
                         LayoutTimeline::Key& out, std::string& error);
};

}  // namespace eng
