#include "platform/Device.h"

#include <algorithm>

#include "text/FontCache.h"
#include "text/TextEncoding.h"
#include "text/TextLayout.h"

namespace cocos2d {

namespace {

void drawGlyph(const Glyph& glyph, int penX, int lineTop, TextImage& image) {
    const int x0 = penX + glyph.left;
    const int y0 = lineTop + glyph.top;
    const int xBegin = std::max(0, -x0);
    const int xEnd = std::min(glyph.width, image.width - x0);
    const int yBegin = std::max(0, -y0);
    const int yEnd = std::min(glyph.height, image.height - y0);
    for (int y = yBegin; y < yEnd; ++y) {
        const unsigned char* source = glyph.alpha.data() + static_cast<size_t>(y * glyph.width);
        unsigned char* target =
            image.data.data() + (static_cast<size_t>(y0 + y) * image.width + x0) * 4 + 3;
        for (int x = xBegin; x < xEnd; ++x) {
            unsigned char& alpha = target[static_cast<size_t>(x) * 4];
            alpha = std::max(alpha, source[x]);
        }
    }
}

}  // namespace

bool Device::getTextureDataForText(const std::string& utf8Text, const FontDefinition& font,
                                   TextImage& image) {
    image = TextImage();
    if (utf8Text.empty() || font.fontSize <= 0) {
        return false;
    }
    SizedFont* sized = FontCache::getInstance()->font(font.fontName, font.fontSize);
    if (sized == nullptr) {
        return false;
    }
    const std::u32string text = TextEncoding::decodeUtf8(utf8Text);
    std::vector<const Glyph*> glyphs(text.size());
    std::vector<int> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        glyphs[i] = &sized->glyph(text[i]);
        advances[i] = glyphs[i]->advance;
    }
    const int boxWidth = std::max(0, font.dimensionWidth);
    const int boxHeight = std::max(0, font.dimensionHeight);
    const std::vector<TextLine> lines = TextLayout::breakLines(text, advances, boxWidth);
    const int lineHeight = sized->lineHeight();
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int widest = 0;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    image.width = boxWidth > 0 ? boxWidth : widest;
    image.height = boxHeight > 0 ? boxHeight : textHeight;
    if (image.width <= 0 || image.height <= 0) {
        image = TextImage();
        return false;
    }
    // White everywhere so that filtering at glyph edges never pulls in a dark colour.
    image.data.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
                      255);
    for (size_t i = 3; i < image.data.size(); i += 4) {
        image.data[i] = 0;
    }
    int lineTop = TextLayout::blockOffset(font.vAlignment, image.height, textHeight);
    for (const TextLine& line : lines) {
        if (lineTop >= image.height) {
            break;
        }
        int penX = TextLayout::lineOffset(font.hAlignment, image.width, line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            drawGlyph(*glyphs[i], penX, lineTop, image);
            penX += glyphs[i]->advance;
        }
        lineTop += lineHeight;
    }
    return true;
}

}  // namespace cocos2d
