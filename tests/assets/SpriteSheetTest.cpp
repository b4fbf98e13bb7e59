// Checks the built sprite sheet (PicLib.plist + PicLib.picture) against what the scenes need:
// every frame they name, at the size their layout assumes, inside a texture that decodes by its
// content, and drawn so that the overlays land on the pictures under them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kResources = GASROOM_SOURCE_RESOURCES;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Frame {
    Rect frame;
    std::string offset, sourceSize, sourceColorRect;
    bool rotated = true;
};

// "{{x,y},{w,h}}" or "{w,h}": the numbers in order.
std::vector<int> numbers(const char* text) {
    std::vector<int> out;
    int value = 0;
    bool in = false, negative = false;
    for (const char* p = text ? text : "";; ++p) {
        if (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p - '0');
            in = true;
        } else {
            if (in) {
                out.push_back(negative ? -value : value);
            }
            negative = (*p == '-');
            value = 0;
            in = false;
            if (*p == '\0') {
                break;
            }
        }
    }
    return out;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class SpriteSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((kResources + "/PicLib.plist").c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* root =
            doc.FirstChildElement("plist")->FirstChildElement("dict");
        for (const tinyxml2::XMLElement* key = root->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            const tinyxml2::XMLElement* value = key->NextSiblingElement();
            if (std::string(key->GetText()) == "frames") {
                readFrames(value);
            } else if (std::string(key->GetText()) == "metadata") {
                readMetadata(value);
            }
        }
        // By content: the name does not end in an image extension, so nothing can go by it.
        SDL_RWops* rw = SDL_RWFromFile((kResources + "/" + textureName_).c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        isPng_ = IMG_isPNG(rw) != 0;
        Surface raw(IMG_Load_RW(rw, 1));
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        texture_.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_NE(texture_, nullptr);
    }

    static void TearDownTestSuite() { texture_.reset(); }

    static void readFrames(const tinyxml2::XMLElement* dict) {
        for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            Frame f;
            const tinyxml2::XMLElement* fields = key->NextSiblingElement("dict");
            for (const tinyxml2::XMLElement* k = fields->FirstChildElement("key"); k;
                 k = k->NextSiblingElement("key")) {
                const tinyxml2::XMLElement* v = k->NextSiblingElement();
                const std::string name = k->GetText();
                if (name == "frame") {
                    std::vector<int> n = numbers(v->GetText());
                    if (n.size() == 4) {
                        f.frame = {n[0], n[1], n[2], n[3]};
                    }
                } else if (name == "rotated") {
                    f.rotated = std::string(v->Name()) == "true";
                } else if (name == "offset") {
                    f.offset = v->GetText();
                } else if (name == "sourceSize") {
                    f.sourceSize = v->GetText();
                } else if (name == "sourceColorRect") {
                    f.sourceColorRect = v->GetText();
                }
            }
            frames_[key->GetText()] = f;
        }
    }

    static void readMetadata(const tinyxml2::XMLElement* dict) {
        for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            const tinyxml2::XMLElement* v = key->NextSiblingElement();
            const std::string name = key->GetText();
            if (name == "format") {
                format_ = v->IntText();
            } else if (name == "textureFileName") {
                textureName_ = v->GetText();
            } else if (name == "size") {
                declaredSize_ = numbers(v->GetText());
            }
        }
    }

    // Pixel (x, y) of a frame, x from the left and y from the bottom, as the scenes count.
    static SDL_Color pixel(const std::string& name, int x, int y) {
        const Rect& r = frames_.at(name).frame;
        const int row = r.y + (r.h - 1 - y);
        const auto* p =
            static_cast<const Uint8*>(texture_->pixels) + row * texture_->pitch + (r.x + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    static bool samePixels(const std::string& a, int ax, int ay, const std::string& b, int bx,
                           int by, int w, int h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                SDL_Color p = pixel(a, ax + x, ay + y), q = pixel(b, bx + x, by + y);
                if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) {
                    return false;
                }
            }
        }
        return true;
    }

    // The ending stacks its pictures as the scene does: the view behind, the wall, the slab
    // shifted right by its slide, and the front pier from x 409. The layer seen at (x, y).
    enum class EndingLayer { Back, Wall, Slab, Pier };
    friend void PrintTo(EndingLayer layer, std::ostream* out) {
        static const char* const names[] = {"back", "wall", "slab", "pier"};
        *out << names[static_cast<int>(layer)];
    }
    static EndingLayer endingLayerAt(int x, int y, int slide) {
        constexpr int kPierX = 409;
        if (x >= kPierX && pixel("Game_win_wall2.png", x - kPierX, y).a == 255) {
            return EndingLayer::Pier;
        }
        if (x >= slide && pixel("Game_win_door.png", x - slide, y).a == 255) {
            return EndingLayer::Slab;
        }
        if (pixel("Game_win_wall.png", x, y).a == 255) {
            return EndingLayer::Wall;
        }
        return EndingLayer::Back;
    }

    static std::map<std::string, Frame> frames_;
    static std::string textureName_;
    static std::vector<int> declaredSize_;
    static int format_;
    static bool isPng_;
    static Surface texture_;
};

