/*
 * Holds the table that drives layout files: one row per attribute, with its value type, the widget
 * kinds that accept it and a function that applies a read value to a widget. kindNamed() turns an
 * element name into a kind, findAttribute() picks the row for an attribute name and that kind, and
 * parseValue() turns the text into the form the row's function expects. The casts in those
 * functions are unchecked, so a row may be applied only to a widget whose kind is in its mask. The
 * table is built once at first use and then only read, so row indices stay valid.
 */
#include "engine/ui/LayoutSchema.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace eng {

namespace {

using Type = LayoutSchema::Type;
using Attribute = LayoutSchema::Attribute;

// The enumerator's value is the bit position, so a kind with value 3 gives the mask 8.
constexpr unsigned bit(LayoutKind kind) { return 1u << static_cast<unsigned>(kind); }
// Nine bits, for enumerator values 0 to 8. A kind with value 9 would need 0x3ff here, or
// findAttribute() would refuse it the attributes marked with this mask.
constexpr unsigned kAll = 0x1ffu;
// Rows with this mask cast the widget to Layout, so a kind may join only if its widget class
// derives from Layout.
constexpr unsigned kPanels = bit(LayoutKind::PANEL) | bit(LayoutKind::SCROLL_VIEW) | bit(LayoutKind::LIST_VIEW);
// Rows with this mask cast to ScrollView. ListView derives from it, so the list kind qualifies.
constexpr unsigned kScrolls = bit(LayoutKind::SCROLL_VIEW) | bit(LayoutKind::LIST_VIEW);
constexpr unsigned kSized = kAll & ~bit(LayoutKind::TEXT_ATLAS);

struct KindName {
    const char* name;
    LayoutKind kind;
};
// Each kind listed here needs a case in createWidget(), or a file could name an element for which
// no widget is made.
constexpr KindName kKinds[] = {
    {"Node", LayoutKind::NODE},           {"Panel", LayoutKind::PANEL},
    {"Button", LayoutKind::BUTTON},       {"ImageView", LayoutKind::IMAGE_VIEW},
    {"Text", LayoutKind::TEXT},           {"TextAtlas", LayoutKind::TEXT_ATLAS},
    {"LoadingBar", LayoutKind::LOADING_BAR}, {"ScrollView", LayoutKind::SCROLL_VIEW},
    {"ListView", LayoutKind::LIST_VIEW},
};

// No runtime check is made: a row whose mask admits a kind of another class is undefined
// behaviour, not a reported error. Keep each row's mask and cast in step.
template <typename T>
T* as(Widget* widget) {
    return static_cast<T*>(widget);
}
// These accessors throw std::bad_variant_access when the value holds another type, so a row's
// accessor must match what parseValue() stores for its Type: an int for INT, BYTE, CHAR and
// CHOICE, a Vec2 for VEC2 and SCALE, a Color4B for both colour types.
bool boolOf(const LayoutValue& v) { return std::get<bool>(v); }
int intOf(const LayoutValue& v) { return std::get<int>(v); }
float floatOf(const LayoutValue& v) { return std::get<float>(v); }
Vec2 vecOf(const LayoutValue& v) { return std::get<Vec2>(v); }
Color4B colorOf(const LayoutValue& v) { return std::get<Color4B>(v); }
// COLOR3 values are stored as Color4B too, with alpha 255; the alpha is dropped here.
Color3B color3Of(const LayoutValue& v) {
    Color4B c = colorOf(v);
    return Color3B(c.r, c.g, c.b);
}
const std::string& textOf(const LayoutValue& v) { return std::get<std::string>(v); }
Size sizeOf(const LayoutValue& v) { return Size(vecOf(v).x, vecOf(v).y); }

// "image" has two rows with separate masks, so the kind decides which class is cast to. The words
// of "direction" must stay in the order of LoadingBar::Direction, because the index is cast
// straight to it: "right" reads as 1, which is RIGHT.
std::vector<Attribute> pictureAttributes() {
    const unsigned button = bit(LayoutKind::BUTTON);
    return {
        {"bgColor", Type::COLOR4, kPanels, {}, [](Widget* w, auto& v) { as<Layout>(w)->setBackgroundColor(colorOf(v)); }},
        {"bgImage", Type::STRING, kPanels, {}, [](Widget* w, auto& v) { as<Layout>(w)->setBackgroundImage(textOf(v)); }},
        {"normal", Type::STRING, button, {}, [](Widget* w, auto& v) { as<Button>(w)->loadTextureNormal(textOf(v)); }},
        {"pressed", Type::STRING, button, {}, [](Widget* w, auto& v) { as<Button>(w)->loadTexturePressed(textOf(v)); }},
        {"disabled", Type::STRING, button, {}, [](Widget* w, auto& v) { as<Button>(w)->loadTextureDisabled(textOf(v)); }},
        {"title", Type::STRING, button, {}, [](Widget* w, auto& v) { as<Button>(w)->setTitleText(textOf(v)); }},
        {"titleSize", Type::FLOAT, button, {}, [](Widget* w, auto& v) { as<Button>(w)->setTitleFontSize(floatOf(v)); }},
        {"titleColor", Type::COLOR3, button, {}, [](Widget* w, auto& v) { as<Button>(w)->setTitleColor(color3Of(v)); }},
        {"zoom", Type::FLOAT, button, {}, [](Widget* w, auto& v) { as<Button>(w)->setPressedZoom(floatOf(v)); }},
        {"image", Type::STRING, bit(LayoutKind::IMAGE_VIEW), {},
         [](Widget* w, auto& v) { as<ImageView>(w)->loadTexture(textOf(v)); }},
        {"image", Type::STRING, bit(LayoutKind::LOADING_BAR), {},
         [](Widget* w, auto& v) { as<LoadingBar>(w)->loadTexture(textOf(v)); }},
        {"percent", Type::FLOAT, bit(LayoutKind::LOADING_BAR), {},
         [](Widget* w, auto& v) { as<LoadingBar>(w)->setPercent(floatOf(v)); }},
        {"direction", Type::CHOICE, bit(LayoutKind::LOADING_BAR), {"left", "right"},
         [](Widget* w, auto& v) { as<LoadingBar>(w)->setDirection(static_cast<LoadingBar::Direction>(intOf(v))); }},
    };
}

// "text" follows the font or atlas rows of its kind, so the string is set on a widget that already
// has those settings. "outline" and "outlineColor" share one setter, so each reads the other half
// back from the widget: a width of 2 followed by a colour ends as that colour at width 2.
std::vector<Attribute> textAttributes() {
    const unsigned text = bit(LayoutKind::TEXT);
    const unsigned atlas = bit(LayoutKind::TEXT_ATLAS);
    return {
        {"font", Type::STRING, text, {}, [](Widget* w, auto& v) { as<Text>(w)->setFontName(textOf(v)); }},
        {"fontSize", Type::FLOAT, text, {}, [](Widget* w, auto& v) { as<Text>(w)->setFontSize(floatOf(v)); }},
        {"textColor", Type::COLOR4, text, {}, [](Widget* w, auto& v) { as<Text>(w)->setTextColor(colorOf(v)); }},
        {"outline", Type::INT, text, {},
         [](Widget* w, auto& v) { as<Text>(w)->enableOutline(as<Text>(w)->getOutlineColor(), intOf(v)); }},
        {"outlineColor", Type::COLOR4, text, {},
         [](Widget* w, auto& v) { as<Text>(w)->enableOutline(colorOf(v), as<Text>(w)->getOutlineWidth()); }},
        {"align", Type::CHOICE, text, {"left", "center", "right"},
         [](Widget* w, auto& v) { as<Text>(w)->setTextHorizontalAlignment(static_cast<TextHAlignment>(intOf(v))); }},
        {"text", Type::STRING, text, {}, [](Widget* w, auto& v) { as<Text>(w)->setString(textOf(v)); }},
        {"atlas", Type::STRING, atlas, {}, [](Widget* w, auto& v) { as<TextAtlas>(w)->setAtlas(textOf(v)); }},
        {"cell", Type::VEC2, atlas, {},
         [](Widget* w, auto& v) { as<TextAtlas>(w)->setCellSize(vecOf(v).x, vecOf(v).y); }},
        {"startChar", Type::CHAR, atlas, {},
         [](Widget* w, auto& v) { as<TextAtlas>(w)->setStartChar(static_cast<char>(intOf(v))); }},
        {"text", Type::STRING, atlas, {}, [](Widget* w, auto& v) { as<TextAtlas>(w)->setString(textOf(v)); }},
    };
}

// "size" precedes "innerSize" because ScrollView::setInnerContainerSize() raises the inner size to
// at least the view's current size. The words of "gravity" follow ListView::Gravity, so "center"
// reads as 1, which is CENTER. The cast in "opacity" loses nothing, since a BYTE is read within 0
// to 255.
std::vector<Attribute> commonAttributes() {
    return {
        {"size", Type::VEC2, kSized, {}, [](Widget* w, auto& v) { w->setContentSize(sizeOf(v)); }},
        {"innerSize", Type::VEC2, bit(LayoutKind::SCROLL_VIEW), {},
         [](Widget* w, auto& v) { as<ScrollView>(w)->setInnerContainerSize(sizeOf(v)); }},
        {"bounce", Type::BOOL, kScrolls, {}, [](Widget* w, auto& v) { as<ScrollView>(w)->setBounceEnabled(boolOf(v)); }},
        {"inertia", Type::BOOL, kScrolls, {},
         [](Widget* w, auto& v) { as<ScrollView>(w)->setInertiaScrollEnabled(boolOf(v)); }},
        {"scrollBar", Type::BOOL, kScrolls, {},
         [](Widget* w, auto& v) { as<ScrollView>(w)->setScrollBarEnabled(boolOf(v)); }},
        {"margin", Type::FLOAT, bit(LayoutKind::LIST_VIEW), {},
         [](Widget* w, auto& v) { as<ListView>(w)->setItemsMargin(floatOf(v)); }},
        {"gravity", Type::CHOICE, bit(LayoutKind::LIST_VIEW), {"left", "center", "right"},
         [](Widget* w, auto& v) { as<ListView>(w)->setGravity(static_cast<ListView::Gravity>(intOf(v))); }},
        {"name", Type::STRING, kAll, {}, [](Widget* w, auto& v) { w->setName(textOf(v)); }},
        {"tag", Type::INT, kAll, {}, [](Widget* w, auto& v) { w->setTag(intOf(v)); }},
        {"z", Type::INT, kAll, {}, [](Widget* w, auto& v) { w->setLocalZOrder(intOf(v)); }},
        {"anchor", Type::VEC2, kAll, {}, [](Widget* w, auto& v) { w->setAnchorPoint(vecOf(v)); }},
        {"position", Type::VEC2, kAll, {}, [](Widget* w, auto& v) { w->setPosition(vecOf(v)); }},
        {"scale", Type::SCALE, kAll, {}, [](Widget* w, auto& v) { w->setScale(vecOf(v).x, vecOf(v).y); }},
        {"rotation", Type::FLOAT, kAll, {}, [](Widget* w, auto& v) { w->setRotation(floatOf(v)); }},
        {"visible", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setVisible(boolOf(v)); }},
        {"opacity", Type::BYTE, kAll, {}, [](Widget* w, auto& v) { w->setOpacity(static_cast<uint8_t>(intOf(v))); }},
        {"color", Type::COLOR3, kAll, {}, [](Widget* w, auto& v) { w->setColor(color3Of(v)); }},
        {"touch", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setTouchEnabled(boolOf(v)); }},
        {"bright", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setBright(boolOf(v)); }},
        {"swallow", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setSwallowTouches(boolOf(v)); }},
        {"propagate", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setPropagateTouchEvents(boolOf(v)); }},
        {"clip", Type::BOOL, kAll, {}, [](Widget* w, auto& v) { w->setClippingEnabled(boolOf(v)); }},
    };
}

