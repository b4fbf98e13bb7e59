/*
 * Records each frame's draws as batches of SDL vertices and replays them through an SDL_Renderer
 * at present. Textures are uploaded lazily into SDL textures held by TextureHandle objects
 * attached to each Texture2D. Where render targets exist, the texture's own pixel copy is released
 * after upload, and handOver reads it back when another renderer or this one's destruction needs
 * it. present either draws at once, optionally skipping a frame equal to the last one, or on
 * demand only resolves the frame and keeps it until drawKeptFrame. Drawing may go through a canvas
 * texture placed into the window, and runs of soft batches pass through a reduced-resolution
 * layer.
 */
#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "platform/TexturedRect.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

namespace {
// Soft triangles are drawn at 1 / kSoftScale of the resolution each way: a quarter still shows
// large smoke puffs as drawn sharp (mean error under 0.2 %) at a sixteenth of the pixels.
constexpr int kSoftScale = 4;
}  // namespace

// Ties a Texture2D to its SDL texture on one renderer; on destruction it tells its owner, which
// drops it from _handles.
class SdlRenderer::TextureHandle : public Texture2D::Handle {
public:
    TextureHandle(SdlRenderer* renderer, TexturePtr sdlTexture, Texture2D* picture)
        : owner(renderer), texture(std::move(sdlTexture)), source(picture) {}
    ~TextureHandle() override {
        if (owner) {
            owner->forget(this);
        }
    }

    SdlRenderer* owner;  // weak; null once the renderer (and with it the texture) is gone
    TexturePtr texture;
    Texture2D* source;  // weak: the texture owns this handle
    unsigned int version = 0;
    // The size of the SDL texture; a texture whose pixel size differs gets a new one.
    int width = 0;
    int height = 0;
};

// A run of count vertices starting at first in the frame's vertex list, drawn with one texture and
// one blend.
struct SdlRenderer::Batch {
    Texture2D* texture;  // weak: alive from draw to present
    unsigned int version;
    BlendFunc blend;
    size_t first;
    size_t count;
    bool soft;
    // Set at present: the uploaded copy, which outlives the texture while the frame is kept.
    SDL_Texture* sdlTexture = nullptr;
    int width = 0;
    int height = 0;
    // The fields filled in at present are left out, so two frames compare equal by what was asked
    // of them.
    bool operator==(const Batch& o) const {
        return texture == o.texture && version == o.version && blend == o.blend &&
               first == o.first && count == o.count && soft == o.soft;
    }
};

struct SdlRenderer::Frame {
    bool cleared = false;
    Color4B clearColor;
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;

    bool sameAs(const Frame& o) const {
        // An empty vector may hold no buffer at all, and memcmp must not see a null pointer.
        return cleared == o.cleared && clearColor == o.clearColor && batches == o.batches &&
               vertices.size() == o.vertices.size() &&
               (vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(),
                                                vertices.size() * sizeof(SDL_Vertex)) == 0);
    }
    // Tells whether the kept frame still uses an SDL texture, so that a texture whose handle dies
    // meanwhile is not destroyed yet.
    bool draws(const SDL_Texture* texture) const {
        for (const Batch& batch : batches) {
            if (batch.sdlTexture == texture) {
                return true;
            }
        }
        return false;
    }
    void reset() {
        cleared = false;
        batches.clear();
        vertices.clear();
    }
};

void SdlRenderer::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// The canvas is a render target at the picture's size, which frames are drawn into before being
// copied to the window.
SdlRenderer::TexturePtr SdlRenderer::makeCanvas() const {
    TexturePtr canvas(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, _pictureWidth, _pictureHeight));
    if (canvas) {
        // The frame's own blending happened on the canvas: its pixels are copied as they are.
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    }
    return canvas;
}

