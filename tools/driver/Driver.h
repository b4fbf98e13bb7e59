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

    Outcome execute(const std::string& command, const std::vector<std::string>& args,
                    const std::string& rest);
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
