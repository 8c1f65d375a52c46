#pragma once
// A property-list value: bool, integer, real, string, date, data, array or dictionary.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    struct Date {
        std::int64_t seconds = 0;  // since 1970, UTC
        bool operator==(const Date&) const = default;
    };
    struct Data {
        std::string bytes;
        bool operator==(const Data&) const = default;
    };

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int64_t(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(double(f)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Date d) : v_(d) {}
    Value(Data d) : v_(std::move(d)) {}
    Value(ValueArray a) : v_(std::move(a)) {}
    Value(ValueMap m) : v_(std::move(m)) {}

    bool isNull() const { return v_.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isArray() const { return std::holds_alternative<ValueArray>(v_); }
    bool isMap() const { return std::holds_alternative<ValueMap>(v_); }

    // Conversions as a property-list reader would make them: numbers from strings, "true" and "YES" for
    // bools; a value of another kind gives the fallback.
    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    std::string asString(const std::string& fallback = {}) const;
    const ValueArray& asArray() const;
    const ValueMap& asMap() const;
    ValueArray& array();  // makes this an array if it is not one
    ValueMap& map();      // makes this a dictionary if it is not one

    // Dictionary lookup; a missing key or a non-dictionary gives a null value.
    const Value& operator[](const std::string& key) const;
    bool operator==(const Value&) const = default;

    const auto& variant() const { return v_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, Data, ValueArray, ValueMap> v_;
};

// XML property lists. parsePlist gives nullopt for text that is not one; nothing read from outside can make it
// crash, hang or allocate without bound.
std::optional<Value> parsePlist(std::string_view xml);
std::string writePlist(const Value& root);
// One value's element, as writePlist writes it inside a document ("<integer>3</integer>"), for writers that
// lay out their own dictionary.
std::string writePlistElement(const Value& value);
// Text made safe as element content or an attribute value: valid UTF-8 that XML can hold passes unchanged, any
// other character becomes U+FFFD, and the markup characters, tab and line breaks become references.
std::string escapeXml(std::string_view text);

}  // namespace engine
