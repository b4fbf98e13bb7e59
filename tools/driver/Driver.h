// Runs a driver script against the game: a simulated clock, scripted input through the view's
// input path, and the trace on standard output.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cocos2d {
class GLView;
}

namespace driver {

class Driver {
public:
    enum ExitCode { kOk = 0, kFailure = 1, kScriptError = 2 };

    // The view must already be the director's. The trace goes to out, which must outlive the
    // driver; script errors go to standard error.
    Driver(cocos2d::GLView* view, std::ostream& out);
    ~Driver();

    // Installs the trace and log sinks that prefix the simulated time.
    void installSinks();
    // Runs commands line by line; flushes after each when interactive.
    int run(std::istream& script, bool interactive);

    // Supplies the text of the "state" line after "state " (the game registers it).
    void setStateProvider(std::function<std::string()> provider) {
        _stateProvider = std::move(provider);
    }

    double clock() const { return _clock; }

private:
    struct Outcome {
        int code = kOk;
        std::string message;
    };

    // One script line: the command, its words after it, and the whole text after it.
    struct Call {
        const std::string& name;
        const std::vector<std::string>& args;
        const std::string& rest;
    };
    // A script command: its name, what it expects (the error when its arguments are malformed),
    // and its handler.
    struct Command {
        const char* name;
        const char* usage;
        Outcome (Driver::*handler)(const Call&);
    };
    static const Command kCommands[];

    // What a handler returns for malformed arguments.
    static Outcome misused();

    Outcome execute(const std::string& command, const std::vector<std::string>& args,
                    const std::string& rest);
    Outcome wait(const Call& call);
    Outcome frames(const Call& call);
    Outcome pointer(const Call& call);
    Outcome text(const Call& call);
    Outcome key(const Call& call);
    Outcome dump(const Call& call);
    Outcome state(const Call& call);
    Outcome shot(const Call& call);
    Outcome echo(const Call& call);
    Outcome stats(const Call& call);
    // One frame; false once the director has ended.
    bool frame();
    bool ended() const;
    void traceLine(const std::string& line);
    void pointerTo(float x, float y);

    cocos2d::GLView* _view;  // retained
    std::ostream& _out;
    double _clock = 0;
    std::function<std::string()> _stateProvider;
};

}  // namespace driver
