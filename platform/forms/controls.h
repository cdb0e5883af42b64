// The controls that the forms are built from.
#pragma once

#include <memory>

#include "platform/console/line_editor.h"
#include "platform/forms/control.h"

namespace platform {

// A bordered container.
class PictureBox : public Control {
public:
    PictureBox(Control& container, Rect place, Colours paint = kBlackOnGrey);

private:
    void Paint(const Canvas& canvas, bool focused) const override;
};

// Word-wrapped text. When it has more lines than fit, the last ones are shown.
class Label : public Control {
public:
    enum Style { kPlain, kCentred, kCentredInBorder };

    Label(Control& container, Rect place, Bytes text, Colours paint, Style style = kPlain);

private:
    void Paint(const Canvas& canvas, bool focused) const override;

    Style style_;
};

class Button : public Control {
public:
    Button(Control& container, Rect place, Bytes text, int tab_order);

    std::function<void()> on_click;

private:
    void Paint(const Canvas& canvas, bool focused) const override;
    bool HandleKey(int key) override;
    void HandleClick(Point where, bool second_click) override;
};

class OptionGroup;

class OptionButton : public Control {
public:
    bool Selected() const;
    void Select();

private:
    friend class OptionGroup;

    OptionButton(OptionGroup& group, Control& container, Rect place, Bytes text, int tab_order);
    void Paint(const Canvas& canvas, bool focused) const override;
    bool HandleKey(int key) override;
    void HandleClick(Point where, bool second_click) override;

    OptionGroup& group_;
};

// Option buttons of which at most one is selected.
class OptionGroup {
public:
    OptionButton& Add(Control& container, Rect place, Bytes text, int tab_order);

    OptionButton& operator[](int element) const { return *buttons_.at(element); }
    const OptionButton* selected() const { return selected_; }

private:
    friend class OptionButton;

    void SelectNeighbour(const OptionButton& from, int step);

    std::vector<std::unique_ptr<OptionButton>> buttons_;
    const OptionButton* selected_ = nullptr;
};

class ListBox : public Control {
public:
    ListBox(Control& container, Rect place, int tab_order, Colours paint = kBlackOnGrey);

    int ListIndex = -1;  // the selected line; -1 for none
    std::function<void()> on_double_click;

    void AddItem(Bytes line) { lines_.push_back(std::move(line)); }
    void Clear();
    // The selected line; empty when there is none.
    Bytes Text() const;

private:
    void Paint(const Canvas& canvas, bool focused) const override;
    bool HandleKey(int key) override;
    void HandleClick(Point where, bool second_click) override;

    int Count() const { return static_cast<int>(lines_.size()); }
    int Rows() const { return bounds.height - 2; }
    int FirstShown() const;

    std::vector<Bytes> lines_;
};

// The entry field of the input box.
class TextField : public Control {
public:
    TextField(Control& container, Rect place, Bytes offered, int tab_order);

    const Bytes& Text() const { return editor_.text(); }

private:
    void Paint(const Canvas& canvas, bool focused) const override;
    bool HandleKey(int key) override { return editor_.Apply(key); }

    LineEditor editor_;
};

}  // namespace platform
