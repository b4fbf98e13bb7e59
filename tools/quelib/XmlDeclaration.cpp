#include "tools/quelib/XmlDeclaration.h"

#include <cctype>

namespace quelib {

namespace {

constexpr char kOpen[] = "<?xml";
constexpr size_t kOpenLength = sizeof kOpen - 1;

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "1." and digits.
bool isVersion(const std::string& value) {
    if (value.size() < 3 || value.compare(0, 2, "1.") != 0) {
        return false;
    }
    for (size_t i = 2; i < value.size(); ++i) {
        if (!isDigit(value[i])) {
            return false;
        }
    }
    return true;
}

// A letter, then letters, digits, '.', '_' and '-'.
bool isEncodingName(const std::string& value) {
    if (value.empty() || !isLetter(value[0])) {
        return false;
    }
    for (char c : value) {
        if (!isLetter(c) && !isDigit(c) && c != '.' && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// One name="value" of the declaration's body, from `at` on.
struct Attribute {
    size_t begin = 0;  // the white space before the name
    std::string name;
    std::string value;
    size_t end = 0;  // just past the closing quote
};

// False with the reason when the body holds something other than a well-formed attribute
// there.
bool readAttribute(const std::string& body, size_t at, Attribute& attribute, std::string& error) {
    attribute.begin = at;
    size_t i = at;
    while (i < body.size() && isXmlSpace(body[i])) {
        ++i;
    }
    const size_t nameBegin = i;
    while (i < body.size() && isLetter(body[i])) {
        ++i;
    }
    attribute.name = body.substr(nameBegin, i - nameBegin);
    if (attribute.name.empty()) {
        error = "stray text where an attribute should stand: " + body.substr(nameBegin);
        return false;
    }
    if (nameBegin == at) {
        error = attribute.name + " is not set apart by white space";
        return false;
    }
    while (i < body.size() && isXmlSpace(body[i])) {
        ++i;
    }
    if (i == body.size() || body[i] != '=') {
        error = attribute.name + " has no '='";
        return false;
    }
    ++i;
    while (i < body.size() && isXmlSpace(body[i])) {
        ++i;
    }
    if (i == body.size() || (body[i] != '"' && body[i] != '\'')) {
        error = "the value of " + attribute.name + " is not in quotes";
        return false;
    }
    const char quote = body[i];
    const size_t close = body.find(quote, i + 1);
    if (close == std::string::npos) {
        error = "the value of " + attribute.name + " has no closing quote";
        return false;
    }
    attribute.value = body.substr(i + 1, close - i - 1);
    attribute.end = close + 1;
    return true;
}

// Which of version, encoding and standalone the attribute is, when it may stand after the
// ones before it (`next` is the first still allowed) and its value is right for it; false with
// the reason otherwise.
bool placeAttribute(const Attribute& attribute, size_t next, size_t& index, std::string& error) {
    const char* const order[] = {"version", "encoding", "standalone"};
    index = next;
    while (index < 3 && attribute.name != order[index]) {
        ++index;
    }
    if (index == 3) {
        error = attribute.name +
                " is out of place (version, encoding and standalone come in this order)";
        return false;
    }
    if (index == 0 && !isVersion(attribute.value)) {
        error = "version \"" + attribute.value + "\" is not 1.x";
        return false;
    }
    if (index == 1 && !isEncodingName(attribute.value)) {
        error = "\"" + attribute.value + "\" is not an encoding name";
        return false;
    }
    if (index == 2 && attribute.value != "yes" && attribute.value != "no") {
        error = "standalone is \"" + attribute.value + "\", not yes or no";
        return false;
    }
    if (next == 0 && index != 0) {
        error = "it must name the version first";
        return false;
    }
    return true;
}

}  // namespace

bool XmlDeclaration::read(const std::string& xml, std::string& error) {
    *this = XmlDeclaration();
    size_t start = 0;
    while (start < xml.size() && isXmlSpace(xml[start])) {
        ++start;
    }
    // "<?xml-stylesheet" and the like are other instructions, not a declaration.
    const bool opens = xml.compare(start, kOpenLength, kOpen) == 0 &&
                       (start + kOpenLength == xml.size() || isXmlSpace(xml[start + kOpenLength]) ||
                        xml[start + kOpenLength] == '?');
    if (!opens) {
        return true;
    }
    const std::string prefix = "the XML declaration ";
    if (start > 0) {
        error = prefix + "does not open the file: white space stands before it";
        return false;
    }
    _close = xml.find("?>", kOpenLength);
    if (_close == std::string::npos) {
        error = prefix + "has no closing \"?>\"";
        return false;
    }
    // Offsets into the body are offsets into the text: the body is its prefix up to "?>".
    const std::string body = xml.substr(0, _close);
    size_t next = 0;  // the first of version, encoding and standalone still allowed
    size_t at = kOpenLength;
    for (;;) {
        size_t rest = at;
        while (rest < body.size() && isXmlSpace(body[rest])) {
            ++rest;
        }
        if (rest == body.size()) {
            break;
        }
        Attribute attribute;
        size_t index = 0;
        if (!readAttribute(body, at, attribute, error) ||
            !placeAttribute(attribute, next, index, error)) {
            error = prefix + "is malformed: " + error;
            return false;
        }
        if (index == 0) {
            _versionEnd = attribute.end;
        } else if (index == 1) {
            _encoding = attribute.value;
            _encodingBegin = attribute.begin;
            _encodingEnd = attribute.end;
        }
        next = index + 1;
        at = attribute.end;
    }
    if (next == 0) {
        error = prefix + "is malformed: it names no version";
        return false;
    }
    _present = true;
    return true;
}

std::string XmlDeclaration::withEncoding(const std::string& xml,
                                         const std::string& encoding) const {
    const std::string attribute = " encoding=\"" + encoding + "\"";
    if (!_present) {
        return "<?xml version=\"1.0\"" + attribute + "?>\n" + xml;
    }
    if (!_encoding.empty()) {
        return xml.substr(0, _encodingBegin) + attribute + xml.substr(_encodingEnd);
    }
    // Right after the version; white space alone between it and "?>" is dropped.
    size_t resume = _versionEnd;
    while (resume < _close && isXmlSpace(xml[resume])) {
        ++resume;
    }
    if (resume != _close) {
        resume = _versionEnd;
    }
    return xml.substr(0, _versionEnd) + attribute + xml.substr(resume);
}

}  // namespace quelib
