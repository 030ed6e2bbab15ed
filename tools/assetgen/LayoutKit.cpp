/*
 * Builds the elements the screens are made of, with the attributes their kinds need, and wraps a
 * finished tree into an XML document. The builders return elements by value, so a caller can chain
 * further set calls or add children before putting the element into its parent.
 */
#include "tools/assetgen/LayoutKit.h"

XmlElement LayoutKit::panel(const std::string& name, double w, double h) {
    // set hands back a reference, so without std::move the return would copy the temporary.
    return std::move(XmlElement("Panel").set("name", name).set("size", w, h));
}

XmlElement LayoutKit::node(const std::string& name, double x, double y) {
    return std::move(XmlElement("Node").set("name", name).set("position", x, y));
}

XmlElement LayoutKit::image(const std::string& name, const std::string& path, double x, double y) {
    return std::move(XmlElement("ImageView").set("name", name).set("image", path).set("position", x, y));
}

XmlElement LayoutKit::button(const std::string& name, const std::string& normal, double x, double y) {
    return std::move(XmlElement("Button").set("name", name).set("normal", normal).set("position", x, y));
}

XmlElement LayoutKit::atlas(const std::string& name, const WordArt::Atlas& a, double x, double y,
                            const std::string& text) {
    XmlElement e("TextAtlas");
    // The start character is the first of the atlas's characters, so that string must not be
    // empty.
    e.set("name", name).set("atlas", a.path).set("cell", a.cellWidth, a.cellHeight).set("startChar", std::string(1, a.characters[0]));
    return std::move(e.set("text", text).set("position", x, y));
}

XmlElement LayoutKit::bar(const std::string& name, const std::string& path, double x, double y) {
    XmlElement e("LoadingBar");
    return std::move(e.set("name", name).set("image", path).set("percent", 0.0).set("position", x, y));
}

XmlElement LayoutKit::text(const std::string& name, double x, double y, double w, double h, double fontSize,
                           const char* font) {
    XmlElement e("Text");
    e.set("name", name).set("text", "").set("font", font).set("fontSize", fontSize).set("textColor", "255,255,255");
    return std::move(e.set("size", w, h).set("position", x, y));
}

XmlElement LayoutKit::track(const std::string& node, const std::string& property,
                            std::initializer_list<std::pair<double, std::string>> keys, const std::string& ease) {
    XmlElement t("Track");
    t.set("node", node).set("property", property);
    // The keys are written in the order given and share one ease; LayoutMotion takes unordered
    // keys with an ease for each.
    for (const auto& [frame, value] : keys)
        t.add(std::move(XmlElement("Key").set("frame", frame).set("value", value).set("ease", ease)));
    return t;
}

std::string LayoutKit::document(const XmlElement& root, const XmlElement* timeline) {
    XmlElement doc("UiLayout");
    doc.set("version", "1").add(root);
    // A null timeline leaves a document with the root alone.
    if (timeline) doc.add(*timeline);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doc.toString();
}
