#include "state/QuizTextFit.h"

#include "cocos2d.h"

namespace {

// The size the engine draws the text at; a box width wraps it. -1 in the asked dimension when
// no face opens.
cocos2d::TextImage measured(const std::string& utf8, const char* font, int size, int boxWidth) {
    cocos2d::FontDefinition definition;
    definition.fontName = font;
    definition.fontSize = size;
    definition.dimensionWidth = boxWidth;
    cocos2d::TextImage image;
    if (!cocos2d::Device::getTextureDataForText(utf8, definition, image)) {
        image.width = -1;
        image.height = -1;
    }
    return image;
}

}  // namespace

int QuizTextFit::questionHeight(const std::string& utf8) {
    return measured(utf8, QuizLayout::kQuestionFont, kQuestionFontSize, kQuestionBoxWidth).height;
}

int QuizTextFit::optionWidth(const std::string& utf8) {
    return measured(utf8, QuizLayout::kOptionFont, kOptionFontSize, 0).width;
}