std::vector<Attribute> buildTable() {
    std::vector<Attribute> table = pictureAttributes();
    // The order of the parts is the order of application. Each part is a temporary that lives
    // until its inner loop ends, so its rows can be moved out.
    for (auto* part : {textAttributes, commonAttributes})
        for (Attribute& attribute : part()) table.push_back(std::move(attribute));
    return table;
}

// Value reading

std::vector<std::string> split(const std::string& text) {
    // Empty pieces are kept, so "1,,2" gives three parts, "1," gives two and an empty text gives
    // one empty part. The number readers then refuse an empty piece, so a stray comma fails the
    // value instead of being skipped.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// `out` is written even when the text is refused, so a caller that goes on after a failure must
// reset it.
bool readFloat(const std::string& text, float& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    out = std::strtof(begin, &end);
    while (end && *end == ' ') ++end;
    // The whole text must be used up, apart from spaces at the end; strtof itself skips leading
    // ones. "1.5 " passes, while "1.5px" and an empty text fail. "inf" and "nan" parse without an
    // errno, so isfinite() has to catch them.
    return end != begin && *end == '\0' && errno == 0 && std::isfinite(out);
}

// A number written whole that has no float value: nan, inf, or beyond float range.
bool isNonFinite(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(begin, &end);
    while (end && *end == ' ') ++end;
    // The same whole-text test as in readFloat() separates a number such as "1e50", which sets
    // ERANGE, from a word such as "abc", where strtof consumes nothing and which stays an error.
    return end != begin && *end == '\0' && (errno == ERANGE || !std::isfinite(value));
}

// `out` is left alone on failure, so defaults set by the caller survive.
bool readInt(const std::string& text, long min, long max, int& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    while (end && *end == ' ') ++end;
    // The range is tested as a long, before narrowing to int, and errno catches text beyond long
    // itself. "12.5" is refused because the point is left over.
    if (end == begin || *end != '\0' || errno != 0 || value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}

bool readFloats(const std::string& text, size_t minCount, size_t maxCount, std::vector<float>& out) {
    std::vector<std::string> parts = split(text);
    if (parts.size() < minCount || parts.size() > maxCount) return false;
    out.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        if (!readFloat(parts[i], out[i])) return false;
    return true;
}

bool readColor(const std::string& text, bool alpha, LayoutValue& out) {
    std::vector<std::string> parts = split(text);
    // A fourth part is accepted only when alpha is allowed, so "1,2,3,4" is refused for a COLOR3.
    if (parts.size() != 3 && !(alpha && parts.size() == 4)) return false;
    // Alpha starts at 255 and is overwritten only by a fourth part, so "255,128,0" is opaque.
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < parts.size(); ++i)
        if (!readInt(parts[i], 0, 255, c[i])) return false;
    auto byte = [](int v) { return static_cast<uint8_t>(v); };
    out = Color4B(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
    return true;
}

bool readVector(Type type, const std::string& text, LayoutValue& out) {
    std::vector<float> f;
    // Only SCALE may give a single number. VEC2 needs exactly two.
    if (!readFloats(text, type == Type::SCALE ? 1 : 2, 2, f)) return false;
    // A lone scale figure serves both axes: "2" becomes (2, 2).
    out = Vec2(f[0], f.size() > 1 ? f[1] : f[0]);
    return true;
}

bool readChoice(const std::string& text, const std::vector<std::string>& choices, LayoutValue& out) {
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] != text) continue;
        // The index is stored, not the word, so reordering a row's choices changes what is
        // applied. The match is exact, including case and spaces.
        out = static_cast<int>(i);
        return true;
    }
    return false;
}