std::map<std::string, Frame> SpriteSheet::frames_;
std::string SpriteSheet::textureName_;
std::vector<int> SpriteSheet::declaredSize_;
int SpriteSheet::format_ = 0;
bool SpriteSheet::isPng_ = false;
Surface SpriteSheet::texture_;

struct Expected {
    const char* name;
    int w, h;
};

constexpr int kW = 480, kH = 640;

// Every frame the scenes name, with the size their positions were laid out for.
const Expected kFrames[] = {
    // title and name entry
    {"Start.png", kW, kH},
    {"Startgame.png", 220, 80},
    {"CloseNormal.png", 44, 44},
    {"CloseSelected.png", 44, 44},
    {"InserName_BG.png", kW, kH},
    {"InserName_edit.png", 320, 126},
    // narration
    {"mishi1.png", kW, kH},
    {"mishi2.png", kW, kH},
    {"TV1.png", 200, 150},
    {"TV2.png", 200, 150},
    {"TV3.png", 200, 150},
    {"TV4.png", 200, 150},
    {"mishi3_A.png", kW, kH},
    {"mishi3_B.png", kW, kH},
    {"men1_A.png", 320, 300},
    {"men1_B.png", 320, 300},
    {"men1_C.png", 320, 300},
    {"next.png", 64, 48},
    // sliders
    {"sliderProgress.png", 300, 20},
    {"sliderTrack.png", 300, 20},
    {"sliderThumb.png", 36, 36},
    // room
    {"mishi4.png", kW, kH},
    {"mishi4_TV.png", 100, 85},
    {"mishi4_TV_Click.png", 100, 85},
    {"mishi4_Bed.png", 280, 190},
    {"mishi4_Bed_Click.png", 280, 190},
    {"mishi4_Window.png", 136, 116},
    {"mishi4_Window_Click.png", 136, 116},
    {"mishi4-key.png", 60, 60},
    // quiz
    {"Question-1.png", 360, 480},
    {"Question-2.png", 360, 480},
    {"Question-3.png", 360, 480},
    {"Question-4.png", 360, 480},
    // bed
    {"Bed.png", kW, kH},
    {"Bed-zhentou.png", 130, 80},
    {"Bed-beizi.png", 380, 260},
    {"Bed-letter.png", 70, 50},
    // bag
    {"Item-empty.png", 100, 100},
    {"Item-Text1.png", 100, 100},
    {"Item-key1.png", 100, 100},
    {"Item-TextBg.png", 460, 620},
    {"Item-ItemBg.png", kW, kH},
    {"Item-Key-big.png", 240, 240},
    // keyhole and window
    {"Lock.png", kW, kH},
    {"Lock_01.png", 60, 90},
    {"mishi5.png", kW, kH},
    {"mishi5_01.png", 100, 90},
    {"mishi5_02.png", 30, 70},
    {"mishi5_03.png", 110, 80},
    {"mishi5_04.png", 90, 90},
    {"mishi5_05.png", 150, 165},
    {"mishi5_06.png", 50, 50},
    // escape ending
    {"Game_win_back.png", kW, kH},
    {"Game_win_wall.png", kW, kH},
    {"Game_win_door.png", kW, kH},
    {"Game_win_wall2.png", 71, kH},
};

// An overlay and the picture it lies on: (x, y) is where the scene puts the overlay's
// bottom-left corner on the picture.
struct Overlay {
    const char* overlay;
    const char* picture;
    int x, y;
};

const Overlay kCutFromTheirPicture[] = {
    {"mishi4_TV.png", "mishi4.png", 111, 412},     {"mishi4_Bed.png", "mishi4.png", 44, 26},
    {"mishi4_Window.png", "mishi4.png", 219, 437}, {"Lock_01.png", "Lock.png", 210, 276},
    {"mishi5_01.png", "mishi5.png", 51, 490},      {"mishi5_02.png", "mishi5.png", 226, 453},
    {"mishi5_03.png", "mishi5.png", 258, 449},     {"mishi5_04.png", "mishi5.png", 380, 427},
    {"mishi5_05.png", "mishi5.png", 225, 71},      {"mishi5_06.png", "mishi5.png", 215, 240},
};

}  // namespace

