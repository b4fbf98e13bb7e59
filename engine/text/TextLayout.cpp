/*
 * Breaks UTF-32 text into lines from per-character advances. breakLines cuts the text into
 * paragraphs at '\n'. breakParagraph fills each line greedily up to maxWidth, remembering the last
 * break that canBreakBefore allows. makeLine trims trailing spaces and sums the width. The line
 * and block offsets for alignment are computed separately from the box size.
 */
#include "text/TextLayout.h"

namespace cocos2d {

namespace {

bool isSpace(char32_t c) {
    // '\r' counts as a space so it can hang at a line's end, and its advance is treated as 0.
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\r';
}

bool isClosingPunctuation(char32_t c) {
    static const std::u32string closing = U"，。！？、；：”’）》」』】〕〉…—·%,.!?;:)]}";
    return closing.find(c) != std::u32string::npos;
}

bool isOpeningPunctuation(char32_t c) {
    static const std::u32string opening = U"“‘（《「『【〔〈([{";
    return opening.find(c) != std::u32string::npos;
}

bool canBreakBefore(const std::u32string& text, size_t i) {
    // Callers only pass i > 0, so text[i - 1] exists.
    const char32_t previous = text[i - 1];
    const char32_t current = text[i];
    // A line never starts with a space: spaces stay on the line before, where makeLine trims them.
    if (isSpace(current)) {
        return false;
    }
    if (isSpace(previous)) {
        return true;
    }
    if (isClosingPunctuation(current) || isOpeningPunctuation(previous)) {
        return false;
    }
    // Two Latin letters never break apart: a|b is no break, a|中 is one.
    return TextLayout::isCjk(previous) || TextLayout::isCjk(current);
}

TextLine makeLine(const std::u32string& text, const std::vector<int>& advances, size_t begin,
                  size_t end) {
    while (end > begin && isSpace(text[end - 1])) {
        --end;
    }
    TextLine line{begin, end, 0};
    for (size_t i = begin; i < end; ++i) {
        // TextLine begin and end index the whole text, not the paragraph.
        line.width += text[i] == U'\r' ? 0 : advances[i];
    }
    return line;
}

void breakParagraph(const std::u32string& text, const std::vector<int>& advances, size_t begin,
                    size_t end, int maxWidth, std::vector<TextLine>& lines) {
    size_t start = begin;
    while (true) {
        // Any maxWidth of 0 or less keeps the whole paragraph on one line.
        if (maxWidth <= 0) {
            lines.push_back(makeLine(text, advances, start, end));
            return;
        }
        int width = 0;
        size_t lastBreak = start;
        size_t i = start;
        for (; i < end; ++i) {
            // The break is recorded before the width test, so a break just before the overflowing
            // character can be used.
            if (i > start && canBreakBefore(text, i)) {
                lastBreak = i;
            }
            const int advance = text[i] == U'\r' ? 0 : advances[i];
            // The first character of a line always fits, however wide it is, and spaces never
            // overflow, so they hang past the edge.
            if (i > start && !isSpace(text[i]) && width + advance > maxWidth) {
                break;
            }
            width += advance;
        }
        if (i == end) {
            lines.push_back(makeLine(text, advances, start, end));
            return;
        }
        // No break opportunity on the line: the word alone is too wide, cut it where it overflows.
        const size_t cut = lastBreak > start ? lastBreak : i;
        lines.push_back(makeLine(text, advances, start, cut));
        start = cut;
        // Spaces after the cut are skipped; if only spaces remain, no further line is added.
        while (start < end && isSpace(text[start])) {
            ++start;
        }
        if (start == end) {
            return;
        }
    }
}

}  // namespace

bool TextLayout::isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<TextLine> TextLayout::breakLines(const std::u32string& text,
                                             const std::vector<int>& advances, int maxWidth) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    // i == text.size() closes the last paragraph, so empty text gives one empty line and a
    // trailing '\n' gives a final empty line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            breakParagraph(text, advances, begin, i, maxWidth, lines);
            begin = i + 1;
        }
    }
    return lines;
}

int TextLayout::lineOffset(TextHAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextHAlignment::CENTER:
            return (boxWidth - lineWidth) / 2;
        case TextHAlignment::RIGHT:
            return boxWidth - lineWidth;
        default:
            return 0;
    }
}

int TextLayout::blockOffset(TextVAlignment alignment, int boxHeight, int textHeight) {
    // A block at least as tall as the box always starts at the top, whatever the alignment.
    if (boxHeight <= textHeight) {
        return 0;
    }
    switch (alignment) {
        case TextVAlignment::CENTER:
            return (boxHeight - textHeight) / 2;
        case TextVAlignment::BOTTOM:
            return boxHeight - textHeight;
        default:
            return 0;
    }
}

}  // namespace cocos2d
