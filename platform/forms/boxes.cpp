/*
 * Builds message and input boxes as one kind of modal form. The constructor wraps the text, finds
 * the width, places the field and buttons below the text and centres the whole. Ask then runs the
 * form until a button or key calls Close, which notes the answer and unloads. The functions at the
 * end differ in how they prepare the text, whether keys are dropped first and whether there is a
 * field.
 */
#include "platform/forms/boxes.h"

#include <algorithm>
#include <list>

#include "platform/forms/controls.h"

namespace platform {
namespace {

// Leaves room for the border and one blank column on either side.
constexpr int kWidestText = Screen::kColumns - 4;
constexpr int kFieldWidth = 44;
constexpr int kButtonWidth = 12;
constexpr int kButtonGap = 2;
constexpr int kControlHeight = 3;
constexpr Colours kBoxColours{kBlack, kWhite};

struct Choice {
    const char* caption;
    Answer answer;
};

// The order counts: HandleBoxKey gives Enter the first choice and Esc the last. With OK alone,
// both give OK.
std::vector<Choice> ChoicesOf(Buttons buttons) {
    if (buttons == Buttons::kOk) return {{"OK", Answer::kOk}};
    if (buttons == Buttons::kOkCancel) return {{"OK", Answer::kOk}, {"Cancel", Answer::kCancel}};
    return {{"Retry", Answer::kRetry}, {"Cancel", Answer::kCancel}};
}

// From the top: the text, an entry field if there is one, and a row of buttons.
class Box : public Form {
public:
    Box(Desktop& desktop, const std::vector<Bytes>& lines, Buttons buttons, BytesView title = "",
        std::optional<BytesView> offered = std::nullopt)
        : Form(desktop, {}, Bytes(title), kBoxColours),
          lines_(Wrap(lines, kWidestText)),
          choices_(ChoicesOf(buttons)) {
        const int count = static_cast<int>(choices_.size());
        // The last button has no gap behind it: two buttons take 2 * 14 - 2 = 26 columns.
        const int buttons_width = count * (kButtonWidth + kButtonGap) - kButtonGap;
        int width = std::max(buttons_width, offered ? kFieldWidth : 0);
        for (const Bytes& line : lines_) width = std::max(width, Length(line));

        // Controls count from inside the border, the text from the box's edge. Two lines of text
        // stand in rows 2 and 3 of the box; without a field the buttons get row 4, which is row 5
        // of the box, and a blank row remains between.
        int row = 1 + static_cast<int>(lines_.size()) + (offered ? 0 : 1);
        if (offered) {
            field_.emplace(*this, Rect{row, 1, kControlHeight, width}, Bytes(*offered), 0);
            field_->colours = kBoxColours;
            row += kControlHeight;
        }
        AddButtons(row, 1 + (width - buttons_width) / 2);

        const int height = row + kControlHeight + 2;
        bounds = {(Screen::kRows - 1 - height) / 2, (kWidestText - width) / 2, height, width + 4};
        // With 8 colours or none, white is the grey of the forms behind.
        casts_shadow_ = true;
        on_key_press = [this](int key) { return HandleBoxKey(key); };
    }

    Answer Ask() {
        desktop_.RunModal(*this);
        return answer_;
    }

    Bytes Entry() const { return field_ ? field_->Text() : ""; }

private:
    void AddButtons(int row, int column) {
        for (const Choice& choice : choices_) {
            // The column serves as tab order too, so focus goes from left to right, after a field
            // at 0. A list is used because controls cannot be moved and their container keeps
            // their addresses.
            Button& button = buttons_.emplace_back(
                *this, Rect{row, column, kControlHeight, kButtonWidth}, choice.caption, column);
            button.colours = kBoxColours;
            button.on_click = [this, choice] { Close(choice.answer); };
            column += kButtonWidth + kButtonGap;
        }
    }

    bool HandleBoxKey(int key) {
        if (key == kEnter) Close(choices_.front().answer);
        if (key == kEscape) Close(choices_.back().answer);
        if (key == kLeft || key == kRight) MoveFocus(key == kRight ? +1 : -1);
        // Every key is reported as used, so none that arrives here goes further.
        return true;
    }

    void Close(Answer answer) {
        answer_ = answer;
        Unload();
    }

    void Paint(const Canvas& canvas, bool /*active*/) const override {
        canvas.Fill(colours);
        canvas.DrawBorder(Border::kSingle, colours);
        if (!caption.empty()) canvas.PutCentred(0, " " + caption + " ", colours.Reversed());
        int row = 2;
        for (const Bytes& line : lines_) canvas.Put(row++, 2, line, colours);
    }

    std::vector<Bytes> lines_;
    std::vector<Choice> choices_;
    std::optional<TextField> field_;
    std::list<Button> buttons_;
    Answer answer_ = Answer::kCancel;
};

}  // namespace

Answer MessageBox(Desktop& desktop, BytesView text, Buttons buttons) {
    return Box(desktop, SplitLines(text), buttons).Ask();
}

Answer FreshMessageBox(Desktop& desktop, BytesView text, Buttons buttons) {
    desktop.console().DropKeys();
    return MessageBox(desktop, text, buttons);
}

void RawMessageBox(Desktop& desktop, BytesView line) {
    // The line skips SplitLines, which would take CR and LF out.
    Box(desktop, {Bytes(line)}, Buttons::kOk).Ask();
}

Bytes InputBox(Desktop& desktop, BytesView prompt, BytesView title, BytesView offered) {
    // An empty offer still makes a field; only the message boxes, which pass none, go without.
    Box box(desktop, SplitLines(prompt), Buttons::kOkCancel, title, offered);
    // An empty entry confirmed with OK looks the same to the caller as Cancel.
    return box.Ask() == Answer::kOk ? box.Entry() : "";
}

}  // namespace platform