TEST_F(SpriteSheet, Texture_DecodesByContentAsPngOfTheDeclaredSize) {
    EXPECT_EQ(format_, 2);
    EXPECT_EQ(textureName_, "PicLib.picture");
    EXPECT_TRUE(isPng_);
    ASSERT_EQ(declaredSize_.size(), 2u);
    EXPECT_EQ(texture_->w, declaredSize_[0]);
    EXPECT_EQ(texture_->h, declaredSize_[1]);
}

TEST_F(SpriteSheet, EveryFrameTheScenesName_IsThereWithItsLayoutSize) {
    for (const Expected& e : kFrames) {
        SCOPED_TRACE(e.name);
        auto it = frames_.find(e.name);
        ASSERT_NE(it, frames_.end());
        EXPECT_EQ(it->second.frame.w, e.w);
        EXPECT_EQ(it->second.frame.h, e.h);
    }
    EXPECT_EQ(frames_.size(), std::size(kFrames));
}

TEST_F(SpriteSheet, Frames_LieInsideTheTextureAndApart) {
    for (const auto& [name, f] : frames_) {
        SCOPED_TRACE(name);
        const Rect& r = f.frame;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= texture_->w &&
                    r.y + r.h <= texture_->h);
        for (const auto& [other, g] : frames_) {
            const Rect& s = g.frame;
            if (other != name) {
                EXPECT_FALSE(r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h &&
                             s.y < r.y + r.h)
                    << "overlaps " << other;
            }
        }
    }
}

TEST_F(SpriteSheet, Frames_AreUntrimmedAndUnrotated) {
    for (const auto& [name, f] : frames_) {
        SCOPED_TRACE(name);
        const std::string size =
            "{" + std::to_string(f.frame.w) + "," + std::to_string(f.frame.h) + "}";
        EXPECT_FALSE(f.rotated);
        EXPECT_EQ(numbers(f.offset.c_str()), (std::vector<int>{0, 0}));
        EXPECT_EQ(f.sourceSize, size);
        EXPECT_EQ(numbers(f.sourceColorRect.c_str()),
                  (std::vector<int>{0, 0, f.frame.w, f.frame.h}));
    }
}

TEST_F(SpriteSheet, FullScreenBackgrounds_AreOpaqueToTheCorners) {
    for (const char* name : {"Start.png", "InserName_BG.png", "mishi1.png", "mishi2.png",
                             "mishi3_A.png", "mishi3_B.png", "mishi4.png", "Bed.png",
                             "Item-ItemBg.png", "Lock.png", "mishi5.png", "Game_win_back.png"}) {
        SCOPED_TRACE(name);
        for (auto [x, y] :
             {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {kW / 2, kH / 2}}) {
            EXPECT_EQ(pixel(name, x, y).a, 255) << x << "," << y;
        }
    }
}

TEST_F(SpriteSheet, HotSpotsAndPanels_AreCutFromThePictureUnderThem) {
    for (const Overlay& o : kCutFromTheirPicture) {
        SCOPED_TRACE(o.overlay);
        const Rect& r = frames_.at(o.overlay).frame;
        EXPECT_TRUE(samePixels(o.overlay, 0, 0, o.picture, o.x, o.y, r.w, r.h));
    }
}

TEST_F(SpriteSheet, PressedHotSpots_AreBrighterThanTheirNormalLook) {
    auto brightness = [](const std::string& name) {
        const Rect& r = frames_.at(name).frame;
        long sum = 0;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                SDL_Color p = pixel(name, x, y);
                sum += p.r + p.g + p.b;
            }
        }
        return static_cast<double>(sum) / (3.0 * r.w * r.h);
    };
    for (const char* name : {"mishi4_TV", "mishi4_Bed", "mishi4_Window"}) {
        SCOPED_TRACE(name);
        const double normal = brightness(std::string(name) + ".png");
        const double pressed = brightness(std::string(name) + "_Click.png");
        EXPECT_GT(pressed, normal * 1.15);
    }
}

TEST_F(SpriteSheet, WindowPanels_DoNotCoverEachOther) {
    // The window scene tests its panels in tag order and the first hit wins, so an overlap
    // would hide part of a later panel (the way to the keyhole lies just above the door).
    struct Placed {
        const char* name;
        int x, y;
    };
    const Placed panels[] = {{"mishi5_01.png", 51, 490},  {"mishi5_02.png", 226, 453},
                             {"mishi5_03.png", 258, 449}, {"mishi5_04.png", 380, 427},
                             {"mishi5_05.png", 225, 71},  {"mishi5_06.png", 215, 240}};
    for (const Placed& a : panels) {
        for (const Placed& b : panels) {
            if (&a == &b) {
                continue;
            }
            const Rect& ra = frames_.at(a.name).frame;
            const Rect& rb = frames_.at(b.name).frame;
            // The scene counts edges as inside, so touching edges overlap too.
            EXPECT_FALSE(a.x <= b.x + rb.w && b.x <= a.x + ra.w && a.y <= b.y + rb.h &&
                         b.y <= a.y + ra.h)
                << a.name << " and " << b.name;
        }
    }
}

