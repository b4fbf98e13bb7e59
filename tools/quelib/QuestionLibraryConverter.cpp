/*
 * Converts the question library between UTF-8 source and GBK. Both directions check
 * well-formedness with tinyxml2, rewrite the XML declaration's encoding through XmlDeclaration,
 * and report failures with a line found by lineOf. toGbk also decodes its result back and refuses
 * it unless it matches the declared UTF-8 byte for byte.
 */
#include "tools/quelib/QuestionLibraryConverter.h"

#include <tinyxml2.h>

#include <cstdio>

#include "text/GbkCodec.h"
#include "text/TextEncoding.h"
#include "tools/quelib/LineNumber.h"
#include "tools/quelib/XmlDeclaration.h"

namespace quelib {

namespace {

bool wellFormed(const std::string& xml, std::string& error) {
    // White space is preserved so the text is judged as written; only the parse result matters,
    // and the document is discarded.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = "not well-formed XML: " + std::string(document.ErrorStr());
        return false;
    }
    return true;
}

std::string lineLabel(const std::string& text, size_t offset) {
    return "line " + std::to_string(lineOf(text, offset)) + ": ";
}

// The text with its declaration naming the encoding; false when the declaration breaks the
// rules, which would leave the encoding it names in doubt.
bool declaring(const std::string& xml, const std::string& encoding, std::string& declared,
               std::string& error) {
    XmlDeclaration declaration;
    if (!declaration.read(xml, error)) {
        error = lineLabel(xml, 0) + error;
        return false;
    }
    declared = declaration.withEncoding(xml, encoding);
    return true;
}

}  // namespace

bool QuestionLibraryConverter::toGbk(const std::string& utf8Source, std::string& gbk,
                                     std::string& error) {
    std::string source = utf8Source;
    // The UTF-8 byte order mark is these three bytes; dropping it keeps it out of the GBK output.
    if (source.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        source.erase(0, 3);
    }
    if (!wellFormed(source, error)) {
        return false;
    }
    std::string declared;
    // The declaration is set to GBK before encoding, so the encoding and the round trip below both
    // see the final text.
    if (!declaring(source, "GBK", declared, error)) {
        return false;
    }
    const cocos2d::GbkCodec::Result encoded = cocos2d::GbkCodec::fromUtf8(declared);
    if (!encoded.ok) {
        const size_t offset = encoded.badOffset;
        // A failure is either invalid UTF-8 or a valid character with no GBK form, and the two get
        // different messages.
        if (!cocos2d::TextEncoding::isValidUtf8(declared)) {
            error = lineLabel(declared, offset) + "the source is not valid UTF-8";
        } else {
            // Decoding from the failing offset puts the failing character first.
            const std::u32string rest = cocos2d::TextEncoding::decodeUtf8(declared.substr(offset));
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(rest.at(0)));
            size_t length = 1;
            // The quoted character spans its lead byte and the bytes of form 10xxxxxx after it, so
            // a three-byte character gives length 3.
            while (offset + length < declared.size() &&
                   (static_cast<unsigned char>(declared[offset + length]) & 0xC0) == 0x80) {
                ++length;
            }
            error = lineLabel(declared, offset) + "\"" + declared.substr(offset, length) + "\" (" +
                    code + ") has no GBK form";
        }
        return false;
    }
    gbk = encoded.text;
    const std::string back = cocos2d::GbkCodec::toUtf8(gbk, cocos2d::GbkCodec::Policy::Strict).text;
    // Any difference refuses the text, and the message points at the line of the first differing
    // byte.
    if (back != declared) {
        size_t differs = 0;
        while (differs < back.size() && differs < declared.size() &&
               back[differs] == declared[differs]) {
            ++differs;
        }
        error = lineLabel(declared, differs) + "the text does not come back the same from GBK";
        return false;
    }
    return true;
}

bool QuestionLibraryConverter::toUtf8(const std::string& gbk, std::string& utf8Source,
                                      std::string& error) {
    const cocos2d::GbkCodec::Result decoded =
        cocos2d::GbkCodec::toUtf8(gbk, cocos2d::GbkCodec::Policy::Strict);
    if (!decoded.ok) {
        error = lineLabel(gbk, decoded.badOffset) + "bytes that are not valid GBK";
        return false;
    }
    // wellFormed runs only when the declaration was rewritten, and it checks the rewritten text;
    // whichever step fails leaves its own message in error.
    return declaring(decoded.text, "UTF-8", utf8Source, error) && wellFormed(utf8Source, error);
}

}  // namespace quelib
