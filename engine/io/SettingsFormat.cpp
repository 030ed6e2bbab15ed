/*
 * Turns a map of typed settings into sealed XML text and back, losing as little as it can when the
 * text is damaged. Writing passes each value through toText and, for strings, escape into a
 * tinyxml2 printer, and seals the finished text. Reading first takes the text as one document; if
 * that fails and it is not some other well-formed XML, the text is cut into "<...>" chunks that
 * are parsed one by one. Both ways end in readEntry, so an entry is judged by the same rules in
 * either. Results gather in local containers and reach the caller's only on success; nothing is
 * remembered between calls.
 */
#include "engine/io/SettingsFormat.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "engine/io/DecimalText.h"
#include "engine/io/SettingsChecksum.h"

namespace eng {

namespace {
// salvageElement and SettingsChecksum spell this tag out for themselves, so a new name has to be
// changed there too.
constexpr const char* ROOT = "settings";
constexpr int VERSION = 1;
// Indexed like SettingsFormat::Value's alternatives.
constexpr std::array<const char*, 5> TYPE_NAMES = {"int", "bool", "string", "float", "double"};

// The length a UTF-8 sequence with this first byte has; 0 when no sequence starts so.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a continuation byte or the lead of an overlong form
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    // Leads from 0xF5 up could only encode code points beyond U+10FFFF.
    return lead < 0xF5 ? 4 : 0;
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 when there is none
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t utf8Length(const std::string& text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = sequenceLength(lead);
    // The length is checked here so that the loop below never reads past the end of the text.
    if (length == 0 || i + length > text.size()) return 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // Four leads narrow the second byte: E0 and F0 to shut out overlong forms, ED surrogates, F4
    // code points beyond U+10FFFF. The bytes ED A0 80 would be the surrogate U+D800; A0 is above
    // 9F, so they are refused.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        // Only the second byte has the narrowed range; the third and fourth take 80 to BF.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// Two digits even for small bytes (0x07 gives "\x07"), because unescape takes exactly two
// characters after the "x".
void appendHex(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the byte written as two hex digits at text[at]; false when they are not there.
bool appendUnhex(const std::string& text, size_t at, std::string& out) {
    // `at` may lie at the very end of the text, when it stops right after "\x"; this test comes
    // before the two reads.
    if (at + 2 > text.size()) return false;
    int high = hexDigit(text[at]), low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    return true;
}

// The whole text must be the number. For an int, "3x" stops at the x and so fails, as do an empty
// text and a number out of range.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) result = DecimalText::read(text.data(), end, out);
    else result = std::from_chars(text.data(), end, out);
    auto [ptr, error] = result;
    return error == std::errc() && ptr == end;
}

// to_chars writes no terminating null, so the string is built from the buffer's start and the
// returned end pointer.
template <typename T>
std::string numberText(T number) {
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>) result = DecimalText::write(buffer, buffer + sizeof buffer, number);
    else result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// The variable has exactly the type T, which picks the variant's alternative. `out` is set even
// when the text is malformed, so callers must look at the result before using it.
template <typename T>
bool parseInto(const std::string& text, SettingsFormat::Value& out) {
    T number{};
    bool valid = parseNumber(text, number);
    out = number;
    return valid;
}

// False when `type` names no known type; `valid` says whether the text fits it.
bool parseValue(const char* type, const std::string& text, SettingsFormat::Value& out, bool& valid) {
    // These names must match TYPE_NAMES, or an entry that write() made would come back as an
    // unknown type.
    if (std::strcmp(type, "int") == 0) {
        valid = parseInto<int>(text, out);
    } else if (std::strcmp(type, "float") == 0) {
        valid = parseInto<float>(text, out);
    } else if (std::strcmp(type, "double") == 0) {
        valid = parseInto<double>(text, out);
    } else if (std::strcmp(type, "bool") == 0) {
        // Only these two spellings count; "1" or "True" is malformed.
        valid = text == "true" || text == "false";
        out = text == "true";
    } else if (std::strcmp(type, "string") == 0) {
        std::string plain;
        valid = SettingsFormat::unescape(text, plain);
        out = std::move(plain);
    } else {
        return false;
    }
    return true;
}

// The entry's key and value, or false with `problem` naming what is wrong with it.
bool readEntry(const tinyxml2::XMLElement& element, SettingsFormat::Entries& entries, std::string& problem) {
    const char* key = element.Attribute("key");
    const char* value = element.Attribute("value");
    std::string plainKey;
    // Attribute() gives null only for an absent attribute. An empty value="" passes on: it is a
    // valid string but a malformed int.
    if (!key || !value) {
        problem = "lacks a key or a value";
        return false;
    }
    if (!SettingsFormat::unescape(key, plainKey)) {
        problem = "has a malformed key";
        return false;
    }
    // From here on the message names the key, as in (key "zoom") has a malformed float value. On
    // success this prefix stays in `problem`, which the callers read only after a false.
    problem = "(key \"" + plainKey + "\") ";
    SettingsFormat::Value parsed;
    bool valid = false;
    if (!parseValue(element.Name(), value, parsed, valid)) {
        problem += "has the unknown type \"" + std::string(element.Name()) + "\"";
    } else if (!valid) {
        problem += "has a malformed " + std::string(element.Name()) + " value";
    } else {
        // Of two entries with the same key, the later one wins.
        entries[plainKey] = std::move(parsed);
        return true;
    }
    return false;
}

// A bad entry adds one line to `damage` and the loop goes on, so it costs only itself.
void readEntries(const tinyxml2::XMLElement& root, SettingsFormat::Entries& entries, std::vector<std::string>& damage) {
    for (auto* element = root.FirstChildElement(); element; element = element->NextSiblingElement()) {
        std::string problem;
        if (!readEntry(*element, entries, problem)) {
            damage.push_back("the entry on line " + std::to_string(element->GetLineNum()) + " " + problem);
        }
    }
}

// Lines count from 1: with two line feeds before `at`, the result is 3.
int lineAt(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// One element "<...>" on its own; a '<' before its '>' means the element was cut.
void salvageElement(const std::string& text, size_t from, size_t to, SettingsFormat::Entries& entries,
                    std::vector<std::string>& damage) {
    const std::string element = text.substr(from, to - from);
    // The declaration, the root's start tag and closing tags hold no entry, so they are passed
    // over without a damage line.
    if (element.rfind("<?", 0) == 0 || element.rfind("<settings", 0) == 0 || element.rfind("</", 0) == 0) return;
    tinyxml2::XMLDocument document;
    // This text stands when the chunk does not parse or has no element; otherwise readEntry
    // replaces it with its own.
    std::string problem = "is not an element";
    if (document.Parse(element.data(), element.size()) == tinyxml2::XML_SUCCESS && document.RootElement() &&
        readEntry(*document.RootElement(), entries, problem)) {
        return;
    }
    damage.push_back("the entry on line " + std::to_string(lineAt(text, from)) + " " + problem);
}

// Every element of a text that is not well-formed XML, read on its own. Entry values hold
// no '<' or '>' (the writer escapes them), so each entry is one "<...>" chunk.
void salvageEntries(const std::string& text, SettingsFormat::Entries& entries, std::vector<std::string>& damage) {
    size_t from = text.find('<');
    while (from != std::string::npos) {
        size_t next = text.find('<', from + 1);
        size_t close = text.find('>', from + 1);
        // In <int key="a" val<int key="b" value="2"/> the second '<' comes before any '>', so the
        // first chunk ends there and is reported as damage, while the second is whole and still
        // reads.
        bool whole = close != std::string::npos && (next == std::string::npos || close < next);
        salvageElement(text, from, whole ? close + 1 : std::min(next, text.size()), entries, damage);
        from = next;
    }
}

}  // namespace

// Escapes what XML could not carry unchanged: the bytes 'A', 0xFF, line feed become A\xFF\n.
// Quotes, '&' and '<' are left alone here, since the XML printer escapes them.
std::string SettingsFormat::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        size_t length = utf8Length(text, i);
        if (byte == '\\') out += "\\\\";
        else if (byte == '\t') out += "\\t";
        else if (byte == '\n') out += "\\n";
        else if (byte == '\r') out += "\\r";
        else if (length == 0 || byte < 0x20 || byte == 0x7F) appendHex(out, byte);
        else out.append(text, i, length);
        // A byte that starts no valid sequence is stepped over alone, so the bytes after it are
        // judged afresh.
        i += length == 0 ? 1 : length;
    }
    return out;
}

// Undoes escape(). `out` is cleared first, so it must not be the same string as `text`, and after
// a false it holds only the part read so far.
bool SettingsFormat::unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end gives '\0', which matches no escape and so fails. For "\x41"
        // the index moves to the x here, then by 2 over the digits, and the loop's own step goes
        // past them.
        char kind = i + 1 < text.size() ? text[++i] : '\0';
        if (kind == '\\') out += '\\';
        else if (kind == 't') out += '\t';
        else if (kind == 'n') out += '\n';
        else if (kind == 'r') out += '\r';
        else if (kind != 'x' || !appendUnhex(text, i + 1, out)) return false;
        else i += 2;
    }
    return true;
}

