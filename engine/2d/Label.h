// A system-font text node: the string rendered into one texture, tinted by the node's colour and
// opacity, with an optional outline and shadow. Leaves out TTF/BMFont/char-map labels, glow,
// the shadow's blur and per-letter access.
#pragma once

#include <string>

#include "2d/LabelProtocol.h"
#include "2d/Node.h"
#include "base/TextAlignment.h"

namespace cocos2d {

class Texture2D;

class Label : public Node, public LabelProtocol {
public:
    // font: a family name in UTF-8 or GBK; fontSize in pixels of the font's em (character)
    // height; a line is the face's full cell (ascent + descent) high.
    // dimensions: 0 x 0 for a box fitted to the text; with a width the text wraps inside it
    // and is aligned in the box; fractions of the box are dropped.
    static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;

    // UTF-8. Re-rendered at the next draw or size query, and only if it changed.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return _text; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _fontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _fontSize; }
    void setDimensions(unsigned int width, unsigned int height);
    Size getDimensions() const;
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // Effects draw around the letters, outside the content size: the box, the bounding box and
    // where the letters sit stay as without them. The letters keep the node's colour, each
    // effect has its own; the node's opacity fades them all. They last through every later
    // change of string, font or box, until disableEffect.
    // A ring of outlineSize pixels around the letters, at most 64; a size of 0 or less only
    // recolours an outline already on.
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    // The letters again in shadowColor (its alpha their opacity), moved by offset in pixels
    // (y upwards, at most 64 each way), under them and their outline. The blur radius is
    // ignored: the shadow is hard-edged.
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    // Outline and shadow off: the plain rendering again.
    void disableEffect();

    // The rendered box: the text's extent, or the dimensions when they are set.
    const Size& getContentSize() const override;
    // The last rendering, one texture for the label's life; null until a text was rendered.
    Texture2D* getTexture() const;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    // Appends text="..." font="..." fontsize=N (the driver's dump, also for items showing it).
    void appendTextFields(std::string& out) const;
    void appendDumpFields(std::string& out) const override;

protected:
    Label() = default;
    bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment);

private:
    bool hasEffect() const { return _outlineSize > 0 || _shadowEnabled; }
    // The text needs rendering again, and the screen drawing again.
    void contentChanged();
    // Renders the text if something changed since the last rendering.
    void updateContent();

    std::string _text;
    std::string _fontName;
    float _fontSize = 0;
    unsigned int _dimensionWidth = 0;
    unsigned int _dimensionHeight = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;

    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Size _shadowOffset;
    Color4B _shadowColor = Color4B::BLACK;
    // With an effect the letters' colour is drawn into the texture, not tinted: this one.
    Color3B _renderedFill = Color3B::WHITE;
    // Where the content box lies in the texture, which effects make larger than the box.
    int _boxLeft = 0;
    int _boxTop = 0;

    bool _contentDirty = true;
    Texture2D* _texture = nullptr;  // retained; kept and refilled across strings
    bool _hasText = false;          // the texture holds the current string
};

}  // namespace cocos2d
