// Sprites from one atlas, drawn by our renderer and by SDL's own GL ES 2 renderer on the same GL, frame by
// frame, so the two can be read side by side: time per frame, and frames a second as "fps". Both sample
// smoothly and blend. On a software GL the time is mostly spent filling pixels and moves with the machine's
// load; `bench_engine --benchmark_filter="Ours|SDL" --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true` gives medians.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kAtlas = 256, kCell = 32;  // 8 by 8 pictures of 32 pixels
constexpr float kSprite = 24;

// Round, coloured pictures with soft edges, in straight alpha for SDL and premultiplied for us.
std::vector<std::uint8_t> atlasPixels(bool premultiplied) {
    std::vector<std::uint8_t> pixels(std::size_t(kAtlas) * kAtlas * 4);
    for (int y = 0; y < kAtlas; ++y)
        for (int x = 0; x < kAtlas; ++x) {
            int cell = (y / kCell) * (kAtlas / kCell) + x / kCell;
            float dx = float(x % kCell) - kCell / 2.f + 0.5f, dy = float(y % kCell) - kCell / 2.f + 0.5f;
            float a = std::clamp(kCell / 2.f - std::hypot(dx, dy), 0.f, 1.f);
            std::uint8_t* p = &pixels[(std::size_t(y) * kAtlas + x) * 4];
            float r = float((cell * 37) % 256) / 255, g = float((cell * 91) % 256) / 255,
                  b = float((cell * 53) % 256) / 255;
            float k = premultiplied ? a : 1;
            p[0] = std::uint8_t(r * k * 255), p[1] = std::uint8_t(g * k * 255), p[2] = std::uint8_t(b * k * 255);
            p[3] = std::uint8_t(a * 255);
        }
    return pixels;
}

struct Placement {
    float x, y, dx, dy;
    int cell;
};

std::vector<Placement> placements(int count) {
    std::vector<Placement> out;
    std::srand(7);
    for (int i = 0; i < count; ++i)
        out.push_back({float(std::rand() % kWidth), float(std::rand() % kHeight), float(std::rand() % 5 - 2),
                       float(std::rand() % 5 - 2), std::rand() % 64});
    return out;
}

void step(Placement& p) {
    p.x += p.dx, p.y += p.dy;
    if (p.x < 0 || p.x > kWidth) p.dx = -p.dx;
    if (p.y < 0 || p.y > kHeight) p.dy = -p.dy;
}

// One window on SDL's offscreen driver, with SDL's renderer in one GL ES context and ours in another.
struct Stage {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* sdlAtlas = nullptr;
    SDL_GLContext ours = nullptr;
    void (*finish)() = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Ref<engine::Texture> atlas;
    bool ready = false;

    static Stage& get() {
        static Stage stage;
        if (!stage.ready) stage.open();
        return stage;
    }

    void open() {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth sampling, as ours
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return;
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl) return;
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl, &info);
        if (std::string_view(info.name) != "opengles2") return;
        auto straight = atlasPixels(false);
        sdlAtlas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kAtlas, kAtlas);
        SDL_UpdateTexture(sdlAtlas, nullptr, straight.data(), kAtlas * 4);
        SDL_SetTextureBlendMode(sdlAtlas, SDL_BLENDMODE_BLEND);

        ours = SDL_GL_CreateContext(window);
        if (!ours) return;
        SDL_GL_MakeCurrent(window, ours);
        finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        engine::graphics::setWindow({float(kWidth), float(kHeight)}, {float(kWidth), float(kHeight)});
        renderer = new engine::Renderer();
        atlas = engine::Texture::create(engine::Image{kAtlas, kAtlas, 1, atlasPixels(true)});
        ready = atlas && finish;
    }
};

void Ours(benchmark::State& state) {
    Stage& stage = Stage::get();
    if (!stage.ready) return state.SkipWithError("no GL ES 2.0 window");
    SDL_GL_MakeCurrent(stage.window, stage.ours);
    auto spots = placements(int(state.range(0)));
    engine::Ref<engine::Node> root = engine::Node::create();
    std::vector<engine::Sprite*> sprites;
    for (const Placement& p : spots) {
        engine::Rect cell{{float(p.cell % 8 * kCell), float(p.cell / 8 * kCell)}, {float(kCell), float(kCell)}};
        engine::Sprite* sprite = engine::Sprite::create(stage.atlas, cell);
        sprite->setScale(kSprite / kCell);
        root->addChild(sprite);
        sprites.push_back(sprite);
    }
    engine::Object::drainReleasePool();
    for (auto _ : state) {
        for (std::size_t i = 0; i < spots.size(); ++i) {
            step(spots[i]);
            sprites[i]->setPosition({spots[i].x, spots[i].y});
        }
        stage.renderer->beginFrame();
        root->visit(*stage.renderer, {}, false);
        stage.renderer->flush();
        stage.finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw calls"] = stage.renderer->stats().drawCalls;
}

void Sdl(benchmark::State& state) {
    Stage& stage = Stage::get();
    if (!stage.ready) return state.SkipWithError("no GL ES 2.0 window");
    auto spots = placements(int(state.range(0)));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(stage.sdl, 0, 0, 0, 255);
        SDL_RenderClear(stage.sdl);
        for (Placement& p : spots) {
            step(p);
            SDL_Rect from{p.cell % 8 * kCell, p.cell / 8 * kCell, kCell, kCell};
            // SDL's y runs down; the sprite's centre sits at the point as ours does.
            SDL_FRect to{p.x - kSprite / 2, float(kHeight) - p.y - kSprite / 2, kSprite, kSprite};
            SDL_RenderCopyF(stage.sdl, stage.sdlAtlas, &from, &to);
        }
        SDL_RenderFlush(stage.sdl);
        stage.finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// Each count runs ours and then SDL's, so both see the machine as it is at that moment.
const bool registered = [] {
    for (int sprites : {1000, 5000, 20000}) {
        benchmark::RegisterBenchmark("Ours", Ours)->Arg(sprites)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("SDL", Sdl)->Arg(sprites)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    return true;
}();