// A string comes back raw; write() escapes it afterwards, while other callers get the plain text.
std::string SettingsFormat::toText(const Value& value) {
    struct Visitor {
        std::string operator()(int number) const { return numberText(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(float number) const { return numberText(number); }
        std::string operator()(double number) const { return numberText(number); }
    };
    return std::visit(Visitor{}, value);
}

const char* SettingsFormat::typeName(const Value& value) { return TYPE_NAMES[value.index()]; }

std::string SettingsFormat::write(const Entries& entries) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    printer.OpenElement(ROOT);
    printer.PushAttribute("version", VERSION);
    // The map iterates in key order, so equal entries give the same text.
    for (const auto& [key, value] : entries) {
        printer.OpenElement(typeName(value));
        printer.PushAttribute("key", escape(key).c_str());
        std::string text = toText(value);
        if (std::holds_alternative<std::string>(value)) text = escape(text);
        printer.PushAttribute("value", text.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    // CStrSize() counts the terminating null, hence the -1. Sealing has to come last, because the
    // checksum covers the finished bytes after the root start tag.
    return SettingsChecksum::seal(std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1)));
}

namespace {

// A well-formed settings file, or nothing when the text is none: then `problem` says why.
// Several elements side by side at the top are a settings file that lost its root tag.
bool readDocument(const std::string& text, SettingsFormat::Entries& entries, std::vector<std::string>& damage,
                  std::string& problem) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = std::string("bad XML (") + document.ErrorName() + " on line " +
                  std::to_string(document.ErrorLineNum()) + ")";
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), ROOT) != 0) {
        problem = std::string("the root element is not <") + ROOT + ">";
        return false;
    }
    // A missing version reads as 0 and is therefore reported as unknown too.
    if (root->IntAttribute("version", 0) != VERSION) {
        const char* version = root->Attribute("version");
        damage.push_back(std::string("the version \"") + (version ? version : "") +
                         "\" is unknown; its entries are read as version " + std::to_string(VERSION));
    }
    readEntries(*root, entries, damage);
    return true;
}

// Asked only after readDocument has refused the text. A single foreign root such as <plist> gives
// true; several elements side by side give false, so that they are salvaged.
bool isOtherXml(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    return root && !root->NextSiblingElement() && std::strcmp(root->Name(), ROOT) != 0;
}

}  // namespace

bool SettingsFormat::read(const std::string& text, Entries& entries, std::vector<std::string>& damage,
                          std::string& problem) {
    // Work goes into local containers, so a false return leaves the caller's `entries` and
    // `damage` as they were.
    Entries loaded;
    std::vector<std::string> found;
    if (!readDocument(text, loaded, found, problem)) {
        if (isOtherXml(text)) return false;
        salvageEntries(text, loaded, found);
        if (loaded.empty()) return false;
        // The reason for the salvage goes ahead of the lines about single entries.
        found.insert(found.begin(), problem + "; the entries are read one by one");
    }
    // The caller's entries are replaced, not merged, whereas its damage list is added to.
    entries = std::move(loaded);
    damage.insert(damage.end(), found.begin(), found.end());
    return true;
}

}  // namespace eng
