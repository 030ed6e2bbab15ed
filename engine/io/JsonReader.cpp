/*
 * Parses JSON text into a JsonValue by recursive descent. parse() reads one value and then accepts
 * nothing but white space up to the end. The methods share the text, the position _pos and one
 * error message: each starts reading at _pos and on success leaves it just past what it took. A
 * failure is recorded by fail() and travels up as false, so the callers stop without reading on.
 */
#include "engine/io/JsonReader.h"

#include <charconv>
#include <cmath>

#include "engine/io/DecimalText.h"

namespace eng {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first byte tells the length of the sequence, and the bytes after it carry six bits each.
// Surrogates must not get here; parseEscape() combines or refuses them first.
void appendUtf8(std::string& out, unsigned int code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        // 0x20ac, for example, gives 0xe2 0x82 0xac.
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}
}  // namespace

bool JsonReader::parse(const std::string& text, JsonValue& out, std::string& error) {
    JsonReader reader(text);
    // Filled locally, so `out` is untouched when parsing fails.
    JsonValue value;
    reader.skipSpace();
    bool ok = reader.parseValue(value, 0);
    if (ok) {
        reader.skipSpace();
        // "1 2" fails here: the first number is a complete value, but text is left over.
        if (reader._pos != text.size()) ok = reader.fail("unexpected text after the value");
    }
    if (!ok) {
        error = reader._error;
        return false;
    }
    out = std::move(value);
    return true;
}

bool JsonReader::fail(const std::string& what) {
    // The first message stays. The result is false in both cases, so callers can return it
    // directly.
    if (!_error.empty()) return false;
    size_t line = 1;
    size_t column = 1;
    // Line and column are counted only on failure, by walking the text again up to _pos. Both
    // start at 1, and the column counts bytes, so a character of several bytes moves it by more
    // than one.
    for (size_t i = 0; i < _pos && i < _text.size(); ++i) {
        if (_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    _error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
}

void JsonReader::skipSpace() {
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++_pos;
    }
}

bool JsonReader::consume(char expected) {
    skipSpace();
    if (_pos < _text.size() && _text[_pos] == expected) {
        ++_pos;
        return true;
    }
    return fail(std::string("expected '") + expected + "'");
}

// Called once an item has been read and no comma follows, hence the two choices in the message.
// Unlike consume() it skips no space; the callers have done that.
bool JsonReader::closes(char bracket) {
    if (_pos < _text.size() && _text[_pos] == bracket) {
        ++_pos;
        return true;
    }
    return fail(std::string("expected ',' or '") + bracket + "'");
}

bool JsonReader::parseValue(JsonValue& out, int depth) {
    // Bounds the recursion, as nested brackets use up the call stack. The outermost value has
    // depth 0, and the values inside a bracket have one more than the bracket.
    if (depth > kMaxDepth) return fail("nesting too deep");
    skipSpace();
    if (_pos >= _text.size()) return fail("unexpected end of text");
    switch (_text[_pos]) {
        case '{': return parseObject(out, depth + 1);
        case '[': return parseArray(out, depth + 1);
        case '"': {
            std::string text;
            if (!parseString(text)) return false;
            out = JsonValue::string(std::move(text));
            return true;
        }
        // The first letter picks the word, and parseLiteral() compares all of it.
        case 't': return parseLiteral("true", JsonValue::boolean(true), out);
        case 'f': return parseLiteral("false", JsonValue::boolean(false), out);
        case 'n': return parseLiteral("null", JsonValue(), out);
        // Also reached by characters that start no value, such as a stray ']', which parseNumber()
        // refuses.
        default: return parseNumber(out);
    }
}

bool JsonReader::parseObject(JsonValue& out, int depth) {
    ++_pos;  // '{'
    out = JsonValue::object();
    skipSpace();
    if (_pos < _text.size() && _text[_pos] == '}') {
        ++_pos;
        return true;
    }
    while (true) {
        skipSpace();
        // After a comma another key is required, so {"a":1,} fails here.
        if (_pos >= _text.size() || _text[_pos] != '"') return fail("expected a key in quotes");
        std::string key;
        JsonValue value;
        if (!parseString(key) || !consume(':') || !parseValue(value, depth)) return false;
        out.set(key, std::move(value));
        skipSpace();
        if (_pos < _text.size() && _text[_pos] == ',') {
            ++_pos;
            continue;
        }
        return closes('}');
    }
}

bool JsonReader::parseArray(JsonValue& out, int depth) {
    ++_pos;  // '['
    out = JsonValue::array();
    skipSpace();
    if (_pos < _text.size() && _text[_pos] == ']') {
        ++_pos;
        return true;
    }
    while (true) {
        JsonValue item;
        // "[1,]" fails here, because the ']' after the comma starts no value.
        if (!parseValue(item, depth)) return false;
        out.push(std::move(item));
        skipSpace();
        if (_pos < _text.size() && _text[_pos] == ',') {
            ++_pos;
            continue;
        }
        return closes(']');
    }
}

// Expects _pos on the opening quote and appends the decoded text to `out`.
bool JsonReader::parseString(std::string& out) {
    ++_pos;  // opening quote
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c == '"') {
            ++_pos;
            return true;
        }
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
        if (c == '\\') {
            if (!parseEscape(out)) return false;
            continue;
        }
        out += c;
        ++_pos;
    }
    return fail("unterminated string");
}

