// Laying out a label of 10,000 letters, the length of a name edited into a save: as one word that breaks
// between letters, and as words. Wrapping is linear, so this stays well under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr const char* kFace = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";

void layOut(benchmark::State& state, const std::string& text) {
    TextStyle style;
    style.font = kFace;
    style.size = 20;
    style.box = {150, 30};  // the header's name label
    if (!fonts::face(kFace)) {
        state.SkipWithError("no Lato face on this machine");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        TextLayout layout = layoutText(style, text, 2);
        lines = layout.lines.size();
        benchmark::DoNotOptimize(layout);
    }
    state.counters["lines"] = double(lines);
}

void LongWord(benchmark::State& state) {
    layOut(state, std::string(std::size_t(state.range(0)), 'm'));
}
BENCHMARK(LongWord)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Words(benchmark::State& state) {
    std::string text;
    while (text.size() < std::size_t(state.range(0))) text += "Mochi ";
    text.resize(std::size_t(state.range(0)));
    layOut(state, text);
}
BENCHMARK(Words)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