bool readScalar(Type type, const std::string& text, LayoutValue& out) {
    int i = 0;
    float f = 0;
    switch (type) {
        case Type::BOOL:
            if (text != "true" && text != "false" && text != "1" && text != "0") return false;
            out = text == "true" || text == "1";
            return true;
        case Type::INT:
            if (!readInt(text, INT_MIN, INT_MAX, i)) return false;
            out = i;
            return true;
        case Type::BYTE:
            if (!readInt(text, 0, 255, i)) return false;
            out = i;
            return true;
        case Type::FLOAT:
            if (!readFloat(text, f)) return false;
            out = f;
            return true;
        // Types that parseValue() does not handle itself end here, so a new Type is refused until
        // it gets a reader.
        default: return false;
    }
}

}  // namespace

const std::vector<Attribute>& LayoutSchema::attributes() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together.
    static const std::vector<Attribute> table = buildTable();
    return table;
}

int LayoutSchema::findAttribute(const std::string& name, LayoutKind kind) {
    const std::vector<Attribute>& table = attributes();
    for (size_t i = 0; i < table.size(); ++i)
        if (name == table[i].name && (table[i].kinds & bit(kind))) return static_cast<int>(i);
    return -1;
}

// `kind` is untouched when the name is unknown. The comparison is case-sensitive.
bool LayoutSchema::kindNamed(const std::string& name, LayoutKind& kind) {
    for (const KindName& entry : kKinds) {
        if (name != entry.name) continue;
        kind = entry.kind;
        return true;
    }
    return false;
}

