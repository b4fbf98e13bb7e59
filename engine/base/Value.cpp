/*
 * Implements the variant. Numbers share one union tagged by _type, while the string, vector and
 * map live in their own members, and the containers are owned through unique_ptr. Copying clones
 * both containers, and copy assignment builds a copy and then moves it in. The as* readers convert
 * from whatever kind is stored, falling back to zero, false, an empty string or a shared empty
 * container.
 */
#include "base/Value.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace cocos2d {

namespace {

// setprecision without fixed counts significant digits and trims trailing zeros: 0.1f with 7
// digits prints 0.1, and 1e10 prints 1e+10.
template <typename T>
std::string formatNumber(T v, int digits) {
    std::ostringstream out;
    out << std::setprecision(digits) << v;
    return out.str();
}

// Converting a number int cannot hold is undefined, and data files may hold any number.
int clampedInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // INT_MIN and INT_MAX are exact doubles, so 3e9 gives INT_MAX and -3e9 gives INT_MIN. Inside
    // the range the cast truncates toward zero, so -2.7 gives -2.
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

int parsedInt(const std::string& text) {
    // strtoll skips leading spaces and stops at the first non-digit, so "12abc" gives 12 and "abc"
    // gives 0. The long long result is clamped afterwards, so "5000000000" gives INT_MAX.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v));
}

}  // namespace

Value::Value(bool v) : _type(Type::BOOLEAN) {
    _num.b = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _num.i = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _num.f = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _num.d = v;
}
// A null pointer still makes a STRING value, holding the empty string.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::VECTOR), _vector(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(new ValueMap(std::move(v))) {}

// The union copies as a whole. The containers are cloned, so the two values never share a vector
// or map.
Value::Value(const Value& other)
    : _type(other._type),
      _num(other._num),
      _string(other._string),
      _vector(other._vector ? new ValueVector(*other._vector) : nullptr),
      _map(other._map ? new ValueMap(*other._map) : nullptr) {}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // If cloning throws, this value keeps its old contents, because it is only changed by the
        // move afterwards.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() = default;

int Value::asInt() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? 1 : 0;
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return clampedInt(_num.f);
        case Type::DOUBLE:
            return clampedInt(_num.d);
        case Type::STRING:
            return parsedInt(_string);
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return _num.f;
        case Type::DOUBLE:
            return _num.d;
        case Type::STRING:
            // atof gives 0 for text that is not a number, such as "abc".
            return std::atof(_string.c_str());
        default:
            return 0.0;
    }
}

float Value::asFloat() const {
    // FLOAT returns its value unchanged; other kinds go through double and may round. INTEGER
    // 16777217 reads back as 16777216.
    return _type == Type::FLOAT ? _num.f : static_cast<float>(asDouble());
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b;
        case Type::INTEGER:
            return _num.i != 0;
        case Type::FLOAT:
            return _num.f != 0.0f;
        case Type::DOUBLE:
            return _num.d != 0.0;
        case Type::STRING:
            // Only these exact strings are false. "False", "no" and "0.0" all read as true.
            return !(_string.empty() || _string == "0" || _string == "false");
        default:
            return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BOOLEAN:
            return _num.b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(_num.i);
        case Type::FLOAT:
            return formatNumber(_num.f, 7);
        case Type::DOUBLE:
            return formatNumber(_num.d, 15);
        case Type::STRING:
            return _string;
        default:
            return "";
    }
}

// Any kind other than VECTOR has no _vector and gets a shared static empty vector, so the result
// is always a valid reference.
const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return _vector ? *_vector : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return _map ? *_map : empty;
}

}  // namespace cocos2d
