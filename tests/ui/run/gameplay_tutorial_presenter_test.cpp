// When in-battle lessons start: after their delay, and never while another lesson is on screen.

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorvane::testing {
namespace {

// A lesson whose trigger the test pulls, and whose moment can pass while it waits.
class PulledLesson final : public BaseGameplayTutorialPresenter {
  public:
    // The lesson's delay is half a second; the step lengths in the tests are chosen around it.
    PulledLesson(UIBaseGameplayTutorialView& view) : BaseGameplayTutorialPresenter({"lesson", 0.5f}, view) {}
    void Initialize() override {}

    bool due = true;
    int missed = 0;

  protected:
    bool IsStillDue() const override { return due; }
    void OnStartMissed() override { ++missed; }
};

class GameplayTutorialPresenterTest : public UITest {
  protected:
    // Each view starts inactive, while its presenter sits on the canvas, which stays active, so
    // the presenter can wait out its delay with its view hidden.
    GameplayTutorialPresenterTest() {
        for (int i = 0; i < 2; ++i) {
            Node& view = AddRectChild(Canvas(), "Lesson" + std::to_string(i)).GetNode();
            view.SetActive(false);
            views.push_back(&view.AddComponent<UIBaseGameplayTutorialView>());
            lessons.push_back(&Canvas().AddComponent<PulledLesson>(*views.back()));
        }
        for (PulledLesson* lesson : lessons)
            lesson->SetOtherLessonShown([this, lesson] {
                // The lesson leaves itself out, so it asks about the others alone. The list is
                // read when the question is asked, not when it is set up.
                return std::any_of(lessons.begin(), lessons.end(), [lesson](const PulledLesson* other) {
                    return other != lesson && other->IsShown();
                });
            });
    }

    std::vector<UIBaseGameplayTutorialView*> views;
    std::vector<PulledLesson*> lessons;
};

TEST_F(GameplayTutorialPresenterTest, ALessonDueWhileAnotherIsShownWaitsForItToEnd) {
    lessons[0]->StartTutorial();
    // 0.6 s is just past the 0.5 s delay.
    StepSeconds(0.6f);
    ASSERT_TRUE(lessons[0]->IsShown());

    lessons[1]->StartTutorial();
    // Six times the delay passes and the second lesson stays hidden, so the shown lesson is what
    // holds it back.
    StepSeconds(3);
    EXPECT_FALSE(lessons[1]->IsShown());

    views[0]->CompleteTutorial();
    // The waiting lesson needs no new StartTutorial; it appears within half a second of the first
    // one's end.
    StepSeconds(0.5f);
    EXPECT_TRUE(lessons[1]->IsShown());
    EXPECT_FALSE(lessons[0]->IsShown());
}

TEST_F(GameplayTutorialPresenterTest, ALessonWhoseMomentPassedWhileItWaitedIsMissed) {
    lessons[0]->StartTutorial();
    StepSeconds(0.6f);
    lessons[1]->StartTutorial();
    StepSeconds(1);
    // The second lesson has waited past its own delay by now, so it is held by the first lesson
    // alone when its moment passes. Once the screen is free it is reported missed, exactly once,
    // and not shown.
    lessons[1]->due = false;
    views[0]->CloseTutorial();
    StepSeconds(0.5f);
    EXPECT_FALSE(lessons[1]->IsShown());
    EXPECT_EQ(lessons[1]->missed, 1);
}

}  // namespace
}  // namespace quorvane::testing
