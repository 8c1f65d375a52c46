/*
 * Converts between Value, a variant of the property list types, and XML property list text, and
 * reads a Value as another type where a conversion exists. parsePlist() lets pugixml build the
 * document and parseNode() walks it recursively; a failure travels up as nullopt, so a document is
 * taken whole or not at all. writePlist() goes the other way through writeNode(), with escape()
 * for strings and keys. The readers leave the Value as it is and give a fallback or a shared empty
 * container when the type does not fit, while array() and map() first turn the Value into that
 * container.
 */
#include "engine/storage/Value.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pugixml.hpp>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One static object, so that operator[] can return a reference even for a missing key, and lookups
// such as v["a"]["b"] can be chained without checks.
const Value& nullValue() {
    static const Value null;
    return null;
}

std::string_view trimmed(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Leading number of a text as strtoll/strtod read it: "12abc" is 12, "abc" gives nothing.
std::optional<std::int64_t> integerOf(std::string_view text) {
    std::string s(trimmed(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str()) {
        // "2.5" still counts as a number for an integer reader.
        double d = std::strtod(s.c_str(), &end);
        // Reached by texts that only strtod can start on: ".5" gives 0, while "inf" and "nan" are
        // refused.
        if (end == s.c_str() || !std::isfinite(d)) return std::nullopt;
        // The limit lies just under 2^63 (about 9.223e18), because converting a double outside the
        // integer's range is undefined.
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
        return std::int64_t(d);
    }
    // strtoll stops at the point or the exponent, so "1e3" would be 1; read again as a real it is
    // 1000. A fraction is cut off: "2.9" gives 2.
    if (*end == '.' || *end == 'e' || *end == 'E') {
        double d = std::strtod(s.c_str(), &end);
        if (std::isfinite(d) && std::fabs(d) < 9.2e18) return std::int64_t(d);
    }
    // For plain digits beyond 64 bits strtoll returns the nearest limit, and that is what the
    // caller gets.
    return std::int64_t(v);
}

// Unlike integerOf() this lets "inf" and "nan" through, which is how fmt writes such doubles, so
// they can be read back.
std::optional<double> realOf(std::string_view text) {
    std::string s(trimmed(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    return d;
}

// "%Y-%m-%dT%H:%M:%SZ", as UTC.
std::optional<std::int64_t> parseDate(std::string_view text) {
    text = trimmed(text);
    int y, mo, d, h, mi, s;
    char z = 0;
    std::string t(text);
    // Six fields are enough, so a date without the closing 'Z' is taken as UTC as well.
    if (std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) < 6) return std::nullopt;
    // The day is checked against 31 in every month: 31 April passes and counts as 1 May. Second 60
    // allows for a leap second and runs into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return std::nullopt;
    // Days from the civil date (proleptic Gregorian), so no time zone is involved.
    std::int64_t yy = y - (mo <= 2);
    // Years start in March here, which puts the leap day last. Taking off 399 makes the division
    // round down for a negative year: yy -1 gives era -1 and yoe 399, so yoe stays within 0 to
    // 399.
    std::int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    std::int64_t yoe = yy - era * 400;
    // Five months from March on have 153 days (31, 30, 31, 30, 31), which the whole-number
    // division spreads over the months without a table.
    std::int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 1 March of year 0 and 1
    // January 1970. For that January day yy is 1969, era 4, yoe 369, doy 306 and doe 135080, so
    // days is 584388 + 135080 - 719468 = 0.
    std::int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

std::string formatDate(std::int64_t seconds) {
    std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters. In a short last group the absent bytes count as zero and '='
// stands for the characters they would have filled: "A" (0x41) gives "QQ==".
std::string encodeBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned n = unsigned(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= unsigned(std::uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= unsigned(std::uint8_t(bytes[i + 2]));
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        // Padding and white space are skipped wherever they stand, so data wrapped over several
        // lines is read too.
        if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        // strchr also finds the closing zero of the table, which would give index 64, so a zero
        // byte is ruled out first.
        const char* p = c ? std::strchr(kBase64, c) : nullptr;
        if (!p) return std::nullopt;
        // Old bits are never cleared; they shift out at the top of the unsigned, and the mask
        // below picks the current byte. "QQ==" collects 12 bits, gives one byte and drops the 4
        // left over.
        bits = (bits << 6) | unsigned(p - kBase64);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += char((bits >> count) & 0xff);
        }
    }
    return out;
}

// Nesting deeper than this is not a save file of ours; refusing it keeps the recursion bounded.
constexpr int kMaxDepth = 64;

std::optional<Value> parseNode(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    std::string_view name = node.name();
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    // child_value() gives "" for an element without text, so an empty string needs no case of its
    // own.
    if (name == "string") return Value(std::string(node.child_value()));
    if (name == "integer") {
        auto v = integerOf(node.child_value());
        // A number that cannot be read counts as 0 and parsing goes on, whereas a bad date or data
        // element below fails the document.
        return v ? Value(*v) : Value(std::int64_t(0));
    }
    if (name == "real") {
        auto v = realOf(node.child_value());
        return v ? Value(*v) : Value(0.0);
    }
    if (name == "date") {
        auto v = parseDate(node.child_value());
        if (!v) return std::nullopt;
        return Value(Value::Date{*v});
    }
    if (name == "data") {
        auto v = decodeBase64(node.child_value());
        if (!v) return std::nullopt;
        return Value(Value::Data{std::move(*v)});
    }
    if (name == "array") {
        ValueArray items;
        for (auto child : node.children()) {
            // Text between the elements, such as stray characters, is passed over.
            if (child.type() != pugi::node_element) continue;
            auto item = parseNode(child, depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }
    if (name == "dict") {
        ValueMap entries;
        std::optional<std::string> key;
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "key") {
                // Keys and values must alternate: two keys in a row, a value without a key and a
                // key left over at the end are all refused.
                if (key) return std::nullopt;
                key = child.child_value();
                continue;
            }
            if (!key) return std::nullopt;
            auto item = parseNode(child, depth + 1);
            if (!item) return std::nullopt;
            // When a key occurs twice, the later value wins.
            entries.insert_or_assign(std::move(*key), std::move(*item));
            // Moving the string out does not empty the optional; without the reset the next key
            // would look like a second one in a row.
            key.reset();
        }
        if (key) return std::nullopt;
        return Value(std::move(entries));
    }
    return std::nullopt;
}

// Every reader must take the document whole, whatever bytes a string holds: a character that XML cannot hold
// (a control character, a byte that is not UTF-8) is written as U+FFFD, and tab, line feed and carriage return
// as references, so that they read back as they were and the document stays one line.
void escape(std::string& out, std::string_view text) {
    // The loop relies on utf8::next giving a length of at least 1 for a bad byte too; with 0 it
    // would not end.
    for (std::size_t i = 0; i < text.size();) {
        utf8::Decoded d = utf8::next(text, i);
        // A bad byte is switched on as the replacement character, so whatever code came with it
        // cannot match one of the markup cases.
        switch (d.valid ? d.code : utf8::kReplacement) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (d.valid && utf8::xmlCanHold(d.code))
                out += text.substr(i, d.length);
            else
                out += "\xEF\xBF\xBD";  // U+FFFD
        }
        i += d.length;
    }
}

void writeNode(std::string& out, const Value& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // There is no final else: a type added to the variant without a branch here would be
            // written as nothing, and inside a dict its key would then stand without a value,
            // which parseNode() refuses.
            if constexpr (std::is_same_v<T, std::monostate>) {
                // Null is written as an empty string, so it reads back as a string and not as
                // null.
                out += "<string></string>";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "<true/>" : "<false/>";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out += fmt::format("<integer>{}</integer>", v);
            } else if constexpr (std::is_same_v<T, double>) {
                // Shortest text that reads back as the same number. Most reals are floats widened to a double;
                // those are written as the float, which reads back exactly (0.1 stays "0.1", 9999999 whole).
                bool isFloat =
                    std::isfinite(v) && std::fabs(v) <= 3.4e38 && static_cast<double>(static_cast<float>(v)) == v;
                // 0.1f widened to a double is 0.10000000149011612 but is written as "0.1"; that
                // reads back as the double 0.1, which narrows to the same float. The range is
                // tested before the cast, since a double too large for a float has no defined
                // conversion.
                if (isFloat)
                    out += fmt::format("<real>{}</real>", static_cast<float>(v));
                else
                    out += fmt::format("<real>{}</real>", v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out += "<string>";
                escape(out, v);
                out += "</string>";
            } else if constexpr (std::is_same_v<T, Value::Date>) {
                out += "<date>" + formatDate(v.seconds) + "</date>";
            } else if constexpr (std::is_same_v<T, Value::Data>) {
                out += "<data>" + encodeBase64(v.bytes) + "</data>";
            } else if constexpr (std::is_same_v<T, ValueArray>) {
                if (v.empty()) {
                    out += "<array/>";
                    return;
                }
                out += "<array>";
                for (const auto& item : v) writeNode(out, item);
                out += "</array>";
            } else if constexpr (std::is_same_v<T, ValueMap>) {
                if (v.empty()) {
                    out += "<dict/>";
                    return;
                }
                out += "<dict>";
                for (const auto& [key, item] : v) {
                    out += "<key>";
                    escape(out, key);
                    out += "</key>";
                    writeNode(out, item);
                }
                out += "</dict>";
            }
        },
        value.variant());
}

}  // namespace

bool Value::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    if (auto* d = std::get_if<double>(&v_)) return *d != 0;
    if (auto* s = std::get_if<std::string>(&v_)) {
        auto t = trimmed(*s);
        if (t == "true" || t == "YES" || t == "yes" || t == "TRUE") return true;
        if (t == "false" || t == "NO" || t == "no" || t == "FALSE") return false;
        // Other texts count by their whole part: "2" is true, and "0.5" is false although the real
        // 0.5 is true. A spelling not listed, such as "True", gives the fallback.
        auto n = integerOf(t);
        return n ? *n != 0 : fallback;
    }
    return fallback;
}