// Without render targets the renderer draws straight to the window, and a picture size of zero
// keeps prepareCanvas from ever making a canvas.
bool SdlRenderer::useCanvas(int width, int height) {
    if (!SDL_RenderTargetSupported(_renderer.get())) {
        return false;
    }
    _pictureWidth = width;
    _pictureHeight = height;
    // Made once here to learn that the renderer can; placing it at its own size lets it go.
    _canvas = makeCanvas();
    if (!_canvas) {
        _pictureWidth = 0;
        _pictureHeight = 0;
        return false;
    }
    placeCanvas(0, 0, width, height, true);
    return true;
}

// Sets where and how the canvas is copied into the window: sharp chooses nearest scaling,
// otherwise linear. A 480 x 640 picture placed at (0, 0) at 480 x 640 on a window output of that
// size is drawn direct. On a 960 x 1280 output it goes through the canvas and is scaled up.
// _invalid makes the next present draw even an unchanged frame.
void SdlRenderer::placeCanvas(int x, int y, int width, int height, bool sharp) {
    _canvasX = x;
    _canvasY = y;
    _canvasWidth = width;
    _canvasHeight = height;
    _canvasSharp = sharp;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &outputWidth, &outputHeight);
    // Copying a picture onto the window pixel for pixel only costs a frame its time, and the
    // canvas its memory while the window stays at that size.
    _direct = x == 0 && y == 0 && width == _pictureWidth && height == _pictureHeight &&
              outputWidth == width && outputHeight == height;
    if (_direct) {
        _canvas.reset();
    }
    _invalid = true;
}

// The canvas is remade here if placeCanvas dropped it. If that fails, this frame goes straight to
// the window, and a new attempt is made on the next send.
bool SdlRenderer::prepareCanvas() {
    if (_direct || _pictureWidth == 0) {
        return false;
    }
    if (!_canvas) {
        _canvas = makeCanvas();
        if (!_canvas) {
            log("SdlRenderer: no %d x %d canvas, drawing straight to the window: %s", _pictureWidth,
                _pictureHeight, SDL_GetError());
        }
    }
    return _canvas != nullptr;
}

