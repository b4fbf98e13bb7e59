/*
 * Runs a driver script one line at a time: run() splits each line into a command, its words and
 * the raw text after it, execute() finds the handler in kCommands, and each handler checks its own
 * arguments before it feeds input to the view, advances frames or writes a trace line. The
 * simulated clock in _clock moves only in frame(), and every trace line carries its value.
 * installSinks() must run before the game logs anything if those lines are to be timestamped. The
 * destructor removes the sinks before it releases the view, because both sinks capture this.
 */
#include "tools/driver/Driver.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/SceneDump.h"
#include "base/Trace.h"
#include "cocos2d.h"

USING_NS_CC;

namespace driver {

namespace {

// Plain decimals only ("12", "-3.5", ".5"): no "+", no hexadecimal, no exponent, so a typing
// slip is an error instead of a surprise.
bool isPlainDecimal(const std::string& text, bool allowMinus, bool allowFraction) {
    // A leading minus is skipped only when allowed; "-" alone then has no digits and is rejected
    // by the final check.
    size_t i = allowMinus && !text.empty() && text[0] == '-' ? 1 : 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++digits;
        } else if (text[i] == '.' && allowFraction && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is required, so "." and "" fail while "5." and ".5" pass.
    return digits > 0;
}

bool parseNumber(const std::string& text, double& value) {
    if (!isPlainDecimal(text, true, true)) {
        return false;
    }
    // The text is already checked, so strtod only has to convert it; a digit string long enough to
    // overflow gives infinity, which isfinite rejects.
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

bool parseCount(const std::string& text, long& value) {
    if (!isPlainDecimal(text, false, false)) {
        return false;
    }
    // strtol sets ERANGE on overflow but never clears errno, so it is reset first; an overflowing
    // count clamps to LONG_MAX and is refused.
    errno = 0;
    value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0;
}

// A trace line is one line: a line break in a message is written as \n, a backslash as \\.
std::string oneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    // For example, a message of a, line break, b becomes the five characters a\nb.
    for (char c : message) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool parseButton(const std::vector<std::string>& args, size_t index, int& button) {
    // A missing button word means the left button.
    if (args.size() <= index || args[index] == "left") {
        button = 0;
    } else if (args[index] == "right") {
        button = 1;
    } else if (args[index] == "middle") {
        button = 2;
    } else {
        return false;
    }
    // Nothing may follow the button: "10 20 right" passes with button 1, and "10 20 right x"
    // fails.
    return args.size() <= index + 1;
}

bool parseKey(const std::string& name, EventKeyboard::KeyCode& key) {
    static const struct {
        const char* name;
        EventKeyboard::KeyCode key;
    } kKeys[] = {
        {"backspace", EventKeyboard::KeyCode::KEY_BACKSPACE},
        {"return", EventKeyboard::KeyCode::KEY_ENTER},
        {"escape", EventKeyboard::KeyCode::KEY_ESCAPE},
        {"delete", EventKeyboard::KeyCode::KEY_DELETE},
        {"left", EventKeyboard::KeyCode::KEY_LEFT_ARROW},
        {"right", EventKeyboard::KeyCode::KEY_RIGHT_ARROW},
        {"home", EventKeyboard::KeyCode::KEY_HOME},
        {"end", EventKeyboard::KeyCode::KEY_END},
        {"up", EventKeyboard::KeyCode::KEY_UP_ARROW},
        {"down", EventKeyboard::KeyCode::KEY_DOWN_ARROW},
        {"tab", EventKeyboard::KeyCode::KEY_TAB},
        {"backtab", EventKeyboard::KeyCode::KEY_BACK_TAB},
        {"space", EventKeyboard::KeyCode::KEY_SPACE},
    };
    // Linear lookup; an unknown name returns false and leaves key unassigned.
    for (const auto& entry : kKeys) {
        if (name == entry.name) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

}  // namespace

Driver::Driver(GLView* view, std::ostream& out) : _view(view), _out(out) {
    // Retained so the view outlives any director change while the driver exists; the destructor
    // balances it.
    _view->retain();
}

Driver::~Driver() {
    // The sinks capture this, so they are cleared before the driver goes away; a later log or
    // trace would otherwise call into a destroyed object.
    trace::setSink(nullptr);
    setLogSink(nullptr);
    _view->release();
}

void Driver::traceLine(const std::string& line) {
    char time[32];
    // The simulated time, not wall time, with three decimals: a clock of 0.5 prints "0.500 ".
    std::snprintf(time, sizeof time, "%.3f ", _clock);
    _out << time << line << '\n';
}

void Driver::installSinks() {
    trace::setSink([this](const std::string& line) { traceLine(line); });
    setLogSink([this](const std::string& message) { traceLine("log " + oneLine(message)); });
}

bool Driver::ended() const {
    return _view->isEnded();
}

bool Driver::frame() {
    if (ended()) {
        return false;
    }
    Director* director = Director::getInstance();
    // The clock and the game both advance by the director's animation interval; at 1/60 each frame
    // adds about 0.0167 s, so game time and trace time agree.
    const double interval = director->getAnimationInterval();
    _clock += interval;
    director->mainLoop(static_cast<float>(interval));
    // False when this very frame ended the director, so callers stop stepping at once.
    return !ended();
}

void Driver::pointerTo(float x, float y) {
    // View points are y-up; the window's pixels run down from the top.
    const float windowY = _view->getFrameSize().height - y;
    _view->handleMouseMove(x, windowY);
}

// Each command checks its own arguments; a handler that finds them malformed returns misused(),
// and execute() words the error from the command's usage text.
const Driver::Command Driver::kCommands[] = {
    {"wait", "expects one number of seconds", &Driver::wait},
    {"frames", "expects one frame count", &Driver::frames},
    {"down", "expects X Y [left|right|middle]", &Driver::pointer},
    {"up", "expects X Y [left|right|middle]", &Driver::pointer},
    {"click", "expects X Y [left|right|middle]", &Driver::pointer},
    {"move", "expects X Y", &Driver::pointer},
    {"tap", "expects X Y", &Driver::pointer},
    {"text", "expects the text to type", &Driver::text},
    {"key",
     "expects backspace, return, escape, delete, left, right, up, down, home, end, tab, backtab or "
     "space",
     &Driver::key},
    {"dump", "takes no arguments", &Driver::dump},
    {"state", "takes no arguments", &Driver::state},
    {"shot", "expects one file name", &Driver::shot},
    {"echo", "", &Driver::echo},
    {"stats", "takes no arguments", &Driver::stats},
};

Driver::Outcome Driver::misused() {
    return Outcome{kScriptError, std::string()};
}

Driver::Outcome Driver::execute(const std::string& command, const std::vector<std::string>& args,
                                const std::string& rest) {
    // The first entry with a matching name wins.
    for (const Command& entry : kCommands) {
        if (command == entry.name) {
            Outcome outcome = (this->*entry.handler)(Call{command, args, rest});
            // A handler's own message is kept; only an empty script error gets the usage text, for
            // example "wait: expects one number of seconds".
            if (outcome.code == kScriptError && outcome.message.empty()) {
                outcome.message = command + ": " + entry.usage;
            }
            return outcome;
        }
    }
    return Outcome{kScriptError, "unknown command: " + command};
}

Driver::Outcome Driver::wait(const Call& call) {
    double seconds = 0;
    // Negative durations are refused; "wait 0" passes and runs no frame.
    if (call.args.size() != 1 || !parseNumber(call.args[0], seconds) || seconds < 0) {
        return misused();
    }
    const double start = _clock;
    // The small tolerance absorbs rounding as intervals add up: three frames of 1/60 may sum just
    // below 0.05, and without it "wait 0.05" would run a fourth frame. The loop also stops when
    // the director ends.
    while (_clock - start < seconds - 1e-9 && frame()) {
    }
    return Outcome{};
}

Driver::Outcome Driver::frames(const Call& call) {
    long count = 0;
    if (call.args.size() != 1 || !parseCount(call.args[0], count)) {
        return misused();
    }
    // A count of zero runs no frame; an ended director stops the loop early without an error.
    for (long i = 0; i < count && frame(); ++i) {
    }
    return Outcome{};
}

// down, up, click, move and tap (a finger's press and lift): a point, and for down, up and click
// an optional button.
Driver::Outcome Driver::pointer(const Call& call) {
    const std::vector<std::string>& args = call.args;
    double x = 0, y = 0;
    int button = 0;
    // move and tap take exactly two words; the others allow a button third. When fewer than two
    // words are given, parseButton still succeeds, and the size check on the next line catches it.
    const bool buttonOk =
        call.name == "move" || call.name == "tap" ? args.size() == 2 : parseButton(args, 2, button);
    if (args.size() < 2 || !parseNumber(args[0], x) || !parseNumber(args[1], y) || !buttonOk) {
        return misused();
    }
    // Every pointer command first moves the pointer to the point.
    pointerTo(static_cast<float>(x), static_cast<float>(y));
    if (call.name == "down" || call.name == "up") {
        // down and up send only the press or the release and run no frame, so a script can hold a
        // button across other commands.
        _view->handleMouseButton(button, call.name == "down");
    } else if (call.name == "tap") {
        // The same y flip as pointerTo, for the finger's own move event.
        const float windowY = _view->getFrameSize().height - static_cast<float>(y);
        const auto finger = cocos2d::GLView::Pointer::Finger;
        // The press and the lift fall in separate frames; the lift is sent only if the first frame
        // did not end the director.
        _view->handleMouseButton(0, true, finger);
        if (frame()) {
            _view->handleMouseMove(static_cast<float>(x), windowY, finger);
            _view->handleMouseButton(0, false, finger);
            frame();
        }
    } else if (call.name == "click") {
        // Like tap, but with the chosen mouse button and without a finger move.
        _view->handleMouseButton(button, true);
        if (frame()) {
            _view->handleMouseButton(button, false);
            frame();
        }
    }
    return Outcome{};
}

Driver::Outcome Driver::text(const Call& call) {
    if (call.rest.empty()) {
        return misused();
    }
    // rest keeps inner spaces as typed; run() has already stripped the blanks before it.
    _view->handleTextInput(call.rest);
    return Outcome{};
}

Driver::Outcome Driver::key(const Call& call) {
    EventKeyboard::KeyCode code;
    if (call.args.size() != 1 || !parseKey(call.args[0], code)) {
        return misused();
    }
    // Press and release within one frame, with no frame stepped between them.
    _view->handleKey(code, true);
    _view->handleKey(code, false);
    return Outcome{};
}

Driver::Outcome Driver::dump(const Call& call) {
    if (!call.args.empty()) {
        return misused();
    }
    traceLine("dump");
    // The tree text follows the timestamped "dump" line without a time prefix.
    _out << dumpTree(*Director::getInstance());
    return Outcome{};
}

Driver::Outcome Driver::state(const Call& call) {
    if (!call.args.empty()) {
        return misused();
    }
    // A missing provider is a failure (status 1), not a script error.
    if (!_stateProvider) {
        return Outcome{kFailure, "state: this build has no game state"};
    }
    traceLine("state " + _stateProvider());
    return Outcome{};
}

Driver::Outcome Driver::shot(const Call& call) {
    if (call.args.size() != 1) {
        return misused();
    }
    if (!_view->saveFrame(call.args[0])) {
        return Outcome{kFailure, "shot: cannot write " + call.args[0]};
    }
    return Outcome{};
}

Driver::Outcome Driver::echo(const Call& call) {
    // echo never checks arguments, so its empty usage text is never shown.
    traceLine(call.rest.empty() ? "echo" : "echo " + call.rest);
    return Outcome{};
}

Driver::Outcome Driver::stats(const Call& call) {
    if (!call.args.empty()) {
        return misused();
    }
    Director* director = Director::getInstance();
    std::ostringstream line;
    line << "stats nodes=" << Node::liveCount() << " refs=" << Ref::liveCount()
         << " textures=" << Texture2D::liveCount() << " textureBytes=" << Texture2D::liveBytes()
         << " scenes=" << director->getSceneStack().size()
         << " listeners=" << director->getEventDispatcher()->listenerCount()
         << " timers=" << director->getScheduler()->timerCount()
         << " actions=" << director->getActionManager()->getNumberOfRunningActions();
    traceLine(line.str());
    return Outcome{};
}

int Driver::run(std::istream& script, bool interactive) {
    std::string line;
    int lineNumber = 0;
    // Once the director ends, the remaining lines are not read and the run counts as a success.
    while (!ended() && std::getline(script, line)) {
        ++lineNumber;
        // Scripts saved with CRLF line ends parse like LF ones.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t start = line.find_first_not_of(" \t");
        // Blank and # lines are skipped but still counted, so reported line numbers match the
        // file.
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        const size_t commandEnd = line.find_first_of(" \t", start);
        // With no blank after the command, commandEnd is npos and substr takes the rest of the
        // line.
        const std::string command = line.substr(start, commandEnd - start);
        std::string rest;
        if (commandEnd != std::string::npos) {
            const size_t restStart = line.find_first_not_of(" \t", commandEnd);
            if (restStart != std::string::npos) {
                // rest keeps trailing blanks; args below drop all whitespace.
                rest = line.substr(restStart);
            }
        }
        std::vector<std::string> args;
        std::istringstream words(rest);
        for (std::string word; words >> word;) {
            args.push_back(word);
        }
        const Outcome outcome = execute(command, args, rest);
        if (outcome.code != kOk) {
            _out.flush();
            std::fprintf(stderr, "line %d: %s\n", lineNumber, outcome.message.c_str());
            return outcome.code;
        }
        if (interactive) {
            // A reader on the other end of a pipe sees each command's trace as soon as the command
            // finishes.
            _out.flush();
        }
    }
    return kOk;
}

}  // namespace driver
