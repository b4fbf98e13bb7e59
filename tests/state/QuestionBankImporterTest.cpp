// A teacher's sheet into questions: the same bank saved in the encodings and line ends
// spreadsheet programs write gives the same questions, and each fault a teacher makes is told in
// Chinese under the row and column the spreadsheet shows, every fault of every row at once.
// Runs in resources/, where the game's font aliases are, so texts are measured with its fonts.
#include "state/QuestionBankImporter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "state/QuestionBank.h"
#include "state/TextConvert.h"

namespace fs = std::filesystem;

namespace {

using Encoding = QuestionBankImporter::Encoding;

const std::string kHeader = "题目,选项A,选项B,选项C,选项D,选项E,答案,图片\n";

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(GASROOM_TEST_FIXTURES) + "/banks/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string gbk(const std::string& utf8) {
    return cocos2d::GbkCodec::fromUtf8(utf8).text;
}

std::vector<std::string> problems(const QuestionBankImporter::Result& result) {
    std::vector<std::string> lines;
    for (const BankProblem& problem : result.problems) {
        lines.push_back(ansiToUtf8(problem.describe()));
    }
    return lines;
}

struct SheetCase {
    const char* name;
    Encoding encoding;
    std::string file;
};

class SavedSheet : public testing::TestWithParam<SheetCase> {};

