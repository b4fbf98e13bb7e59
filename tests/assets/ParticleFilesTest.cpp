// The two particle files: plists the engine's particle loader reads, every key it reads present
// and numeric, and each embedded texture (base64 of a gzipped PNG) inflating to a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Files are read straight from the source tree's resources directory.
const std::string kResources = GASROOM_SOURCE_RESOURCES;

// The numeric keys the engine's particle loader reads.
const char* const kNumericKeys[] = {"maxParticles",
                                    "angle",
                                    "angleVariance",
                                    "duration",
                                    "blendFuncSource",
                                    "blendFuncDestination",
                                    "startColorRed",
                                    "startColorGreen",
                                    "startColorBlue",
                                    "startColorAlpha",
                                    "startColorVarianceRed",
                                    "startColorVarianceGreen",
                                    "startColorVarianceBlue",
                                    "startColorVarianceAlpha",
                                    "finishColorRed",
                                    "finishColorGreen",
                                    "finishColorBlue",
                                    "finishColorAlpha",
                                    "finishColorVarianceRed",
                                    "finishColorVarianceGreen",
                                    "finishColorVarianceBlue",
                                    "finishColorVarianceAlpha",
                                    "startParticleSize",
                                    "startParticleSizeVariance",
                                    "finishParticleSize",
                                    "finishParticleSizeVariance",
                                    "sourcePositionx",
                                    "sourcePositiony",
                                    "sourcePositionVariancex",
                                    "sourcePositionVariancey",
                                    "rotationStart",
                                    "rotationStartVariance",
                                    "rotationEnd",
                                    "rotationEndVariance",
                                    "emitterType",
                                    "gravityx",
                                    "gravityy",
                                    "speed",
                                    "speedVariance",
                                    "radialAcceleration",
                                    "radialAccelVariance",
                                    "tangentialAcceleration",
                                    "tangentialAccelVariance",
                                    "rotationIsDir",
                                    "particleLifespan",
                                    "particleLifespanVariance",
                                    "yCoordFlipped"};

// A plist dictionary as key -> (value element name, text).
using Dict = std::map<std::string, std::pair<std::string, std::string>>;

// Reads the plist's top <dict> and pairs each <key> with the element right after it; a key given
// twice keeps its last value. On a load or layout error it records a failure and returns an empty
// map, so later lookups also fail.
Dict loadDict(const std::string& path) {
    Dict dict;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        ADD_FAILURE() << path << ": " << doc.ErrorStr();
        return dict;
    }
    const auto* top = doc.FirstChildElement("plist");
    const auto* d = top != nullptr ? top->FirstChildElement("dict") : nullptr;
    if (d == nullptr) {
        ADD_FAILURE() << path << ": no plist dict";
        return dict;
    }
    for (const auto* key = d->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        // For <key>angle</key><real>90</real>, this gives dict["angle"] = {"real", "90"}.
        const auto* value = key->NextSiblingElement();
        if (value != nullptr) {
            dict[key->GetText() != nullptr ? key->GetText() : ""] = {
                value->Name(), value->GetText() != nullptr ? value->GetText() : ""};
        }
    }
    return dict;
}

// Returns 0.0 both for an absent key and for text strtod cannot read, so tests that require a
// value above zero also catch a missing key.
double number(const Dict& dict, const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? 0.0 : std::strtod(it->second.second.c_str(), nullptr);
}

// Any character outside the alphabet, including '=' padding and line breaks, is skipped. Each
// character adds six bits, and a byte is emitted whenever eight are available. For example, "TWFu"
// is 19, 22, 5, 46: after "TW" bits is 1238 and count 12, giving byte 1238 >> 4 = 77 ('M'); then
// 'a' and 'n' follow.
std::vector<unsigned char> base64Decode(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const size_t v = alphabet.find(c);
        if (v == std::string::npos) {
            continue;
        }
        bits = bits << 6 | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>(bits >> count & 0xff));
        }
    }
    return out;
}

