#include "Score.h"

#include <stdexcept>

namespace bake {

Sound renderScore(const std::string&) {
    throw std::runtime_error("scores are not rendered yet");
}

}  // namespace bake
