/*
 * Checks a question library by running the game's own parse on its bytes and judging what that
 * parse yields. File-wide problems come first, then each question that was read goes through
 * QuestionCheck, then the point where the parse stopped, then the whole file's bytes as GBK.
 * QuestionCheck holds references to the parse result, the frame set and the shared problem list,
 * so it must not outlive check. Texts are decoded from GBK and measured with the engine's text
 * renderer at the quiz's font sizes and box widths.
 */
#include "tools/quelib/QuestionLibraryChecker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "platform/Device.h"
#include "state/QuestionLibraryReader.h"
#include "state/QuizLayout.h"
#include "text/GbkCodec.h"
#include "tools/quelib/LineNumber.h"
#include "tools/quelib/XmlDeclaration.h"

namespace quelib {

namespace {

using namespace QuizLayout;

// The quiz's sizes in whole pixels, as the engine measures text.
constexpr int kQuestionBoxWidth = static_cast<int>(kScreenWidth * kQuestionBoxWidthShare);
// The casts truncate, so a fractional layout size rounds down to whole pixels.
constexpr int kQuestionBoxPixels = static_cast<int>(kQuestionBoxHeight);
constexpr int kQuestionPixels = static_cast<int>(kQuestionFontSize);
constexpr int kOptionPixels = static_cast<int>(kOptionFontSize);

// A number as the game reads it, and a word when the game held it to the 32-bit range.
std::string numberRead(int32_t value) {
    // A value written as exactly INT32_MAX or INT32_MIN also gets the note, since it cannot be
    // told apart from a clamped one.
    const bool atLimit = value == INT32_MAX || value == INT32_MIN;
    return std::to_string(value) + (atLimit ? " (the game holds numbers to 32 bits)" : "");
}

// True only for a non-empty text whose first or last byte counts as white space for std::isspace;
// inner spaces pass.
bool hasOuterSpace(const std::string& text) {
    return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                             std::isspace(static_cast<unsigned char>(text.back())));
}

// The size the engine draws UTF-8 text at; a box width wraps it. False when no face opens.
bool measure(const std::string& utf8, const char* font, int size, int boxWidth,
             cocos2d::TextImage& image) {
    cocos2d::FontDefinition definition;
    definition.fontName = font;
    definition.fontSize = size;
    definition.dimensionWidth = boxWidth;
    // The measured size comes back in image's width and height, which the callers compare with the
    // layout.
    return cocos2d::Device::getTextureDataForText(utf8, definition, image);
}

// The checks of one question, collected under its position and tag.
class QuestionCheck {
public:
    // Holds references, so the question, the frame set and the problem list must outlive this
    // object.
    QuestionCheck(int position, const ReadQuestion& question, const std::set<std::string>& frames,
                  std::vector<Problem>& problems)
        : _question(question), _frames(frames), _problems(problems) {
        _position = position;
    }

    // Each step reports on its own, so a bad picture does not stop the text or option checks.
    void run() {
        checkPicture(_question.entry->imageName);
        checkQuestionText(_question.entry->text);
        checkOptions();
    }

    bool foundBadGbk() const { return _badGbk; }

private:
    void report(std::string reason) {
        // Every report carries the question's position and tag, which describe turns into its
        // label.
        _problems.push_back(Problem{_position, _question.tag, std::move(reason)});
    }

    // The text as UTF-8, or false (reported) when it is empty, padded or not GBK.
    bool readable(const std::string& gbk, const std::string& what, std::string& utf8) {
        // Decoding comes first. An empty text decodes and then reaches the emptiness check, while
        // a padded text that fails to decode is reported only as not GBK.
        const cocos2d::GbkCodec::Result converted =
            cocos2d::GbkCodec::toUtf8(gbk, cocos2d::GbkCodec::Policy::Strict);
        if (!converted.ok) {
            _badGbk = true;
            // badOffset is 0-based; adding 1 gives a byte number counted from 1, so offset 0 shows
            // as byte 1.
            report(what + " is not valid GBK (byte " + std::to_string(converted.badOffset + 1) +
                   ")");
            return false;
        }
        utf8 = converted.text;
        if (gbk.empty()) {
            report(what + " is empty");
            return false;
        }
        // Padding is reported, but the text still counts as readable and goes on to be measured.
        if (hasOuterSpace(gbk)) {
            report(what + " starts or ends with white space, which the quiz would show");
        }
        return true;
    }