Widget* LayoutSchema::createWidget(LayoutKind kind) {
    // With no default case, compilers that check enum switches can warn when a kind is added
    // without a widget. A value outside the enum falls through to null.
    switch (kind) {
        case LayoutKind::NODE: return Widget::create();
        case LayoutKind::PANEL: return Layout::create();
        case LayoutKind::BUTTON: return Button::create();
        case LayoutKind::IMAGE_VIEW: return ImageView::create();
        case LayoutKind::TEXT: return Text::create();
        case LayoutKind::TEXT_ATLAS: return TextAtlas::create();
        case LayoutKind::LOADING_BAR: return LoadingBar::create();
        case LayoutKind::SCROLL_VIEW: return ScrollView::create();
        case LayoutKind::LIST_VIEW: return ListView::create();
    }
    return nullptr;
}

// Dispatches by type to a reader that either stores one LayoutValue or refuses the text. `choices`
// matters only to CHOICE.
bool LayoutSchema::parseValue(Type type, const std::string& text, const std::vector<std::string>& choices,
                              LayoutValue& out) {
    switch (type) {
        case Type::VEC2:
        case Type::SCALE: return readVector(type, text, out);
        case Type::COLOR3: return readColor(text, false, out);
        case Type::COLOR4: return readColor(text, true, out);
        case Type::STRING: out = text; return true;
        case Type::CHAR:
            // The size is in bytes, so a character that takes several bytes in UTF-8 is refused.
            if (text.size() != 1) return false;
            // Going through unsigned char keeps the stored int within 0 to 255, where a signed
            // char could give a negative one.
            out = static_cast<int>(static_cast<unsigned char>(text[0]));
            return true;
        case Type::CHOICE: return readChoice(text, choices, out);
        default: return readScalar(type, text, out);
    }
}

// Meant for text that parseValue() has refused. For a VEC2, "nan,5" gives (0, 5) and true, while
// "nan,abc" gives false, because "abc" is no number at all.
bool LayoutSchema::parseNonFiniteAsZero(Type type, const std::string& text, LayoutValue& out) {
    if (type != Type::FLOAT && type != Type::VEC2 && type != Type::SCALE) return false;
    const std::vector<std::string> parts = split(text);
    if (parts.empty() || parts.size() > (type == Type::FLOAT ? 1u : 2u) || (type == Type::VEC2 && parts.size() != 2))
        return false;
    std::vector<float> values(parts.size(), 0.0f);
    bool replaced = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (readFloat(parts[i], values[i])) continue;
        if (!isNonFinite(parts[i])) return false;
        // readFloat() has already written its result, perhaps inf or nan, into this slot.
        values[i] = 0;
        replaced = true;
    }
    if (type == Type::FLOAT) out = values[0];
    else out = Vec2(values[0], values.back());
    // False when each part was an ordinary number: nothing was replaced, so the refusal had
    // another cause or there was none. `out` has been written even then.
    return replaced;
}

}  // namespace eng
