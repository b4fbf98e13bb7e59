// The XML declaration that opens a file, read to the letter of XML 1.0: "<?xml", version, then
// optionally encoding and standalone in that order, each name="value" or name='value', and "?>".
#pragma once

#include <cstddef>
#include <string>

namespace quelib {

class XmlDeclaration {
public:
    // Reads the declaration at the start of the text. False with the reason when the text opens
    // with one that breaks the rules; a text without one reads as having none.
    bool read(const std::string& xml, std::string& error);

    bool present() const { return _present; }
    // The encoding it names; empty when it names none.
    const std::string& encoding() const { return _encoding; }

    // The text read, with its declaration naming this encoding in double quotes; a declaration
    // is added in front when it had none.
    std::string withEncoding(const std::string& xml, const std::string& encoding) const;

private:
    bool _present = false;
    std::string _encoding;
    size_t _versionEnd = 0;     // just past the version's closing quote
    size_t _encodingBegin = 0;  // the white space before "encoding", when it names one
    size_t _encodingEnd = 0;    // just past its closing quote
    size_t _close = 0;          // where its "?>" begins
};

}  // namespace quelib
