// Paints laid-out text with its outline and shadow into one coloured image, the effects spilling
// over the text's box so that the box (and a label's size) stays what it is without them.
// Leaves out the original's blurred shadows and glow: a shadow here is hard-edged.
#pragma once

#include <vector>

#include "platform/Device.h"

namespace cocos2d {

class TextEffectPainter {
public:
    // coverage: boxWidth x boxHeight, rows top-down, 0 (none) to 255 (full) of the letters.
    // Fills image with the letters in font.fillColor over the outline over the shadow, and
    // says where the box lies in it. The outline is the letters grown by font.outlineSize
    // pixels with a soft edge; the shadow is the outlined letters moved by the offset.
    static void paint(const std::vector<unsigned char>& coverage, int boxWidth, int boxHeight,
                      const FontDefinition& font, TextImage& image);
};

}  // namespace cocos2d
