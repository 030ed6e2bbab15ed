#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// The settings file: XML, one element per key, named after the value's type, in key order.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <settings version="1" crc32="A35803E7">
//       <bool key="background_music_on" value="true"/>
//       <double key="volume" value="0.1"/>
//       <float key="zoom" value="1.25"/>
//       <int key="star_1" value="3"/>
//       <string key="last_login_date" value="2024-05-01 09:30:00"/>
//   </settings>
//
// Keys and string values are kept byte for byte: a backslash is written "\\", tab, line
// feed and carriage return "\t", "\n", "\r", and every other control byte and every byte
// that is not part of valid UTF-8 "\xHH", so the file is always valid XML and no parser
// normalisation can touch the text. Floats and doubles are written in the shortest form
// that reads back to the same bits; inf and nan included.
//
// "crc32" seals the file (SettingsChecksum): the CRC-32 of every byte after the root start
// tag's '>' to the end of the file, so of every entry, the line breaks between them and the
// closing tag. Files written before the seal lack it and read as ever; readers from before
// it pass the attribute by. read() does not look at it: the store checks it first.
class SettingsFormat {
public:
    using Value = std::variant<int, bool, std::string, float, double>;
    using Entries = std::map<std::string, Value>;

    static std::string write(const Entries& entries);
    // Reads every entry that reads. False with `problem` set, and `entries` untouched, only
    // when the text is not a settings file at all: XML with another root, or text in which
    // no entry reads. Otherwise true, with one line in `damage` for each part that did not
    // read: an entry of an unknown type, with a missing or malformed key or value (its key
    // then reads as its default), an unknown version (the entries are read all the same),
    // bad XML (the entries are then read one element at a time, so one damaged entry costs
    // only itself).
    static bool read(const std::string& text, Entries& entries, std::vector<std::string>& damage,
                     std::string& problem);

    static std::string escape(const std::string& text);
    static bool unescape(const std::string& text, std::string& out);

    // The value as text, the way the file holds it ("true", "3", "0.1", the string itself).
    static std::string toText(const Value& value);
    static const char* typeName(const Value& value);
};

}  // namespace eng
