/*
 * Drives the forms, controls and dialog boxes through a fake host: a test types keys and clicks,
 * lets the desktop handle them, and compares the text, colours or answers that come out. The form
 * is shown by the first press, so a test can add and change its controls before that. Focus,
 * selection and the clock carry over from one press to the next, so the rows of a table depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "platform/forms/boxes.h"
#include "platform/forms/controls.h"
#include "tests/support/fake_host.h"

namespace platform {
namespace {

using namespace support;

// Each member is built on the one above it, so their order matters.
struct Forms : testing::Test {
    FakeHost host;
    Pc pc{host};
    Console console{pc};
    Desktop desktop{console};
    Form form{desktop, Form::kMaximised};

    void Press(const std::string& keys) {
        if (!form.Shown()) form.Show();
        host.Type(keys);
        host.Run([&] { desktop.Run(); });
    }
};

TEST_F(Forms, TabFollowsTheTabOrderAndSkipsWhatCannotBeUsed) {
    std::string pressed;
    PictureBox hidden_box(form, {10, 0, 5, 20});
    Button c(form, {0, 0, 3, 5}, "c", 9), a(form, {0, 6, 3, 5}, "a", 1),
        b(form, {0, 12, 3, 5}, "b", 5);
    Button off(form, {0, 18, 3, 5}, "x", 2), unseen(hidden_box, {0, 0, 3, 5}, "y", 0);
    for (Button* button : {&a, &b, &c, &off, &unseen})
        button->on_click = [&, button] { pressed += button->caption; };
    off.enabled = hidden_box.visible = false;

    // Enter presses a, Tab skips off and the space presses b, then come c, a by wrapping round,
    // and c again by Shift+Tab. The first two clicks hit off and unseen and add nothing; the third
    // presses b.
    Press("\r\t \t\r\t\r" + kShiftTabKey + "\r" + ClickAt(3, 22) + ClickAt(14, 5) + ClickAt(3, 16));
    EXPECT_EQ(pressed, "abcacb");
    EXPECT_EQ(host.Row(2), "│┌───┐ ┌───┐ ╔═══╗ ┌───┐" + Blanks(55) + "│");
    EXPECT_EQ(host.screen.cells[2][21].colours.text, kDarkGrey);
}

TEST_F(Forms, OptionsAreSelectedBySpaceArrowOrClickButNotByFocus) {
    OptionGroup group;
    for (int i = 0; i < 4; ++i) group.Add(form, {i, 0, 1, 10}, "", i);
    group[2].enabled = false;
    // Option 2 is disabled, so Down goes from 1 to 3; Right then wraps to 0 and Up back to 3. The
    // click on row 4 hits option 2 and changes nothing.
    const std::vector<std::pair<std::string, const OptionButton*>> steps{
        {"\t", nullptr},
        {" ", &group[1]},
        {kDownKey, &group[3]},
        {kRightKey, &group[0]},
        {kUpKey, &group[3]},
        {ClickAt(4, 2), &group[3]},
        {ClickAt(3, 2), &group[1]},
    };
    for (const auto& [keys, selected] : steps) {
        Press(keys);
        EXPECT_EQ(group.selected(), selected) << keys;
    }
}

TEST_F(Forms, AListMovesWithinItsLinesAndTellsADoubleClickFromTwoSlowOnes) {
    ListBox list(form, {0, 0, 6, 20}, 0);
    for (int i = 0; i < 10; ++i) list.AddItem("line " + std::to_string(i));
    int double_clicks = 0;
    list.on_double_click = [&] { ++double_clicks; };
    list.ListIndex = 0;
    // A height of 6 less the border leaves four lines, which is also the length of a page: 0 to 4,
    // and 9 back to 5. Row 5 lies below two borders, so it holds index 2 once Home has scrolled to
    // the top.
    const std::vector<std::pair<std::string, int>> steps{
        {kUpKey, 0},    {"\x1B[6~", 4}, {kEndKey, 9},       {kDownKey, 9},
        {"\x1B[5~", 5}, {kHomeKey, 0},  {ClickAt(5, 5), 2},
    };
    for (const auto& [keys, index] : steps) {
        Press(keys);
        EXPECT_TRUE(host.Shows("►line " + std::to_string(index))) << host.Text();
    }
    host.After(std::chrono::seconds(1), [&] { host.Type(ClickAt(5, 5)); });
    Press("");
    EXPECT_EQ(double_clicks, 0);
    Press(ClickAt(5, 5));
    EXPECT_EQ(double_clicks, 1);

    // The first click of this pair goes to a box that lies over the list.
    host.Type(ClickAt(5, 5) + "\r");
    MessageBox(desktop, "text");
    Press(ClickAt(5, 5));
    EXPECT_EQ(double_clicks, 1);
}

TEST_F(Forms, ALabelWrapsAndKeepsItsNewestLineInView) {
    // The border leaves three rows of ten columns. The text wraps to four lines, so "old" scrolls
    // out, and the line break at its end adds no empty row.
    Label label(form, {0, 0, 5, 12}, "old\r\none two three\r\nnew\r\n", {},
                Label::kCentredInBorder);
    Press("");
    EXPECT_TRUE(host.Row(3).starts_with("││ one two  │")) << host.Text();
    EXPECT_TRUE(host.Row(5).starts_with("││   new    │"));
}

TEST_F(Forms, AMessageBoxAnswersByKeyAndPutsTheScreenBack) {
    const std::vector<std::tuple<Buttons, std::string, Answer>> cases{
        {Buttons::kOk, kEscKey, Answer::kOk},
        {Buttons::kOkCancel, "x\r", Answer::kOk},
        {Buttons::kOkCancel, "\t\r", Answer::kCancel},
        {Buttons::kOkCancel, kEscKey, Answer::kCancel},
        {Buttons::kRetryCancel, " ", Answer::kRetry},
        {Buttons::kRetryCancel, kRightKey + "\r", Answer::kCancel},
    };
    for (const auto& [buttons, keys, answer] : cases) {
        host.Type(keys);
        EXPECT_EQ(MessageBox(desktop, "text", buttons), answer) << keys;
        EXPECT_EQ(host.Text(), Repeat("\n", 25));
    }
}

TEST_F(Forms, ABoxCastsAShadowOnTheFormBehindIt) {
    form.Show();
    host.Run([&] { MessageBox(desktop, "text"); });
    // Turns twenty cells of a row into letters. The shadow lies one row below the box and two
    // columns to its right, so row 16 holds nothing but shadow.
    const auto grounds = [&](int row) {
        std::string letters;
        for (const Cell& cell : std::span(host.screen.cells[row]).subspan(31, 20)) {
            const Colour ground = cell.colours.background;
            letters += ground == kWhite ? 'w' : ground == kBlack ? '#' : '.';
        }
        return letters;
    };
    EXPECT_EQ(grounds(8), ".wwwwwwwwwwwwwwww...");
    EXPECT_EQ(grounds(9), ".wwwwwwwwwwwwwwww##.");
    EXPECT_EQ(grounds(16), "...################.");
}

TEST_F(Forms, AMessageBoxCutsNothing) {
    // A line holds 76 characters. The 60 y would not fit behind the 24 x that are left over, so
    // they start a new line.
    host.Run([&] { MessageBox(desktop, "head\r\n\n" + Repeat("x", 100) + " " + Repeat("y", 60)); });
    EXPECT_EQ(host.BoxText(),
              "head\n\n" + Repeat("x", 76) + "\n" + Repeat("x", 24) + "\n" + Repeat("y", 60));
}

TEST_F(Forms, AnInputBoxEditsWhatItOffers) {
    // A typed character replaces the whole offer, but an editing key keeps it. In the fourth row
    // 1995 becomes 995, 2995, 29x95, and à goes in before the last 5 as byte 85.
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"\r", "1995"},
        {"new\r", "new"},
        {"\x7F"
         "6\r",
         "1996"},
        {kHomeKey + kDeleteKey + "2" + kRightKey + "x" + kEndKey + kLeftKey + "à\r",
         "29x9\x85"
         "5"},
        {"a b" + kEscKey, ""},
        {"\t\t\r", ""},
        {Repeat("z", 100) + "\r", Repeat("z", 100)},
    };
    for (const auto& [keys, answer] : cases) {
        host.Type(keys);
        EXPECT_EQ(InputBox(desktop, "Data :", "", "1995"), answer);
    }
}

TEST_F(Forms, ALineInputStaysWithinItsRow) {
    console.Locate(25, 1);
    // Esc clears "no". The prompt takes 76 columns and the input stops at column 79, so 4, 5 and 6
    // are dropped.
    host.Type("no" + kEscKey +
              "12x\x7F"
              "3456\r");
    EXPECT_EQ(console.LineInput(Repeat("-", 76)), "123");
    EXPECT_EQ(host.Text(), Repeat("\n", 24) + Repeat("-", 76) + "123\n");
}

}  // namespace
}  // namespace platform
