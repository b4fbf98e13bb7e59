/*
 * Renders a system-font string into one texture on demand and draws it as a textured quad. Setters
 * only store a value and, if it changed, mark the content dirty. updateContent then builds a
 * FontDefinition, asks Device for pixels and fills the texture; draw, getContentSize and
 * getTexture all run it lazily. With an outline or shadow the fill colour is baked into the
 * texture, so draw re-renders when the displayed colour moves away from it. Effects enlarge the
 * texture past the content box, and _boxLeft and _boxTop record the offset that draw needs to
 * place it.
 */
#include "2d/Label.h"

#include <cmath>

#include "base/Director.h"
#include "base/DumpFormat.h"
#include "base/Macros.h"
#include "platform/Device.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "text/TextEncoding.h"

namespace cocos2d {

namespace {
// Effects are drawn into the label's texture, which grows by their reach: far beyond anything
// legible they would only cost memory and time.
constexpr int kLargestEffect = 64;

// Truncates to whole pixels: zero, negative and NaN lengths become 0, and 12.7 becomes 12.
unsigned int wholePixels(float length) {
    return length > 0 ? static_cast<unsigned int>(length) : 0;
}
}  // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    auto* label = new Label();
    if (label->initWithSystemFont(text, font, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

// Only the texture needs releasing; it stays null if nothing was ever rendered.
Label::~Label() {
    if (_texture) {
        _texture->release();
    }
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment,
                               TextVAlignment vAlignment) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _text = text;
    _fontName = font;
    _fontSize = fontSize;
    _dimensionWidth = wholePixels(dimensions.width);
    _dimensionHeight = wholePixels(dimensions.height);
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    return true;
}

void Label::setString(const std::string& text) {
    // Identical text returns before dirtying, so a repeated string costs no rendering.
    if (text == _text) {
        return;
    }
    _text = text;
    contentChanged();
}

void Label::setSystemFontName(const std::string& font) {
    if (font != _fontName) {
        _fontName = font;
        contentChanged();
    }
}

void Label::setSystemFontSize(float fontSize) {
    if (fontSize != _fontSize) {
        _fontSize = fontSize;
        contentChanged();
    }
}

// The two sides are compared together, so changing one or both re-renders once.
void Label::setDimensions(unsigned int width, unsigned int height) {
    if (width != _dimensionWidth || height != _dimensionHeight) {
        _dimensionWidth = width;
        _dimensionHeight = height;
        contentChanged();
    }
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    // Rejecting a too-wide outline leaves the size, colour and dirty state untouched.
    if (CC_MISUSED(outlineSize > kLargestEffect,
                   "Label: an outline over 64 pixels wide was not drawn")) {
        return;
    }
    // Without a positive size the current size stays: after disableEffect, a call with the default
    // -1 only stores the colour and draws no outline.
    if (outlineSize > 0) {
        _outlineSize = outlineSize;
    }
    _outlineColor = outlineColor;
    contentChanged();
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int) {
    // The check is a negated conjunction, so NaN offsets, which fail every comparison, are
    // rejected too; exactly 64 each way still passes.
    if (CC_MISUSED(!(std::fabs(offset.width) <= kLargestEffect &&
                     std::fabs(offset.height) <= kLargestEffect),
                   "Label: a shadow over 64 pixels away was not drawn")) {
        return;
    }
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    contentChanged();
}

void Label::disableEffect() {
    // Only dirties when an effect is on; the stored colours and offset stay for a later enable.
    if (hasEffect()) {
        _outlineSize = 0;
        _shadowEnabled = false;
        contentChanged();
    }
}

Size Label::getDimensions() const {
    return Size(static_cast<float>(_dimensionWidth), static_cast<float>(_dimensionHeight));
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    if (hAlignment != _hAlignment) {
        _hAlignment = hAlignment;
        contentChanged();
    }
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    if (vAlignment != _vAlignment) {
        _vAlignment = vAlignment;
        contentChanged();
    }
}

void Label::contentChanged() {
    _contentDirty = true;
    Director::markChanged();
}

void Label::updateContent() {
    if (!_contentDirty) {
        return;
    }
    _contentDirty = false;
    // Cleared first so that a failed rendering leaves draw with nothing to show.
    _hasText = false;
    FontDefinition font;
    font.fontName = _fontName;
    // Rounded to the nearest pixel, with halves going away from zero: 12.5 becomes 13.
    font.fontSize = static_cast<int>(std::lround(_fontSize));
    font.dimensionWidth = static_cast<int>(_dimensionWidth);
    font.dimensionHeight = static_cast<int>(_dimensionHeight);
    font.hAlignment = _hAlignment;
    font.vAlignment = _vAlignment;
    // Only effect renderings carry colours; a plain rendering is tinted later by draw.
    if (hasEffect()) {
        // Remembered so that draw can tell when the displayed colour has changed since this
        // rendering.
        _renderedFill = _displayedColor;
        font.fillColor = _renderedFill;
        font.outlineSize = _outlineSize;
        font.outlineColor = _outlineColor;
        font.shadowEnabled = _shadowEnabled;
        font.shadowOffsetX = static_cast<int>(std::lround(_shadowOffset.width));
        font.shadowOffsetY = static_cast<int>(std::lround(_shadowOffset.height));
        font.shadowColor = _shadowColor;
    }
    TextImage image;
    if (Device::getTextureDataForText(_text, font, image)) {
        // One texture for the label's life: the countdown re-renders ten times a second.
        if (!_texture) {
            _texture = new Texture2D();
            _hasText = _texture->initWithData(image.data.data(), image.width, image.height);
        } else {
            // If the update fails, the old pixels stay in the texture but _hasText stays false, so
            // draw skips them.
            _hasText = _texture->updateWithData(image.data.data(), image.width, image.height);
        }
    }
    if (_hasText) {
        // The content box comes from the rendering's box, not from the texture, whose size
        // includes the effect overhang.
        _contentSize =
            Size(static_cast<float>(image.boxWidth), static_cast<float>(image.boxHeight));
        _boxLeft = image.boxLeft;
        _boxTop = image.boxTop;
    } else {
        // With no rendering the size falls back to the dimensions, which is 0 x 0 for a fitted
        // box.
        _contentSize = getDimensions();
    }
}

const Size& Label::getContentSize() const {
    // Sizes are asked on const paths (bounding boxes, transforms); rendering there is what
    // makes them right.
    const_cast<Label*>(this)->updateContent();
    return _contentSize;
}

Texture2D* Label::getTexture() const {
    const_cast<Label*>(this)->updateContent();
    return _texture;
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // A colour change, such as one cascaded from a parent, forces a re-render because the fill is
    // baked into an effect texture.
    if (hasEffect() && _displayedColor != _renderedFill) {
        _contentDirty = true;
    }
    updateContent();
    // Content is brought up to date first, even when nothing will be drawn.
    if (!renderer || !_hasText || _displayedOpacity == 0) {
        return;
    }
    // With an effect the texture holds every colour already; only the opacity is applied.
    const Color4B colour(hasEffect() ? Color3B::WHITE : _displayedColor, _displayedOpacity);
    // The texture, overhang included, around the content box; its rows run top-down, so the
    // lowest edge samples the last row.
    const Size image = _texture->getContentSize();
    // Example: content 100 x 20, boxLeft 2, boxTop 2 and a 104 x 24 texture give left -2, top 22,
    // right 102 and bottom -2, a 2-pixel margin round the box.
    const float left = static_cast<float>(-_boxLeft);
    const float top = _contentSize.height + static_cast<float>(_boxTop);
    const float right = left + image.width;
    const float bottom = top - image.height;
    const Vec2 corners[4] = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top),
                             Vec2(left, top)};
    const Tex2F uv[4] = {Tex2F(0, 1), Tex2F(1, 1), Tex2F(1, 0), Tex2F(0, 0)};
    V2F_C4B_T2F quad[4];
    for (int i = 0; i < 4; ++i) {
        // Vertices are transformed here, so the renderer receives world coordinates.
        quad[i].vertices = PointApplyAffineTransform(corners[i], nodeToWorld);
        quad[i].colors = colour;
        quad[i].texCoords = uv[i];
    }
    // The quad is split into two triangles, 0-1-2 and 0-2-3.
    const V2F_C4B_T2F triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    renderer->drawTriangles(_texture, triangles, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void Label::appendTextFields(std::string& out) const {
    out += " text=" + dump::quoted(_text);
    // The font name may be GBK; converting it keeps the dump UTF-8.
    out += " font=" + dump::quoted(TextEncoding::toUtf8(_fontName));
    out += " fontsize=" + dump::number(_fontSize);
}

void Label::appendDumpFields(std::string& out) const {
    appendTextFields(out);
    // The node's own colour is dumped, not the cascaded displayed one.
    out += " color=" + dump::color(_realColor);
}

}  // namespace cocos2d
