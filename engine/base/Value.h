// A variant value as the engine's data files produce it: null, bool, int, float, double, string,
// vector or string-keyed map. Leaves out the int-keyed map and the mutable container accessors.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Numbers convert among themselves; strings parse as strtoll/atof; bools read as 0 or 1.
    // asInt truncates towards zero and clamps to int's range; NaN reads as 0.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // "0", "false" and the empty string are false; numbers are false when zero.
    bool asBool() const;
    // Numbers print with up to 7 significant digits (floats) or 15 (doubles).
    std::string asString() const;
    // The wrong kind gives an empty container.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

private:
    Type _type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } _num{};
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace cocos2d
