/*
 * Runs each question-library fixture through two readers. loadQuestionLibrary fills
 * GameState::questions and may log, and parseQuestionLibrary reports where reading stopped. Each
 * LibraryCase names a fixture, whether the single open-failure log line is expected, the expected
 * stop reason and the expected questions in order. SetUp copies the fixture under the fixed name
 * into a fresh temporary folder and makes that folder current, so both tests read the same bytes.
 * TearDown restores the directory and empties the shared question list so nothing leaks into the
 * next case.
 */
#include "state/QuestionLibrary.h"
#include "state/QuestionLibraryReader.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cocos2d.h"
#include "state/GameState.h"

namespace fs = std::filesystem;

namespace {

// A plain copy of the loaded fields, so that a whole list can be compared with EXPECT_EQ;
// operator== checks all five fields, with options compared in order.
struct Question {
    int32_t tag;
    std::string imageName;
    std::string text;
    std::vector<std::string> options;
    int32_t answer;

    bool operator==(const Question& other) const {
        return tag == other.tag && imageName == other.imageName && text == other.text &&
               options == other.options && answer == other.answer;
    }
};

// gtest finds this PrintTo and uses it to show a Question readably in a failure message.
void PrintTo(const Question& q, std::ostream* out) {
    *out << "{tag " << q.tag << ", image \"" << q.imageName << "\", text \"" << q.text
         << "\", options [";
    for (const std::string& option : q.options) {
        *out << " \"" << option << "\"";
    }
    *out << " ], answer " << q.answer << "}";
}

const Question kLamp = {1, "q-lamp.png", "Which lamp is lit?", {"red", "green", "blue"}, 1};
const Question kDoor = {2, "q-door.png", "Salt & pepper <both>?", {"yes", "no"}, 0};

struct LibraryCase {
    const char* name;
    const char* fixture;  // nullptr: no library file at all
    bool logsOpenFail;
    LibraryStop stop;
    std::vector<Question> questions;
};

void PrintTo(const LibraryCase& c, std::ostream* out) {
    *out << c.name;
}

// Stops other than End still expect the questions read before the stop; for example,
// FewerQuestionsThanQNum keeps kLamp and kDoor. Only the NotXml and NoElement cases expect the
// open-failure line, and they expect an empty list.
const LibraryCase kCases[] = {
    {"TwoQuestions", "two-questions.que", false, LibraryStop::End, {kLamp, kDoor}},
    {"QNumAbsent", "qnum-absent.que", false, LibraryStop::End, {}},
    {"QNumZero", "qnum-zero.que", false, LibraryStop::End, {}},
    {"QNumNegative", "qnum-negative.que", false, LibraryStop::End, {}},
    {"QNumBelowElementCount", "qnum-below-count.que", false, LibraryStop::End, {kLamp}},
    {"OtherElementNamesAndComments",
     "other-names-and-comments.que",
     false,
     LibraryStop::End,
     {kLamp, kDoor}},
    {"IntegerAttributesAreDecimalPrefixes",
     "integer-attributes.que",
     false,
     LibraryStop::End,
     {{-5, "q-lamp.png", "Which lamp is lit?", {"red", "green"}, 0},
      {INT32_MAX, "q-door.png", "Tag too large", {}, INT32_MIN}}},
    {"NumAbsent",
     "num-absent.que",
     false,
     LibraryStop::End,
     {{4, "q-lamp.png", "No options?", {}, 0}}},
    {"BingoOutOfRange",
     "bingo-out-of-range.que",
     false,
     LibraryStop::End,
     {{5, "q-lamp.png", "None is right", {"red", "green"}, 2}}},
    {"TagAbsent",
     "tag-absent.que",
     false,
     LibraryStop::End,
     {{0, "q-lamp.png", "No tag", {"only"}, 0}}},
    {"WhiteSpaceKept",
     "white-space-kept.que",
     false,
     LibraryStop::End,
     {{6, "\nq-lamp.png", " spaced text ", {"red", ""}, 1}}},
    {"GbkBytesKept",
     "gbk-bytes-kept.que",
     false,
     LibraryStop::End,
     {{7,
       "q-lamp.png",
       "\xC4\xC4\xD5\xB5\xB5\xC6\xC1\xC1\xD7\xC5\xA3\xBF",
       {"\xBA\xEC", "\xBF\xAA\xCA\xBC"},
       0}}},
    {"Utf8ByteOrderMark", "utf8-bom.que", false, LibraryStop::End, {kLamp, kDoor}},
    {"FewerQuestionsThanQNum",
     "fewer-questions-than-qnum.que",
     false,
     LibraryStop::NoQuestion,
     {kLamp, kDoor}},
    {"QuestionWithoutChildren",
     "question-without-children.que",
     false,
     LibraryStop::NoPicture,
     {kLamp}},
    {"QuestionWithoutOptionsElement",
     "question-missing-options.que",
     false,
     LibraryStop::NoOptions,
     {kLamp}},
    {"FewerOptionsThanNum", "fewer-options-than-num.que", false, LibraryStop::NoOption, {kLamp}},
    {"MissingFile", nullptr, true, LibraryStop::NotXml, {}},
    {"EmptyFile", "empty.que", true, LibraryStop::NotXml, {}},
    {"MalformedFile", "malformed.que", true, LibraryStop::NotXml, {}},
    {"NoElement", "no-element.que", true, LibraryStop::NoElement, {}},
};

// Puts the fixture as "QuestionLib.que" into a fresh folder, makes that folder the current
// directory and catches the log; undoes all of it afterwards.
class QuestionLibraryTest : public ::testing::TestWithParam<LibraryCase> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gasroom-questions-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's own writable buffer. If
        // it fails, the ASSERT returns early with folder_ and previous_ still empty, and TearDown
        // checks both before undoing anything.
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        folder_ = pattern;
        // With no fixture the folder stays empty, so the load meets a missing file.
        if (GetParam().fixture != nullptr) {
            fs::copy_file(fs::path(GASROOM_TEST_FIXTURES) / "questions" / GetParam().fixture,
                          folder_ / "QuestionLib.que");
        }
        previous_ = fs::current_path();
        fs::current_path(folder_);
        // The lambda captures this, so TearDown must clear the sink before the fixture is
        // destroyed.
        cocos2d::setLogSink([this](const std::string& line) { logLines_.push_back(line); });

