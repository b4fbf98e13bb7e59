// The question library is written as UTF-8 XML and shipped as the GBK file the game reads; this
// converts between the two, changing the XML declaration's encoding to match, and refuses
// anything that would not come back the same, or a declaration that breaks the rules.
#pragma once

#include <string>

namespace quelib {

class QuestionLibraryConverter {
public:
    // UTF-8 source (a byte order mark is dropped) to the GBK library. False with a reason that
    // names the line on malformed XML, invalid UTF-8 or a character GBK lacks.
    static bool toGbk(const std::string& utf8Source, std::string& gbk, std::string& error);
    // The GBK library back to UTF-8 source.
    static bool toUtf8(const std::string& gbk, std::string& utf8Source, std::string& error);
};

}  // namespace quelib
