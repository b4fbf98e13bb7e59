// The shipped question library: GBK XML in the layout the game's loader walks (elements by
// position), enough questions, every answer among its options, every text fitting its box, and
// the right answers and pictures spread so that neither gives the answer away.
#include <gtest/gtest.h>
#include <iconv.h>
#include <tinyxml2.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kLibrary = std::string(GASROOM_SOURCE_RESOURCES) + "/QuestionLib.que";

// Longest question: three lines of nine characters at 30 px in the 288 x 130 box; longest
// option: one line at 24 px.
constexpr size_t kMaxQuestionChars = 27;
// Both limits count code points after GBK decoding, so a Chinese character counts once rather than
// as two bytes.
constexpr size_t kMaxOptionChars = 14;

// picture and the texts come from the first three child elements; declaredOptions is the "num"
// attribute and answer is "bingo", or -1 when absent.
struct Question {
    std::string picture;
    std::u32string text;
    std::vector<std::u32string> options;
    int declaredOptions = 0;
    int answer = -1;
};

// GBK bytes to code points; false when the bytes are not valid GBK.
bool gbkToCodePoints(const std::string& gbk, std::u32string& out) {
    // UTF-32LE gives every code point as exactly four little-endian bytes, which the loop below
    // reassembles.
    iconv_t cd = iconv_open("UTF-32LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    std::string in = gbk;
    // Each input byte yields at most one code point, so four bytes per input byte plus four spare
    // cannot overflow.
    std::vector<char> buffer(in.size() * 4 + 4);
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    // iconv needs a non-const pointer, hence the copy in `in`; it returns -1 on an invalid or
    // incomplete sequence.
    const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) {
        return false;
    }
    out.clear();
    // Only the bytes iconv actually wrote, up to dst, are read.
    for (const char* p = buffer.data(); p < dst; p += 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        out.push_back(static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24));
    }
    return true;
}

// Only a text node as the first child counts: an empty element, or one starting with a comment or
// child element, reads as "".
std::string textOf(const tinyxml2::XMLElement* e) {
    const tinyxml2::XMLNode* first = e != nullptr ? e->FirstChild() : nullptr;
    return first != nullptr && first->ToText() != nullptr ? first->Value() : "";
}

// Only ASCII whitespace is detected; a full-width space passes.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

class QuestionLibraryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whitespace is preserved so that stray leading or trailing spaces reach the check in
        // EveryTextFitsItsBoxWithoutStraySpace.
        doc_ = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
        ASSERT_EQ(doc_->LoadFile(kLibrary.c_str()), tinyxml2::XML_SUCCESS) << doc_->ErrorStr();
        root_ = doc_->RootElement();
        ASSERT_NE(root_, nullptr);
        // Every child element of the root is taken as a question, whatever its name.
        for (const auto* q = root_->FirstChildElement(); q != nullptr;
             q = q->NextSiblingElement()) {
            questions_.push_back(read(q));
        }
    }

    // Reads a question the way the game does: children by position, names ignored.
    static Question read(const tinyxml2::XMLElement* q) {
        Question out;
        const auto* picture = q->FirstChildElement();
        const auto* text = picture != nullptr ? picture->NextSiblingElement() : nullptr;
        const auto* options = text != nullptr ? text->NextSiblingElement() : nullptr;
        EXPECT_NE(options, nullptr) << "question Tag " << q->IntAttribute("Tag");
        // A question without three child elements stays with no options and answer -1, so the
        // later checks fail on it as well.
        if (options == nullptr) {
            return out;
        }
        out.picture = textOf(picture);
        EXPECT_TRUE(gbkToCodePoints(textOf(text), out.text)) << "Tag " << q->IntAttribute("Tag");
        out.declaredOptions = options->IntAttribute("num");
        // A missing "bingo" attribute defaults to -1, which fails the answer >= 0 check.
        out.answer = options->IntAttribute("bingo", -1);
        for (const auto* o = options->FirstChildElement(); o != nullptr;
             o = o->NextSiblingElement()) {
            std::u32string option;
            EXPECT_TRUE(gbkToCodePoints(textOf(o), option)) << "Tag " << q->IntAttribute("Tag");
            out.options.push_back(option);
        }
        return out;
    }

    std::unique_ptr<tinyxml2::XMLDocument> doc_;
    const tinyxml2::XMLElement* root_ = nullptr;
    std::vector<Question> questions_;
};

