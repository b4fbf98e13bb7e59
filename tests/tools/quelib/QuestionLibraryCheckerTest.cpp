// The question library check on small libraries, each with the faults of one kind: every fault
// is reported once, under the right question, and a sound library passes. Runs in resources/,
// where the game's font aliases are, so texts are measured with the game's own fonts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/quelib/QuestionLibraryChecker.h"
#include "tools/quelib/QuestionLibraryConverter.h"

using quelib::Problem;
using quelib::QuestionLibraryChecker;

namespace {

// Every generated library opens with a UTF-8 declaration. toGbk rewrites it to name GBK, which the
// "encoding not in quotes" case needs in order to find encoding="GBK"; the "declared as UTF-8"
// case skips the conversion, so the checker sees this line as written.
const char* const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Builds one question as raw text with nothing escaped: a text of "&#10;" reaches the XML parser
// as a character reference, and optionsAttributes may leave out num or bingo or hold any value.
// For example, question("7", "Question-1.png", "问", "num=\"3\" bingo=\"0\"", {"甲", "乙"}) gives
// <Question Tag="7">, the picture and text elements, then <Options num="3" bingo="0"> with two
// Option elements, closed and ended by a line break.
std::string question(const std::string& tag, const std::string& picture, const std::string& text,
                     const std::string& optionsAttributes,
                     const std::vector<std::string>& options) {
    // An empty tag leaves the Tag attribute out rather than writing it empty.
    std::string xml = "<Question" + (tag.empty() ? "" : " Tag=\"" + tag + "\"") + ">";
    xml += "<Picture>" + picture + "</Picture><Text>" + text + "</Text>";
    xml += "<Options " + optionsAttributes + ">";
    for (const std::string& option : options) {
        xml += "<Option>" + option + "</Option>";
    }
    return xml + "</Options></Question>\n";
}

// A question with no fault of its own: its picture is among the frames check() knows, and bingo 1
// lies within its three options, 0 to 2.
std::string sound(const std::string& tag) {
    return question(tag, "Question-1.png", "中国最长的河流是哪一条？", "num=\"3\" bingo=\"1\"",
                    {"黄河", "长江", "珠江"});
}

std::string library(const std::string& qnum, const std::string& questions) {
    return std::string(kHead) + "<QuestionLib QNum=\"" + qnum + "\">\n" + questions +
           "</QuestionLib>\n";
}

// Converts with the converter under test. A failed conversion is a non-fatal failure of the
// running test, so the case table still gets built and the checks still run.
std::string toGbk(const std::string& utf8) {
    std::string gbk;
    std::string error;
    EXPECT_TRUE(quelib::QuestionLibraryConverter::toGbk(utf8, gbk, error)) << error;
    return gbk;
}

// Puts raw bytes at the first place the marker stands in the finished text. This lets a case plant
// bytes that no UTF-8 source could carry through the converter, or spoil the declaration toGbk
// wrote. The marker must be there: find gives npos otherwise, and replace then throws
// std::out_of_range.
std::string replaced(std::string text, const std::string& marker, const std::string& bytes) {
    return text.replace(text.find(marker), marker.size(), bytes);
}

// The checker knows only two frames of the sprite sheet, so Question-9.png is reported and the
// pictures the other cases use pass.
std::vector<Problem> check(const std::string& gbk) {
    return QuestionLibraryChecker({"Question-1.png", "Question-2.png"}).check(gbk);
}

// Question 0 stands for a problem of the whole file, such as a bad QNum or an empty file.
struct Expected {
    int question;
    const char* words;  // found in the reason
};

struct Case {
    const char* name;
    std::string gbk;
    std::vector<Expected> problems;
};

// Pairs problems with expectations by position, so the checker's order of report is part of what
// is tested: by question, and within one question in the order the case lists. A wrong count ends
// the helper through ASSERT and prints every reported problem; the caller's loop then goes on with
// the next case.
void expectProblems(const std::vector<Problem>& problems, const std::vector<Expected>& expected) {
    ASSERT_EQ(problems.size(), expected.size()) << [&] {
        std::string all;
        for (const Problem& p : problems) {
            all += "\n  " + p.describe();
        }
        return all;
    }();
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].question, expected[i].question) << problems[i].describe();
        // The words need only appear somewhere in the reason, so "option 2 is " accepts whatever
        // width the checker reports.
        EXPECT_NE(problems[i].reason.find(expected[i].words), std::string::npos)
            << problems[i].describe();
    }
}

}  // namespace

