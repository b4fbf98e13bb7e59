#include "state/EscapeRecord.h"

#include <algorithm>

#include "state/SettingsStore.h"

EscapeRecord EscapeRecord::count(float timeLeft) {
    SettingsStore& store = SettingsStore::instance();
    Settings& settings = store.settings();
    EscapeRecord record;
    // The key can turn in the tenth of a second between the clock passing zero and the gas.
    record.timeLeft = std::clamp(timeLeft, 0.0f, kLongestEscape);
    record.practice = settings.clockSpeed == ClockSpeed::Stopped;
    if (!record.practice && (!settings.bestEscape || record.timeLeft > *settings.bestEscape)) {
        settings.bestEscape = record.timeLeft;
        store.save();
    }
    record.best = settings.bestEscape;
    return record;
}
