// Every text the game stores is GBK (code page 936); labels and menu items take UTF-8.
#pragma once

#include <string>

// Returns the GBK text as UTF-8. Only the bytes before the first zero byte are converted; a
// byte that starts no valid GBK character becomes U+FFFD and the rest still converts.
std::string ansiToUtf8(std::string text);