// Inflates gzip or zlib data; empty on any error.
std::vector<unsigned char> inflateAll(const std::vector<unsigned char>& in) {
    z_stream zs{};
    // Adding 32 to the window bits lets zlib detect a gzip or zlib header by itself.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) {
        return {};
    }
    std::vector<unsigned char> out;
    unsigned char buffer[16384];
    zs.next_in = const_cast<unsigned char*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    // Inflation runs until the stream ends or inflate reports anything else. Truncated input ends
    // in Z_BUF_ERROR, which yields an empty result at the return.
    while (rc == Z_OK) {
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        // Output is collected even on the failing pass, but it is dropped unless the stream
        // reached its end.
        out.insert(out.end(), buffer, buffer + (sizeof buffer - zs.avail_out));
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>{};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns null when the key is absent, when the data does not inflate, or when SDL_image cannot
// read the inflated bytes.
Surface decodeTexture(const Dict& dict) {
    auto it = dict.find("textureImageData");
    if (it == dict.end()) {
        return nullptr;
    }
    const std::vector<unsigned char> png = inflateAll(base64Decode(it->second.second));
    if (png.empty()) {
        return nullptr;
    }
    // The final 1 makes IMG_Load_RW close the memory stream itself, whether or not loading
    // succeeds.
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (raw == nullptr) {
        return nullptr;
    }
    // Converting to RGBA32 fixes the byte order in memory as R, G, B, A, which alphaAt relies on.
    Surface rgba(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return rgba;
}

// Rows are located through pitch because they may be padded past w * 4 bytes; the surface must
// already be RGBA32.
Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];
}

class ParticleFilesTest : public ::testing::TestWithParam<const char*> {
protected:
    // Each instance loads the file named by its parameter, relative to the resources directory.
    void SetUp() override { dict_ = loadDict(kResources + "/" + GetParam()); }
    Dict dict_;
};

TEST_P(ParticleFilesTest, EveryKeyTheEngineReadsIsNumeric) {
    for (const char* key : kNumericKeys) {
        auto it = dict_.find(key);
        ASSERT_NE(it, dict_.end()) << key;
        // The value element must be <real> or <integer>; a number stored as <string> fails here.
        EXPECT_TRUE(it->second.first == "real" || it->second.first == "integer") << key;
    }
    EXPECT_GT(number(dict_, "maxParticles"), 0);
    EXPECT_GT(number(dict_, "particleLifespan"), 0);
}

// A texture whose border is not transparent shows every particle as a square.
TEST_P(ParticleFilesTest, EmbeddedTextureDecodesWithClearEdges) {
    Surface texture = decodeTexture(dict_);
    ASSERT_NE(texture, nullptr);
    // At least 8 x 8 pixels, so the border and centre checks below sample distinct pixels.
    ASSERT_GE(texture->w, 8);
    ASSERT_GE(texture->h, 8);
    const int w = texture->w;
    const int h = texture->h;
    // Every pixel on all four edges must have alpha below 8, while the centre must be more than
    // half opaque.
    for (int i = 0; i < w; ++i) {
        EXPECT_LT(alphaAt(texture.get(), i, 0), 8);
        EXPECT_LT(alphaAt(texture.get(), i, h - 1), 8);
    }
    for (int i = 0; i < h; ++i) {
        EXPECT_LT(alphaAt(texture.get(), 0, i), 8);
        EXPECT_LT(alphaAt(texture.get(), w - 1, i), 8);
    }
    EXPECT_GT(alphaAt(texture.get(), w / 2, h / 2), 128);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, ParticleFilesTest,
                         ::testing::Values("blood.plist", "smoke3.plist"));

// Blood must stop emitting within a second, fall because gravity's y is negative, and start more
// than three times as red as green.
TEST(ParticleEffectsTest, BloodIsAShortBurstThatFalls) {
    const Dict blood = loadDict(kResources + "/blood.plist");
    EXPECT_GT(number(blood, "duration"), 0);
    EXPECT_LE(number(blood, "duration"), 1.0);
    EXPECT_LT(number(blood, "gravityy"), 0);
    EXPECT_GT(number(blood, "startColorRed"), number(blood, "startColorGreen") * 3);
}

TEST(ParticleEffectsTest, GasPoursForever) {
    const Dict gas = loadDict(kResources + "/smoke3.plist");
    // A duration of -1 is the engine's endless emitter, and the gas must start greener than red.
    EXPECT_EQ(number(gas, "duration"), -1);
    EXPECT_GT(number(gas, "startColorGreen"), number(gas, "startColorRed"));
}

// The engine caches embedded textures under their file names: two files sharing a name would
// show one file's texture for both.
TEST(ParticleEffectsTest, TexturesHaveDistinctNames) {
    const Dict blood = loadDict(kResources + "/blood.plist");
    const Dict gas = loadDict(kResources + "/smoke3.plist");
    // A map holds a key once at most, so a count of 1 means the key is present.
    ASSERT_EQ(blood.count("textureFileName"), 1u);
    ASSERT_EQ(gas.count("textureFileName"), 1u);
    EXPECT_NE(blood.at("textureFileName").second, gas.at("textureFileName").second);
}

}  // namespace
