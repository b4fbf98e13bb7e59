// Where a player gets ahead of the browser's download: the screen waits with a loading mark (how
// much of the rest has come, of how much) until every file is in, then goes on. Off the browser,
// and once everything is in, it goes on at once.
#pragma once

#include <functional>

#include "cocos2d.h"

// Tag of the loading mark on the waiting screen.
constexpr int kLoadingMarkTag = 9001;

// Runs then once every file has arrived and is loaded (state/GameFiles.h): now, or in the
// screen's first frame after. A second call while the screen waits is ignored: then runs once.
void afterFilesArrive(cocos2d::Node* screen, const std::function<void()>& then);
