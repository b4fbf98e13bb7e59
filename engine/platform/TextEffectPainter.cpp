/*
 * Turns a text box's 8-bit letter coverage into an RGBA image with an optional outline and drop
 * shadow. paint() widens the image so both effects fit, places the letters in it, grows them into
 * a ring for the outline, and shifts the ring (or the bare letters) for the shadow. It then blends
 * shadow, ring and fill from the bottom up with straight alpha into bytes.
 */
#include "platform/TextEffectPainter.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {

// A coverage plane, 0 to 1, rows top-down.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> value;

    Plane(int w, int h) : width(w), height(h), value(static_cast<size_t>(w) * h, 0.0f) {}
    float& at(int x, int y) { return value[static_cast<size_t>(y) * width + x]; }
    float at(int x, int y) const { return value[static_cast<size_t>(y) * width + x]; }
};

// Every pixel takes the strongest letter coverage within reach: the letters' pixels grown by a
// disc of the size, each pixel covered as much as the disc covers it, so the ring's edge is
// smooth on the diagonals.
Plane grown(const Plane& letters, int size) {
    // One offset inside the disc and how much of that pixel the disc covers.
    struct Reach {
        int dx, dy;
        float weight;
    };
    std::vector<Reach> reach;
    for (int dy = -size; dy <= size; ++dy) {
        for (int dx = -size; dx <= size; ++dx) {
            const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // The weight fades over the last pixel of reach: with size 2, offset (2, 1) is about
            // 2.24 away and weighs about 0.76, while offset (2, 2) weighs about 0.17.
            const float weight = std::clamp(static_cast<float>(size) + 1.0f - distance, 0.0f, 1.0f);
            if (weight > 0) {
                reach.push_back(Reach{dx, dy, weight});
            }
        }
    }
    Plane ring(letters.width, letters.height);
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) {
            const float source = letters.at(x, y);
            if (source <= 0) {
                continue;
            }
            for (const Reach& r : reach) {
                const int tx = x + r.dx;
                const int ty = y + r.dy;
                if (tx >= 0 && ty >= 0 && tx < ring.width && ty < ring.height) {
                    float& target = ring.at(tx, ty);
                    // The strongest reach wins rather than a sum, so overlapping letters never
                    // push coverage past the source's own value.
                    target = std::max(target, source * r.weight);
                }
            }
        }
    }
    return ring;
}

Plane moved(const Plane& source, int dx, int dy) {
    Plane result(source.width, source.height);
    // The bounds keep x - dx and y - dy inside the source: pixels shifted past an edge are
    // dropped, and the uncovered side stays 0.
    for (int y = std::max(0, dy); y < std::min(source.height, source.height + dy); ++y) {
        for (int x = std::max(0, dx); x < std::min(source.width, source.width + dx); ++x) {
            result.at(x, y) = source.at(x - dx, y - dy);
        }
    }
    return result;
}

struct Layer {
    const Plane* coverage;
    float r, g, b, alpha;  // colour 0 to 255, alpha 0 to 1
};

Layer layerOf(const Plane& coverage, const Color4B& colour) {
    return Layer{&coverage, static_cast<float>(colour.r), static_cast<float>(colour.g),
                 static_cast<float>(colour.b), colour.a / 255.0f};
}

unsigned char byteOf(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

void TextEffectPainter::paint(const std::vector<unsigned char>& coverage, int boxWidth,
                              int boxHeight, const FontDefinition& font, TextImage& image) {
    const int outline = std::max(0, font.outlineSize);
    // Image rows run down, the offset's y up.
    const int shadowX = font.shadowEnabled ? font.shadowOffsetX : 0;
    const int shadowY = font.shadowEnabled ? -font.shadowOffsetY : 0;
    // Padding goes on the side the shadow points away from. With outline 2 and shadow offset (3,
    // 4), shadowY is -4, so the box starts at (2, 6) and the image is boxWidth + 7 wide and
    // boxHeight + 8 high.
    image.boxLeft = outline + std::max(0, -shadowX);
    image.boxTop = outline + std::max(0, -shadowY);
    image.boxWidth = boxWidth;
    image.boxHeight = boxHeight;
    image.width = boxWidth + 2 * outline + std::abs(shadowX);
    image.height = boxHeight + 2 * outline + std::abs(shadowY);

    Plane letters(image.width, image.height);
    for (int y = 0; y < boxHeight; ++y) {
        for (int x = 0; x < boxWidth; ++x) {
            letters.at(image.boxLeft + x, image.boxTop + y) =
                coverage[static_cast<size_t>(y) * boxWidth + x] / 255.0f;
        }
    }
    // The empty planes are placeholders only: layers point only at planes whose effect is on, and
    // those planes live until painting ends.
    const Plane ring = outline > 0 ? grown(letters, outline) : Plane(0, 0);
    // With an outline, the shadow is cast by the whole ring, not just the letters inside it.
    const Plane& caster = outline > 0 ? ring : letters;
    const Plane shadow = font.shadowEnabled ? moved(caster, shadowX, shadowY) : Plane(0, 0);

    std::vector<Layer> layers;  // bottom first
    if (font.shadowEnabled) {
        layers.push_back(layerOf(shadow, font.shadowColor));
    }
    if (outline > 0) {
        layers.push_back(layerOf(ring, font.outlineColor));
    }
    layers.push_back(layerOf(letters, Color4B(font.fillColor, 255)));

    image.data.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Clear pixels keep the lowest layer's colour, so that filtering at the edges never
            // pulls in a colour the text does not have.
            float r = layers.front().r, g = layers.front().g, b = layers.front().b, a = 0;
            for (const Layer& layer : layers) {
                const float over = layer.coverage->at(x, y) * layer.alpha;
                if (over <= 0) {
                    continue;
                }
                // This is the over operator in straight alpha: colour is a weighted mean, never
                // premultiplied. over is above 0 here, so total never divides by zero. Full ring
                // coverage over a half-alpha shadow gives under 0, total 1 and the ring's own
                // colour.
                const float under = a * (1 - over);
                const float total = over + under;
                r = (layer.r * over + r * under) / total;
                g = (layer.g * over + g * under) / total;
                b = (layer.b * over + b * under) / total;
                a = total;
            }
            unsigned char* pixel =
                image.data.data() + (static_cast<size_t>(y) * image.width + x) * 4;
            pixel[0] = byteOf(r);
            pixel[1] = byteOf(g);
            pixel[2] = byteOf(b);
            pixel[3] = byteOf(a * 255);
        }
    }
}

}  // namespace cocos2d