TEST_F(SpriteSheet, Bed_PillowHidesTheNoteAndTheQuiltLeavesThePillowInSight) {
    // Pillow at (323, 297) 130 x 80, note at (362, 297) 70 x 50, quilt at (50, 147).
    const Rect& pillow = frames_.at("Bed-zhentou.png").frame;
    const Rect& note = frames_.at("Bed-letter.png").frame;
    EXPECT_TRUE(323 <= 362 && 362 + note.w <= 323 + pillow.w && 297 + note.h <= 297 + pillow.h);
    const int cx = 323 + pillow.w / 2, cy = 297 + pillow.h / 2;
    EXPECT_EQ(pixel("Bed-beizi.png", cx - 50, cy - 147).a, 0);
    EXPECT_EQ(pixel("Bed-zhentou.png", pillow.w / 2, pillow.h / 2).a, 255);
}

TEST_F(SpriteSheet, Ending_SlabFillsTheDoorwayThatTheWallLeavesOpen) {
    // At the window centre the wall is open, the slab closes it and the view behind is drawn.
    EXPECT_EQ(pixel("Game_win_wall.png", kW / 2, kH / 2).a, 0);
    EXPECT_EQ(pixel("Game_win_door.png", kW / 2, kH / 2).a, 255);
    EXPECT_EQ(pixel("Game_win_back.png", kW / 2, kH / 2).a, 255);
    // Away from the doorway the wall is solid and the slab leaves it alone.
    EXPECT_EQ(pixel("Game_win_wall.png", 20, 20).a, 255);
    EXPECT_EQ(pixel("Game_win_door.png", 20, 20).a, 0);
    // After sliding 400 to the right, nothing of the slab shows left of the front pier (x 409).
    for (int x = 0; x + 400 < 409; ++x) {
        for (int y = 0; y < kH; y += 8) {
            ASSERT_EQ(pixel("Game_win_door.png", x, y).a, 0) << x << "," << y;
        }
    }
    EXPECT_EQ(pixel("Game_win_wall2.png", 35, kH / 2).a, 255);
}

TEST_F(SpriteSheet, Ending_OnceTheSlabHasGoneTheDoorwayShowsDaylightUpToThePier) {
    // Every row of the doorway, from the window centre to the pier: the wall must not close any
    // of it, or a strip of wall stands in the open doorway while the view zooms in.
    int rows = 0;
    for (int y = 0; y < kH; ++y) {
        if (endingLayerAt(kW / 2, y, 400) != EndingLayer::Back) {
            continue;
        }
        ++rows;
        for (int x = kW / 2; x < kW; ++x) {
            const EndingLayer seen = endingLayerAt(x, y, 400);
            if (seen == EndingLayer::Pier) {
                break;
            }
            ASSERT_EQ(seen, EndingLayer::Back) << x << "," << y;
        }
    }
    EXPECT_GT(rows, kH / 3);
}

TEST_F(SpriteSheet, Ending_WhileTheSlabSlidesNoDaylightShowsBesideIt) {
    // At rest and all along its slide, the doorway right of the slab's left edge is slab or
    // pier: no gap of daylight opens between the slab and the pier it slides behind.
    for (int slide : {0, 100, 200, 300}) {
        for (int y = 0; y < kH; y += 2) {
            if (endingLayerAt(kW / 2, y, 400) != EndingLayer::Back) {
                continue;
            }
            int x = slide;
            while (x < kW && endingLayerAt(x, y, slide) != EndingLayer::Slab) {
                ++x;
            }
            for (; x < kW; ++x) {
                ASSERT_NE(endingLayerAt(x, y, slide), EndingLayer::Back)
                    << "slide " << slide << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(SpriteSheet, Frames_HaveSomethingDrawnInThem) {
    // A frame left blank by a hidden group or a missing font shows as a hole in the game.
    for (const auto& [name, f] : frames_) {
        SCOPED_TRACE(name);
        int opaque = 0, total = 0;
        for (int y = 0; y < f.frame.h; y += 2) {
            for (int x = 0; x < f.frame.w; x += 2) {
                ++total;
                opaque += pixel(name, x, y).a > 128;
            }
        }
        EXPECT_GT(opaque * 10, total) << opaque << " of " << total;
    }
}
