/*
 * Paints the splash straight into a draw list, without the widgets: a sky of two colour bands,
 * then the title when there is a text engine. DrawSplashes finds the SplashView components under
 * the scene's roots and draws each with the scene's text engine. Sizes follow the window's height.
 */
#include "app/splash_scene.h"

#include "engine/gfx/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quorvane {
namespace {

// The window height at which the title has its full size; at 960 it is 75 pixels.
constexpr float kReferenceHeight = 1920;
constexpr float kTitleSize = 150;  // a splash title stands above the 62 of an ordinary one

void Band(DrawList& list, glm::vec2 min, glm::vec2 max, Color bottom, Color top) {
    // Counter-clockwise from the bottom left with y up, so the first two corners take the bottom
    // colour and the last two the top one.
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    std::vector<Vertex> vertices;
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i],
                            {0.5f, 0.5f},
                            (i < 2 ? bottom : top).ToRgba8(),
                            {0, 1, 0, 0},
                            {i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f}});
    list.AddTriangles(0, vertices, {0, 1, 2, 0, 2, 3});
}

}  // namespace

void SplashView::Draw(DrawList& list, glm::vec2 windowSize, TextEngine* text) const {
    // Window pixels with y up, so that text boxes keep their bottom-left origin.
    list.BeginPass({glm::ortho(0.0f, windowSize.x, 0.0f, windowSize.y), Color::Hex("#241d4d")});
    const float half = windowSize.y / 2;
    // Both bands have the same colour where they meet, so no seam shows at half height.
    Band(list, {0, 0}, {windowSize.x, half}, Color::Hex("#2f3a86"), Color::Hex("#4a5cc0"));
    Band(list, {0, half}, windowSize, Color::Hex("#4a5cc0"), Color::Hex("#62c4ff"));
    if (text == nullptr)
        return;

    TextStyle style;
    style.font = "title";
    style.size = kTitleSize * windowSize.y / kReferenceHeight;
    style.outline = 0.1f * style.size;
    style.dropShadow = 0.07f * style.size;
    style.overflow = TextOverflow::ShrinkToFit;
    // A window of 1080 by 1920 gives a box of 972 by 240 at (54, 1056), leaving 5% of the width on
    // either side.
    const glm::vec2 box(windowSize.x * 0.9f, style.size * 1.6f);
    const TextLayout layout = text->Layout(kTitle, style, box);
    text->Draw(list, layout, style, {windowSize.x * 0.05f, windowSize.y * 0.55f});
}

void DrawSplashes(const Scene& scene, glm::vec2 windowSize, DrawList& list) {
    std::vector<SplashView*> splashes;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).GetComponentsInChildren(splashes);
    for (SplashView* splash : splashes)
        splash->Draw(list, windowSize, scene.Service<TextEngine>());
}

}  // namespace quorvane
