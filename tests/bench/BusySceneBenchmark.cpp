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
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "platform/Device.h"
#include "platform/SdlRenderer.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;
constexpr int kSmallSprites = 99;
const char* const kSmallFrames[] = {"CloseNormal.png", "sliderThumb.png", "Item-key1.png",
                                    "Item-empty.png",  "Question-1.png",  "next.png",
                                    "Lock_01.png",     "Item-Text1.png",  "TV1.png"};

void enterResources() {
    static const bool inResources = chdir(GASROOM_SOURCE_RESOURCES) == 0;
    (void)inResources;
}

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
    auto frame = [&] {
        Device::getTextureDataForText(countdownText(tick++), font, image);
        textTexture->updateWithData(image.data.data(), image.width, image.height);
        text->setTexture(textTexture);
        text->setTextureRect(
            Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height)));
        director->mainLoop(kFrame);
        if (drawn) {
            renderer->drawKeptFrame();
        }
    };
    // Smoke in full flow before measuring.
    for (int i = 0; i < 400; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    textTexture->release();
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(EngineBusyFrame)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// --- the plain SDL program

struct PlainParticle {
    float x, y, vx, vy, radial, tangential, life, size, r, g, b, a, dr, dg, db, da, dsize;
    float rotation, drotation;
};

// The smoke settings read once; the simulation below is what a hand-written program would do for
// the same look: gravity, radial and tangential pull, linear colour, size and turn.
struct PlainEmitter {
    ParticleConfig config;
    float x = 0, y = 0, counter = 0;
    unsigned int seed = 1;
    std::vector<PlainParticle> particles;

    float random() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 32767.5f - 1.0f;
    }

    void update(float dt) {
        const ParticleConfig& c = config;
        const float interval = 1.0f / c.emissionRate;
        counter += dt;
        while (particles.size() < static_cast<size_t>(c.maxParticles) && counter > interval) {
            counter -= interval;
            PlainParticle p{};
            p.life = std::max(0.0f, c.life + c.lifeVariance * random());
            p.x = x + c.sourcePositionVarianceX * random();
            p.y = y + c.sourcePositionVarianceY * random();
            const float angle = (c.angle + c.angleVariance * random()) * 3.14159265f / 180.0f;
            const float speed = c.speed + c.speedVariance * random();
            p.vx = std::cos(angle) * speed;
            p.vy = std::sin(angle) * speed;
            p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random());
            p.r = c.startColor.r;
            p.g = c.startColor.g;
            p.b = c.startColor.b;
            p.a = c.startColor.a;
            p.dr = (c.finishColor.r - p.r) / p.life;
            p.dg = (c.finishColor.g - p.g) / p.life;
            p.db = (c.finishColor.b - p.b) / p.life;
            p.da = (c.finishColor.a - p.a) / p.life;
            p.dsize =
                (std::max(0.0f, c.finishSize + c.finishSizeVariance * random()) - p.size) / p.life;
            p.radial = c.radialAccel + c.radialAccelVariance * random();
            p.tangential = c.tangentialAccel + c.tangentialAccelVariance * random();
            p.rotation = c.rotationStart + c.rotationStartVariance * random();
            p.drotation = (c.rotationEnd + c.rotationEndVariance * random() - p.rotation) / p.life;
            particles.push_back(p);
        }
        for (size_t i = 0; i < particles.size();) {
            PlainParticle& p = particles[i];
            p.life -= dt;
            if (p.life <= 0) {
                p = particles.back();
                particles.pop_back();
                continue;
            }
            float ux = p.x - x, uy = p.y - y;
            const float length = std::sqrt(ux * ux + uy * uy);
            if (length > 0) {
                ux /= length;
                uy /= length;
            }
            p.vx += (ux * p.radial - uy * p.tangential + c.gravityX) * dt;
            p.vy += (uy * p.radial + ux * p.tangential + c.gravityY) * dt;
            p.x += p.vx * dt;
            p.y += p.vy * dt;
            p.r += p.dr * dt;
            p.g += p.dg * dt;
            p.b += p.db * dt;
            p.a += p.da * dt;
            p.size = std::max(0.0f, p.size + p.dsize * dt);
            p.rotation += p.drotation * dt;
            ++i;
        }
    }
};

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::min(1.0f, std::max(0.0f, v)) * 255.0f);
}

SDL_Texture* textureOf(SDL_Renderer* renderer, const unsigned char* rgba, int w, int h) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void PlainSdlBusyFrame(benchmark::State& state) {
    enterResources();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* sheetSurface = IMG_Load("PicLib.picture");
    SDL_Surface* sheetRgba = SDL_ConvertSurfaceFormat(sheetSurface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Texture* sheet = textureOf(renderer, static_cast<unsigned char*>(sheetRgba->pixels),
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
        textureOf(renderer, smokeImage.getData(), smokeImage.getWidth(), smokeImage.getHeight());
    const SDL_BlendMode smokeBlend =
        emitters[0].config.blendFuncDestination == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(smoke, smokeBlend);
    std::vector<SDL_Vertex> vertices;

    const FontDefinition font = countdownFont();
    TextImage image;
    SDL_Texture* text = nullptr;
    int textW = 0, textH = 0;
    int tick = 0;
    auto frame = [&] {
        Device::getTextureDataForText(countdownText(tick++), font, image);
        if (!text || image.width != textW || image.height != textH) {
            if (text) {
                SDL_DestroyTexture(text);
            }
            textW = image.width;
            textH = image.height;
            text = textureOf(renderer, image.data.data(), textW, textH);
        } else {
            SDL_UpdateTexture(text, nullptr, image.data.data(), textW * 4);
        }
        for (PlainEmitter& e : emitters) {
            e.update(kFrame);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Picture& p : pictures) {
            SDL_RenderCopyF(renderer, sheet, &p.source, &p.place);
        }
        for (PlainEmitter& e : emitters) {
            vertices.clear();
            for (const PlainParticle& p : e.particles) {
                const SDL_Color colour{toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)};
                const float h = p.size / 2;
                const float turn = p.rotation * 3.14159265f / 180.0f;
                // Screen y runs down: a clockwise turn is a positive angle here.
                const float c = std::cos(turn) * h, s = std::sin(turn) * h;
                const float sx = p.x, sy = 640 - p.y;
                const SDL_Vertex corners[4] = {{{sx - c + s, sy + s + c}, colour, {0, 1}},
                                               {{sx + c + s, sy - s + c}, colour, {1, 1}},
                                               {{sx + c - s, sy - s - c}, colour, {1, 0}},
                                               {{sx - c - s, sy + s - c}, colour, {0, 0}}};
                for (int index : {0, 1, 2, 0, 2, 3}) {
                    vertices.push_back(corners[index]);
                }
            }
            SDL_RenderGeometry(renderer, smoke, vertices.data(), static_cast<int>(vertices.size()),
                               nullptr, 0);
        }
        const SDL_FRect textPlace{240 - textW / 2.0f, 40 - textH / 2.0f, static_cast<float>(textW),
                                  static_cast<float>(textH)};
        SDL_RenderCopyF(renderer, text, nullptr, &textPlace);
        SDL_RenderPresent(renderer);
    };
    for (int i = 0; i < 400; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    SDL_DestroyTexture(text);
    SDL_DestroyTexture(smoke);
    SDL_DestroyTexture(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(PlainSdlBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
