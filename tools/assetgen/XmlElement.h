#pragma once

#include <string>
#include <utility>
#include <vector>

// A small XML tree for the files the generator writes (layouts):
// attributes keep the order they were first set in (setting one again replaces its value)
// and text is escaped, so the output is the
// same every time and diffs well.
class XmlElement {
public:
    explicit XmlElement(std::string name) : _name(std::move(name)) {}

    XmlElement& set(const std::string& key, const std::string& value);
    XmlElement& set(const std::string& key, double value);
    XmlElement& set(const std::string& key, double x, double y);
    XmlElement& add(XmlElement child);
    // The last child added, to keep building it.
    XmlElement& last() { return _children.back(); }

    std::string toString(int depth = 0) const;

private:
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _attributes;
    std::vector<XmlElement> _children;
};
