// The test bench that every procedure works at: the screen, the serial line, and all the state
// that the procedures share. Nothing in it outlives a restart.
#pragma once

#include <array>

#include "kt7krd/banco/messag.h"
#include "kt7krd/printer/commands.h"
#include "platform/ports/serial_device.h"

namespace kt7krd {

// Positions of Configurazione, counted from 1.
enum class Option {
    kStripeFirstKind = 2,
    kStripeSecondKind = 3,
    kCharacterReading = 4,
    kJournal = 10,
    kChequeOutputPath = 12,
};

constexpr std::size_t kOptionCount = 21;
constexpr std::size_t kMarkerResult = 1;  // its element of EsitiProve

struct Banco {
    explicit Banco(platform::Host& host);

    platform::Pc pc;
    platform::Console console{pc};
    platform::Desktop desktop{console};
    MessagForm Messag{desktop};
    platform::SerialDevice serial;
    bool in_operator_wait = false;

    // From the command line.
    Bytes PostoLavoro;
    Bytes Edizione;
    Bytes Modello;

    // From "INIZIO TEST".
    Bytes NomeStampante;
    Bytes Configurazione;
    Bytes ParametriCom;
    int PortaCom = 0;  // the port that last opened, where the next search begins
    bool aligned_right = false;

    // From the procedures.
    Bytes Matricola;
    bool AbbandonoProva = false;
    int ModoProva = 0;
    int Introduzione = 0;
    int Espulsione = 0;
    int ScrittureEseguite = 0;
    int ScrittureErrate = 0;
    int LettureEseguite = 0;
    int LettureErrate = 0;
    int CampioniLetti = 0;
    int CampioniErrati = 0;
    int LettureCmc7 = 0;
    int LettureErrateCmc7 = 0;
    int LettureE13b = 0;
    int LettureErrateE13b = 0;
    std::array<bool, 11> EsitiProve{};

    bool IsDorn() const { return Modello == "DORN 736"; }
    bool IsQvd8520() const { return Edizione == "QVD 8520"; }
    bool HasParallelInterface() const { return Edizione == "QVD 7148" || IsQvd8520() || IsDorn(); }

    // These printers move to a given height, report each insertion and use XON/XOFF. The others
    // are moved with line feeds, and the operator confirms each insertion.
    bool AbsolutePositioning() const { return !IsQvd8520() && !IsDorn(); }

    bool Has(Option option) const;
    bool HasStripeUnit() const {
        return Has(Option::kStripeFirstKind) || Has(Option::kStripeSecondKind);
    }
};

// The operator has pressed Esc in an OperatorWait. It unwinds the procedure, and with it the
// complete run.
struct Abandoned {};

// Marks a wait that depends on the operator. It has no time limit, the panel says that Esc ends
// it, and Esc throws Abandoned. Any other key typed while the link works is dropped, here as
// anywhere, so that a stray Enter confirms no later insertion.
class OperatorWait {
public:
    explicit OperatorWait(Banco& banco);
    OperatorWait(const OperatorWait&) = delete;
    OperatorWait& operator=(const OperatorWait&) = delete;
    ~OperatorWait();

private:
    Banco& banco_;
    bool panel_was_shown_;
};

}  // namespace kt7krd
