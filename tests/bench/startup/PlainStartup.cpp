// A plain SDL2 program doing the game's start-up work by hand: a 480 x 640 window, the sprite
// sheet and its frame list, the question library, the sounds the game preloads, the title music,
// and one drawn title frame (backdrop, two buttons, the credit line); then a clean exit, or with
// --stay the title kept on screen until the window closes, or with --room the room's picture
// and its countdown shown instead, the countdown ticking ten times a second. It is the yardstick
// the game is measured against, so it takes the cheapest sensible path each time.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "LaunchClock.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// The frame rectangles of a sprite sheet's plist (format 2, none of the title's are rotated).
std::map<std::string, SDL_Rect> readFrames(const char* plist) {
    std::map<std::string, SDL_Rect> frames;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(plist) != tinyxml2::XML_SUCCESS) {
        return frames;
    }
    const tinyxml2::XMLElement* dict = document.RootElement()->FirstChildElement("dict");
    const tinyxml2::XMLElement* list = dict->FirstChildElement("dict");
    for (const tinyxml2::XMLElement* key = list->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* entry = key->NextSiblingElement("dict");
        const char* rect = entry->FirstChildElement("string")->GetText();
        SDL_Rect r{};
        if (std::sscanf(rect, "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) == 4) {
            frames[key->GetText()] = r;
        }
    }
    return frames;
}

// Every question's texts, read as the game reads them.
size_t readQuestions(const char* file) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.LoadFile(file) != tinyxml2::XML_SUCCESS) {
        return 0;
    }
    std::vector<std::string> texts;
    for (const tinyxml2::XMLElement* q = document.RootElement()->FirstChildElement(); q;
         q = q->NextSiblingElement()) {
        for (const tinyxml2::XMLElement* e = q->FirstChildElement(); e;
             e = e->NextSiblingElement()) {
            if (const char* text = e->GetText()) {
                texts.emplace_back(text);
            }
            for (const tinyxml2::XMLElement* o = e->FirstChildElement(); o;
                 o = o->NextSiblingElement()) {
                texts.emplace_back(o->GetText() ? o->GetText() : "");
            }
        }
    }
    return texts.size();
}

// The font file fontconfig picks for Chinese text in the family, with the game's alias file.
std::string fontFile(const char* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>("fonts.conf"), FcFalse);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

SDL_Rect centredAt(const SDL_Rect& source, int x, int yUp) {
    return SDL_Rect{x - source.w / 2, kHeight - yUp - source.h / 2, source.w, source.h};
}

// Idles as a plain program would: asleep until an event comes or, with a tick, until the next
// tenth of a second, when the tick runs and the picture is drawn again; drawn again too when the
// window asks for it; until the window closes (or SIGTERM, which SDL turns into a quit event).
void stay(const std::function<void()>& draw, const std::function<void()>& tick) {
    constexpr Uint32 kTickMs = 100;
    Uint32 nextTick = SDL_GetTicks() + kTickMs;
    SDL_Event event;
    for (;;) {
        const Uint32 now = SDL_GetTicks();
        const int wait = !tick                             ? -1
                         : SDL_TICKS_PASSED(now, nextTick) ? 0
                                                           : static_cast<int>(nextTick - now);
        if (SDL_WaitEventTimeout(&event, wait)) {
            if (event.type == SDL_QUIT) {
                return;
            }
            if (event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                draw();
            }
        }
        if (tick && SDL_TICKS_PASSED(SDL_GetTicks(), nextTick)) {
            nextTick += kTickMs;
            tick();
            draw();
        }
    }
}

// The room's picture and the countdown over it, rendered anew at every tick.
struct Room {
    SDL_Renderer* renderer;
    SDL_Texture* sheet;
    SDL_Rect backdrop;
    TTF_Font* font;
    int tenths = 600;
    SDL_Texture* countdown = nullptr;
    SDL_Rect countdownPlace{};