        // Left over from an earlier load; every load starts from an empty list.
        GameState::questions.clear();
        // A stale entry is planted so that a load which appended without clearing would show it as
        // an extra first question.
        GameState::questions.push_back(std::make_unique<QuizEntry>());
    }

    void TearDown() override {
        cocos2d::setLogSink(nullptr);
        if (!previous_.empty()) {
            fs::current_path(previous_);
        }
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
        GameState::questions.clear();
    }

    std::vector<std::string> logLines_;

private:
    fs::path folder_;
    fs::path previous_;
};

TEST_P(QuestionLibraryTest, LoadsWhatTheFileHolds) {
    const LibraryCase& c = GetParam();
    // Reads QuestionLib.que from the current directory, which SetUp made the fixture folder.
    loadQuestionLibrary();

    std::vector<Question> loaded;
    // Copies each loaded entry into a Question, so the list compares with the case's list and
    // prints readably on failure.
    for (const auto& entry : GameState::questions) {
        loaded.push_back(
            {entry->tag, entry->imageName, entry->text, entry->options, entry->answer});
    }
    EXPECT_EQ(loaded, c.questions);
    const std::vector<std::string> expectedLog =
        c.logsOpenFail ? std::vector<std::string>{"QuestionLib.que open fail"}
                       : std::vector<std::string>{};
    EXPECT_EQ(logLines_, expectedLog);
}

TEST_P(QuestionLibraryTest, SaysWhereReadingStopped) {
    // For MissingFile the stream never opens and bytes is empty, which the case expects to stop at
    // NotXml, like the empty fixture.
    std::ifstream file("QuestionLib.que", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(parseQuestionLibrary(bytes).stop, GetParam().stop);
}

// The generator turns each case name into the test suffix, e.g.
// Files/QuestionLibraryTest.LoadsWhatTheFileHolds/TwoQuestions. gtest accepts only letters, digits
// and underscores there, and every name here keeps to them.
INSTANTIATE_TEST_SUITE_P(Files, QuestionLibraryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LibraryCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
