#include "state/NumberFormat.h"

#include <cstdio>

std::string formatNumber(double value) {
    // "%g" at precision 6 is the rule streams follow; it avoids a stream on every countdown tick.
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, static_cast<size_t>(length));
}
