/*
 * Wraps one Label child and forwards every text, font, box and alignment call to it. The child
 * sits with its lower-left corner at this node's origin, while this node keeps a centred anchor
 * and takes the child's size, so the two boxes coincide. Colour and opacity set here reach the
 * child by cascading.
 */
#include "2d/LabelTTF.h"

#include <algorithm>

#include "2d/Label.h"
#include "base/DumpFormat.h"

namespace cocos2d {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment,
                           TextVAlignment vAlignment) {
    auto* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment,
                              TextVAlignment vAlignment) {
    // A null Label makes init fail, and create then deletes this node.
    _label =
        Label::createWithSystemFont(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    if (!_label) {
        return false;
    }
    _label->setAnchorPoint(Vec2::ZERO);
    addChild(_label);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void LabelTTF::setString(const std::string& text) {
    _label->setString(text);
}

const std::string& LabelTTF::getString() const {
    return _label->getString();
}

void LabelTTF::setFontName(const std::string& fontName) {
    _label->setSystemFontName(fontName);
}

const std::string& LabelTTF::getFontName() const {
    return _label->getSystemFontName();
}

void LabelTTF::setFontSize(float fontSize) {
    _label->setSystemFontSize(fontSize);
}

float LabelTTF::getFontSize() const {
    return _label->getSystemFontSize();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    // Negative sizes clamp to 0 and fractions truncate: -5 x 10.9 becomes 0 x 10. A NaN side also
    // gives 0, since std::max returns its first argument when the comparison fails.
    _label->setDimensions(static_cast<unsigned int>(std::max(0.0f, dimensions.width)),
                          static_cast<unsigned int>(std::max(0.0f, dimensions.height)));
}

Size LabelTTF::getDimensions() const {
    return _label->getDimensions();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment hAlignment) {
    _label->setHorizontalAlignment(hAlignment);
}

void LabelTTF::setVerticalAlignment(TextVAlignment vAlignment) {
    _label->setVerticalAlignment(vAlignment);
}

const Size& LabelTTF::getContentSize() const {
    // This node's own content size is never used; the child's lazy rendering supplies it.
    return _label->getContentSize();
}

void LabelTTF::appendDumpFields(std::string& out) const {
    _label->appendTextFields(out);
    // The child's text fields come first, then this node's own colour rather than the child's.
    out += " color=" + dump::color(_realColor);
}

}  // namespace cocos2d
