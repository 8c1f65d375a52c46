#include "engine/platform/Host.h"

namespace engine::host {
namespace {
Handler& handler() {
    static Handler h;
    return h;
}
}  // namespace

void setHandler(Handler newHandler) {
    handler() = std::move(newHandler);
}

std::optional<Result> call(const Call& call) {
    // Copied, so that a handler may replace itself while it runs.
    Handler h = handler();
    if (!h) return std::nullopt;
    return h(call);
}

}  // namespace engine::host
