// One screen of every text and widget kind, drawn headless and read back from the PNG the
// driver's "shot" writes. The picture is kept in the test's temporary directory for viewing.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "EngineTest.h"
#include "SolidPictures.h"
#include "extensions/cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

class Shot {
public:
    explicit Shot(const std::string& path) : _surface(nullptr, SDL_FreeSurface) {
        const SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (loaded) {
            _surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }
    bool ok() const { return _surface != nullptr; }
    Color3B at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(_surface->pixels) +
                        (_surface->h - 1 - y) * _surface->pitch + x * 4;
        return Color3B(p[0], p[1], p[2]);
    }
    // Pixels of the view rectangle (x, y, w, h) close to the colour.
    int count(const Rect& r, const Color3B& c, int tolerance = 40) const {
        int n = 0;
        for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y) {
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
                const Color3B p = at(x, y);
                if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                    std::abs(p.b - c.b) <= tolerance) {
                    ++n;
                }
            }
        }
        return n;
    }

private:
    SurfacePtr _surface;
};

const Color3B kBackdrop(30, 30, 60);

}  // namespace

class WidgetSceneTest : public EngineTest {};

TEST_F(WidgetSceneTest, EveryKind_DrawsWhereItsBoxIs) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(kBackdrop, 255)));

    Label* story = Label::createWithSystemFont(
        "你醒来时发现自己在一间没有窗户的房间里，电视上一个戴面具的男人宣布了一场致命的游戏。",
        "楷体", 24, Size(384, 192), TextHAlignment::LEFT, TextVAlignment::TOP);
    story->setPosition(240, 520);  // box (48,424)-(432,616)
    scene->addChild(story);

    LabelTTF* credit = LabelTTF::create("Made by the gasroom team", "Arial", 14, Size::ZERO,
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    credit->setPosition(240, credit->getContentSize().height / 2);
    scene->addChild(credit);

    MenuItemFont::setFontSize(24);
    MenuItemFont* resume = MenuItemFont::create("返回游戏");
    MenuItemFont* help = MenuItemFont::create("帮助");
    help->setColor(Color3B(150, 20, 20));
    help->setPosition(0, -40);
    MenuItemImage* next = MenuItemImage::create();
    next->setNormalSpriteFrame(solidFrame(40, 40, Color3B(240, 200, 0), "next.png"));
    next->setPosition(160, -20);
    Menu* menu = Menu::create(resume, help, next, nullptr);
    menu->setPosition(240, 380);
    scene->addChild(menu);
    MenuItemFont::setFontSize(32);

    ControlSlider* slider = ControlSlider::create(solidSprite(300, 20, Color3B(0, 0, 200)),
                                                  solidSprite(300, 20, Color3B(0, 200, 0)),
                                                  solidSprite(36, 36, Color3B(255, 255, 255)));
    slider->setMinimumValue(0);
    slider->setMaximumValue(150);
    slider->setValue(50);  // thumb at x 100 of 300: screen x 190
    slider->setPosition(240, 280);
    scene->addChild(slider);

    EditBox* name = EditBox::create(Size(300, 150), Scale9Sprite::create());
    name->setPosition(240, 140);
    name->setFont("黑体", 36);
    name->setFontColor(Color3B(255, 0, 0));
    name->setScale(0.8f);
    scene->addChild(name);
    name->openKeyboard();
    view->handleTextInput("张三");
    view->handleTextEditing("li");

    frames(1);
    const std::string path = ::testing::TempDir() + "widget_scene.png";
    ASSERT_TRUE(view->saveFrame(path));
    const Shot shot(path);
    ASSERT_TRUE(shot.ok());
    std::printf("widget scene: %s\n", path.c_str());

    // Story text: white ink from the box's top-left, none under the third line.
    EXPECT_GT(shot.count(Rect(48, 560, 384, 56), Color3B::WHITE), 200);
    EXPECT_EQ(shot.count(Rect(48, 424, 384, 60), Color3B::WHITE), 0);
    // Credit: small white text centred at the bottom edge.
    EXPECT_GT(shot.count(Rect(180, 0, 120, 16), Color3B::WHITE), 20);
    // Menu: white and dark red text items, the yellow image item.
    EXPECT_GT(shot.count(Rect(190, 368, 100, 24), Color3B::WHITE), 50);
    EXPECT_GT(shot.count(Rect(210, 328, 60, 24), Color3B(150, 20, 20)), 30);
    EXPECT_EQ(shot.count(Rect(382, 342, 36, 36), Color3B(240, 200, 0), 5), 36 * 36);
    // Slider: progress left of the thumb, background right of it, thumb between.
    EXPECT_EQ(shot.at(120, 280), Color3B(0, 200, 0));
    EXPECT_EQ(shot.at(300, 280), Color3B(0, 0, 200));
    EXPECT_EQ(shot.at(190, 295), Color3B::WHITE);
    // Edit box: red text at the left of the scaled box (x 120..360, y 80..200).
    EXPECT_GT(shot.count(Rect(124, 120, 120, 40), Color3B(255, 0, 0)), 100);
    EXPECT_EQ(shot.count(Rect(300, 80, 60, 120), Color3B(255, 0, 0)), 0);
}
