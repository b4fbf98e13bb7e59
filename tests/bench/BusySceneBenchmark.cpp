// One frame of a busy scene (a full-screen backdrop, 99 smaller pictures of the sprite sheet,
// two smoke emitters, a text re-rendered every tick) through the engine, next to a plain SDL
// program drawing the same pictures with the same software renderer and the same textures.
// Both render their text through Device::getTextureDataForText, so the comparison is of
// everything else: scene graph, actions-free update, particles and drawing. The engine's frame is
// measured drawn (drawn:1, the comparison) and as the driver runs it (drawn:0: the headless view
// rasterises only the frames a shot reads).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "PlainEmitter.h"
#include "PlainSdlTarget.h"
#include "cocos2d.h"
#include "platform/Device.h"
#include "renderer/SdlRenderer.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;
constexpr int kSmallSprites = 99;
const char* const kSmallFrames[] = {"CloseNormal.png", "sliderThumb.png", "Item-key1.png",
                                    "Item-empty.png",  "Question-1.png",  "next.png",
                                    "Lock_01.png",     "Item-Text1.png",  "TV1.png"};

// Where the n-th small picture goes: a fixed scatter over the screen.
Vec2 placeOf(int n) {
    return Vec2(static_cast<float>((n * 137) % 480), static_cast<float>((n * 251) % 640));
}

FontDefinition countdownFont() {
    FontDefinition font;
    font.fontName = "\xBF\xAC\xCC\xE5";
    font.fontSize = 24;
    return font;
}

std::string countdownText(int tick) {
    char text[64];
    std::snprintf(text, sizeof text, "倒计时 : %g", 56.7 - 0.1 * tick);
    return text;
}

const Vec2 kSmokeAt[2] = {Vec2(145, 511), Vec2(330, 473)};

void EngineBusyFrame(benchmark::State& state) {
    enterResources();
    const bool drawn = state.range(0) != 0;
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createHeadless(Size(480, 640)));
    auto* renderer = static_cast<SdlRenderer*>(director->getRenderer());
    director->setAnimationInterval(1.0 / 45);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");

    Scene* scene = Scene::create();
    Sprite* backdrop = Sprite::createWithSpriteFrameName("mishi4.png");
    backdrop->setPosition(240, 320);
    scene->addChild(backdrop);
    for (int n = 0; n < kSmallSprites; ++n) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(kSmallFrames[n % 9]);
        sprite->setPosition(placeOf(n));
        scene->addChild(sprite);
    }
    for (const Vec2& at : kSmokeAt) {
        auto* smoke = ParticleSystemQuad::create("smoke3.plist");
        smoke->setPosition(at);
        scene->addChild(smoke);
    }
    auto* textTexture = new Texture2D();
    Sprite* text = Sprite::create();
    text->setPosition(240, 600);
    scene->addChild(text);
    director->runWithScene(scene);

    const FontDefinition font = countdownFont();
    TextImage image;
    int tick = 0;
    auto frame = [&](bool draw) {
        Device::getTextureDataForText(countdownText(tick++), font, image);
        textTexture->updateWithData(image.data.data(), image.width, image.height);
        text->setTexture(textTexture);
        text->setTextureRect(
            Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height)));
        director->mainLoop(kFrame);
        if (draw) {
            renderer->drawKeptFrame();
        }
    };
    // Smoke in full flow before measuring (drawing those frames would change nothing).
    for (int i = 0; i < 400; ++i) {
        frame(false);
    }
    for (auto _ : state) {
        frame(drawn);
    }
    textTexture->release();
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(EngineBusyFrame)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// --- the plain SDL program

void PlainSdlBusyFrame(benchmark::State& state) {
    PlainSdlTarget target;
    SDL_Renderer* renderer = target.renderer();
    SDL_Surface* sheetSurface = IMG_Load("PicLib.picture");
    SDL_Surface* sheetRgba = SDL_ConvertSurfaceFormat(sheetSurface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Texture* sheet = plainTexture(renderer, static_cast<unsigned char*>(sheetRgba->pixels),
                                      sheetRgba->w, sheetRgba->h);
    SDL_FreeSurface(sheetRgba);
    SDL_FreeSurface(sheetSurface);

    // Frame rectangles and the smoke's settings and texture, read once with the engine's
    // readers (setup only, not measured).
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
    struct Picture {
        SDL_Rect source;
        SDL_FRect place;
    };
    std::vector<Picture> pictures;
    auto addPicture = [&](const char* name, const Vec2& centre) {
        const Rect r = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)->getRect();
        const int w = static_cast<int>(r.size.width);
        const int h = static_cast<int>(r.size.height);
        pictures.push_back(
            Picture{SDL_Rect{static_cast<int>(r.origin.x), static_cast<int>(r.origin.y), w, h},
                    SDL_FRect{centre.x - w / 2.0f, 640 - centre.y - h / 2.0f, static_cast<float>(w),
                              static_cast<float>(h)}});
    };
    addPicture("mishi4.png", Vec2(240, 320));
    for (int n = 0; n < kSmallSprites; ++n) {
        addPicture(kSmallFrames[n % 9], placeOf(n));
    }
    PlainEmitter emitters[2];
    Image smokeImage;
    for (int i = 0; i < 2; ++i) {
        emitters[i].config.initWithFile("smoke3.plist");
        emitters[i].x = kSmokeAt[i].x;
        emitters[i].y = kSmokeAt[i].y;
        emitters[i].seed = static_cast<unsigned int>(i + 1);
    }
    emitters[0].config.loadTexture(smokeImage);
    SDL_Texture* smoke =
        plainTexture(renderer, smokeImage.getData(), smokeImage.getWidth(), smokeImage.getHeight());
    const SDL_BlendMode smokeBlend =
        emitters[0].config.blendFuncDestination == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(smoke, smokeBlend);
    std::vector<SDL_Vertex> vertices;

    const FontDefinition font = countdownFont();
    TextImage image;
    SDL_Texture* text = nullptr;
    int textW = 0, textH = 0;
    int tick = 0;
    auto advance = [&] {
        Device::getTextureDataForText(countdownText(tick++), font, image);
        if (!text || image.width != textW || image.height != textH) {
            if (text) {
                SDL_DestroyTexture(text);
            }
            textW = image.width;
            textH = image.height;
            text = plainTexture(renderer, image.data.data(), textW, textH);
        } else {
            SDL_UpdateTexture(text, nullptr, image.data.data(), textW * 4);
        }
        for (PlainEmitter& e : emitters) {
            e.update(kFrame);
        }
    };
    auto draw = [&] {
        for (const Picture& p : pictures) {
            SDL_RenderCopyF(renderer, sheet, &p.source, &p.place);
        }
        for (PlainEmitter& e : emitters) {
            e.draw(renderer, smoke, vertices);
        }
        const SDL_FRect textPlace{240 - textW / 2.0f, 40 - textH / 2.0f, static_cast<float>(textW),
                                  static_cast<float>(textH)};
        SDL_RenderCopyF(renderer, text, nullptr, &textPlace);
    };
    target.measureFrames(state, 400, advance, draw);
    SDL_DestroyTexture(text);
    SDL_DestroyTexture(smoke);
    SDL_DestroyTexture(sheet);
}
BENCHMARK(PlainSdlBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
