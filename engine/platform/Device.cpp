/*
 * Turns a UTF-8 string into an RGBA text image. Each character's glyph is looked up in the cached
 * sized font, and lines are broken by the glyphs' advances. Glyph coverage is drawn into a
 * one-byte-per-pixel buffer at the aligned line and pen positions. That buffer is then painted
 * plain white, or by the effect painter when an outline or shadow is requested.
 */
#include "platform/Device.h"

#include <algorithm>

#include "platform/TextEffectPainter.h"
#include "text/FontCache.h"
#include "text/TextEncoding.h"
#include "text/TextLayout.h"

namespace cocos2d {

namespace {

// Letters' coverage, one byte a pixel, rows top-down.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;
};

// Clips the glyph to the target by narrowing its loop ranges: a glyph 10 wide landing at x0 = -3
// draws its columns 3 to 9 into target columns 0 to 6, and rows placed above the top are cut the
// same way.
void drawGlyph(const Glyph& glyph, int penX, int lineTop, Coverage& target) {
    const int x0 = penX + glyph.left;
    const int y0 = lineTop + glyph.top;
    const int xBegin = std::max(0, -x0);
    const int xEnd = std::min(glyph.width, target.width - x0);
    const int yBegin = std::max(0, -y0);
    const int yEnd = std::min(glyph.height, target.height - y0);
    for (int y = yBegin; y < yEnd; ++y) {
        const unsigned char* source = glyph.alpha.data() + static_cast<size_t>(y * glyph.width);
        unsigned char* row = target.alpha.data() + static_cast<size_t>(y0 + y) * target.width + x0;
        for (int x = xBegin; x < xEnd; ++x) {
            // Overlapping glyphs keep the stronger coverage instead of adding theirs, so a pixel
            // never passes 255.
            row[x] = std::max(row[x], source[x]);
        }
    }
}

// The plain rendering: white everywhere so that filtering at glyph edges never pulls in a dark
// colour, the coverage as alpha, and a label's colour tints it.
void paintWhite(const Coverage& coverage, TextImage& image) {
    image.width = image.boxWidth = coverage.width;
    image.height = image.boxHeight = coverage.height;
    image.data.assign(coverage.alpha.size() * 4, 255);
    for (size_t i = 0; i < coverage.alpha.size(); ++i) {
        image.data[i * 4 + 3] = coverage.alpha[i];
    }
}

}  // namespace

bool Device::getTextureDataForText(const std::string& utf8Text, const FontDefinition& font,
                                   TextImage& image) {
    // Reset first, so every false return leaves an empty image.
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
    Coverage coverage;
    // Without a box the text sets the size: three lines of 20-pixel line height, the widest 90,
    // give a 90 x 60 buffer.
    coverage.width = boxWidth > 0 ? boxWidth : widest;
    coverage.height = boxHeight > 0 ? boxHeight : textHeight;
    if (coverage.width <= 0 || coverage.height <= 0) {
        return false;
    }
    coverage.alpha.assign(static_cast<size_t>(coverage.width) * coverage.height, 0);
    int lineTop = TextLayout::blockOffset(font.vAlignment, coverage.height, textHeight);
    for (const TextLine& line : lines) {
        // Lines starting at or below the bottom of a fixed box are dropped; a line only partly
        // inside is clipped by drawGlyph.
        if (lineTop >= coverage.height) {
            break;
        }
        int penX = TextLayout::lineOffset(font.hAlignment, coverage.width, line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            drawGlyph(*glyphs[i], penX, lineTop, coverage);
            penX += glyphs[i]->advance;
        }
        lineTop += lineHeight;
    }
    if (font.hasEffect()) {
        TextEffectPainter::paint(coverage.alpha, coverage.width, coverage.height, font, image);
    } else {
        paintWhite(coverage, image);
    }
    return true;
}

}  // namespace cocos2d
