/*
 * Checks the quit guard's rule. A quit goes through when nothing is unsaved. With unsaved edits,
 * the first request is refused, and a repeat goes through only if the edit count has not changed
 * since the refusal.
 */
#include "app/QuitGuard.h"

#include <gtest/gtest.h>

TEST(QuitGuardTest, NothingUnsavedQuitsAtOnce) {
    QuitGuard guard;
    EXPECT_TRUE(guard.allows(false, 0));
    EXPECT_TRUE(guard.allows(false, 7));
}

TEST(QuitGuardTest, UnsavedEditsAskOnceThenTheNextRequestQuits) {
    QuitGuard guard;
    EXPECT_FALSE(guard.allows(true, 3));
    EXPECT_TRUE(guard.allows(true, 3));
}

TEST(QuitGuardTest, AnEditAfterTheWarningMakesItAskAgain) {
    QuitGuard guard;
    EXPECT_FALSE(guard.allows(true, 3));
    EXPECT_FALSE(guard.allows(true, 4));
    EXPECT_TRUE(guard.allows(true, 4));
    // Saved meanwhile: no question.
    EXPECT_TRUE(guard.allows(false, 9));
}