// _height flips y for every vertex. _keepsOnlyCopy needs render target support because handOver
// reads pixels back through a target.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int height)
    : _renderer(renderer),
      _height(height),
      _frame(std::make_unique<Frame>()),
      _last(std::make_unique<Frame>()),
      _keepsOnlyCopy(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

SdlRenderer::~SdlRenderer() {
    // A renderer's textures must go before it. A texture whose only copy is here gets its
    // pixels back, so that another renderer can draw it.
    for (TextureHandle* handle : _handles) {
        if (!handle->source->getData()) {
            handOver(*handle);
        }
        handle->texture.reset();
        handle->owner = nullptr;
    }
    dropKeptFrame();
}

// While the kept frame still draws this texture, it is parked in _orphans, which dropKeptFrame
// empties.
void SdlRenderer::forget(TextureHandle* handle) {
    _handles.erase(handle);
    if (_kept && _last->draws(handle->texture.get())) {
        _orphans.push_back(std::move(handle->texture));
    } else {
        handle->texture.reset();
    }
}

// Clearing starts the frame afresh: batches added earlier in the same frame are discarded.
void SdlRenderer::clear(const Color4B& color) {
    _frame->reset();
    _frame->cleared = true;
    _frame->clearColor = color;
}

// Copies the SDL texture back into its Texture2D. If the readback fails, it logs and leaves the
// Texture2D as it was.
void SdlRenderer::handOver(TextureHandle& handle) {
    const int w = handle.width;
    const int h = handle.height;
    PixelBuffer pixels = makePixelBuffer(w, h);
    // Copied unblended onto a target of the same format and read from there: the bytes come
    // back exactly as they were uploaded, transparent texels' colours included.
    SDL_Renderer* r = _renderer.get();
    const TexturePtr target(
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    // The previous render target is restored afterwards, so a readback in the middle of a frame
    // does not redirect later drawing.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    bool read = false;
    if (target && SDL_SetRenderTarget(r, target.get()) == 0) {
        SDL_SetTextureBlendMode(handle.texture.get(), SDL_BLENDMODE_NONE);
        read = SDL_RenderCopy(r, handle.texture.get(), nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.get(), w * 4) == 0;
        SDL_SetRenderTarget(r, previous);
    }
    if (!read) {
        log("SdlRenderer: a %d x %d texture could not be read back: %s", w, h, SDL_GetError());
        return;
    }
    handle.source->restoreData(std::move(pixels));
}

// Returns this renderer's handle for the texture, with its current pixels uploaded, or null when
// the texture cannot be created or updated. A handle owned by another renderer is replaced, after
// that renderer hands back the pixels if it holds their only copy.
SdlRenderer::TextureHandle* SdlRenderer::upload(Texture2D* texture) {
    auto* handle = dynamic_cast<TextureHandle*>(texture->getHandle());
    if (handle && handle->owner != this) {
        // Another renderer drew it last and may hold its only copy.
        if (handle->owner && !texture->getData()) {
            handle->owner->handOver(*handle);
        }
        handle = nullptr;
    }
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    if (!handle || handle->width != w || handle->height != h) {
        TexturePtr created(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, w, h));
        if (!created) {
            return nullptr;
        }
        auto owned = std::make_unique<TextureHandle>(this, std::move(created), texture);
        handle = owned.get();
        handle->width = w;
        handle->height = h;
        _handles.insert(handle);
        texture->setHandle(std::move(owned));
    }
    // Uploads only when the texture's data version has moved on. With no pixels left to upload,
    // the result is null and the batch is skipped when drawn.
    if (handle->version != texture->getVersion()) {
        const unsigned char* pixels = texture->getData();
        if (!pixels || SDL_UpdateTexture(handle->texture.get(), nullptr, pixels, w * 4) != 0) {
            return nullptr;
        }
        handle->version = texture->getVersion();
        // With render targets available, the GPU copy can be read back, so the texture's own pixel
        // data is let go.
        if (_keepsOnlyCopy) {
            texture->releaseData();
        }
    }
    return handle;
}

void SdlRenderer::prepare(Texture2D* texture) {
    // A failed upload is tried again when the texture is drawn.
    upload(texture);
}

// Uploads every texture the frame uses. A failed upload leaves sdlTexture null, and draw then
// skips that textured batch.
void SdlRenderer::resolve(Frame& frame) {
    for (Batch& batch : frame.batches) {
        if (!batch.texture) {
            continue;
        }
        const TextureHandle* handle = upload(batch.texture);
        batch.sdlTexture = handle ? handle->texture.get() : nullptr;
        batch.width = handle ? handle->width : 0;
        batch.height = handle ? handle->height : 0;
    }
}

namespace {

// Maps a GL blend factor to SDL's; any value not listed becomes ONE_MINUS_DST_COLOR.
SDL_BlendFactor toSdlFactor(unsigned int gl) {
    switch (gl) {
        case GL_ZERO:
            return SDL_BLENDFACTOR_ZERO;
        case GL_ONE:
            return SDL_BLENDFACTOR_ONE;
        case GL_SRC_COLOR:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case GL_ONE_MINUS_SRC_COLOR:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case GL_SRC_ALPHA:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case GL_ONE_MINUS_SRC_ALPHA:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case GL_DST_ALPHA:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case GL_ONE_MINUS_DST_ALPHA:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case GL_DST_COLOR:
            return SDL_BLENDFACTOR_DST_COLOR;
        default:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
}

// The nearest built-in mode, for renderers without custom blending (the software one).
SDL_BlendMode nearestBuiltIn(const BlendFunc& blend) {
    if (blend.dst == GL_ZERO) {
        return SDL_BLENDMODE_NONE;
    }
    if (blend.dst == GL_ONE) {
        return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

void SdlRenderer::drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                BlendFunc blend) {
    addBatch(texture, vertices, count, blend, false);
}

// Only straight-alpha blending is routed through the soft layer; any other blend draws these
// triangles sharp.
void SdlRenderer::drawSoftTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                    BlendFunc blend) {
    // The layer's compositing holds for straight alpha only.
    addBatch(texture, vertices, count, blend, blend == BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

// Copies the vertices into the frame. count is cut to whole triangles, so 7 vertices become 6. A
// texture with zero width is drawn as untextured, and y is flipped: with _height 640, y 100
// becomes 540.
void SdlRenderer::addBatch(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                           BlendFunc blend, bool soft) {
    count -= count % 3;
    if (!vertices || count == 0) {
        return;
    }
    if (texture && texture->getPixelsWide() == 0) {
        texture = nullptr;
    }
    _frame->batches.push_back(Batch{texture, texture ? texture->getVersion() : 0, blend,
                                    _frame->vertices.size(), count, soft});
    for (size_t i = 0; i < count; ++i) {
        const V2F_C4B_T2F& v = vertices[i];
        SDL_Vertex out;
        out.position.x = v.vertices.x;
        out.position.y = static_cast<float>(_height) - v.vertices.y;
        out.color = SDL_Color{v.colors.r, v.colors.g, v.colors.b, v.colors.a};
        out.tex_coord.x = v.texCoords.u;
        out.tex_coord.y = v.texCoords.v;
        _frame->vertices.push_back(out);
    }
}

// The rectangle's colour is applied as texture modulation and then reset to white, since other
// batches drawing this texture take colour from their vertices.
void SdlRenderer::copy(SDL_Texture* texture, const TexturedRect& rect) {
    const SDL_Color& c = rect.getColor();
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(_renderer.get(), texture, &rect.getSource(), &rect.getTarget(), 0, nullptr,
                      rect.getFlip());
    // Triangles take their colour from their vertices only.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Picks the blend mode: a custom mode for any function other than straight alpha, additive or
// disabled, and the nearest built-in mode when the renderer rejects that. A textured batch that
// TexturedRect can express as one rectangle is drawn with a rectangle copy; every other batch goes
// through SDL_RenderGeometry.
void SdlRenderer::draw(const Batch& batch, const SDL_Vertex* vertices) {
    SDL_Renderer* r = _renderer.get();
    SDL_Texture* sdlTexture = batch.sdlTexture;
    if (batch.texture && !sdlTexture) {
        return;
    }
    const BlendFunc& blend = batch.blend;
    SDL_BlendMode mode = nearestBuiltIn(blend);
    if (blend != BlendFunc::ALPHA_NON_PREMULTIPLIED && blend != BlendFunc::ADDITIVE &&
        blend != BlendFunc::DISABLE) {
        mode = SDL_ComposeCustomBlendMode(
            toSdlFactor(blend.src), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    const int applied = sdlTexture ? SDL_SetTextureBlendMode(sdlTexture, mode)
                                   : SDL_SetRenderDrawBlendMode(r, mode);
    if (applied != 0) {
        if (sdlTexture) {
            SDL_SetTextureBlendMode(sdlTexture, nearestBuiltIn(blend));
        } else {
            SDL_SetRenderDrawBlendMode(r, nearestBuiltIn(blend));
        }
    }
    TexturedRect rect;
    if (sdlTexture && rect.initWithTriangles(vertices, batch.count, batch.width, batch.height)) {
        copy(sdlTexture, rect);
    } else {
        SDL_RenderGeometry(r, sdlTexture, vertices, static_cast<int>(batch.count), nullptr, 0);
    }
}

bool SdlRenderer::prepareSoftLayer(int width, int height) {
    // The layer size is rounded up, so a 481-pixel-wide target gets a layer 121 wide.
    const int layerWidth = (width + kSoftScale - 1) / kSoftScale;
    const int layerHeight = (height + kSoftScale - 1) / kSoftScale;
    int w = 0;
    int h = 0;
    // A layer that already has the right size is reused as it is.
    if (_softLayer && SDL_QueryTexture(_softLayer.get(), nullptr, nullptr, &w, &h) == 0 &&
        w == layerWidth && h == layerHeight) {
        return true;
    }
    _softLayer.reset();
    _softStraight.reset();
    SDL_Renderer* r = _renderer.get();
    if (!SDL_RenderTargetSupported(r)) {
        return false;
    }
    TexturePtr layer(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       layerWidth, layerHeight));
    if (!layer) {
        return false;
    }
    // The layer holds colour already multiplied by its coverage, as blending onto transparent
    // black leaves it; scaled up with blending that stays right at the soft edges.
    SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Where the renderer refuses the premultiplied custom blend, a second, static texture is made
    // for the layer's pixels once they have been turned back into straight alpha.
    _softPremultiplied = SDL_SetTextureBlendMode(layer.get(), premultiplied) == 0;
    if (!_softPremultiplied) {
        TexturePtr straight(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              layerWidth, layerHeight));
        if (!straight) {
            return false;
        }
        SDL_SetTextureScaleMode(straight.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(straight.get(), SDL_BLENDMODE_BLEND);
        _softStraight = std::move(straight);
    }
    _softLayer = std::move(layer);
    return true;
}

// Draws a run of soft batches into the layer at reduced size, then scales the covered part back up
// onto the current target. The target is the canvas if one is bound, else the window output.
void SdlRenderer::drawSoft(const Frame& frame, size_t first, size_t last) {
    SDL_Renderer* r = _renderer.get();
    SDL_Texture* target = SDL_GetRenderTarget(r);
    int width = 0;
    int height = 0;
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(r, &width, &height);
    }
    // Without a layer, the same batches are drawn sharp.
    if (!prepareSoftLayer(width, height)) {
        for (size_t i = first; i < last; ++i) {
            draw(frame.batches[i], frame.vertices.data() + frame.batches[i].first);
        }
        return;
    }
    // Only the part of the layer the triangles cover is cleared, drawn and blended in, with a
    // pixel to spare for the scaling's blur.
    const float scale = 1.0f / kSoftScale;
    float minX = static_cast<float>(width);
    float minY = static_cast<float>(height);
    float maxX = 0;
    float maxY = 0;
    _softVertices.clear();
    for (size_t i = first; i < last; ++i) {
        const Batch& batch = frame.batches[i];
        for (size_t v = batch.first; v < batch.first + batch.count; ++v) {
            SDL_Vertex vertex = frame.vertices[v];
            minX = std::min(minX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxX = std::max(maxX, vertex.position.x);
            maxY = std::max(maxY, vertex.position.y);
            vertex.position.x *= scale;
            vertex.position.y *= scale;
            _softVertices.push_back(vertex);
        }
    }
    int layerWidth = 0;
    int layerHeight = 0;
    SDL_QueryTexture(_softLayer.get(), nullptr, nullptr, &layerWidth, &layerHeight);
    // The covered box in layer pixels, widened by one pixel and clamped to the layer. Vertices
    // from x 10 to 50 give 2.5 and 12.5, so columns 1 to 14.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX * scale)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY * scale)) - 1);
    const int x1 = std::min(layerWidth, static_cast<int>(std::ceil(maxX * scale)) + 1);
    const int y1 = std::min(layerHeight, static_cast<int>(std::ceil(maxY * scale)) + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const SDL_Rect region{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderTarget(r, _softLayer.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    // The region is cleared to transparent black with blending off, so what the last run left
    // there is overwritten rather than mixed in.
    SDL_RenderFillRect(r, &region);
    size_t offset = 0;
    for (size_t i = first; i < last; ++i) {
        // _softVertices holds the batches' vertices in order, so a running offset finds each
        // batch's share.
        draw(frame.batches[i], _softVertices.data() + offset);
        offset += frame.batches[i].count;
    }
    SDL_Texture* blended = _softLayer.get();
    if (!_softPremultiplied) {
        // Back to straight alpha by hand: the plain blend then gives the premultiplied result.
        _softPixels.resize(static_cast<size_t>(region.w) * static_cast<size_t>(region.h));
        const int pitch = region.w * 4;
        if (SDL_RenderReadPixels(r, &region, SDL_PIXELFORMAT_ARGB8888, _softPixels.data(), pitch) !=
            0) {
            SDL_SetRenderTarget(r, target);
            return;
        }
        for (std::uint32_t& pixel : _softPixels) {
            const std::uint32_t a = pixel >> 24;
            // Fully transparent and fully opaque pixels are the same in both forms.
            if (a == 0 || a == 255) {
                continue;
            }
            // Divides colour by coverage, with rounding and a cap at 255: a = 128 and c = 64 gives
            // (16320 + 64) / 128 = 128.
            auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            pixel = a << 24 | straight(pixel >> 16 & 0xff) << 16 |
                    straight(pixel >> 8 & 0xff) << 8 | straight(pixel & 0xff);
        }
        SDL_UpdateTexture(_softStraight.get(), &region, _softPixels.data(), pitch);
        blended = _softStraight.get();
    }
    SDL_SetRenderTarget(r, target);
    const SDL_Rect place{x0 * kSoftScale, y0 * kSoftScale, region.w * kSoftScale,
                         region.h * kSoftScale};
    SDL_RenderCopy(r, blended, &region, &place);
}

void SdlRenderer::send(const Frame& frame) {
    SDL_Renderer* r = _renderer.get();
    const bool throughCanvas = prepareCanvas();
    if (throughCanvas) {
        SDL_SetRenderTarget(r, _canvas.get());
    }
    if (frame.cleared) {
        SDL_SetRenderDrawColor(r, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                               frame.clearColor.a);
        SDL_RenderClear(r);
    }
    // Consecutive soft batches are grouped into one layer pass, and each pass takes its place
    // among the sharp batches in the order they were drawn.
    for (size_t i = 0; i < frame.batches.size();) {
        if (!frame.batches[i].soft) {
            draw(frame.batches[i], frame.vertices.data() + frame.batches[i].first);
            ++i;
            continue;
        }
        size_t last = i + 1;
        while (last < frame.batches.size() && frame.batches[last].soft) {
            ++last;
        }
        drawSoft(frame, i, last);
        i = last;
    }
    if (throughCanvas) {
        SDL_SetRenderTarget(r, nullptr);
        // The window is cleared to black, so whatever the placed canvas rectangle leaves uncovered
        // shows as black bars.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetTextureScaleMode(_canvas.get(),
                                _canvasSharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        const SDL_Rect place{_canvasX, _canvasY, _canvasWidth, _canvasHeight};
        SDL_RenderCopy(r, _canvas.get(), nullptr, &place);
    }
    SDL_RenderPresent(r);
}

// Drops any kept frame first. In draw-on-demand mode the frame is only resolved, so its textures
// are uploaded now, and kept for drawKeptFrame. Otherwise it is drawn unless skipping is on,
// nothing invalidated it, and it matches the last frame. Either way the frame becomes _last.
void SdlRenderer::present() {
    dropKeptFrame();
    if (_drawOnDemand) {
        resolve(*_frame);
        _kept = true;
    } else if (!(_skipUnchanged && !_invalid && _frame->sameAs(*_last))) {
        resolve(*_frame);
        send(*_frame);
        _invalid = false;
    }
    std::swap(_frame, _last);
    _frame->reset();
}

// Draws the kept frame once and lets go of its orphaned textures; without a kept frame it does
// nothing.
void SdlRenderer::drawKeptFrame() {
    if (_kept) {
        send(*_last);
        dropKeptFrame();
    }
}

void SdlRenderer::dropKeptFrame() {
    _kept = false;
    _orphans.clear();
}

}  // namespace cocos2d
