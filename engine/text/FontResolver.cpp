/*
 * Resolves each family name once, caches it under both the raw bytes and the UTF-8 form, and
 * leaves finding faces and their character coverage to the platform's lookUp.
 */
#include "text/FontResolver.h"

#include "base/Log.h"
#include "text/TextEncoding.h"

namespace cocos2d {

FontResolver* FontResolver::getInstance() {
    static FontResolver instance;
    return &instance;
}

const FontResolver::Family& FontResolver::family(const std::string& name) {
    auto known = _byRawName.find(name);
    if (known != _byRawName.end()) {
        return *known->second;
    }
    const std::string utf8 = TextEncoding::toUtf8(name);
    auto cached = _families.find(utf8);
    if (cached != _families.end()) {
        // A GBK and a UTF-8 spelling of one name convert to the same key and so share one Family.
        _byRawName[name] = cached->second.get();
        return *cached->second;
    }
    auto result = std::make_unique<Family>();
    result->name = utf8;
    CoveragePtr coverage = lookUp(*result);
    if (result->faces.empty()) {
        log("fonts: no installed face for %s", result->name.c_str());
    }

    // The Family is on the heap, so this reference and the pointer key stay valid after the move
    // into _families.
    const Family& stored = *result;
    _coverage[&stored] = std::move(coverage);
    _byRawName[name] = result.get();
    _families[utf8] = std::move(result);
    return stored;
}

size_t FontResolver::faceFor(const Family& family, char32_t character) const {
    auto coverage = _coverage.find(&family);
    if (coverage == _coverage.end()) {
        return 0;
    }
    for (size_t i = 0; i < family.faces.size(); ++i) {
        if (covers(*coverage->second, i, character)) {
            return i;
        }
    }
    // No face covers it: the first face draws it anyway.
    return 0;
}

}  // namespace cocos2d