    void checkPicture(const std::string& name) {
        if (name.empty()) {
            report("names no picture");
        } else if (_frames.count(name) == 0) {
            report("picture \"" + name + "\" is not a frame of the sprite sheet");
        }
    }

    void checkQuestionText(const std::string& gbk) {
        std::string utf8;
        if (!readable(gbk, "the question", utf8)) {
            return;
        }
        cocos2d::TextImage image;
        // The question is wrapped at the question box width, so only its height can overflow.
        if (!measure(utf8, kQuestionFont, kQuestionPixels, kQuestionBoxWidth, image)) {
            report(std::string("the question cannot be measured: no face for ") + kQuestionFont);
        } else if (image.height > kQuestionBoxPixels) {
            report("the question needs " + std::to_string(image.height) + " px in its " +
                   std::to_string(kQuestionBoxWidth) + " x " + std::to_string(kQuestionBoxPixels) +
                   " box at " + std::to_string(kQuestionPixels) +
                   " px: its last lines would be cut off");
        }
    }

    void checkOptions() {
        const QuizEntry& entry = *_question.entry;
        // num is compared with the option elements the parse counted, while the count range and
        // the answer below use entry.options.
        const int present = _question.optionElements;
        if (!_question.optionCount.has_value()) {
            report("the options have no num: the quiz shows none of them");
        } else if (*_question.optionCount != present) {
            report("num is " + numberRead(*_question.optionCount) + " but there are " +
                   std::to_string(present) + " options");
        }
        const int shown = static_cast<int>(entry.options.size());
        if (shown < kMinOptions || shown > kMaxOptions) {
            report("offers " + std::to_string(shown) + " options; a question needs " +
                   std::to_string(kMinOptions) + " to " + std::to_string(kMaxOptions));
        }
        if (!_question.hasAnswer) {
            report("the options have no bingo (the index of the right one)");
        } else if (entry.answer < 0 || entry.answer >= shown) {
            const std::string range =
                shown > 0 ? " (0 to " + std::to_string(shown - 1) + ")" : std::string();
            report("the right answer, bingo " + numberRead(entry.answer) + ", is not among its " +
                   std::to_string(shown) + " options" + range);
        }
        // Only options that decode are recorded, and duplicates are compared by their GBK bytes.
        std::vector<std::pair<int, std::string>> seen;  // option number, text
        for (int i = 0; i < shown; ++i) {
            const std::string what = "option " + std::to_string(i + 1);
            const std::string& gbk = entry.options[static_cast<size_t>(i)];
            std::string utf8;
            if (!readable(gbk, what, utf8)) {
                continue;
            }
            // Every earlier equal option gets its own report, so a third option equal to the first
            // two yields two problems.
            for (const auto& [number, text] : seen) {
                if (text == gbk) {
                    report(what + " reads the same as option " + std::to_string(number));
                }
            }
            // It is recorded before the line-break test, so an option holding a break still counts
            // for later duplicates.
            seen.emplace_back(i + 1, gbk);
            if (utf8.find('\n') != std::string::npos) {
                report(what + " holds a line break; options stand one line each");
                continue;
            }
            cocos2d::TextImage image;
            // No box width is passed, so the width measured is the option's width on one line,
            // compared with the whole screen.
            if (!measure(utf8, kOptionFont, kOptionPixels, 0, image)) {
                report(what + " cannot be measured: no face for " + kOptionFont);
            } else if (image.width > kScreenWidth) {
                report(what + " is " + std::to_string(image.width) + " px wide at " +
                       std::to_string(kOptionPixels) + " px, wider than the " +
                       std::to_string(kScreenWidth) + " px screen");
            }
        }
    }

