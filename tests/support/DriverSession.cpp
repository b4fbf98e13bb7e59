/*
 * Runs the game headless for tests under a driver that writes a trace. The constructor makes the
 * resources folder current, creates a headless view and wires the driver to the trace and the
 * game-state line. launch resets process-wide state and starts the app, and run feeds a command
 * script and returns only the trace written since the last run. The free helpers read that trace
 * by exact or re:-prefixed regex patterns, find shown nodes by tag to build click commands, and
 * build the state line expected of a new game.
 */
#include "tests/support/DriverSession.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "SimpleAudioEngine.h"
#include "app/StateLine.h"
#include "state/GameState.h"
#include "state/QuestionLibraryReader.h"

USING_NS_CC;

namespace {

// A pattern beginning with re: must match the whole line as a regular expression; any other
// pattern must equal the line exactly.
bool matches(const std::string& line, const std::string& pattern) {
    if (pattern.rfind("re:", 0) == 0) {
        return std::regex_match(line, std::regex(pattern.substr(3)));
    }
    return line == pattern;
}

// A node counts as shown only when it and every ancestor up to the root are visible.
bool shownWithItsParents(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Searches depth-first, the node before its children, and returns the first shown match; a hidden
// node with the tag is skipped in favour of a later visible one.
Node* firstShown(Node* node, int tag) {
    if (node->getTag() == tag && shownWithItsParents(node)) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = firstShown(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// A last line without a break is kept, and a trailing break adds no empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

}  // namespace

DriverSession::DriverSession(const std::filesystem::path& resources)
    : _startDirectory(std::filesystem::current_path()) {
    // The game runs inside the resources folder for the whole session; the destructor restores the
    // directory saved above.
    std::filesystem::current_path(resources);
    GLView* view = GLView::createHeadless(Size(480, 640));
    Director::getInstance()->setOpenGLView(view);
    // The driver writes into _trace, and run reads it back from there.
    _driver = std::make_unique<driver::Driver>(view, _trace);
    _driver->setStateProvider(driver::gameStateLine);
    _driver->installSinks();
}

DriverSession::~DriverSession() {
    // Teardown runs in reverse of setup: the driver first, then the director and audio singletons,
    // then pending autoreleased objects, and the working directory last.
    _driver.reset();
    Director::destroyInstance();
    CocosDenshion::SimpleAudioEngine::end();
    AutoreleasePool::getInstance()->clear();
    std::filesystem::current_path(_startDirectory);
}

bool DriverSession::launch() {
    // Each session is a new process to the game: the narration is built once per process, and
    // text items start with the engine's own font settings (the room and the ending change them
    // for the whole process), as the first session found them.
    static const int startFontSize = MenuItemFont::getFontSize();
    static const std::string startFontName = MenuItemFont::getFontName();
    GameState::storyLines.clear();
    MenuItemFont::setFontSize(startFontSize);
    MenuItemFont::setFontName(startFontName);
    return _app.applicationDidFinishLaunching();
}

std::string DriverSession::run(const std::string& script) {
    std::istringstream commands(script);
    _status = _driver->run(commands, false);
    const std::string trace = _trace.str();
    // Returns only what this run added. If an earlier run took 80 characters and the trace now
    // holds 120, this returns the last 40.
    const std::string fresh = trace.substr(_traceTaken);
    _traceTaken = trace.size();
    return fresh;
}

void DriverSession::show(Layer* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::getInstance()->replaceScene(scene);
}

::testing::AssertionResult traceHasInOrder(const std::string& trace,
                                           const std::vector<std::string>& expected) {
    // Each expected pattern must match a line after the one the previous pattern matched, and
    // lines in between are ignored. Expected {A, B} passes on trace A, C, B but fails on B, A. On
    // failure the whole trace goes into the message.
    const std::vector<std::string> got = lines(trace);
    size_t at = 0;
    for (const std::string& want : expected) {
        while (at < got.size() && !matches(got[at], want)) {
            ++at;
        }
        if (at == got.size()) {
            return ::testing::AssertionFailure()
                   << "expected line not found in order: " << want << "\n--- trace ---\n"
                   << trace;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

std::string anyTime(const std::string& line) {
    // Escapes every regex-special character in line and adds a time-stamp pattern in front: an
    // optional minus, digits, a point, three decimals and a space. So "a.b" becomes
    // "re:-?[0-9]+\.[0-9]{3} a\.b".
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return R"(re:-?[0-9]+\.[0-9]{3} )" + std::regex_replace(line, special, R"(\$&)");
}

int countTraceLines(const std::string& trace, const std::string& pattern) {
    int count = 0;
    for (const std::string& line : lines(trace)) {
        count += matches(line, pattern) ? 1 : 0;
    }
    return count;
}

double timeOfTraceLine(const std::string& trace, const std::string& pattern) {
    for (const std::string& line : lines(trace)) {
        if (matches(line, pattern)) {
            // strtod reads the leading time stamp; the -1 below means no line matched.
            return std::strtod(line.c_str(), nullptr);
        }
    }
    return -1;
}

Node* shownNode(int tag) {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene != nullptr ? firstShown(scene, tag) : nullptr;
}

std::string middleOf(const Node* node) {
    const Size size = node->getContentSize();
    // The content box is mapped through the node-to-world transform, so its middle is in world
    // coordinates.
    const Rect box = RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                              node->getNodeToWorldTransform());
    std::ostringstream point;
    point << box.getMidX() << " " << box.getMidY();
    return point.str();
}

std::string middleOf(int tag) {
    const Node* node = shownNode(tag);
    if (node == nullptr) {
        // Records a failure but still returns empty, which clickOn(int) turns into an empty
        // command.
        ADD_FAILURE() << "no node tagged " << tag << " is shown";
        return "";
    }
    return middleOf(node);
}

std::string clickOn(const Node* node, const std::string& button) {
    return "click " + middleOf(node) + (button.empty() ? "" : " " + button);
}

std::string clickOn(int tag, const std::string& button) {
    const std::string point = middleOf(tag);
    // Gives an empty command when no node is shown, rather than a click at a made-up point.
    return point.empty() ? "" : "click " + point + (button.empty() ? "" : " " + button);
}

size_t shippedQuestionCount() {
    // Counts what the parser reads from the shipped library, whatever stop it reports, so expected
    // counts follow the file.
    std::ifstream file(std::filesystem::path(GASROOM_SOURCE_RESOURCES) / "QuestionLib.que",
                       std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    return parseQuestionLibrary(bytes).questions.size();
}

std::string newGameStateLine(bool helpPending) {
    // The state line of a fresh game. Its question count comes from the shipped file, so the
    // expectation changes with that file.
    return std::string("state timeLeft=60 keyHidden=1 letterInBed=1 helpPending=") +
           (helpPending ? "1" : "0") + " questions=" + std::to_string(shippedQuestionCount()) +
           " storyLines=17 bag=0,0,0,0,0,0,0,0,0";
}
