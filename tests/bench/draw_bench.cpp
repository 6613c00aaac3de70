// Drawing costs: building a frame's draw list for an army of rigged units, and rendering sprites off screen.

#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/texture_host.h"
#include "engine/gfx/unit_rig.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/svg_rasterizer.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quorvane {
namespace {

// An army of the shipped rigs walking in rows over a field the size of the battle's, seen whole.
struct Army {
    explicit Army(int count, TextureHost& textures, SvgRasterizer* rasterizer = nullptr)
        : sprites(BuiltInContentFolder() + "/art", 0.5f, textures, rasterizer) {
        scene.Services().Set<SpriteLibrary>(&sprites);
        camera = &scene.CreateNode("Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(12);
        const auto rigs = LoadRigRecords(BuiltInContentFolder() + "/rigs");
        const int columns = 25;
        for (int i = 0; i < count; ++i) {
            Node& unit = scene.CreateNode("Unit");
            unit.SetLocalPosition({-6.5f + 13.0f * static_cast<float>(i % columns) / (columns - 1), 0,
                                   -10.0f + 20.0f * static_cast<float>(i / columns) / (count / columns + 1)});
            Animator& animator = unit.AddComponent<Animator>();
            animator.SetBool("IsMove", true);
            animator.SetFloat("CycleOffset", static_cast<float>((i * 37) % 100) / 100.0f);
            UnitRig& rig = unit.AddComponent<UnitRig>(rigs[static_cast<std::size_t>(i) % rigs.size()]);
            rig.FaceLeft(i % 2 == 1);
        }
        for (int frame = 0; frame < 10; ++frame)
            scene.Step(1.0f / 60.0f);
    }

    Scene scene{"Army"};
    SvgSpriteLibrary sprites;
    Camera* camera;
};

void FrameBuild(benchmark::State& state) {
    HeadlessTextures textures;
    Army army(static_cast<int>(state.range(0)), textures);
    FrameBuilder builder(&army.sprites);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        builder.Build(army.scene, *army.camera, list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(FrameBuild)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Rendering needs a GL context: the offscreen driver over Mesa when there is no display.
Window* OffscreenWindow() {
    static std::unique_ptr<Window> window = [] {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.offscreen = true;
        options.size = glm::ivec2(540, 960);
        return Window::Open(options);
    }();
    return window.get();
}

// Sprites of the shipped art over the whole 540x960 frame, rendered and read back; RenderReadback alone
// is the reading, to be taken off.
void RenderSprites(benchmark::State& state) {
    Window* window = OffscreenWindow();
    if (window == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    auto rasterizer = CreateSvgRasterizer();
    Scene scene("Sprites");
    Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(10);
    SvgSpriteLibrary sprites(BuiltInContentFolder() + "/art", kWorldUnitsPerArtUnit / camera.UnitsPerPixel(),
                             window->GetRenderer(), rasterizer.get());
    const char* names[] = {"icons/coin", "icons/gem",          "parts/body-armor", "parts/head-human",
                           "props/tree", "buildings/barracks", "icons/star",       "parts/hat-helm"};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node& node = scene.CreateNode("Sprite");
        node.SetLocalPosition({-5.4f + 10.8f * static_cast<float>((i * 7919) % 1000) / 1000.0f, 0,
                               -9.6f + 19.2f * static_cast<float>((i * 104729) % 1000) / 1000.0f});
        node.SetLocalScale(static_cast<float>(state.range(1)) / 100.0f);
        node.AddComponent<SpriteRenderer>(names[i % 8]);
    }
    DrawList list;
    FrameBuilder(&sprites).Build(scene, camera, list);
    sprites.Flush();
    Renderer& renderer = window->GetRenderer();
    for (auto _ : state) {
        renderer.Render(list);
        benchmark::DoNotOptimize(renderer.ReadPixels().pixels.data());
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
// The second argument is the sprites' scale in percent: at 50 they cover the frame about eight times over.
BENCHMARK(RenderSprites)->Args({2000, 50})->Args({2000, 25})->Unit(benchmark::kMillisecond);

void RenderReadback(benchmark::State& state) {
    Window* window = OffscreenWindow();
    if (window == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(window->GetRenderer().ReadPixels().pixels.data());
}
BENCHMARK(RenderReadback)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
