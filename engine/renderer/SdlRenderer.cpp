/*
 * Collects each frame's draws as batches over one shared vertex list, already in SDL's y-down
 * coordinates, and hands them to the SDL renderer only at present(). In on-demand mode present()
 * keeps the frame; when skipping is on and nothing invalidated the output, it skips a frame
 * identical to the last one; otherwise it uploads the frame's textures and sends the frame. The
 * frames then swap, so _last holds what was shown or kept. send() draws into the off-screen canvas
 * when one is in use, passes consecutive soft batches as a run to the soft layer, and draws every
 * other batch alone. The texture store asks, through the constructor's lambda, whether a kept
 * frame still draws an SDL texture.
 */
#include "renderer/SdlRenderer.h"

#include <SDL.h>

#include <cstring>
#include <utility>
#include <vector>

#include "base/Macros.h"
#include "renderer/Texture2D.h"
#include "renderer/TexturedRect.h"

namespace cocos2d {

struct SdlRenderer::Batch {
    Texture2D* texture;  // weak: alive from draw to present
    // The texture's version when drawn, so a frame drawn after its pixels changed does not compare
    // equal to the last one.
    unsigned int version;
    BlendFunc blend;
    // Index of the batch's first vertex in the frame's list; count is its number of vertices, a
    // multiple of 3.
    size_t first;
    size_t count;
    bool soft;
    // Set at present: the uploaded copy, which outlives the texture while the frame is kept.
    SDL_Texture* sdlTexture = nullptr;
    int width = 0;
    int height = 0;
    // Leaves out the SDL texture and its size, which resolve() sets only at present, so frames
    // compare on what was drawn.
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
    // Batch i is whole triangles within the vertices, right after the batch before: batches are
    // added in order, each taking the vertices that follow the last.
    bool holds(size_t i) const {
        const Batch& batch = batches[i];
        // Example: batches of 6 then 3 vertices begin at 0 and 6, so batch 1 holds only if its
        // first is 6 and at least 9 vertices exist.
        const size_t begins = i == 0 ? 0 : batches[i - 1].first + batches[i - 1].count;
        return batch.count % 3 == 0 && batch.first == begins &&
               batch.first + batch.count <= vertices.size();
    }
    // True if any batch was resolved to this SDL texture; asked of the kept frame by the texture
    // store.
    bool draws(const SDL_Texture* texture) const {
        for (const Batch& batch : batches) {
            if (batch.sdlTexture == texture) {
                return true;
            }
        }
        return false;
    }
    // clearColor and the vectors' capacity stay; a frame with no clear() draws over whatever the
    // target held.
    void reset() {
        cleared = false;
        batches.clear();
        vertices.clear();
    }
};

void SdlRenderer::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

bool SdlRenderer::useCanvas(int width, int height) {
    return _canvas.use(width, height);
}

void SdlRenderer::placeCanvas(int x, int y, int width, int height, bool sharp) {
    _canvas.place(x, y, width, height, sharp);
    // A new place changes the output even for an unchanged frame, so the next present() must send
    // it.
    _invalid = true;
}

// _kept starts false, so the store's lambda claims no texture until a frame is kept; _invalid
// starts true, so the first frame is always sent.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int height)
    : _renderer(renderer),
      _canvas(renderer),
      _softLayer(renderer),
      _textures(renderer,
                [this](const SDL_Texture* texture) { return _kept && _last->draws(texture); }),
      _height(height),
      _frame(std::make_unique<Frame>()),
      _last(std::make_unique<Frame>()) {}

// The parts go before the renderer; the texture store first gives back the pixels it holds.
SdlRenderer::~SdlRenderer() = default;

// Any batches drawn since the last present() are discarded.
void SdlRenderer::clear(const Color4B& color) {
    _frame->reset();
    _frame->cleared = true;
    _frame->clearColor = color;
}

void SdlRenderer::prepare(Texture2D* texture) {
    // A failed upload is tried again when the texture is drawn.
    _textures.upload(texture);
}

// Untextured batches keep a null SDL texture and draw as solid geometry; a textured batch left
// with a null one is skipped by draw().
void SdlRenderer::resolve(Frame& frame) {
    for (Batch& batch : frame.batches) {
        if (!batch.texture) {
            continue;
        }
        const TextureStore::Uploaded uploaded = _textures.upload(batch.texture);
        batch.sdlTexture = uploaded.texture;
        batch.width = uploaded.width;
        batch.height = uploaded.height;
    }
}

namespace {

// Maps GL blend factor constants to SDL's; any value not listed maps to ONE_MINUS_DST_COLOR.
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
    // A destination factor of zero overwrites, one adds, and any other becomes the ordinary alpha
    // blend.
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

void SdlRenderer::drawSoftTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                    BlendFunc blend) {
    // The layer's compositing holds for straight alpha only.
    addBatch(texture, vertices, count, blend, blend == BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void SdlRenderer::addBatch(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                           BlendFunc blend, bool soft) {
    // Trailing vertices that do not finish a triangle are dropped: a count of 7 keeps 6.
    count -= count % 3;
    if (!vertices || count == 0) {
        return;
    }
    // A texture of zero width draws as solid colour instead.
    if (texture && texture->getPixelsWide() == 0) {
        texture = nullptr;
    }
    // The batch starts where the vertex list ends now, which is what Frame::holds checks.
    _frame->batches.push_back(Batch{texture, texture ? texture->getVersion() : 0, blend,
                                    _frame->vertices.size(), count, soft});
    for (size_t i = 0; i < count; ++i) {
        const V2F_C4B_T2F& v = vertices[i];
        SDL_Vertex out;
        out.position.x = v.vertices.x;
        // Example with height 640: view y 0, the bottom, becomes SDL y 640, and view y 640 becomes
        // 0.
        out.position.y = static_cast<float>(_height) - v.vertices.y;
        out.color = SDL_Color{v.colors.r, v.colors.g, v.colors.b, v.colors.a};
        out.tex_coord.x = v.texCoords.u;
        // Texture v already runs down the image rows, as SDL's does, so it is not flipped.
        out.tex_coord.y = v.texCoords.v;
        _frame->vertices.push_back(out);
    }
}

void SdlRenderer::copy(SDL_Texture* texture, const TexturedRect& rect) {
    const SDL_Color& c = rect.getColor();
    // The rectangle's one colour goes in as colour and alpha mods, since a copy has no vertex
    // colours.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(_renderer.get(), texture, &rect.getSource(), &rect.getTarget(), 0, nullptr,
                      rect.getFlip());
    // Triangles take their colour from their vertices only.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::draw(const Batch& batch, const SDL_Vertex* vertices) {
    SDL_Renderer* r = _renderer.get();
    SDL_Texture* sdlTexture = batch.sdlTexture;
    // A textured batch with no uploaded copy is skipped rather than drawn as solid colour.
    if (batch.texture && !sdlTexture) {
        return;
    }
    const BlendFunc& blend = batch.blend;
    SDL_BlendMode mode = nearestBuiltIn(blend);
    // The three named blends use a built-in mode; any other gets a custom mode from its own colour
    // factors, with alpha always composed as ONE, ONE_MINUS_SRC_ALPHA.
    if (blend != BlendFunc::ALPHA_NON_PREMULTIPLIED && blend != BlendFunc::ADDITIVE &&
        blend != BlendFunc::DISABLE) {
        mode = SDL_ComposeCustomBlendMode(
            toSdlFactor(blend.src), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    const int applied = sdlTexture ? SDL_SetTextureBlendMode(sdlTexture, mode)
                                   : SDL_SetRenderDrawBlendMode(r, mode);
    // A nonzero result means the renderer refused the mode, so the nearest built-in one is set
    // instead.
    if (applied != 0) {
        if (sdlTexture) {
            SDL_SetTextureBlendMode(sdlTexture, nearestBuiltIn(blend));
        } else {
            SDL_SetRenderDrawBlendMode(r, nearestBuiltIn(blend));
        }
    }
    TexturedRect rect;
    // initWithTriangles decides whether the textured triangles can be copied as one rectangle; if
    // not, and for solid batches, the vertices go through RenderGeometry.
    if (sdlTexture && rect.initWithTriangles(vertices, batch.count, batch.width, batch.height)) {
        copy(sdlTexture, rect);
    } else {
        SDL_RenderGeometry(r, sdlTexture, vertices, static_cast<int>(batch.count), nullptr, 0);
    }
}

void SdlRenderer::drawSoft(const Frame& frame, size_t first, size_t last) {
    // A run of batches holds a run of vertices.
    CCASSERT(first < last && last <= frame.batches.size(), "SdlRenderer: an empty run of batches");
    for (size_t i = first; i < last; ++i) {
        CCASSERT(frame.holds(i), "SdlRenderer: a batch lies outside its frame's vertices");
    }
    // A run's batches are contiguous, so its vertices form one span from the first batch's start
    // to the last batch's end.
    const size_t begin = frame.batches[first].first;
    const size_t end = frame.batches[last - 1].first + frame.batches[last - 1].count;
    const bool layered =
        _softLayer.draw(frame.vertices.data() + begin, end - begin, [&](const SDL_Vertex* scaled) {
            for (size_t i = first; i < last; ++i) {
                // The scaled copy starts at begin, so each batch's vertices lie at its offset from
                // begin.
                draw(frame.batches[i], scaled + (frame.batches[i].first - begin));
            }
        });
    // Without a layer the run is drawn at full resolution, batch by batch.
    if (!layered) {
        for (size_t i = first; i < last; ++i) {
            draw(frame.batches[i], frame.vertices.data() + frame.batches[i].first);
        }
    }
}

void SdlRenderer::send(const Frame& frame) {
    SDL_Renderer* r = _renderer.get();
    // begin() comes before the clear and the batches so that both land on the canvas picture when
    // one is used.
    const bool throughCanvas = _canvas.begin();
    if (frame.cleared) {
        SDL_SetRenderDrawColor(r, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                               frame.clearColor.a);
        SDL_RenderClear(r);
    }
    // i advances inside the loop: by one past a plain batch, or past a whole run of soft batches.
    for (size_t i = 0; i < frame.batches.size();) {
        if (!frame.batches[i].soft) {
            CCASSERT(frame.holds(i), "SdlRenderer: a batch lies outside its frame's vertices");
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
        _canvas.end();
    }
    SDL_RenderPresent(r);
}

void SdlRenderer::present() {
    // A new present replaces any kept frame, so the store may free textures only that frame still
    // needed.
    dropKeptFrame();
    if (_drawOnDemand) {
        resolve(*_frame);
        _kept = true;
    } else if (!(_skipUnchanged && !_invalid && _frame->sameAs(*_last))) {
        resolve(*_frame);
        send(*_frame);
        _invalid = false;
    }
    // After the swap _last holds this frame, whether sent, kept or skipped, and the old one is
    // emptied for the next frame.
    std::swap(_frame, _last);
    _frame->reset();
}

// The kept frame's textures were resolved at present(), so it is sent as it stands before the
// store may free them.
void SdlRenderer::drawKeptFrame() {
    if (_kept) {
        send(*_last);
        dropKeptFrame();
    }
}

void SdlRenderer::dropKeptFrame() {
    _kept = false;
    _textures.dropOrphans();
}

}  // namespace cocos2d