    void tick() {
        --tenths;
        char text[32];
        std::snprintf(text, sizeof text, "倒计时 : %d.%d", tenths / 10, tenths % 10);
        SDL_DestroyTexture(countdown);
        countdown = nullptr;
        SDL_Surface* pixels =
            font ? TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}) : nullptr;
        if (pixels) {
            countdown = SDL_CreateTextureFromSurface(renderer, pixels);
            countdownPlace = SDL_Rect{kWidth / 10, 0, pixels->w, pixels->h};
            SDL_FreeSurface(pixels);
        }
    }
    void draw() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect place = centredAt(backdrop, kWidth / 2, kHeight / 2);
        SDL_RenderCopy(renderer, sheet, &backdrop, &place);
        SDL_RenderCopy(renderer, countdown, nullptr, &countdownPlace);
        SDL_RenderPresent(renderer);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (chdir(GASROOM_SOURCE_RESOURCES) != 0 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window || !renderer) {
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);

    SDL_Surface* sheetPixels = IMG_Load("PicLib.picture");
    if (!sheetPixels) {
        return 1;
    }
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, sheetPixels->format->format, SDL_TEXTUREACCESS_STATIC,
                          sheetPixels->w, sheetPixels->h);
    SDL_UpdateTexture(sheet, nullptr, sheetPixels->pixels, sheetPixels->pitch);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(sheetPixels);
    std::map<std::string, SDL_Rect> frames = readFrames("PicLib.plist");
    const size_t texts = readQuestions("QuestionLib.que");

    TTF_Init();
    TTF_Font* font = TTF_OpenFont(fontFile("Arial").c_str(), 14);
    SDL_Surface* creditPixels =
        font ? TTF_RenderUTF8_Blended(font, "密室小组 原创出品", SDL_Color{255, 255, 255, 255})
             : nullptr;
    SDL_Texture* credit =
        creditPixels ? SDL_CreateTextureFromSurface(renderer, creditPixels) : nullptr;

    Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024);
    std::vector<Mix_Music*> music;
    std::vector<Mix_Chunk*> effects;
    music.push_back(Mix_LoadMUS("sound/startBG.wav"));
    for (int line = 1; line <= 7; ++line) {
        const std::string voice = "sound/voice/duihua_" + std::to_string(line) + ".mp3";
        effects.push_back(Mix_LoadWAV(voice.c_str()));
    }
    music.push_back(Mix_LoadMUS("sound/gas.wav"));
    effects.push_back(Mix_LoadWAV("sound/gas_open.wav"));
    Mix_PlayMusic(music[0], -1);

    const SDL_Rect backdrop = frames["Start.png"];
    const SDL_Rect close = frames["CloseNormal.png"];
    const SDL_Rect start = frames["Startgame.png"];
    const SDL_Rect places[] = {centredAt(backdrop, kWidth / 2, kHeight / 2),
                               centredAt(close, kWidth - close.w / 2, close.h / 2),
                               centredAt(start, kWidth / 2, kHeight / 5)};
    auto drawTitle = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, sheet, &backdrop, &places[0]);
        SDL_RenderCopy(renderer, sheet, &close, &places[1]);
        SDL_RenderCopy(renderer, sheet, &start, &places[2]);
        if (credit) {
            const SDL_Rect line{(kWidth - creditPixels->w) / 2, kHeight - creditPixels->h,
                                creditPixels->w, creditPixels->h};
            SDL_RenderCopy(renderer, credit, nullptr, &line);
        }
        SDL_RenderPresent(renderer);
    };
    TTF_Font* countdownFont = nullptr;
    if (mode == "--room") {
        countdownFont = TTF_OpenFont(fontFile("楷体").c_str(), 24);
        Room room{renderer, sheet, frames["mishi4.png"], countdownFont};
        room.tick();
        room.draw();
        stay([&room] { room.draw(); }, [&room] { room.tick(); });
        SDL_DestroyTexture(room.countdown);
    } else {
        drawTitle();
        reportFirstFrame();
        if (mode == "--stay") {
            stay(drawTitle, nullptr);
        }
    }

    Mix_HaltMusic();
    for (Mix_Music* m : music) {
        Mix_FreeMusic(m);
    }
    for (Mix_Chunk* c : effects) {
        Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_DestroyTexture(credit);
    SDL_FreeSurface(creditPixels);
    TTF_CloseFont(font);
    TTF_CloseFont(countdownFont);
    TTF_Quit();
    SDL_DestroyTexture(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return texts > 0 && !frames.empty() ? 0 : 1;
}
