/*
 * Plays the reveal as two tween sequences, the second started by the first one's completion. Play
 * resets the stages, then schedules the icon, title, line and card on the first sequence; the
 * details wait for the second, because they may only grow once the card has arrived. Each sequence
 * has its own handle, so Kill can stop the reveal in either half.
 */
#include "ui/cards/card_unlock_animation.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <glm/common.hpp>

namespace quorvane {

void CardUnlockAnimation::Kill() {
    _appear.Kill();
    _details.Kill();
}

void CardUnlockAnimation::Play(Component& owner, CardUnlockStages stages, glm::vec2 target,
                               const CardUnlockTimings& timings,
                               std::function<void(const char* clip)> playSound) {
    // A run still going would keep writing to the same nodes after the reset below, so it is
    // stopped first.
    Kill();
    stages.titleCardContainer.SetAnchoredPosition({0, 0});
    stages.titleContainer.SetLocalScale(0.0f);
    stages.iconContainer.SetLocalScale(0.0f);
    for (Node* detail : stages.details)
        detail->SetLocalScale(0.0f);
    if (stages.titleLineImage != nullptr)
        stages.titleLineImage->SetFillAmount(0);
    if (stages.confettiContainer != nullptr)
        stages.confettiContainer->SetActive(false);

    auto* tweens = owner.GetNode().GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        // Without a clock the screen shows its end at once.
        stages.titleCardContainer.SetAnchoredPosition(target);
        stages.titleContainer.SetLocalScale(1.0f);
        stages.iconContainer.SetLocalScale(1.0f);
        for (Node* detail : stages.details)
            detail->SetLocalScale(1.0f);
        if (stages.titleLineImage != nullptr)
            stages.titleLineImage->SetFillAmount(1);
        // No sequence is made on this path, so no sound plays and the confetti stays hidden.
        return;
    }
    Sequence& appear = tweens->CreateSequence();
    // The callbacks run after Play has returned, so they hold copies of the function and the
    // pointers. The nodes behind the pointers must live as long as the sequence.
    appear.InsertCallback(timings.appearDelay, [playSound, confetti = stages.confettiContainer] {
        playSound("appear");
        if (confetti != nullptr)
            confetti->SetActive(true);
    });
    // Positions are absolute times in the sequence. With the default timings the icon and title
    // grow from 0.2 to 0.7 s, the line fills from 0.2 to 0.3 s and the card moves from 1.6 to 2.0
    // s, so the details start at 2.0 s.
    appear.Insert(timings.appearDelay,
                  tweens->Scale(stages.iconContainer, 1.0f, timings.appearDuration).SetEase(Ease::OutBack));
    appear.Insert(timings.appearDelay,
                  tweens->Scale(stages.titleContainer, 1.0f, timings.appearDuration).SetEase(Ease::OutBack));
    if (Image* line = stages.titleLineImage)
        appear.Insert(timings.lineFillDelay, tweens
                                                 ->Value(0.0f, 1.0f, timings.lineFillDuration,
                                                         [line](const float& f) { line->SetFillAmount(f); })
                                                 .SetEase(Ease::OutQuad));
    appear.InsertCallback(timings.moveDelay, [playSound] { playSound("move"); });
    RectTransform& card = stages.titleCardContainer;
    // Scaling the target by t is enough because the card starts at (0, 0). OutBack takes t past 1
    // before it settles, so the card overshoots its place and comes back.
    appear.Insert(timings.moveDelay,
                  tweens
                      ->Value(0.0f, 1.0f, timings.moveDuration,
                              [&card, target](const float& t) { card.SetAnchoredPosition(target * t); })
                      .SetEase(Ease::OutBack));
    std::vector<Node*> details = stages.details;
    // Both this object and the owner are captured by address, so they must stay where they are
    // until the sequence ends or is killed.
    appear.OnComplete([this, tweens, details, timings, playSound, &owner] {
        Sequence& reveal = tweens->CreateSequence();
        const auto grow = [&](float at, Node& detail) {
            reveal.Insert(at, tweens->Scale(detail, 1.0f, timings.detailDuration).SetEase(Ease::OutBack));
        };
        if (!timings.detailsInTurn) {
            reveal.InsertCallback(0, [playSound] { playSound("detail"); });
            for (Node* detail : details)
                grow(0, *detail);
        } else if (!details.empty()) {
            grow(0, *details.front());
            float at = timings.detailDuration;
            // The sound is placed before the gap is added, so it marks the start of the pause.
            // With a duration of 0.3 and a gap of 0.1, three details grow at 0, 0.3 and 0.7 s,
            // with sounds at 0.3 and 0.6 s.
            for (std::size_t i = 1; i < details.size(); ++i) {
                reveal.InsertCallback(at, [playSound] { playSound("detail"); });
                if (i > 1)
                    at += timings.detailGap;
                grow(at, *details[i]);
                at += timings.detailDuration;
            }
        }
        _details = reveal.SetUnscaled().SetOwner(owner);
    });
    _appear = appear.SetUnscaled().SetOwner(owner);
}

}  // namespace quorvane
