/*
 * Builds a tree of elements with attributes and children and writes it as indented XML. Setters
 * and add return the element they are called on, so calls can be chained; numbers become text when
 * set, while escaping waits until output.
 */
#include "tools/assetgen/XmlElement.h"

#include <cstdio>

namespace {

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Six significant digits without trailing zeros: 0.5 gives "0.5", but 1234567 gives "1.23457e+06".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

// Setting a key again replaces its value in place, so names stay unique and keep their first
// order.
XmlElement& XmlElement::set(const std::string& key, const std::string& value) {
    for (auto& [name, old] : _attributes) {
        if (name != key) continue;
        old = value;
        return *this;
    }
    _attributes.emplace_back(key, value);
    return *this;
}

XmlElement& XmlElement::set(const std::string& key, double value) { return set(key, number(value)); }

XmlElement& XmlElement::set(const std::string& key, double x, double y) {
    return set(key, number(x) + "," + number(y));
}

XmlElement& XmlElement::add(XmlElement child) {
    _children.push_back(std::move(child));
    return *this;
}

std::string XmlElement::toString(int depth) const {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string out = indent + "<" + _name;
    // Only values are escaped; keys and element names must already be valid XML.
    for (const auto& [key, value] : _attributes) out += " " + key + "=\"" + escape(value) + "\"";
    if (_children.empty()) return out + "/>\n";
    out += ">\n";
    for (const XmlElement& child : _children) out += child.toString(depth + 1);
    return out + indent + "</" + _name + ">\n";
}
