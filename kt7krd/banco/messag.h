// The message panel: waiting texts, progress lines and prompts while a procedure keeps control.
#pragma once

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace kt7krd {

class MessagForm : public platform::Form {
    using Label = platform::Label;
    static constexpr platform::Colours kYellowOnBlue{platform::kYellow, platform::kBlue};
    static constexpr platform::Rect kLabelPlace{8, 2, 6, 75};

public:
    explicit MessagForm(platform::Desktop& desktop) : Form(desktop, {0, 0, 25, 79}, "Message Box") {
        LabEsc.visible = false;
    }

    // Shows the panel, cleared.
    void ShowEmpty() {
        Show();
        LabMess.caption.clear();
    }

    // Makes room above the label for the lines of its caption that would scroll off.
    void GrowToFit() {
        using namespace platform;
        const auto lines = Wrap(SplitLines(LabMess.caption), kLabelPlace.width - 2);
        const int height = static_cast<int>(lines.size()) + 2;
        const int more = std::clamp(height - kLabelPlace.height, 0, kLabelPlace.top);
        LabMess.bounds.top = kLabelPlace.top - more;
        LabMess.bounds.height = kLabelPlace.height + more;
    }
    void ShrinkBack() { LabMess.bounds = kLabelPlace; }

    Label LabMess{*this, kLabelPlace, "LabMess", kYellowOnBlue, Label::kCentredInBorder};
    // Visible during a wait that Esc abandons.
    Label LabEsc{*this, {15, 2, 1, 75}, "'ESC' per abbandonare", colours, Label::kCentred};
    // "XOFF" or "XON ", at column 75 of the screen.
    Label LabFlusso{*this, {17, 73, 1, 4}, "", colours};

private:
    void OnUnload() override {
        LabMess.caption = "LabMess";
        LabFlusso.caption.clear();
    }
};

}  // namespace kt7krd