bool JsonReader::parseEscape(std::string& out) {
    ++_pos;  // backslash
    if (_pos >= _text.size()) return fail("unterminated string");
    char c = _text[_pos++];
    switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        // Steps back so that the error points at the letter after the backslash.
        default: --_pos; return fail("bad escape in a string");
    }
    unsigned int code = 0;
    if (!parseHex4(code)) return false;
    if (code >= 0xd800 && code <= 0xdbff) {
        unsigned int low = 0;
        if (_text.compare(_pos, 2, "\\u") != 0) return fail("lone surrogate in a string");
        _pos += 2;
        if (!parseHex4(low)) return false;
        if (low < 0xdc00 || low > 0xdfff) return fail("lone surrogate in a string");
        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
    } else if (code >= 0xdc00 && code <= 0xdfff) {
        return fail("lone surrogate in a string");
    }
    appendUtf8(out, code);
    return true;
}

bool JsonReader::parseHex4(unsigned int& out) {
    if (_pos + 4 > _text.size()) return fail("short \\u escape");
    auto result = std::from_chars(_text.data() + _pos, _text.data() + _pos + 4, out, 16);
    // from_chars() stops at the first character that is no hex digit and still reports success, so
    // "12g4" is caught only by the end pointer.
    if (result.ec != std::errc() || result.ptr != _text.data() + _pos + 4) return fail("bad \\u escape");
    _pos += 4;
    return true;
}

bool JsonReader::parseNumber(JsonValue& out) {
    // The JSON grammar is checked here by hand because DecimalText::read() takes more, such as
    // "5." or "inf"; it then gets exactly the characters accepted below.
    size_t start = _pos;
    if (_pos < _text.size() && _text[_pos] == '-') ++_pos;
    if (_pos >= _text.size() || !isDigit(_text[_pos])) return fail("expected a value");
    // A leading zero stands alone: in "01" the number ends after the 0, and the caller finds an
    // unexpected 1.
    if (_text[_pos] == '0') {
        ++_pos;
    } else {
        while (_pos < _text.size() && isDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && _text[_pos] == '.') {
        ++_pos;
        if (_pos >= _text.size() || !isDigit(_text[_pos])) return fail("expected a digit after '.'");
        while (_pos < _text.size() && isDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        ++_pos;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
        if (_pos >= _text.size() || !isDigit(_text[_pos])) return fail("expected an exponent");
        while (_pos < _text.size() && isDigit(_text[_pos])) ++_pos;
    }
    double value = 0;
    auto result = DecimalText::read(_text.data() + start, _text.data() + _pos, value);
    if (result.ec != std::errc() || !std::isfinite(value)) {
        // Goes back so that the error names the start of the number, not its end.
        _pos = start;
        return fail("number out of range");
    }
    out = JsonValue::number(value);
    return true;
}

bool JsonReader::parseLiteral(const char* word, JsonValue value, JsonValue& out) {
    std::string_view expected(word);
    // Only the word's own length is compared: "truex" passes, and the "x" is left for the caller
    // to refuse.
    if (_text.compare(_pos, expected.size(), expected) != 0) return fail("expected a value");
    _pos += expected.size();
    out = std::move(value);
    return true;
}

}  // namespace eng
