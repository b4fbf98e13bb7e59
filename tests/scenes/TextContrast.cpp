/*
 * Carries out the measurement described in the header. Three shots of one paused frame are turned
 * into a coverage map over the label's box, grown by a margin. The map sorts each pixel into
 * letter, around, or neither, and only the around pixels become contrast ratios against the
 * letters' mean luminance. Every shot must be 480 by 640, because the box is clamped to those
 * bounds before pixels are read.
 */
#include "TextContrast.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "renderer/Image.h"

USING_NS_CC;

namespace {

constexpr double kLetterCoverage = 0.9;
constexpr double kNearLetterCoverage = 0.5;
constexpr int kAroundRadius = 2;

// Decodes an sRGB channel to linear light: channel 10 gives 0.0392, below 0.04045, so 0.0392 /
// 12.92 ≈ 0.003; channel 255 gives 1.
double linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A shot of the running scene as it stands (two frames: the first after a change of the
// director's pause is not drawn).
bool shoot(DriverSession& session, Image& image) {
    // The process id in the name keeps test processes that run at once from overwriting each
    // other's shot file.
    const std::string path =
        ::testing::TempDir() + "gasroom_contrast_" + std::to_string(getpid()) + ".png";
    session.run("frames 2\nshot " + path);
    const bool loaded = image.initWithImageFile(path);
    std::remove(path.c_str());
    return loaded && image.getWidth() == 480 && image.getHeight() == 640;
}

Color4B pixelAt(const Image& image, int x, int row) {
    // Four bytes per pixel in red, green, blue, alpha order, with rows stored from the top of the
    // view down.
    const unsigned char* p =
        image.getData() + (static_cast<size_t>(row) * image.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

double coverageAt(const Image& white, const Image& black, int x, int row) {
    const Color4B w = pixelAt(white, x, row);
    const Color4B b = pixelAt(black, x, row);
    // Coverage comes from the channel that differs most between the two shots: 200 on white and 20
    // on black gives 180 / 255 ≈ 0.71. Negative differences clamp to 0.
    const int most = std::max({w.r - b.r, w.g - b.g, w.b - b.b});
    return std::clamp(most / 255.0, 0.0, 1.0);
}

}  // namespace

double relativeLuminance(const Color4B& colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrastRatio(double luminanceA, double luminanceB) {
    const auto [darker, lighter] = std::minmax(luminanceA, luminanceB);
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21; equal luminances give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

TextContrast measureTextContrast(DriverSession& session, Label* label) {
    TextContrast result;
    // Without the pause, animations could change the picture between shots, so white and black
    // would differ beyond the letters.
    Director::getInstance()->pause();
    const Color3B colour = label->getColor();
    Image white, black, shown;
    label->setColor(Color3B::WHITE);
    const bool whiteShot = shoot(session, white);
    label->setColor(Color3B::BLACK);
    const bool blackShot = shoot(session, black);
    // The colour is restored before the third shot, so that shot shows the letters as the game
    // colours them.
    label->setColor(colour);
    if (!whiteShot || !blackShot || !shoot(session, shown)) {
        ADD_FAILURE() << "no shot";
        return result;
    }

    // The label's box on the view, grown by the reach of what is measured around the letters;
    // image rows run down from the view's top.
    const Size size = label->getContentSize();
    const Rect box = RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                              label->getNodeToWorldTransform());
    // The extra margin keeps the disc search able to reach pixels just past the label's box.
    const int margin = kAroundRadius + 4;
    const int left = std::max(0, static_cast<int>(std::floor(box.getMinX())) - margin);
    const int right = std::min(480, static_cast<int>(std::ceil(box.getMaxX())) + margin);
    // View y runs up and image rows run down, so row = 640 − y: a box top at y 100 gives row 540,
    // minus the margin 6, which is 534.
    const int top = std::max(0, 640 - static_cast<int>(std::ceil(box.getMaxY())) - margin);
    const int bottom = std::min(640, 640 - static_cast<int>(std::floor(box.getMinY())) + margin);
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        ADD_FAILURE() << "the label is off the view";
        return result;
    }
    std::vector<double> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            coverage[static_cast<size_t>(y) * width + x] =
                coverageAt(white, black, left + x, top + y);
        }
    }
    auto covered = [&](int x, int y) { return coverage[static_cast<size_t>(y) * width + x]; };

    double letterLuminance = 0;
    std::vector<double> around;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double luminance = relativeLuminance(pixelAt(shown, left + x, top + y));
            if (covered(x, y) >= kLetterCoverage) {
                letterLuminance += luminance;
                ++result.letterPixels;
                continue;
            }
            // Partly covered edge pixels mix letter and background, so they count as neither.
            if (covered(x, y) > 0) {
                continue;
            }
            bool nearLetter = false;
            for (int dy = -kAroundRadius; dy <= kAroundRadius && !nearLetter; ++dy) {
                for (int dx = -kAroundRadius; dx <= kAroundRadius && !nearLetter; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // The disc test excludes far offsets such as (2,2), where 8 > 4. It also
                    // ignores neighbours outside the measured region.
                    nearLetter = dx * dx + dy * dy <= kAroundRadius * kAroundRadius && nx >= 0 &&
                                 ny >= 0 && nx < width && ny < height &&
                                 covered(nx, ny) >= kNearLetterCoverage;
                }
            }
            if (nearLetter) {
                around.push_back(luminance);
            }
        }
    }
    result.aroundPixels = static_cast<int>(around.size());
    if (result.letterPixels == 0 || around.empty()) {
        ADD_FAILURE() << "no letters found";
        return result;
    }
    letterLuminance /= result.letterPixels;
    std::vector<double> ratios;
    ratios.reserve(around.size());
    for (double luminance : around) {
        ratios.push_back(contrastRatio(letterLuminance, luminance));
    }
    std::sort(ratios.begin(), ratios.end());
    // The index size / 100 picks the first percentile: 250 ratios give index 2. With fewer than
    // 100 ratios it is index 0, the same as least.
    result.ratio = ratios[ratios.size() / 100];
    result.least = ratios.front();
    result.median = ratios[ratios.size() / 2];
    return result;
}
