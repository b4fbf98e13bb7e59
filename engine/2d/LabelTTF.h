// The older system-font label: a node holding a Label, passing colour and opacity down to it and
// taking its size from it. Leaves out shadows, strokes, font definitions and flipped text; its
// bounding box is its own (3.2 returned the inner label's, placed at the origin).
#pragma once

#include <string>

#include "2d/LabelProtocol.h"
#include "2d/Node.h"
#include "base/TextAlignment.h"

namespace cocos2d {

class Label;

class LabelTTF : public Node, public LabelProtocol {
public:
    // Same meaning as Label::createWithSystemFont, but centred lines by default.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions = Size::ZERO,
                            TextHAlignment hAlignment = TextHAlignment::CENTER,
                            TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text) override;
    const std::string& getString() const override;
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const;
    void setFontSize(float fontSize);
    float getFontSize() const;
    void setDimensions(const Size& dimensions);
    Size getDimensions() const;
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);

    // Always the inner label's size.
    const Size& getContentSize() const override;
    Label* getRenderLabel() const { return _label; }
    void appendDumpFields(std::string& out) const override;

protected:
    LabelTTF() = default;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment,
                        TextVAlignment vAlignment);

private:
    Label* _label = nullptr;  // weak: a child
};

}  // namespace cocos2d
