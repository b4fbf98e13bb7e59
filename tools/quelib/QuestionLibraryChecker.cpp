#include "tools/quelib/QuestionLibraryChecker.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/Device.h"
#include "platform/GbkCodec.h"
#include "tools/quelib/LineNumber.h"

namespace quelib {

namespace {

// Where the quiz puts its texts on the 480 x 640 screen: the question wraps in a box 0.6 of the
// width across and 130 high, in "楷体" at 30; the options stand one line each, centred, in the
// default menu font ("Marker Felt") at the 24 the room sets; five fit above the exit.
constexpr int kScreenWidth = 480;
constexpr int kQuestionBoxWidth = kScreenWidth * 6 / 10;
constexpr int kQuestionBoxHeight = 130;
constexpr int kQuestionFontSize = 30;
constexpr const char* kQuestionFont = "楷体";
constexpr int kOptionFontSize = 24;
constexpr const char* kOptionFont = "Marker Felt";
constexpr int kMinOptions = 2;
constexpr int kMaxOptions = 5;

// An integer attribute as the game reads it: leading white space, a sign, digits; what follows
// the digits is ignored. False when absent or not starting with a number.
bool readInt(const tinyxml2::XMLElement* element, const char* name, int& value) {
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

std::string textOf(const tinyxml2::XMLElement* element) {
    const tinyxml2::XMLNode* first = element->FirstChild();
    return first != nullptr && first->ToText() != nullptr ? first->Value() : "";
}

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
    return cocos2d::Device::getTextureDataForText(utf8, definition, image);
}

std::vector<const tinyxml2::XMLElement*> childElements(const tinyxml2::XMLElement* parent) {
    std::vector<const tinyxml2::XMLElement*> children;
    for (const auto* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

// The checks of one question, collected under its position and tag.
class QuestionCheck {
public:
    QuestionCheck(int position, const tinyxml2::XMLElement* question,
                  const std::set<std::string>& frames, std::vector<Problem>& problems)
        : _question(question), _frames(frames), _problems(problems) {
        _position = position;
        const char* tag = question->Attribute("Tag");
        _tag = tag != nullptr ? tag : "";
    }

    void run() {
        const std::vector<const tinyxml2::XMLElement*> parts = childElements(_question);
        if (parts.size() < 3) {
            report("has " + std::to_string(parts.size()) +
                   " of the three elements it needs (picture, question, options)");
            return;
        }
        checkPicture(textOf(parts[0]));
        checkQuestionText(textOf(parts[1]));
        checkOptions(parts[2]);
    }

    bool foundBadGbk() const { return _badGbk; }

private:
    void report(std::string reason) {
        _problems.push_back(Problem{_position, _tag, std::move(reason)});
    }

    // The text as UTF-8, or false (reported) when it is empty, padded or not GBK.
    bool readable(const std::string& gbk, const std::string& what, std::string& utf8) {
        const cocos2d::GbkCodec::Result converted =
            cocos2d::GbkCodec::toUtf8(gbk, cocos2d::GbkCodec::Policy::Strict);
        if (!converted.ok) {
            _badGbk = true;
            report(what + " is not valid GBK (byte " + std::to_string(converted.badOffset + 1) +
                   ")");
            return false;
        }
        utf8 = converted.text;
        if (gbk.empty()) {
            report(what + " is empty");
            return false;
        }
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
        if (!measure(utf8, kQuestionFont, kQuestionFontSize, kQuestionBoxWidth, image)) {
            report(std::string("the question cannot be measured: no face for ") + kQuestionFont);
        } else if (image.height > kQuestionBoxHeight) {
            report("the question needs " + std::to_string(image.height) + " px in its " +
                   std::to_string(kQuestionBoxWidth) + " x " + std::to_string(kQuestionBoxHeight) +
                   " box at " + std::to_string(kQuestionFontSize) +
                   " px: its last lines would be cut off");
        }
    }

    void checkOptions(const tinyxml2::XMLElement* options) {
        const std::vector<const tinyxml2::XMLElement*> items = childElements(options);
        const int present = static_cast<int>(items.size());
        int declared = 0;
        if (!readInt(options, "num", declared)) {
            report("the options have no num: the quiz shows none of them");
        } else if (declared != present) {
            report("num is " + std::to_string(declared) + " but there are " +
                   std::to_string(present) + " options");
        }
        const int shown = std::max(0, std::min(declared, present));
        if (shown < kMinOptions || shown > kMaxOptions) {
            report("offers " + std::to_string(shown) + " options; a question needs " +
                   std::to_string(kMinOptions) + " to " + std::to_string(kMaxOptions));
        }
        int answer = 0;
        if (!readInt(options, "bingo", answer)) {
            report("the options have no bingo (the index of the right one)");
        } else if (answer < 0 || answer >= shown) {
            report("the right answer, bingo " + std::to_string(answer) + ", is not among its " +
                   std::to_string(shown) + " options (0 to " + std::to_string(shown - 1) + ")");
        }
        std::vector<std::pair<int, std::string>> seen;  // option number, text
        for (int i = 0; i < shown; ++i) {
            const std::string what = "option " + std::to_string(i + 1);
            const std::string gbk = textOf(items[static_cast<size_t>(i)]);
            std::string utf8;
            if (!readable(gbk, what, utf8)) {
                continue;
            }
            for (const auto& [number, text] : seen) {
                if (text == gbk) {
                    report(what + " reads the same as option " + std::to_string(number));
                }
            }
            seen.emplace_back(i + 1, gbk);
            if (utf8.find('\n') != std::string::npos) {
                report(what + " holds a line break; options stand one line each");
                continue;
            }
            cocos2d::TextImage image;
            if (!measure(utf8, kOptionFont, kOptionFontSize, 0, image)) {
                report(what + " cannot be measured: no face for " + kOptionFont);
            } else if (image.width > kScreenWidth) {
                report(what + " is " + std::to_string(image.width) + " px wide at " +
                       std::to_string(kOptionFontSize) + " px, wider than the " +
                       std::to_string(kScreenWidth) + " px screen");
            }
        }
    }

    const tinyxml2::XMLElement* _question;
    const std::set<std::string>& _frames;
    std::vector<Problem>& _problems;
    int _position = 0;
    std::string _tag;
    bool _badGbk = false;
};

// The encoding the XML declaration names, empty when there is none.
std::string declaredEncoding(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLNode* first = document.FirstChild();
    const tinyxml2::XMLDeclaration* declaration =
        first != nullptr ? first->ToDeclaration() : nullptr;
    if (declaration == nullptr) {
        return "";
    }
    const std::string text = declaration->Value();
    const size_t key = text.find("encoding=");
    if (key == std::string::npos || key + 10 > text.size()) {
        return "";
    }
    const char quote = text[key + 9];
    const size_t end = text.find(quote, key + 10);
    return end == std::string::npos ? "" : text.substr(key + 10, end - key - 10);
}

bool namesGbk(std::string encoding) {
    for (char& c : encoding) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return encoding == "GBK" || encoding == "CP936" || encoding == "GB18030";
}

}  // namespace

std::string Problem::describe() const {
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
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        fileProblem(bytes.empty() ? "the file is empty"
                                  : "not well-formed XML: " + std::string(document.ErrorStr()));
        return problems;
    }
    const std::string encoding = declaredEncoding(document);
    if (!namesGbk(encoding)) {
        fileProblem(encoding.empty() ? "no XML declaration names the encoding GBK"
                                     : "the XML declaration names the encoding " + encoding +
                                           ", but the game reads GBK");
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr) {
        fileProblem("holds no element");
        return problems;
    }
    const std::vector<const tinyxml2::XMLElement*> questions = childElements(root);
    const int count = static_cast<int>(questions.size());
    int declared = 0;
    if (!readInt(root, "QNum", declared)) {
        fileProblem("the root has no QNum: the game reads no question");
    } else if (declared != count) {
        fileProblem("QNum is " + std::to_string(declared) + " but there are " +
                    std::to_string(count) + " questions");
    }
    if (count == 0) {
        fileProblem("holds no question");
    }
    bool badGbk = false;
    for (int i = 0; i < count; ++i) {
        QuestionCheck question(i + 1, questions[static_cast<size_t>(i)], _frames, problems);
        question.run();
        badGbk = badGbk || question.foundBadGbk();
    }
    const cocos2d::GbkCodec::Result whole =
        cocos2d::GbkCodec::toUtf8(bytes, cocos2d::GbkCodec::Policy::Strict);
    if (!badGbk && !whole.ok) {
        fileProblem("line " + std::to_string(lineOf(bytes, whole.badOffset)) +
                    ": bytes that are not valid GBK");
    }
    return problems;
}

}  // namespace quelib
