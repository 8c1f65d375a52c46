#pragma once
// UTF-8 to code points. A byte that starts no valid sequence becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string decode(std::string_view text);

}  // namespace engine::utf8