TEST_F(QuestionLibraryFileTest, DeclaresGbkAndCountsEveryQuestion) {
    const tinyxml2::XMLDeclaration* declaration = doc_->FirstChild()->ToDeclaration();
    ASSERT_NE(declaration, nullptr);
    // The declaration text must contain encoding="GBK" exactly, with double quotes.
    EXPECT_NE(std::string(declaration->Value()).find("encoding=\"GBK\""), std::string::npos);
    // The root's QNum must equal the number of question elements actually read.
    EXPECT_EQ(root_->IntAttribute("QNum"), static_cast<int>(questions_.size()));
    EXPECT_GE(questions_.size(), 120u);
}

TEST_F(QuestionLibraryFileTest, EveryAnswerIsOneOfItsOptions) {
    for (size_t i = 0; i < questions_.size(); ++i) {
        const Question& q = questions_[i];
        SCOPED_TRACE("question " + std::to_string(i + 1));
        EXPECT_EQ(q.declaredOptions, static_cast<int>(q.options.size()));
        EXPECT_GE(q.options.size(), 2u);
        EXPECT_LE(q.options.size(), 5u);
        EXPECT_GE(q.answer, 0);
        EXPECT_LT(q.answer, static_cast<int>(q.options.size()));
        // The set has as many entries as the vector only when no two options are identical.
        EXPECT_EQ(std::set<std::u32string>(q.options.begin(), q.options.end()).size(),
                  q.options.size())
            << "two options read the same";
    }
}

TEST_F(QuestionLibraryFileTest, EveryTextFitsItsBoxWithoutStraySpace) {
    // Each text must be non-empty, within its limit in code points, and free of ASCII whitespace
    // at either end.
    auto checkText = [](const std::u32string& text, size_t limit) {
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), limit);
        if (!text.empty()) {
            EXPECT_FALSE(isSpace(text.front()) || isSpace(text.back()));
        }
    };
    for (size_t i = 0; i < questions_.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        checkText(questions_[i].text, kMaxQuestionChars);
        for (const std::u32string& option : questions_[i].options) {
            checkText(option, kMaxOptionChars);
        }
    }
}

TEST_F(QuestionLibraryFileTest, NoQuestionIsAskedTwice) {
    std::set<std::u32string> seen;
    for (const Question& q : questions_) {
        // insert reports false for a text already seen, so any exact repeat of a question fails.
        EXPECT_TRUE(seen.insert(q.text).second);
    }
}

// Among the four-option questions (most of them) each position holds the right answer in
// roughly a quarter of the cases.
TEST_F(QuestionLibraryFileTest, RightAnswersSpreadOverPositions) {
    std::map<int, int> byPosition;
    int fourOption = 0;
    for (const Question& q : questions_) {
        if (q.options.size() == 4) {
            ++fourOption;
            ++byPosition[q.answer];
        }
    }
    // More than half of all questions must have four options for the spread below to be
    // meaningful.
    ASSERT_GT(fourOption, static_cast<int>(questions_.size()) / 2);
    for (int position = 0; position < 4; ++position) {
        // Each position must hold between 20% and 30% of the four-option answers: with 100 such
        // questions, each needs 20 to 30.
        EXPECT_GE(byPosition[position] * 5, fourOption) << "position " << position;
        EXPECT_LE(byPosition[position] * 10, fourOption * 3) << "position " << position;
    }
}

// The four television pictures are shared out evenly, and the picture says nothing about where
// the right answer stands.
TEST_F(QuestionLibraryFileTest, PicturesSpreadAndIndependentOfTheAnswer) {
    const std::set<std::string> pictures = {"Question-1.png", "Question-2.png", "Question-3.png",
                                            "Question-4.png"};
    std::map<std::string, int> byPicture;
    std::map<std::pair<std::string, int>, int> byPictureAndAnswer;
    for (const Question& q : questions_) {
        EXPECT_EQ(pictures.count(q.picture), 1u) << q.picture;
        ++byPicture[q.picture];
        ++byPictureAndAnswer[{q.picture, q.answer}];
    }
    const int n = static_cast<int>(questions_.size());
    for (const std::string& picture : pictures) {
        // Each picture must be used by at least a fifth of all questions; with 120 questions, at
        // least 24.
        EXPECT_GE(byPicture[picture] * 5, n) << picture;
    }
    for (const auto& [key, count] : byPictureAndAnswer) {
        // Within one picture, no answer index may cover more than half its questions: with 30
        // questions, at most 15 can share an answer.
        EXPECT_LE(count * 2, byPicture[key.first]) << key.first << " answer " << key.second;
    }
}

}  // namespace