std::int64_t Value::asInt(std::int64_t fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) {
        // Tested before the cast, which is undefined for NaN and infinity; the two limits below
        // guard it in the same way as in integerOf().
        if (!std::isfinite(*d)) return fallback;
        if (*d >= 9.2e18) return INT64_MAX;
        if (*d <= -9.2e18) return INT64_MIN;
        return std::int64_t(*d);
    }
    if (auto* s = std::get_if<std::string>(&v_)) return integerOf(*s).value_or(fallback);
    if (auto* date = std::get_if<Date>(&v_)) return date->seconds;
    return fallback;
}

double Value::asReal(double fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return double(*i);
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* s = std::get_if<std::string>(&v_)) return realOf(*s).value_or(fallback);
    if (auto* date = std::get_if<Date>(&v_)) return double(date->seconds);
    return fallback;
}

std::string Value::asString(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
    if (auto* i = std::get_if<std::int64_t>(&v_)) return fmt::format("{}", *i);
    if (auto* d = std::get_if<double>(&v_)) return fmt::format("{}", *d);
    if (auto* date = std::get_if<Date>(&v_)) return formatDate(date->seconds);
    // The raw bytes, not their base64 text, so the string may hold zeros.
    if (auto* data = std::get_if<Data>(&v_)) return data->bytes;
    return fallback;
}

