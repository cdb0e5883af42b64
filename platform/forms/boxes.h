// The message box and the input box: modal, centred, and sized to their text.
// Enter takes the first button unless the focus was moved; Esc takes the last.
#pragma once

#include "platform/forms/form.h"

namespace platform {

enum class Buttons { kOk, kOkCancel, kRetryCancel };
enum class Answer { kOk, kCancel, kRetry };

Answer MessageBox(Desktop& desktop, BytesView text, Buttons buttons = Buttons::kOk);

// A message box that nothing typed before it shows can answer.
Answer FreshMessageBox(Desktop& desktop, BytesView text, Buttons buttons = Buttons::kOk);

// A message box for one line of raw bytes, in which CR and LF are glyphs like any other.
void RawMessageBox(Desktop& desktop, BytesView line);

// Cancel gives the empty text.
Bytes InputBox(Desktop& desktop, BytesView prompt, BytesView title = "", BytesView offered = "");

}  // namespace platform
