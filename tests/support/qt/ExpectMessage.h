#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fw/TestHooks.h"
#include "platform/MessageIcon.h"
#include "res/Strings.h"

// What a message box showed and who owned it (a template id; 0 for the main window).
struct ExpectedMessage {
    std::string text;
    int ownerTemplate;
    MessageIcon icon = MessageIcon::None;
    int beeps = 0;  // sounded along with it
};

// The action showed exactly that one message box, captioned with the program's title.
inline void ExpectOnlyMessage(const fw::test::Hooks& hooks, const ExpectedMessage& expected) {
    ASSERT_EQ(hooks.messages.size(), 1u);
    const fw::test::ShownMessage& shown = hooks.messages[0];
    EXPECT_EQ(shown.text, expected.text);
    EXPECT_EQ(shown.caption, strings::kAppTitle);
    EXPECT_EQ(shown.icon, expected.icon);
    EXPECT_EQ(shown.ownerTemplate, expected.ownerTemplate);
    EXPECT_EQ(hooks.beeps, expected.beeps);
}