    const ReadQuestion& _question;
    const std::set<std::string>& _frames;
    std::vector<Problem>& _problems;
    int _position = 0;
    bool _badGbk = false;
};

// A question the game stops reading at: it and every question counted after it are lost.
void reportStop(const QuestionLibraryRead& read, std::vector<Problem>& problems) {
    // Only the four stops that lose questions are reported here; any other stop value adds
    // nothing.
    std::string reason;
    switch (read.stop) {
        case LibraryStop::NoPicture:
        case LibraryStop::NoText:
        case LibraryStop::NoOptions:
            reason = "has " + std::to_string(read.found) +
                     " of the three elements it needs (picture, question, options)";
            break;
        case LibraryStop::NoOption:
            reason = "num is " + numberRead(read.asked) + " but there are " +
                     std::to_string(read.found) + " options";
            break;
        default:
            return;
    }
    // The stopped question is the one after the last question read, so its position is one past
    // their count.
    const int position = static_cast<int>(read.questions.size()) + 1;
    // Lost questions are counted from QNum capped by the elements present. With QNum 10, 8
    // elements and a stop at position 4, this question and the 4 after it are lost. With no QNum,
    // nothing after it is counted.
    const int counted = std::min(read.questionCount.value_or(0), read.questionElements);
    reason += ": the game stops reading here and loses this question";
    if (counted > position) {
        reason += " and the " + std::to_string(counted - position) + " after it";
    }
    problems.push_back(Problem{position, read.stopTag, std::move(reason)});
}

// Takes the name by value so it can uppercase it, which makes the match ignore case: "gbk" and
// "Cp936" both pass.
bool namesGbk(std::string encoding) {
    for (char& c : encoding) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return encoding == "GBK" || encoding == "CP936" || encoding == "GB18030";
}

}  // namespace

std::string Problem::describe() const {
    // Position 0 marks a file-wide problem, which carries no label.
    if (question == 0) {
        return reason;
    }
    std::string label = "question " + std::to_string(question);
    if (!tag.empty()) {
        label += " (Tag " + tag + ")";
    }
    return label + ": " + reason;
}

QuestionLibraryChecker::QuestionLibraryChecker(std::set<std::string> frames)
    : _frames(std::move(frames)) {}

std::vector<Problem> QuestionLibraryChecker::check(const std::string& bytes) const {
    std::vector<Problem> problems;
    auto fileProblem = [&problems](std::string reason) {
        problems.push_back(Problem{0, "", std::move(reason)});
    };
    // The questions as the game reads them: what it cannot read is what matters.
    const QuestionLibraryRead read = parseQuestionLibrary(bytes);
    // Without a parse nothing else can be judged, so the parse error is the only problem.
    if (read.stop == LibraryStop::NotXml) {
        fileProblem(read.error);
        return problems;
    }
    XmlDeclaration declaration;
    std::string declarationError;
    if (!declaration.read(bytes, declarationError)) {
        fileProblem(declarationError);
    } else if (!namesGbk(declaration.encoding())) {
        fileProblem(declaration.encoding().empty()
                        ? "no XML declaration names the encoding GBK"
                        : "the XML declaration names the encoding " + declaration.encoding() +
                              ", but the game reads GBK");
    }
    // With no element there are no counts or questions to check, so only any declaration problem
    // stands.
    if (read.stop == LibraryStop::NoElement) {
        fileProblem("holds no element");
        return problems;
    }
    // QNum is compared with the question elements in the file, not with the questions the parse
    // kept.
    if (!read.questionCount.has_value()) {
        fileProblem("the root has no QNum: the game reads no question");
    } else if (*read.questionCount != read.questionElements) {
        fileProblem("QNum is " + numberRead(*read.questionCount) + " but there are " +
                    std::to_string(read.questionElements) + " questions");
    }
    if (read.questionElements == 0) {
        fileProblem("holds no question");
    }
    bool badGbk = false;
    // Questions are checked in reading order, each under its 1-based position.
    for (size_t i = 0; i < read.questions.size(); ++i) {
        QuestionCheck question(static_cast<int>(i) + 1, read.questions[i], _frames, problems);
        question.run();
        badGbk = badGbk || question.foundBadGbk();
    }
    reportStop(read, problems);
    const cocos2d::GbkCodec::Result whole =
        cocos2d::GbkCodec::toUtf8(bytes, cocos2d::GbkCodec::Policy::Strict);
    // The whole file is decoded again to catch bad bytes outside question texts. A file where a
    // question text already failed gets no second, file-wide report.
    if (!badGbk && !whole.ok) {
        fileProblem("line " + std::to_string(lineOf(bytes, whole.badOffset)) +
                    ": bytes that are not valid GBK");
    }
    return problems;
}

}  // namespace quelib
