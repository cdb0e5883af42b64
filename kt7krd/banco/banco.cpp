/*
 * Wires the Esc key to the serial link, and brackets the waits that depend on the operator. The
 * callback given to the serial device throws only while an OperatorWait is alive; at other times
 * it just discards the Esc.
 */
#include "kt7krd/banco/banco.h"

namespace kt7krd {

Banco::Banco(platform::Host& host)
    : pc(host), serial(pc, [this] {
          while (console.TakeEscape())
              if (in_operator_wait) throw Abandoned{};
      }) {}

// Positions count from 1. One beyond the end of Configurazione is false, so nothing is offered
// while that text is still empty.
bool Banco::Has(Option option) const {
    const auto position = static_cast<std::size_t>(option);
    return position <= Configurazione.size() && Configurazione[position - 1] == '1';
}

OperatorWait::OperatorWait(Banco& banco) : banco_(banco), panel_was_shown_(banco.Messag.Shown()) {
    // In a complete run the procedure before may have taken the panel away.
    if (!panel_was_shown_) banco.Messag.ShowEmpty();
    banco.Messag.LabEsc.visible = true;
    banco.in_operator_wait = true;
}

OperatorWait::~OperatorWait() {
    banco_.in_operator_wait = false;
    banco_.Messag.LabEsc.visible = false;
    banco_.Messag.ShrinkBack();
    if (!panel_was_shown_) banco_.Messag.Hide();
}

}  // namespace kt7krd