const ValueArray& Value::asArray() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const ValueArray empty;
    auto* a = std::get_if<ValueArray>(&v_);
    return a ? *a : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    auto* m = std::get_if<ValueMap>(&v_);
    return m ? *m : empty;
}

ValueArray& Value::array() {
    // Whatever else the Value held is dropped here, so code that only wants to look should use
    // asArray().
    if (!isArray()) v_ = ValueArray{};
    return std::get<ValueArray>(v_);
}

ValueMap& Value::map() {
    if (!isMap()) v_ = ValueMap{};
    return std::get<ValueMap>(v_);
}

const Value& Value::operator[](const std::string& key) const {
    auto* m = std::get_if<ValueMap>(&v_);
    if (!m) return nullValue();
    auto it = m->find(key);
    // Both sides are const references, so nothing is copied; a found one is good as long as its
    // entry stays in the map.
    return it == m->end() ? nullValue() : it->second;
}

std::optional<Value> parsePlist(std::string_view xml) {
    // Files of ours are a few kilobytes; anything far larger is not a property list we wrote.
    constexpr std::size_t kMaxBytes = 64 << 20;
    // Checked before load_buffer(), which makes its own copy of the text.
    if (xml.size() > kMaxBytes) return std::nullopt;
    pugi::xml_document document;
    // pugixml never resolves external entities or expands a document type, so a hostile file stays text.
    auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) return std::nullopt;
    pugi::xml_node root = document.document_element();
    // The plist wrapper is optional, so a bare element from writePlistElement() is read as well.
    // Inside a wrapper only the first element counts.
    if (std::string_view(root.name()) == "plist") {
        pugi::xml_node child = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (!child) return std::nullopt;
        root = child;
    }
    if (!root) return std::nullopt;
    return parseNode(root, 0);
}

std::string writePlistElement(const Value& value) {
    std::string out;
    writeNode(out, value);
    return out;
}

// Quotes are escaped along with the markup characters, so the result also fits inside an attribute
// value.
std::string escapeXml(std::string_view text) {
    std::string out;
    escape(out, text);
    return out;
}

// Takes a root of any type, though the store accepts only a dict when it reads its file back.
std::string writePlist(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    writeNode(out, root);
    out += "</plist>\n";
    return out;
}

}  // namespace engine
