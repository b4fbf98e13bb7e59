// The face of the game's own texts: the countdown, the screens' labels and the quiz's question.
// The name is GBK in the game and UTF-8 in the tools, which the engine both reads.
#pragma once

constexpr const char* kTextFace = "楷体";
