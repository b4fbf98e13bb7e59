/*
 * Drives a ControlSlider with mouse events through the shared view and checks the values it sends,
 * how it lays out its sprites and how it keeps its range. The fixture builds a 200-wide slider
 * with range 0 to 150, centred at (240, 320). It registers Listener last, so every value heard
 * comes from a press, move, release or setter call made by a test. press, moveTo and release take
 * scene coordinates and flip y against the 640-high window before handing them to the view.
 */
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "SolidPictures.h"
#include "extensions/cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A handler target as the game writes them: a Ref subclass with a member taking (sender, event).
class Listener : public Ref {
public:
    // Each callback stores the slider's current value with its event; the tests compare the whole
    // sequence, so repeated values count.
    void valueChanged(Ref* sender, Control::EventType event) {
        auto* slider = static_cast<ControlSlider*>(sender);
        heard.emplace_back(slider->getValue(), event);
    }
    std::vector<std::pair<float, Control::EventType>> heard;

    std::vector<float> values() const {
        std::vector<float> out;
        for (const auto& h : heard) {
            out.push_back(h.first);
        }
        return out;
    }
};

}  // namespace

class ControlSliderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        // Track 200 x 20, thumb 20 x 30: the slider is 200 x 30, centred at (240, 320), so its
        // track runs from x 140 to 340.
        slider = ControlSlider::create(solidSprite(200, 20, Color3B(0, 0, 255)),
                                       solidSprite(200, 20, Color3B(0, 255, 0)),
                                       solidSprite(20, 30, Color3B(255, 255, 255)));
        slider->setPosition(240, 320);
        scene->addChild(slider);
        // The rest dialog's order: range and value first, the target last.
        slider->setMinimumValue(0);
        slider->setMaximumValue(150);
        slider->setValue(0);
        // Registering after setValue(0) keeps the setup's own value changes out of listener.heard.
        slider->addTargetWithActionForControlEvents(&listener,
                                                    cccontrol_selector(Listener::valueChanged),
                                                    Control::EventType::VALUE_CHANGED);
    }
    void press(float x, float y = 320) {
        // The view measures y from the top of the 640-high window.
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
    }
    void moveTo(float x, float y = 320) { view->handleMouseMove(x, 640 - y); }
    void release() { view->handleMouseButton(0, false); }

    Scene* scene = nullptr;
    ControlSlider* slider = nullptr;
    Listener listener;
};

TEST_F(ControlSliderTest, Setup_SendsNothingBeforeATargetExists) {
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(slider->getContentSize(), Size(200, 30));
    EXPECT_EQ(slider->getValue(), 0);
}

TEST_F(ControlSliderTest, Drag_SendsOnPressEveryMoveAndRelease) {
    press(190);
    EXPECT_TRUE(slider->isSelected());
    EXPECT_TRUE(slider->getSelectedThumbSprite()->isVisible());
    EXPECT_FALSE(slider->getThumbSprite()->isVisible());
    moveTo(240, 400);  // off the track vertically still drags
    moveTo(500);       // held to the track's end
    release();
    // Values follow (x - 140) / 200 * 150. x 190 gives 37.5, and x 240 gives 75 even at y 400. x
    // 500 clamps to 150, and the release sends the last value once more.
    EXPECT_EQ(listener.values(), (std::vector<float>{37.5f, 75, 150, 150}));
    for (const auto& heard : listener.heard) {
        EXPECT_EQ(heard.second, Control::EventType::VALUE_CHANGED);
    }
    EXPECT_FALSE(slider->isSelected());
    EXPECT_TRUE(slider->getThumbSprite()->isVisible());
    EXPECT_FALSE(slider->getSelectedThumbSprite()->isVisible());
}

TEST_F(ControlSliderTest, Click_JumpsToThePointAndLaysOutThumbAndProgress) {
    press(290);
    release();
    // x 290 is 150 into the track, so the value is 150 / 200 * 150 = 112.5. The thumb sits at
    // local x 150 and the progress sprite is cut to 150 wide; the two events are press and
    // release.
    EXPECT_FLOAT_EQ(slider->getValue(), 112.5f);
    EXPECT_EQ(listener.values().size(), 2u);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 150);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 150);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 150);
}

struct PressCase {
    const char* name;
    Vec2 point;
    bool accepted;
    float value;
};

TEST_F(ControlSliderTest, Press_AcceptedWithinHalfAThumbOfTheBox) {
    // The touch box is the slider's 200 x 30 box widened by half the 20-wide thumb, x 130 to 350
    // and y 305 to 335; accepted points past the track clamp to 0 or 150.
    const PressCase cases[] = {
        {"on the track", Vec2(240, 320), true, 75},
        {"half a thumb left of the box (edge)", Vec2(130, 320), true, 0},
        {"beyond half a thumb left", Vec2(129, 320), false, 0},
        {"half a thumb right of the box", Vec2(350, 320), true, 150},
        {"top edge of the box", Vec2(240, 335), true, 75},
        {"above the box", Vec2(240, 336), false, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        slider->setValue(0);
        listener.heard.clear();
        press(c.point.x, c.point.y);
        release();
        // An accepted touch sends once on press and once on release; a rejected one sends nothing
        // and the value stays 0.
        EXPECT_EQ(listener.heard.size(), c.accepted ? 2u : 0u);
        EXPECT_FLOAT_EQ(slider->getValue(), c.value);
    }
}

TEST_F(ControlSliderTest, DisabledOrHidden_IgnoresTouches) {
    slider->setEnabled(false);
    // Disabling dims the thumb to opacity 128.
    EXPECT_EQ(slider->getThumbSprite()->getOpacity(), 128);
    press(240);
    release();
    slider->setEnabled(true);
    // After re-enabling, hiding alone must be enough to reject the touch.
    slider->setVisible(false);
    press(240);
    release();
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(ControlSliderTest, SetValue_ClampsAndAlwaysSends) {
    slider->setValue(200);
    slider->setValue(150);
    slider->setValue(-5);
    // 200 clamps to 150, the second 150 is sent though unchanged, and -5 clamps to 0.
    EXPECT_EQ(listener.values(), (std::vector<float>{150, 150, 0}));
}

TEST_F(ControlSliderTest, RangeSetters_KeepMinimumBelowMaximumAndSend) {
    slider->setMinimumValue(200);
    // Raising the minimum past the maximum pushes the maximum to minimum + 1 and pulls the value
    // up to 200. Lowering the maximum below the minimum pushes the minimum to maximum - 1. Only
    // these two value changes are heard.
    EXPECT_EQ(slider->getMaximumValue(), 201);
    EXPECT_EQ(slider->getValue(), 200);
    slider->setMaximumValue(100);
    EXPECT_EQ(slider->getMinimumValue(), 99);
    EXPECT_EQ(slider->getValue(), 100);
    EXPECT_EQ(listener.values(), (std::vector<float>{200, 100}));
}

TEST_F(ControlSliderTest, SelectedThumb_IsTheThumbGreyed) {
    EXPECT_EQ(slider->getSelectedThumbSprite()->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(slider->getSelectedThumbSprite()->getTexture(),
              slider->getThumbSprite()->getTexture());
}

TEST_F(ControlSliderTest, Dump_ShowsValueAndRange) {
    slider->setValue(37.84f);
    const std::string line = slider->getDumpLine();
    EXPECT_EQ(line.rfind("ControlSlider ", 0), 0u) << line;
    // The value is printed with two decimals, so 37.84 must appear as given, without float noise.
    EXPECT_NE(line.find(" value=37.84 min=0 max=150"), std::string::npos) << line;
}
