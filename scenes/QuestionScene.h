// The television close-up: one question with its picture, its options and an exit. A right
// answer adds time, a wrong one takes some away, and either brings a fresh screen with the next
// question at once, a short feedback text over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/BaseScene.h"
#include "state/QuizEntry.h"

class QuestionScene : public BaseScene {
public:
    // Options are tagged with their index, so a question offers at most this many.
    static constexpr int kExitTvTag = 15;

    static QuestionScene* create(const QuizEntry& entry);

    ~QuestionScene() override;
    bool init() override;
    // An option (its index as tag) or the exit; an index that is not the answer is wrong.
    void menuCallback(cocos2d::Ref* sender);
    // Change the time, draw the next question and switch to it with the feedback text. With an
    // empty library they log a line and change nothing.
    static void onRightAnswer();
    static void onWrongAnswer();

private:
    explicit QuestionScene(const QuizEntry& entry);

    // Held from construction until init adds it; null when the sheet lacks the frame.
    cocos2d::Sprite* picture = nullptr;
    // One item per option that has a text, in option order, each retained until destruction.
    std::vector<cocos2d::MenuItemFont*> optionItems;
    int32_t answer = 0;
    std::string questionText;  // as stored (GBK)
};
