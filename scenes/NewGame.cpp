/*
 * Resets the game state first, then hands the director a new scene holding a fresh narration
 * screen.
 */
#include "scenes/NewGame.h"

#include "cocos2d.h"
#include "scenes/SceneWith.h"
#include "scenes/StoryScene.h"
#include "state/GameState.h"

USING_NS_CC;

void startNewGame() {
    resetGameState();
    Director::getInstance()->replaceScene(sceneWith(StoryScene::create()));
}