TEST_P(SavedSheet, GivesTheQuestionsTheTeacherWrote) {
    const QuestionBankImporter::Result result = QuestionBankImporter::import(GetParam().file);
    EXPECT_EQ(result.encoding, GetParam().encoding);
    ASSERT_TRUE(result.problems.empty()) << testing::PrintToString(problems(result));
    ASSERT_EQ(result.questions.size(), 4u);
    const std::vector<QuizEntry> expected = {
        {1,
         "Question-1.png",
         gbk("“春眠不觉晓”的下一句是？"),
         {gbk("处处闻啼鸟"), gbk("夜来风雨声"), gbk("花落知多少")},
         0},
        {2, "Question-4.png", gbk("下面哪个是偶数？"), {"3", "5", "8", "11", "13"}, 2},
        // A quoted cell's line break stays; the picture left empty is the third in turn.
        {3, "Question-3.png", gbk("算一算：\n2 + 3 = ?"), {"4", "5", "6"}, 1},
        // Blanks around a cell go; quotes and commas inside quoted cells stay.
        {4, "Question-2.png", gbk("名字里有逗号的是哪个？"), {gbk("\"甲，乙\""), gbk("甲,乙")}, 1},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const QuizEntry& got = result.questions[i];
        EXPECT_EQ(got.tag, expected[i].tag) << i;
        EXPECT_EQ(got.imageName, expected[i].imageName) << i;
        EXPECT_EQ(got.text, expected[i].text) << i;
        EXPECT_EQ(got.options, expected[i].options) << i;
        EXPECT_EQ(got.answer, expected[i].answer) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, SavedSheet,
    testing::Values(SheetCase{"Utf8Lf", Encoding::Utf8, fixture("utf8_lf.csv")},
                    SheetCase{"Utf8BomCrLf", Encoding::Utf8WithBom, fixture("utf8_bom_crlf.csv")},
                    SheetCase{"GbkCrLf", Encoding::Gbk, fixture("gbk_crlf.csv")}),
    [](const testing::TestParamInfo<SheetCase>& one) { return std::string(one.param.name); });

struct FaultCase {
    const char* name;
    std::string file;
    std::vector<std::string> expected;  // every line, in order; a line ending in "…" is a prefix
};

class FaultySheet : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultySheet, TellsEveryFaultWhereTheSpreadsheetShowsIt) {
    const QuestionBankImporter::Result result = QuestionBankImporter::import(GetParam().file);
    EXPECT_TRUE(result.questions.empty());
    const std::vector<std::string> got = problems(result);
    const std::vector<std::string>& expected = GetParam().expected;
    ASSERT_EQ(got.size(), expected.size()) << testing::PrintToString(got);
    const std::string ellipsis = "…";
    for (size_t i = 0; i < got.size(); ++i) {
        const std::string& want = expected[i];
        if (want.size() > ellipsis.size() &&
            want.compare(want.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
            EXPECT_EQ(got[i].substr(0, want.size() - ellipsis.size()),
                      want.substr(0, want.size() - ellipsis.size()));
        } else {
            EXPECT_EQ(got[i], want);
        }
    }
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultySheet,
    testing::Values(
        FaultCase{
            "MissingQuestion", kHeader + ",甲,乙,,,,A,\n", {"第 2 行 A 列（题目）：没有填写题目"}},
        FaultCase{
            "MissingAnswer", kHeader + "问一,甲,乙,,,,,\n", {"第 2 行 G 列（答案）：没有填写答案"}},
        FaultCase{"AnswerNamesAnEmptyOption",
                  kHeader + "问一,甲,乙,,,,D,\n",
                  {"第 2 行 G 列（答案）：答案是 D，可是选项D没有填写"}},
        FaultCase{"AnswerNeitherLetterNorNumber",
                  kHeader + "问一,甲,乙,,,,F,\n问二,甲,乙,,,,0,\n",
                  {"第 2 行 G 列（答案）：答案应是 A 到 E 的字母或 1 到 5 的数字，这里却是“F”",
                   "第 3 行 G 列（答案）：答案应是 A 到 E 的字母或 1 到 5 的数字，这里却是“0”"}},
        FaultCase{"OneOption",
                  kHeader + "问一,甲,,,,,A,\n",
                  {"第 2 行 B 到 F 列（选项A 到 选项E）：只填了 1 个选项，每道题要有 2 到 5 "
                   "个选项"}},
        FaultCase{"SixOptions",
                  kHeader + "问一,甲,乙,丙,丁,戊,A,1,己\n",
                  {"第 2 行 I 列：模板没有这一列，这里却有内容：每道题最多 5 个选项，写在 B 到 F "
                   "列"}},
        FaultCase{"OptionsWithAGap",
                  kHeader + "问一,甲,,丙,,,A,\n",
                  {"第 2 行 C 列（选项B）：选项B空着，后面的选项C却填了：选项要从选项A起一个接一个"
                   "地填"}},
        FaultCase{"SameOptionTwice",
                  kHeader + "问一,甲,甲,,,,A,\n",
                  {"第 2 行 C 列（选项B）：与选项A相同"}},
        // The quoted question of row 2 spans two lines of the file and is still one row.
        FaultCase{"DuplicateQuestion",
                  kHeader +
                      "\"问一\n第二行\",甲,乙,,,,A,\n问二,甲,乙,,,,A,\n\"问一\n第二行\",丙,丁,,,,"
                      "B,\n",
                  {"第 4 行 A 列（题目）：与第 2 行的题目相同"}},
        FaultCase{"QuestionTooLongForTheBox",
                  kHeader + repeated("长", 40) + ",甲,乙,,,,A,\n",
                  {"第 2 行 A 列（题目）：题目太长：在答题画面上要占 …"}},
        FaultCase{"OptionTooWideForTheScreen",
                  kHeader + "问一," + repeated("宽", 30) + ",乙,,,,A,\n",
                  {"第 2 行 B 列（选项A）：选项太长：在答题画面上宽 …"}},
        FaultCase{"OptionOnTwoLines",
                  kHeader + "问一,\"甲\n乙\",丙,,,,A,\n",
                  {"第 2 行 B 列（选项A）：选项里有换行：每个选项只能写成一行"}},
        FaultCase{"CharacterGbkCannotHold",
                  kHeader + "问一😀,甲,乙,,,,A,\n",
                  {"第 2 行 A 列（题目）：第 3 个字（U+1F600）不能用 GBK 保存，游戏的题库只能存放 "
                   "GBK 里有的字"}},
        FaultCase{
            "BytesNotGbkInAGbkFile",
            gbk(kHeader + "问一,甲,乙,,,,A,\n") + gbk("问二,甲") + "\xFF" + gbk(",乙,,,,A,\n"),
            {"第 3 行 B 列（选项A）：第 3 个字节起不是 GBK 编码（这个文件是按 GBK 读的）"}},
        FaultCase{"ControlCharacter",
                  kHeader + "问\t一,甲,乙,,,,A,\n",
                  {"第 2 行 A 列（题目）：第 2 个字是控制字符 U+0009，在表格里看不见，请删掉"}},
        FaultCase{"PictureNotOneOfTheFour",
                  kHeader + "问一,甲,乙,,,,A,5\n",
                  {"第 2 行 H 列（图片）：图片应是 1 到 4 的数字（也可以空着，按 1、2、3、4 "
                   "轮流），这里却是“5”"}},
        FaultCase{"HeaderRenamed",
                  "题目,选项1,选项B,选项C,选项D,选项E,答案,图片\n问一,甲,乙,,,,A,\n",
                  {"第 1 行 B 列：表头应是“选项A”，这里却是“选项1”"}},
        FaultCase{"HeaderShort",
                  "题目,选项A,选项B\n问一,甲,乙\n",
                  {"第 1 行 D 列：表头缺了“选项C”", "第 1 行 E 列：表头缺了“选项D”",
                   "第 1 行 F 列：表头缺了“选项E”", "第 1 行 G 列：表头缺了“答案”"}},
        FaultCase{"HeaderWithAnExtraColumn",
                  "题目,选项A,选项B,选项C,选项D,选项E,答案,图片,备注\n",
                  {"第 1 行 I 列：模板没有这一列，表头到“图片”为止"}},
        FaultCase{"EveryFaultOfEveryRow",
                  kHeader + ",甲,,,,,,\n问二,甲,乙,,,,B,\n问三,甲,乙,,,,C,9\n",
                  {"第 2 行 A 列（题目）：没有填写题目",
                   "第 2 行 B 到 F 列（选项A 到 选项E）：只填了 1 个选项，每道题要有 2 到 5 个选项",
                   "第 2 行 G 列（答案）：没有填写答案",
                   "第 4 行 G 列（答案）：答案是 C，可是选项C没有填写",
                   "第 4 行 H 列（图片）：图片应是 1 到 4 的数字（也可以空着，按 1、2、3、4 "
                   "轮流），这里却是“9”"}},
        // What the unclosed cell swallowed is not a row: only the quote is told.
        FaultCase{"QuoteNeverClosed",
                  kHeader + "问一,\"甲,乙,,,,A,\n问二,甲,乙,,,,A,\n",
                  {"第 2 行：这一行有个引号没有配对，从它到文件末尾都读成了一个单元格"}},
        FaultCase{"CellTooLong",
                  kHeader + std::string(2001, 'x') + ",甲,乙,,,,A,\n",
                  {"第 2 行 A 列（题目）：单元格超过 2000 字节，没有读取"}},
        // Blank rows are skipped, but they count towards the bound.
        FaultCase{"TooManyRows",
                  kHeader + std::string(20001, '\n'),
                  {"第 20002 行：题库最多 20000 行（表头之外），从这一行起没有读"}},
        FaultCase{"EmptyFile", "", {"文件是空的：第 1 行应是模板的表头"}},
        FaultCase{"HeaderAlone", kHeader, {"表头下面一道题也没有"}},
        FaultCase{"Utf16",
                  std::string("\xFF\xFE", 2) + "x",
                  {"文件是 UTF-16 编码的：请在表格软件里另存为“CSV UTF-8”或 CSV 格式"}}),
    [](const testing::TestParamInfo<FaultCase>& one) { return std::string(one.param.name); });

// The picture column may be left out; answers come in every form an input method types.
TEST(QuestionBankImporter, TakesASheetWithoutThePictureColumn) {
    const QuestionBankImporter::Result result = QuestionBankImporter::import(
        "题目,选项A,选项B,选项C,选项D,选项E,答案\n"
        "问一,甲,乙,,,,ｂ\n问二,甲,乙,,,,Ａ\n");
    ASSERT_TRUE(result.problems.empty()) << testing::PrintToString(problems(result));
    ASSERT_EQ(result.questions.size(), 2u);
    EXPECT_EQ(result.questions[0].answer, 1);
    EXPECT_EQ(result.questions[1].answer, 0);
    EXPECT_EQ(result.questions[1].imageName, "Question-2.png");
}

TEST(QuestionBank, RefusesAFileOverTheSizeBound) {
    const fs::path dir = fs::temp_directory_path() / ("gasroom-bank-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "large.csv";
    std::ofstream(file, std::ios::binary) << kHeader;
    fs::resize_file(file, QuestionBankImporter::kMaxFileBytes + 1);
    const QuestionBank bank = QuestionBank::load(file);
    EXPECT_FALSE(bank.ok());
    EXPECT_NE(bank.report(10).find("文件有 8388609 字节，题库文件最大 8 MB"), std::string::npos)
        << bank.report(10);
    fs::remove_all(dir);
}

}  // namespace