TEST(QuestionLibraryChecker, ReportsEachFaultUnderItsQuestion) {
    // A single word of 120 characters with no space, so the line breaker has nowhere to split it;
    // the checker must still find that it overflows the question's box.
    const std::string longQuestion(3 * 40, 'x');
    // 32 characters of the condensed menu face, 16 px each at 24 px.
    const std::string wideOption =
        "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二";
    // The 32-bit cases show numbers held to the limit rather than wrapped: 4294967298 is 2^32 + 2,
    // yet it is reported as 2147483647. Likewise -4294967294 becomes -2147483648, after which the
    // question offers 0 options and bingo 0 falls outside them. "declared as UTF-8", "not XML" and
    // "empty file" reach the checker unconverted.
    const Case cases[] = {
        {"sound", toGbk(library("2", sound("1") + sound("2"))), {}},
        {"QNum larger than the questions",
         toGbk(library("3", sound("1") + sound("2"))),
         {{0, "QNum is 3 but there are 2 questions"}}},
        {"QNum missing", toGbk(std::string(kHead) + "<L>" + sound("1") + "</L>"), {{0, "no QNum"}}},
        {"no questions", toGbk(library("0", "")), {{0, "holds no question"}}},
        {"answer outside the options",
         toGbk(library("2", sound("1") + question("2", "Question-2.png", "问题",
                                                  "num=\"2\" bingo=\"2\"", {"甲", "乙"}))),
         {{2, "bingo 2, is not among its 2 options (0 to 1)"}}},
        {"negative answer and no bingo",
         toGbk(library(
             "2", question("1", "Question-1.png", "问", "num=\"2\" bingo=\"-1\"", {"甲", "乙"}) +
                      question("2", "Question-1.png", "问", "num=\"2\"", {"甲", "乙"}))),
         {{1, "bingo -1"}, {2, "no bingo"}}},
        {"num disagrees with the options",
         toGbk(library(
             "1", question("7", "Question-1.png", "问", "num=\"3\" bingo=\"0\"", {"甲", "乙"}))),
         {{1, "num is 3 but there are 2 options"}}},
        {"too few and too many options",
         toGbk(library("2", question("1", "Question-1.png", "问", "num=\"1\" bingo=\"0\"", {"甲"}) +
                                question("2", "Question-1.png", "问", "num=\"6\" bingo=\"0\"",
                                         {"一", "二", "三", "四", "五", "六"}))),
         {{1, "offers 1 options; a question needs 2 to 5"},
          {2, "offers 6 options; a question needs 2 to 5"}}},
        {"picture not in the sheet and none at all",
         toGbk(library(
             "2", question("1", "Question-9.png", "问", "num=\"2\" bingo=\"0\"", {"甲", "乙"}) +
                      question("2", "", "问", "num=\"2\" bingo=\"0\"", {"甲", "乙"}))),
         {{1, "\"Question-9.png\" is not a frame of the sprite sheet"}, {2, "names no picture"}}},
        {"a question too long for its box",
         toGbk(library("1", question("1", "Question-1.png",
                                     "这道题目写得实在太长了以至于电视上的方框里根本放不下它的全部"
                                     "文字，后面还有更多更多的文字要写进去",
                                     "num=\"2\" bingo=\"0\"", {"甲", "乙"}))),
         {{1, "its last lines would be cut off"}}},
        {"a question of one long word",
         toGbk(library("1", question("1", "Question-1.png", longQuestion, "num=\"2\" bingo=\"0\"",
                                     {"甲", "乙"}))),
         {{1, "its last lines would be cut off"}}},
        {"an option wider than the screen",
         toGbk(library("1", question("1", "Question-1.png", "问", "num=\"2\" bingo=\"0\"",
                                     {"甲", wideOption}))),
         {{1, "option 2 is "}}},
        {"empty, padded, repeated and broken texts",
         toGbk(library("1", question("1", "Question-1.png", " 问", "num=\"4\" bingo=\"0\"",
                                     {"甲", "", "甲", "乙&#10;丙"}))),
         {{1, "the question starts or ends with white space"},
          {1, "option 2 is empty"},
          {1, "option 3 reads the same as option 1"},
          {1, "option 4 holds a line break"}}},
        {"num past the 32-bit range, which the game holds to its limit",
         toGbk(library("2", question("1", "Question-1.png", "问", "num=\"4294967298\" bingo=\"0\"",
                                     {"甲", "乙"}) +
                                sound("2"))),
         {{1,
           "num is 2147483647 (the game holds numbers to 32 bits) but there are 2 options: the "
           "game stops reading here and loses this question and the 1 after it"}}},
        {"num below the 32-bit range",
         toGbk(library("1", question("1", "Question-1.png", "问", "num=\"-4294967294\" bingo=\"0\"",
                                     {"甲", "乙"}))),
         {{1, "num is -2147483648 (the game holds numbers to 32 bits) but there are 2 options"},
          {1, "offers 0 options"},
          {1, "bingo 0, is not among its 0 options"}}},
        {"bingo past the 32-bit range",
         toGbk(library("1", question("1", "Question-1.png", "问", "num=\"2\" bingo=\"4294967296\"",
                                     {"甲", "乙"}))),
         {{1, "bingo 2147483647 (the game holds numbers to 32 bits), is not among its 2 options"}}},
        {"fewer than three parts",
         toGbk(library("1",
                       "<Question Tag=\"1\"><Picture>Question-1.png</Picture><Text>问</Text>"
                       "</Question>")),
         {{1, "has 2 of the three elements"}}},
        {"fewer than three parts before another question",
         toGbk(library("3", "<Question Tag=\"1\"><Picture>Question-1.png</Picture></Question>" +
                                sound("2") + sound("3"))),
         {{1,
           "has 1 of the three elements it needs (picture, question, options): the game stops "
           "reading here and loses this question and the 2 after it"}}},
        {"an encoding not in quotes",
         replaced(toGbk(library("1", sound("1"))), "encoding=\"GBK\"", "encoding=GBK"),
         {{0, "the XML declaration is malformed: the value of encoding is not in quotes"}}},
        {"declared as UTF-8",
         library("1", question("1", "Question-1.png", "Q?", "num=\"2\" bingo=\"0\"", {"a", "b"})),
         {{0, "names the encoding UTF-8"}}},
        {"bytes that are not GBK in a text",
         replaced(toGbk(library("1", question("1", "Question-1.png", "问@@",
                                              "num=\"2\" bingo=\"0\"", {"甲", "乙"}))),
                  "@@", "\xFF\xFF"),
         {{1, "the question is not valid GBK"}}},
        {"bytes that are not GBK in a comment",
         replaced(toGbk(library("1", sound("1") + "<!-- @@ -->")), "@@", "\x81\x20"),
         {{0, "line 4: bytes that are not valid GBK"}}},
        {"not XML",
         std::string("<QuestionLib QNum=\"1\"><Question>"),
         {{0, "not well-formed XML"}}},
        {"empty file", std::string(), {{0, "the file is empty"}}},
    };
    // One test holds every case, so SCOPED_TRACE names the case in each failure. A case with a
    // wrong count does not keep the later cases from running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectProblems(check(c.gbk), c.problems);
    }
}

