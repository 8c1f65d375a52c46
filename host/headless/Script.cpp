/*
 * Turns one line of a script into a command, into nothing for a blank or comment line, or into an
 * error that says what was wrong. The line is first split into words; the first word picks a
 * branch, which checks the count and form of the rest before it hands back a filled Command.
 * Quoted words carry a leading quote mark all the way through, and the later checks rely on it. No
 * state is kept between lines.
 */
#include "headless/Script.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace host {
namespace {

// Seconds a single wait or skip may cover: more than a year is a typo, not a test.
constexpr double kMaxSeconds = 400.0 * 86400;

// Counting \r as space lets a line with a Windows ending parse: "back\r" gives the word back.
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Words, where a double-quoted word may hold spaces and \" or \\.
std::optional<std::vector<std::string>> words(std::string_view line, std::string& error) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (space(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it is, so \n gives a plain n. A
                // backslash that ends the line is kept as text, and the quote is then reported as
                // not closed.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            if (i < line.size() && !space(line[i])) {
                error = "text follows a closing quote";
                return std::nullopt;
            }
            // The mark also keeps an empty quoted word from being an empty string, so callers may
            // read the first character of each word.
            out.push_back("\"" + word);  // marks it as quoted
        } else {
            while (i < line.size() && !space(line[i])) word += line[i++];
            out.push_back(word);
        }
    }
    return out;
}

// The whole word must be a finite number: 1e3 passes, while 12px, inf and a quoted "12" do not.
std::optional<double> number(const std::string& word) {
    if (word.empty() || word[0] == '"') return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Takes whole values however they are written, so 2.0 gives 2 but 2.5 fails. The limit of a
// million keeps the cast to int in range.
std::optional<int> integer(const std::string& word) {
    auto v = number(word);
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e6) return std::nullopt;
    return int(*v);
}

std::string unquoted(const std::string& word) {
    return word[0] == '"' ? word.substr(1) : word;
}

}  // namespace

Parsed parseCommand(std::string_view line) {
    std::string error;
    auto parts = words(line, error);
    if (!parts) return ParseError{error};
    if (parts->empty() || (*parts)[0][0] == '#') return Nothing{};
    const auto& w = *parts;
    const std::string& verb = w[0];
    auto wrongArguments = [&](const char* usage) { return ParseError{"usage: " + std::string(usage)}; };
    // Reads two words without checking that they are there, so callers test the word count first.
    auto place = [&](std::size_t first) -> std::optional<engine::Vec2> {
        auto x = number(w[first]), y = number(w[first + 1]);
        if (!x || !y) return std::nullopt;
        return engine::Vec2{float(*x), float(*y)};
    };

    Command c;
    using K = Command::Kind;
    if (verb == "wait" || verb == "skip") {
        auto s = w.size() == 2 ? number(w[1]) : std::nullopt;
        if (!s || *s < 0 || *s > kMaxSeconds) return wrongArguments(verb == "wait" ? "wait SECONDS" : "skip SECONDS");
        c.kind = verb == "wait" ? K::Wait : K::Skip;
        c.seconds = *s;
        return c;
    }
    if (verb == "tap") {
        // An unquoted name falls through to the usage error, and so does an empty quoted one.
        if (w.size() == 2 && w[1][0] == '"' && w[1].size() > 1) {
            c.kind = K::TapName;
            c.text = unquoted(w[1]);
            return c;
        }
        auto at = w.size() == 3 ? place(1) : std::nullopt;
        if (!at) return wrongArguments("tap X Y, or tap \"NAME\"");
        c.kind = K::TapAt;
        c.at = *at;
        return c;
    }
    if (verb == "down" || verb == "move") {
        auto id = w.size() == 4 ? integer(w[1]) : std::nullopt;
        // A bad id leaves this empty too, so the one test below covers both and makes reading *id
        // valid.
        auto at = id ? place(2) : std::nullopt;
        if (!at) return wrongArguments(verb == "down" ? "down ID X Y" : "move ID X Y");
        c.kind = verb == "down" ? K::Down : K::Move;
        c.id = *id;
        c.at = *at;
        return c;
    }
    if (verb == "up") {
        auto id = w.size() == 2 ? integer(w[1]) : std::nullopt;
        if (!id) return wrongArguments("up ID");
        c.kind = K::Up;
        c.id = *id;
        return c;
    }
    if (verb == "type") {
        // The rest of the line as it stands, or one quoted word for leading or trailing spaces.
        std::size_t start = line.find("type") + 4;
        while (start < line.size() && space(line[start])) ++start;
        // Text is cut from the line, not joined from the words, so the two spaces inside a  b
        // survive.
        std::size_t end = line.size();
        while (end > start && space(line[end - 1])) --end;
        std::string rest(line.substr(start, end - start));
        if (rest.empty()) return wrongArguments("type TEXT");
        c.kind = K::Type;
        // With text after the quoted word, as in "a" b, the quotes are typed too.
        c.text = (w.size() == 2 && w[1][0] == '"') ? unquoted(w[1]) : rest;
        return c;
    }
    if (verb == "tilt") {
        auto x = w.size() == 2 ? number(w[1]) : std::nullopt;
        if (!x || std::fabs(*x) > 10) return wrongArguments("tilt X (in g, -10 to 10)");
        c.kind = K::Tilt;
        c.amount = float(*x);
        return c;
    }
    if (verb == "shot") {
        if (w.size() != 2) return wrongArguments("shot FILE.png");
        c.kind = K::Shot;
        c.text = unquoted(w[1]);
        // Five characters is the least that leaves a name before .png, and testing the length
        // first keeps size() - 4 from wrapping round. The ending must be in lower case.
        if (c.text.size() < 5 || c.text.compare(c.text.size() - 4, 4, ".png") != 0)
            return wrongArguments("shot FILE.png");
        return c;
    }
    struct Bare {
        const char* name;
        K kind;
    };
    static constexpr Bare kBare[] = {
        {"back", K::Back}, {"background", K::Background}, {"foreground", K::Foreground},
        {"tree", K::Tree}, {"stats", K::Stats},
    };
    for (const auto& bare : kBare) {
        if (verb != bare.name) continue;
        if (w.size() != 1) return ParseError{std::string(bare.name) + " takes nothing after it"};
        c.kind = bare.kind;
        return c;
    }
    // A quoted verb ends up here as well, since its mark keeps it from matching: "back" in quotes
    // is an unknown command.
    return ParseError{"unknown command " + unquoted(verb)};
}

}  // namespace host
