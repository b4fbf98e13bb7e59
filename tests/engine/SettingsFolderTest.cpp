/*
 * Checks where SettingsFolder::forApplication puts an application's settings for each combination
 * of XDG_CONFIG_HOME and HOME. ScopedVariable sets or clears each variable for one case and
 * restores it when the case's loop iteration ends.
 */
#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

using cocos2d::SettingsFolder;

namespace {

// Sets or clears an environment variable for the test's time, and puts it back afterwards.
class ScopedVariable {
public:
    // The name is kept as a pointer, so it must outlive the object; string literals do.
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = getenv(name)) {
            _old = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            // The last argument of 1 overwrites any value already set.
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SettingsFolder, FollowsTheDesktopsConfigurationFolder) {
    const struct {
        const char* name;
        std::optional<std::string> config;
        std::optional<std::string> home;
        const char* folder;
    } kCases[] = {
        {"XDG_CONFIG_HOME set", "/tmp/conf", "/home/ann", "/tmp/conf/gasroom"},
        {"XDG_CONFIG_HOME unset", std::nullopt, "/home/ann", "/home/ann/.config/gasroom"},
        {"XDG_CONFIG_HOME empty", "", "/home/ann", "/home/ann/.config/gasroom"},
        {"XDG_CONFIG_HOME relative", "conf", "/home/ann", "/home/ann/.config/gasroom"},
        {"no home", std::nullopt, std::nullopt, ""},
        {"relative home", std::nullopt, "ann", ""},
    };
    for (const auto& c : kCases) {
        ScopedVariable config("XDG_CONFIG_HOME", c.config);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(SettingsFolder::forApplication("gasroom").string(), c.folder) << c.name;
    }
}

}  // namespace
