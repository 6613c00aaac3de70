/*
 * Flies one icon per call from a source rectangle to a target and reports the landing through a
 * callback. Each flight owns a fresh child of the icons container and a sequence bound to that
 * child, so several can be in the air at once. No list of flights is kept: Reset and FlyingCount
 * work from the container's children.
 */
#include "ui/minigames/rock_paper_scissors/ui_rps_floating_reward_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {
namespace {

// A rectangle's centre in the container's own units, measured from its middle.
glm::vec2 CentreIn(const RectTransform& container, const RectTransform& rect) {
    // Source and target may sit under different parents, so the point goes through canvas space.
    // The copies are anchored at the container's middle, hence the subtraction: in a container
    // spanning 0 to 1000 across, a local x of 700 becomes 200.
    return container.CanvasToLocal(rect.LocalToCanvas(rect.LocalRect().Center())) -
           container.LocalRect().Center();
}

}  // namespace

void UIRPSFloatingRewardController::PlayFloatingRewardInternal(const RectTransform& source,
                                                               const RectTransform& target,
                                                               const std::string& icon, float endScale,
                                                               float duration,
                                                               std::function<void()> onComplete) {
    RectTransform& flying = AddRectChild(_container.GetNode(), "FloatingIcon");
    flying.SetAnchor({0.5f, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta(RectOf(_floatingIconTemplate).SizeDelta());
    Image& image = flying.GetNode().AddComponent<Image>(icon);
    image.SetPreserveAspect(true);
    image.SetColor(_floatingIconTemplate.GetColor());
    image.SetRaycastTarget(false);
    flying.SetAnchoredPosition(CentreIn(_container, source));
    flying.GetNode().SetLocalScale(glm::vec3(1));

    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Without a runner the callback still fires, but inside this call, so the caller must be ready
    // for it before the call returns.
    if (tweens == nullptr) {
        flying.GetNode().Destroy();
        if (onComplete)
            onComplete();
        return;
    }
    // Read once at launch: a target that moves afterwards is not followed.
    const glm::vec2 to = CentreIn(_container, target);
    Node& node = flying.GetNode();
    Sequence& flight = tweens->CreateSequence();
    // The move spans the whole duration while the scale takes two halves. With a duration of 0.5
    // the icon swells until 0.25, and the inserted tween then shrinks it to endScale by 0.5.
    flight
        .Append(tweens
                    ->To<glm::vec2>([&flying] { return flying.AnchoredPosition(); },
                                    [&flying](const glm::vec2& at) { flying.SetAnchoredPosition(at); }, to,
                                    duration)
                    .SetEase(Ease::InOutSine))
        .Join(tweens->Scale(node, _settings.peakScale, duration / 2).SetEase(Ease::InOutSine))
        .Insert(duration / 2, tweens->Scale(node, endScale, duration / 2).SetEase(Ease::InOutSine));
    // The target ties the flight to its icon, whose references the tweens hold; destroying the
    // icon early ends the flight without its callback.
    flight.SetUnscaled().SetTarget(node).OnComplete([&node, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        node.Destroy();
    });
}

void UIRPSFloatingRewardController::Reset() {
    Node& container = _container.GetNode();
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        container.Child(i).Destroy();
}

int UIRPSFloatingRewardController::FlyingCount() const {
    int count = 0;
    Node& container = _container.GetNode();
    // A destroyed child can still be listed while its removal is pending, so it is not counted as
    // flying.
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        count += container.Child(i).IsDestroyPending() ? 0 : 1;
    return count;
}

}  // namespace quorvane
