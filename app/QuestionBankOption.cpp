/*
 * Loads a question bank file and, when it has no problems, moves its questions into the delegate.
 * Otherwise the bank's report goes to standard error, and also to a message window limited to
 * kProblemsInWindow problems when one is asked for.
 */
#include "app/QuestionBankOption.h"

#include <cstdio>
#include <limits>

#include "app/AppDelegate.h"
#include "state/QuestionBank.h"
#include "state/TextConvert.h"

namespace {

// As many problems as a message window shows before it would outgrow the screen.
constexpr size_t kProblemsInWindow = 20;

}  // namespace

bool useQuestionBank(AppDelegate& app, const std::filesystem::path& file, bool messageWindow) {
    QuestionBank bank = QuestionBank::load(file);
    if (!bank.ok()) {
        // The largest size_t as the limit lets the terminal report list every problem.
        std::fputs(bank.report(std::numeric_limits<size_t>::max()).c_str(), stderr);
        if (messageWindow) {
            cocos2d::MessageWindow::showError(
                ansiToUtf8("密室倒计时：题库有问题"),
                bank.report(kProblemsInWindow) + ansiToUtf8("\n（点一下或按回车关闭）"), "黑体");
        }
        return false;
    }
    app.playWith(bank.takeQuestions());
    return true;
}
