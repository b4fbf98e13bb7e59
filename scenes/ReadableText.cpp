#include "scenes/ReadableText.h"

USING_NS_CC;

namespace {

// Two pixels hold white letters at 4.5 : 1 or better against the ring right around them, whatever
// lies further out, and stay clear of the neighbouring letters at 24 points.
constexpr int kOutlineSize = 2;

}  // namespace

void outlineOverPicture(Label* label) {
    label->enableOutline(Color4B::BLACK, kOutlineSize);
}
