/*
 * A renderer that records instead of drawing: each clear starts a new RecordedFrame, and each
 * drawTriangles call appends one batch and its y-flipped vertices to the newest frame. Each
 * distinct texture is retained once and released by the destructor. PlainTextures then makes SDL
 * textures from those textures' pixels and replays a frame batch by batch, copying or filling
 * where the triangles allow and using SDL_RenderGeometry otherwise.
 */
#include "FrameRecorder.h"

#include <algorithm>

#include "BenchSupport.h"
#include "cocos2d.h"
#include "renderer/TexturedRect.h"

using namespace cocos2d;

namespace {

// Six vertices of one colour on the corners of an upright rectangle: what SDL_RenderFillRect draws.
bool solidRect(const SDL_Vertex* v, size_t count, SDL_FRect& rect) {
    // A rectangle filled as two triangles has exactly six vertices, so any other count goes to the
    // geometry path.
    if (count != 6) {
        return false;
    }
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // Each vertex must sit on a corner of the box, on an edge in both x and y, and share the first
    // vertex's colour. A tilted or shaded quad fails here, and the floats are compared exactly.
    for (size_t i = 0; i < count; ++i) {
        const bool onX = v[i].position.x == minX || v[i].position.x == maxX;
        const bool onY = v[i].position.y == minY || v[i].position.y == maxY;
        const SDL_Color& c = v[i].color;
        if (!onX || !onY || c.r != v[0].color.r || c.g != v[0].color.g || c.b != v[0].color.b ||
            c.a != v[0].color.a) {
            return false;
        }
    }
    rect = SDL_FRect{minX, minY, maxX - minX, maxY - minY};
    // A box with no area, such as six vertices all at (5, 5), passes the corner test and is
    // rejected here.
    return minX < maxX && minY < maxY;
}

}  // namespace

FrameRecorder::~FrameRecorder() {
    for (Texture2D* texture : _textures) {
        texture->release();
    }
}

void FrameRecorder::recordRunningScene() {
    // The frame is opened before the visit so that the visit's drawTriangles calls land in it.
    clear(Color4B(0, 0, 0, 255));
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        scene->visit(this, AffineTransform::IDENTITY);
    }
}

void FrameRecorder::clear(const Color4B& color) {
    _frames.emplace_back();
    _frames.back().clear = SDL_Color{color.r, color.g, color.b, color.a};
}

void FrameRecorder::drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                  BlendFunc blend) {
    // Draws made before any clear have no frame and are dropped, as are calls with less than one
    // triangle.
    if (_frames.empty() || count < 3) {
        return;
    }
    // insert(...).second is true only for a new texture, so each texture is retained once however
    // many batches use it.
    if (texture && _textures.insert(texture).second) {
        texture->retain();
    }
    RecordedFrame& frame = _frames.back();
    frame.batches.push_back(
        RecordedBatch{texture, blend, frame.vertices.size(), count - count % 3});
    for (size_t i = 0; i < count - count % 3; ++i) {
        const V2F_C4B_T2F& v = vertices[i];
        // Engine y runs up and SDL's runs down: with _height 640, y = 100 becomes 540.
        frame.vertices.push_back(
            SDL_Vertex{SDL_FPoint{v.vertices.x, static_cast<float>(_height) - v.vertices.y},
                       SDL_Color{v.colors.r, v.colors.g, v.colors.b, v.colors.a},
                       SDL_FPoint{v.texCoords.u, v.texCoords.v}});
    }
}

PlainTextures::PlainTextures(SDL_Renderer* renderer, const std::set<Texture2D*>& textures) {
    for (Texture2D* texture : textures) {
        _textures.emplace_back(texture,
                               plainTexture(renderer, texture->getData(), texture->getPixelsWide(),
                                            texture->getPixelsHigh()));
    }
}

PlainTextures::~PlainTextures() {
    for (const auto& entry : _textures) {
        SDL_DestroyTexture(entry.second);
    }
}

void PlainTextures::draw(SDL_Renderer* renderer, const RecordedFrame& frame) const {
    SDL_SetRenderDrawColor(renderer, frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    SDL_RenderClear(renderer);
    for (const RecordedBatch& batch : frame.batches) {
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            // A recorded texture with no SDL counterpart is treated as untextured.
            const auto found =
                std::find_if(_textures.begin(), _textures.end(),
                             [&batch](const auto& entry) { return entry.first == batch.texture; });
            texture = found == _textures.end() ? nullptr : found->second;
        }
        // The game's blends are straight alpha, additive or none: SDL's own modes.
        const SDL_BlendMode mode = batch.blend.dst == GL_ZERO  ? SDL_BLENDMODE_NONE
                                   : batch.blend.dst == GL_ONE ? SDL_BLENDMODE_ADD
                                                               : SDL_BLENDMODE_BLEND;
        const SDL_Vertex* vertices = frame.vertices.data() + batch.first;
        // Upright pictures copied and solid rectangles filled, as a hand-written program would.
        int width = 0;
        int height = 0;
        TexturedRect copy;
        SDL_FRect fill;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            // This succeeds when the batch is one upright rectangle textured in this texture's
            // pixel size. The rectangle is then copied with the quad's colour as modulation.
            if (copy.initWithTriangles(vertices, batch.count, width, height)) {
                const SDL_Color& c = copy.getColor();
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_RenderCopyExF(renderer, texture, &copy.getSource(), &copy.getTarget(), 0,
                                  nullptr, copy.getFlip());
                // Modulation goes back to white so that later batches on the same texture start
                // unmodulated.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                continue;
            }
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
            if (solidRect(vertices, batch.count, fill)) {
                const SDL_Color& c = vertices[0].color;
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer, &fill);
                continue;
            }
        }
        // This draws whatever neither shortcut accepted: the batch's triangles as recorded.
        SDL_RenderGeometry(renderer, texture, vertices, static_cast<int>(batch.count), nullptr, 0);
    }
    SDL_RenderPresent(renderer);
}
