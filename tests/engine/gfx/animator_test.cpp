#include "engine/gfx/animator.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

// A parameter named in text and one folded once beforehand are the same parameter, and each name keeps
// its own value.
TEST(Animator, NamesAndFoldedParametersMeetAndATriggerIsConsumedOnce) {
    Animator animator;
    constexpr AnimatorParameter kIsMove{"IsMove"};
    EXPECT_FALSE(animator.GetBool(kIsMove));  // never set
    animator.SetBool("IsMove", true);
    animator.SetFloat("CycleOffset", 0.25f);
    const std::string built = std::string("Cycle") + "Offset";
    EXPECT_TRUE(animator.GetBool(kIsMove));
    EXPECT_FLOAT_EQ(animator.GetFloat(std::string_view(built)), 0.25f);
    EXPECT_FALSE(animator.GetBool("IsMoving"));

    animator.SetTrigger("Die");
    EXPECT_TRUE(animator.IsTriggerSet("Die"));
    EXPECT_TRUE(animator.ConsumeTrigger("Die"));
    EXPECT_FALSE(animator.ConsumeTrigger("Die"));
    animator.SetTrigger("Die");
    animator.ResetTrigger("Die");
    EXPECT_FALSE(animator.ConsumeTrigger("Die"));
    EXPECT_FALSE(animator.ConsumeTrigger("TakeDamage"));  // never set
    EXPECT_TRUE(animator.GetBool(kIsMove));
}

}  // namespace
}  // namespace quorvane
