#include "state/TextConvert.h"

#include <cstring>

#include "cocos2d.h"

std::string ansiToUtf8(std::string text) {
    // Stored texts end at their first zero byte, as C strings do.
    text.resize(std::strlen(text.c_str()));
    return cocos2d::GbkCodec::toUtf8(text, cocos2d::GbkCodec::Policy::Replace).text;
}
