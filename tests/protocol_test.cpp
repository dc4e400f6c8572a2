#include <gtest/gtest.h>

#include "fake_platform.h"
#include "protocol/command_loop.h"

TEST(Protocol, AnswersAbout) {
    TestGame t;
    startUp(*t.game);
    handleLine(*t.game, "ABOUT");
    ASSERT_EQ(t.platform->output.size(), 2u);
    EXPECT_EQ(t.platform->output[1], identificationLine());
}
