#pragma once
// Calls from the game to its host: static methods of the phone host's one class, by name and JNI signature.
// Each host serves what it can; a method that it lacks is skipped and the caller gets nothing back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::host {

// A null string reference passes as nullptr (a share without a picture).
using Argument = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, std::nullptr_t>;
using Result = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

struct Call {
    std::string method;
    std::string signature;  // as JNI writes it, "(Ljava/lang/String;I)V"
    std::vector<Argument> arguments;
};

// Returns nullopt when the host has no such method.
using Handler = std::function<std::optional<Result>(const Call&)>;
void setHandler(Handler handler);
std::optional<Result> call(const Call& call);

}  // namespace engine::host
