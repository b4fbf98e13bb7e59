/*
 * Checks system-font labels against measurements and rendered frames: content size with and
 * without a box, font size against the em height FreeType reports for each mapped face, and
 * wrapping of long Chinese lines. It also checks that one texture is reused across string changes,
 * where text and its outline or shadow land in a saved frame, and that oversized effects are
 * refused. FaceMetrics opens a face with FreeType alone to give reference numbers. LabelEffectTest
 * draws a white block glyph over grey and finds the rectangle of fully white pixels, and the
 * effect tests then probe around that rectangle.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FramePixels.h"
#include "Misuse.h"
#include "text/FontCache.h"
#include "text/FontResolver.h"
#include "text/TextEncoding.h"

USING_NS_CC;

namespace {

const char* const kKai = "楷体";

// Gives the font cache's line height for a family at a size; wrapped and multi-line heights are
// checked as whole multiples of it.
int lineHeight(const char* font, int size) {
    return FontCache::getInstance()->font(font, size)->lineHeight();
}

const std::string kLongChineseLine =
    "你醒来时发现自己在一间没有窗户的房间里，电视上一个戴面具的男人宣布了一场致命的游戏。";

// A face file read with FreeType alone, at an em height in pixels: what the face itself says
// its cell and its advances are, independent of how the engine opens it.
class FaceMetrics {
public:
    // If FreeType fails to initialise, or the face cannot be opened or sized, _face stays or
    // becomes null and ok() reports false. Callers check ok() before cell() or advanceSum(), which
    // both dereference _face.
    FaceMetrics(const FontFace& face, int emPixels) {
        if (FT_Init_FreeType(&_library) != 0) {
            return;
        }
        if (FT_New_Face(_library, face.file.c_str(), face.index, &_face) != 0 ||
            FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(emPixels)) != 0) {
            _face = nullptr;
        }
    }
    ~FaceMetrics() {
        if (_face) {
            FT_Done_Face(_face);
        }
        if (_library) {
            FT_Done_FreeType(_library);
        }
    }
    // Not copyable, because each object holds FreeType handles that its destructor releases.
    FaceMetrics(const FaceMetrics&) = delete;
    FaceMetrics& operator=(const FaceMetrics&) = delete;

    bool ok() const { return _face != nullptr; }
    // Ascent + descent at this size, in pixels.
    double cell() const {
        // ascender - descender is in font units. FT_MulFix with the size's y_scale turns it into
        // 26.6 fixed point, so dividing by 64 gives pixels; for example, 1600 / 64 = 25.
        return FT_MulFix(_face->ascender - _face->descender, _face->size->metrics.y_scale) / 64.0;
    }
    // The sum of the hinted advances of the text's characters, in pixels.
    double advanceSum(const std::u32string& text) const {
        double sum = 0;
        for (char32_t c : text) {
            // A character that fails to load adds nothing to the sum.
            if (FT_Load_Char(_face, c, FT_LOAD_DEFAULT) == 0) {
                // advance.x is in 26.6 fixed point, so 1536 means 24 pixels.
                sum += _face->glyph->advance.x / 64.0;
            }
        }
        return sum;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

}  // namespace

class LabelTest : public EngineTest {};

struct BoxCase {
    const char* name;
    Size dimensions;
    Size expected;
};

// 640 / 3 is 213.33 and becomes 213, and 300.9 by 100.2 becomes 300 by 100: fractions are dropped,
// not rounded.
TEST_F(LabelTest, ContentSize_IsTheDimensionsWhenGivenWithFractionsDropped) {
    const BoxCase cases[] = {
        {"story box", Size(384, 192), Size(384, 192)},
        {"third of the window", Size(480, 640.0f / 3), Size(480, 213)},
        {"fractional width", Size(300.9f, 100.2f), Size(300, 100)},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont("门", kKai, 24, c.dimensions);
        EXPECT_EQ(label->getContentSize(), c.expected);
        EXPECT_EQ(label->getDimensions(), c.expected);
    }
}

TEST_F(LabelTest, ContentSize_WithoutDimensionsIsTheTextExtent) {
    const int line = lineHeight(kKai, 24);
    Label* one = Label::createWithSystemFont("倒计时 : 60", kKai, 24);
    Label* two = Label::createWithSystemFont("倒计时 : 60\n倒计时", kKai, 24);
    // Wider than four ems, so the width must come from the text itself.
    EXPECT_GT(one->getContentSize().width, 24 * 4);
    EXPECT_EQ(one->getContentSize().height, line);
    // The widest line sets the width; every line adds one line height.
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_EQ(two->getContentSize().height, 2 * line);
}

TEST_F(LabelTest, FontSize_IsTheEmHeightOfEveryMappedFace) {
    struct Case {
        const char* family;
        const char* text;  // drawn by the family's first face alone
    };
    // The heavy amber face is its plain face drawn with an outline: its plain family stands in.
    const Case cases[] = {
        {"楷体", "倒计时 : 56.7"},
        {"黑体", "毒气密室 60"},
        {"WenQuanYi Zen Hei", "毒气密室 60"},
        {"Marker Felt", "开始游戏 Start"},
        {"Arial", "Made with care, 2014"},
    };
    for (const Case& c : cases) {
        const FontResolver::Family& family = FontResolver::getInstance()->family(c.family);
        ASSERT_FALSE(family.faces.empty()) << c.family;
        // Each face is checked at four sizes. The height must match the face's cell within a
        // pixel, and the width the sum of hinted advances within half a pixel.
        for (int size : {14, 20, 24, 40}) {
            SCOPED_TRACE(family.faces.front().file + " at " + std::to_string(size));
            const FaceMetrics face(family.faces.front(), size);
            ASSERT_TRUE(face.ok());
            Label* label = Label::createWithSystemFont(c.text, c.family, static_cast<float>(size));
            EXPECT_NEAR(label->getContentSize().height, face.cell(), 1.0);
            EXPECT_NEAR(label->getContentSize().width,
                        face.advanceSum(TextEncoding::decodeUtf8(c.text)), 0.5);
        }
    }
}

TEST_F(LabelTest, LongChineseLine_WrapsInsideTheBoxWidth) {
    const int line = lineHeight(kKai, 30);
    Label* free = Label::createWithSystemFont(kLongChineseLine, kKai, 30);
    Label* boxed = Label::createWithSystemFont(kLongChineseLine, kKai, 30, Size(288, 0));
    const float unwrapped = free->getContentSize().width;
    // The free line must be longer than three box widths (864 pixels), so the boxed one needs at
    // least four lines.
    ASSERT_GT(unwrapped, 288 * 3);
    EXPECT_EQ(boxed->getContentSize().width, 288);
    // Ideographs break anywhere, so each line but the last is nearly full.
    const int lines = static_cast<int>(boxed->getContentSize().height) / line;
    // Integer division is used, so this holds only when the height is an exact multiple of the
    // line height, with no partial line.
    EXPECT_EQ(boxed->getContentSize().height, lines * line);
    // The lower bound is the line count if every line were filled to 288. The upper bound lets
    // each line fall short by up to one 30-pixel glyph, so 258 wide. With an unwrapped width of
    // 1000, both give 4.
    EXPECT_GE(lines, static_cast<int>(unwrapped / 288) + 1);
    EXPECT_LE(lines, static_cast<int>(unwrapped / (288 - 30)) + 1);
}

TEST_F(LabelTest, SetString_ResizesWithoutADrawAndReusesOneTexture) {
    Label* label = Label::createWithSystemFont("1", kKai, 24);
    label->setPosition(100, 100);
    const float narrow = label->getBoundingBox().size.width;
    Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    // Live texture count before the change; changing the string must not make it grow.
    const int textures = Texture2D::liveCount();

    label->setString("倒计时 : 59.9");
    EXPECT_GT(label->getBoundingBox().size.width, narrow);
    EXPECT_EQ(label->getBoundingBox().getMidX(), 100);  // centred on its position again
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_EQ(Texture2D::liveCount(), textures);

    const unsigned int version = texture->getVersion();
    label->setString("倒计时 : 59.9");
    // Asking for the size lets any pending layout or rendering happen before the version is
    // compared.
    label->getContentSize();
    EXPECT_EQ(texture->getVersion(), version);  // an unchanged string is not rendered again
}

TEST_F(LabelTest, EmptyString_HasNoSizeAndDrawsNothing) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    Label* label = Label::createWithSystemFont("", kKai, 60);
    label->setPosition(240, 320);
    scene->addChild(label);
    frames(1);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    // The pixel at the label's position must still show the black layer beneath it.
    expectColorNear(framePixelAt(view, 240, 320), Color3B(0, 0, 0));
}

TEST_F(LabelTest, Draw_TopLeftTextInItsBoxTintedByColour) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    // A full block glyph fills its cell: the ink shows where the line sits in the box.
    Label* label =
        Label::createWithSystemFont("\u2588\u2588\u2588\u2588", kKai, 40, Size(400, 300));
    label->setPosition(240, 320);  // box (40,170)-(440,470)
    label->setColor(Color3B(255, 0, 0));
    scene->addChild(label);
    frames(1);
    // This point is 20 pixels right of the box's left edge and 20 below its top, inside the first
    // line of red block glyphs.
    expectColorNear(framePixelAt(view, 60, 450), Color3B(255, 0, 0));
    // This point is near the box's bottom, which the single line never reaches, so the layer's
    // black shows.
    expectColorNear(framePixelAt(view, 60, 200), Color3B(0, 0, 0));
    // This point is near the box's right edge, which four glyphs of a 40-pixel font set from the
    // left edge end well short of.
    expectColorNear(framePixelAt(view, 420, 450), Color3B(0, 0, 0));
}

TEST_F(LabelTest, Draw_AChangedStringIsCentredOnTheFirstFrame) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    Label* label = Label::createWithSystemFont("\u2588", kKai, 40);
    label->setPosition(240, 320);
    scene->addChild(label);
    frames(1);
    // The string grows from one glyph to six, and the very next frame must already centre them on
    // x 240.
    label->setString("\u2588\u2588\u2588\u2588\u2588\u2588");
    frames(1);
    const float half = label->getContentSize().width / 2;
    ASSERT_GT(half, 60);
    // 8 pixels inside the new left edge must be bright ink, and 4 pixels past the right edge must
    // be dark.
    EXPECT_GT(framePixelAt(view, static_cast<int>(240 - half + 8), 320).r, 200);
    EXPECT_LT(framePixelAt(view, static_cast<int>(240 + half + 4), 320).r, 50);
}

TEST_F(LabelTest, Dump_ShowsTextFontSizeAndColour) {
    // The font name is passed as an escaped byte string. The dump must show it under the family
    // name kKai, with the quotes and newline of the text escaped.
    Label* label = Label::createWithSystemFont("他说\"走\"\n好", "\xBF\xAC\xCC\xE5", 24);
    label->setColor(Color3B(150, 20, 20));
    const std::string line = label->getDumpLine();
    EXPECT_NE(
        line.find(" text=\"他说\\\"走\\\"\\n好\" font=\"楷体\" fontsize=24 color=(150,20,20)"),
        std::string::npos)
        << line;
}

TEST_F(LabelTest, LabelTTF_MirrorsItsLabelAndPassesColourDown) {
    LabelTTF* credit = LabelTTF::create("Made with care", "Arial", 14, Size::ZERO,
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    Label* inner = credit->getRenderLabel();
    EXPECT_EQ(credit->getContentSize(), inner->getContentSize());
    // The wrapper anchors at its middle, while the inner label anchors at its own lower-left
    // corner.
    EXPECT_EQ(credit->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(inner->getAnchorPoint(), Vec2::ZERO);
    const float before = credit->getContentSize().width;
    credit->setString("Made with care, twice over");
    EXPECT_GT(credit->getContentSize().width, before);
    EXPECT_EQ(credit->getContentSize(), inner->getContentSize());
    credit->setOpacity(100);
    credit->setColor(Color3B(0, 255, 0));
    // Colour and opacity set on the wrapper must reach the inner label as its displayed values.
    EXPECT_EQ(inner->getDisplayedColor(), Color3B(0, 255, 0));
    EXPECT_EQ(inner->getDisplayedOpacity(), 100);
}

// Outline and shadow, seen on frames: a white block glyph over grey, the effects in red.
class LabelEffectTest : public LabelTest {
protected:
    const Color3B kGrey{60, 60, 60};
    const Color4B kRed{255, 0, 0, 255};

    // The inclusive view rectangle of the fully covered white pixels around the view's centre:
    // edge pixels blend with whatever is under them.
    struct Ink {
        // The rectangle starts inverted, with left past the view's 480 width and right at -1, so a
        // frame with no white pixels gives left > right.
        int left = 480, right = -1, bottom = 640, top = -1;
        int midX() const { return (left + right) / 2; }
        int midY() const { return (bottom + top) / 2; }
    };

    void SetUp() override {
        LabelTest::SetUp();
        _scene = runScene();
        _scene->addChild(LayerColor::create(Color4B(kGrey, 255)));
    }

    // A label of 40 pixels centred on the view, drawn in the next frame.
    Label* show(const std::string& text = "\u2588") {
        Label* label = Label::createWithSystemFont(text, kKai, 40);
        label->setPosition(240, 320);
        _scene->addChild(label);
        return label;
    }

    // Scans x 60 to 419 and y 200 to 439 around the centre. Only pixels with every channel at 254
    // or more count, so blended edge pixels are left out.
    static Ink inkOf(const Frame& frame) {
        Ink ink;
        for (int y = 200; y < 440; ++y) {
            for (int x = 60; x < 420; ++x) {
                const Color4B c = frame.at(x, y);
                if (c.r >= 254 && c.g >= 254 && c.b >= 254) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.bottom = std::min(ink.bottom, y);
                    ink.top = std::max(ink.top, y);
                }
            }
        }
        return ink;
    }

private:
    Scene* _scene = nullptr;
};

TEST_F(LabelEffectTest, Effects_DrawAroundTheLettersWithoutMovingOrResizingThem) {
    struct Probe {
        int dx, dy;  // from a corner or side of the plain letters' rectangle
        bool fromRight, fromTop;
        bool effect;  // the effect's colour there, else the grey
    };
    struct Case {
        const char* name;
        void (*enable)(Label*, const Color4B&);
        std::vector<Probe> probes;
    };
    // For the outline of 3, a point 2 pixels past each edge lies in the ring, and a point 6 pixels
    // past the left or right edge lies beyond it. For the shadow at (6, -6), the point 3 right of
    // the right edge and 3 below the bottom is shadow, while the upper corners stay grey. The
    // shadow at (6, 6) mirrors this upward.
    const Case cases[] = {
        {"outline of 3",
         [](Label* l, const Color4B& c) { l->enableOutline(c, 3); },
         {{-2, 0, false, false, true},
          {2, 0, true, false, true},
          {0, 2, false, true, true},
          {0, -2, false, false, true},
          {-6, 0, false, false, false},
          {6, 0, true, false, false}}},
        {"shadow down and right",
         [](Label* l, const Color4B& c) { l->enableShadow(c, Size(6, -6)); },
         {{3, -3, true, false, true}, {-3, 3, false, true, false}, {3, 3, true, true, false}}},
        {"shadow up and right",
         [](Label* l, const Color4B& c) { l->enableShadow(c, Size(6, 6)); },
         {{3, 3, true, true, true}, {3, -3, true, false, false}, {-3, -3, false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = show();
        frames(1);
        const Size plainSize = label->getContentSize();
        const Vec2 plainOrigin = label->getBoundingBox().origin;
        // The plain white rectangle is taken before the effect so that the same label can be
        // compared after it.
        const Ink plain = inkOf(Frame(view));
        ASSERT_GT(plain.right - plain.left, 10);
        ASSERT_GT(plain.top - plain.bottom, 10);

        c.enable(label, kRed);
        frames(1);
        // The effect must leave the content size, the box origin and the white rectangle exactly
        // as they were, drawing only outside the letters.
        EXPECT_EQ(label->getContentSize(), plainSize);
        EXPECT_EQ(label->getBoundingBox().origin, plainOrigin);
        const Frame frame(view);
        const Ink ink = inkOf(frame);
        EXPECT_EQ(ink.left, plain.left);
        EXPECT_EQ(ink.right, plain.right);
        EXPECT_EQ(ink.bottom, plain.bottom);
        EXPECT_EQ(ink.top, plain.top);
        for (const Probe& p : c.probes) {
            const int x = (p.fromRight ? plain.right : plain.left) + p.dx;
            const int y = (p.fromTop ? plain.top : plain.bottom) + p.dy;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            expectColorNear(frame.at(x, y), p.effect ? Color3B(255, 0, 0) : kGrey);
        }
        // The label is removed so that the next case starts from the grey layer alone.
        label->removeFromParent();
    }
}

TEST_F(LabelEffectTest, DisableEffect_BringsBackThePlainRendering) {
    Label* label = show("倒计时 : 60");
    frames(1);
    const Frame plain(view);
    label->enableOutline(kRed, 2);
    label->enableShadow();
    frames(1);
    const Frame effects(view);
    int red = 0;
    for (int y = 200; y < 440; ++y) {
        for (int x = 60; x < 420; ++x) {
            const Color4B c = effects.at(x, y);
            red += c.r == 255 && c.g == 0 && c.b == 0 ? 1 : 0;
        }
    }
    // More than 100 pure red pixels show the effects were actually drawn before they are disabled.
    EXPECT_GT(red, 100);

    label->disableEffect();
    frames(1);
    const Frame again(view);
    // Every pixel of the 480 by 640 view must equal the plain frame, so disabling leaves no trace
    // of the outline or shadow.
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 480; ++x) {
            ASSERT_EQ(again.at(x, y), plain.at(x, y)) << x << "," << y;
        }
    }
}

TEST_F(LabelEffectTest, Outline_LastsThroughANewStringFontSizeAndBox) {
    Label* label = show();
    label->enableOutline(kRed, 2);
    struct Step {
        const char* name;
        void (*change)(Label*);
    };
    const Step steps[] = {
        {"longer string", [](Label* l) { l->setString("\u2588\u2588\u2588"); }},
        {"larger font", [](Label* l) { l->setSystemFontSize(60); }},
        {"fixed box", [](Label* l) { l->setDimensions(300, 100); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(label);
        frames(1);
        const Frame frame(view);
        const Ink ink = inkOf(frame);
        ASSERT_LT(ink.left, ink.right);
        // Two pixels beyond the white ink, at its middle height, must show the red outline after
        // each change.
        expectColorNear(frame.at(ink.left - 2, ink.midY()), Color3B(255, 0, 0));
        expectColorNear(frame.at(ink.right + 2, ink.midY()), Color3B(255, 0, 0));
        // A fresh label without effects, given the same string, size and box, must measure the
        // same, so the outline does not enlarge the layout.
        Label* plain = Label::createWithSystemFont(
            label->getString(), kKai, label->getSystemFontSize(), label->getDimensions());
        EXPECT_EQ(label->getContentSize(), plain->getContentSize());
    }
}

TEST_F(LabelEffectTest, Letters_KeepTheNodesColourAndFadeWithTheirOutline) {
    Label* label = show();
    frames(1);
    const Ink ink = inkOf(Frame(view));
    ASSERT_LT(ink.left, ink.right);
    label->enableOutline(kRed, 2);
    label->setColor(Color3B(0, 0, 255));
    frames(1);
    const Frame blue(view);
    // The letters take the node's blue colour while the ring keeps its own red.
    expectColorNear(blue.at(ink.midX(), ink.midY()), Color3B(0, 0, 255));
    expectColorNear(blue.at(ink.left - 2, ink.midY()), Color3B(255, 0, 0));

    // Letters and ring fade as one: half of each over the grey.
    label->setOpacity(128);
    frames(1);
    const Frame half(view);
    // 128/255 of blue over a grey of 60 gives 60 + 195 * 128/255 ≈ 157.9 and 60 * 127/255 ≈ 29.9,
    // so 157 and 30 fall within the one-unit tolerance.
    expectColorNear(half.at(ink.midX(), ink.midY()), Color3B(30, 30, 157));
    expectColorNear(half.at(ink.left - 2, ink.midY()), Color3B(157, 30, 30));
}

TEST_F(LabelEffectTest, EffectsBeyondAnyLegibleSize_AreRefusedAndTheLabelStaysPlain) {
    Label* label = show();
    frames(1);
    // Texture size with no effects; refused effects must leave it unchanged.
    const Size plainTexture = label->getTexture()->getContentSize();
    EXPECT_MISUSE(label->enableOutline(kRed, 1000), "an outline over 64 pixels wide");
    EXPECT_MISUSE(label->enableShadow(kRed, Size(3, -5000)), "a shadow over 64 pixels away");
    // A NaN offset must be refused with the same message as a shadow over 64 pixels away.
    EXPECT_MISUSE(label->enableShadow(kRed, Size(NAN, 2)), "a shadow over 64 pixels away");
    frames(1);
    EXPECT_EQ(label->getTexture()->getContentSize(), plainTexture);
}
