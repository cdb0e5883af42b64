// The rows below the menu, where the procedures talk to the operator.
#pragma once

#include "qvd8316/banco/banco.h"

namespace qvd8316 {

constexpr int kMessageRow = 23;
constexpr int kLinkFailureRow = 24;
constexpr int kPromptRow = 25;

// Blanks the prompt row, and leaves the cursor at its start.
void ClearPrompt(Banco& banco);
// Shows the prompt and reads the operator's line.
Bytes Ask(Banco& banco, BytesView prompt);
// Holds a message on the screen until the operator, having seen it, presses Enter.
void Pause(Banco& banco);

// Writes over a whole row. What does not fit is cut.
void ShowRow(Banco& banco, int row, BytesView text);

// Says that the printer may not have got what was sent, and remembers it for the end of the cycle.
void ShowLinkFailure(Banco& banco);

}  // namespace qvd8316