// The shipped library with one answer changed: the check must see what the game would make of it.
TEST(QuestionLibraryChecker, RejectsTheShippedLibraryWithAnAnswerOutOfReach) {
    // Read as bytes, in binary, so the GBK text reaches the checker unchanged. A missing file
    // leaves the text empty, and the assertion below stops the test.
    std::ifstream file(std::string(GASROOM_SOURCE_RESOURCES) + "/QuestionLib.que",
                       std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    // replaced() changes only the first bingo="2" and throws when there is none. The expectations
    // place that first occurrence under question 2, among its 4 options.
    ASSERT_NE(shipped.find("bingo=\"2\""), std::string::npos);
    const Case cases[] = {
        {"as shipped", shipped, {}},
        {"bingo past the 32-bit range",
         replaced(shipped, "bingo=\"2\"", "bingo=\"4294967296\""),
         {{2, "bingo 2147483647 (the game holds numbers to 32 bits), is not among its 4 options"}}},
        {"bingo of -1",
         replaced(shipped, "bingo=\"2\"", "bingo=\"-1\""),
         {{2, "bingo -1, is not among its 4 options"}}},
    };
    // All four frames are known, so the shipped library passes as it is; the one const checker
    // serves every case.
    const QuestionLibraryChecker checker(
        {"Question-1.png", "Question-2.png", "Question-3.png", "Question-4.png"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectProblems(checker.check(c.gbk), c.problems);
    }
}

// A Problem is given as question, tag and reason. Question 0 drops the question prefix, and an
// empty tag drops the Tag part.
TEST(QuestionLibraryChecker, NamesAProblemByPositionAndTag) {
    EXPECT_EQ((Problem{12, "40", "names no picture"}).describe(),
              "question 12 (Tag 40): names no picture");
    EXPECT_EQ((Problem{3, "", "names no picture"}).describe(), "question 3: names no picture");
    EXPECT_EQ((Problem{0, "", "holds no question"}).describe(), "holds no question");
}
