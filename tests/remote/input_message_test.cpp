// What a browser may say, read strictly: each message of the page's small grammar, and the
// malformed ones that close the browser that sent them.
#include <gtest/gtest.h>

#include "panel_remote/input_message.h"

namespace {

using panel_remote::InputKind;
using panel_remote::InputMessage;
using panel_remote::read_input_message;

// One accepted message and the fields it must yield. Fields the message does not carry are
// expected as 0 and false.
struct Good {
    const char* text;
    InputKind kind;
    int x, y;
    bool right;
};

TEST(InputMessage, ReadsEveryMessageThePageSends) {
    // 16383 is taken here, while 16384 is refused below, so that is the highest coordinate.
    const Good cases[] = {
        {"down 0 0 left", InputKind::down, 0, 0, false},
        {"down 1843 829 right", InputKind::down, 1843, 829, true},
        {"move 16383 7", InputKind::move, 16383, 7, false},
        {"up", InputKind::up, 0, 0, false},
        {"hover 10 20", InputKind::hover, 10, 20, false},
        {"leave", InputKind::leave, 0, 0, false},
    };
    for (const Good& c : cases) {
        const auto message = read_input_message(c.text);
        ASSERT_TRUE(message) << c.text;
        EXPECT_EQ(message->kind, c.kind) << c.text;
        EXPECT_EQ(message->x, c.x) << c.text;
        EXPECT_EQ(message->y, c.y) << c.text;
        EXPECT_EQ(message->right, c.right) << c.text;
        // Writing the message back must give the same text, so each message has exactly one
        // spelling.
        EXPECT_EQ(panel_remote::write_input_message(*message), c.text);
    }
}

TEST(InputMessage, RefusesAnythingElseWithAReason) {
    // Covers missing and extra fields, signs, leading zeros, overflow, doubled, leading and
    // trailing spaces, wrong case and a trailing newline. Read as a C string, "down 1\0 2 left"
    // ends at the nul and arrives as "down 1".
    const char* cases[] = {
        "",
        "down",
        "down 1 2",
        "down 1 2 middle",
        "down 1 2 left extra",
        "down -1 2 left",
        "down +1 2 left",
        "down 01 2 left",
        "down 16384 2 left",
        "down 99999999999999999999 2 left",
        "down 1.5 2 left",
        "down  1 2 left",
        " up",
        "up ",
        "up 1 2",
        "UP",
        "hover 1",
        "move 1 2 3",
        "leave now",
        "down 1 2 left\n",
        "down 1\0 2 left",
    };
    for (const char* text : cases) {
        std::string why;
        EXPECT_FALSE(read_input_message(text, &why)) << '"' << text << '"';
        // Every refusal must also fill in a reason.
        EXPECT_FALSE(why.empty()) << '"' << text << '"';
    }
    std::string why;
    // 65 bytes is past the length limit. The reason must be the length, not the unknown word the
    // run of 'u' would otherwise be.
    EXPECT_FALSE(read_input_message(std::string(65, 'u'), &why));
    EXPECT_EQ(why, "message too long");
    // With its length given, the nul byte is part of the text, so this is not "up".
    EXPECT_FALSE(read_input_message(std::string_view("up\0", 3), &why));
}

}  // namespace
