#pragma once

#include <string>

#include "engine/io/JsonValue.h"

namespace eng {

// Parses JSON text (RFC 8259) into a JsonValue tree. Strict: no comments, no trailing
// commas, one value per text. Nesting deeper than kMaxDepth is refused, so a hostile file
// cannot exhaust the stack. On failure `error` says what and where ("line 3, column 7:
// expected ':'") and `out` is left untouched.
class JsonReader {
public:
    static constexpr int kMaxDepth = 128;

    static bool parse(const std::string& text, JsonValue& out, std::string& error);

private:
    explicit JsonReader(const std::string& text) : _text(text) {}

    bool parseValue(JsonValue& out, int depth);
    bool parseObject(JsonValue& out, int depth);
    bool parseArray(JsonValue& out, int depth);
    bool parseString(std::string& out);
    bool parseEscape(std::string& out);
    bool parseHex4(unsigned int& out);
    bool parseNumber(JsonValue& out);
    bool parseLiteral(const char* word, JsonValue value, JsonValue& out);
    void skipSpace();
    bool consume(char expected);
    // After an item: the closing bracket (the caller has checked for a comma).
    bool closes(char bracket);
    bool fail(const std::string& what);

    const std::string& _text;
    size_t _pos = 0;
    std::string _error;
};

}  // namespace eng
