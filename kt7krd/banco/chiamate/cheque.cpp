/*
 * Polls the printer's status and brings a cheque into it, by hand or from the feeder. Each
 * exchange goes through Ask, which restarts the program on a short reply, so the code after it can
 * rely on a full one. InserisciAssegno picks the paths, sets the printer up if need be, and
 * repeats until no document is reported missing.
 */
#include "kt7krd/banco/chiamate/cheque.h"

#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/printer/replies.h"
#include "platform/forms/boxes.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr std::size_t kShortestReply = 3;

constexpr std::array kInputPaths{"INTRODUTTORE MANUALE MODULI A4", "INTRODUTTORE MANUALE ASSEGNI",
                                 "VASSOIO ALIMENTAZIONE MODULI A4",
                                 "ALIMENTATORE AUTOMATICO ASSEGNI"};
constexpr std::array kOutputPaths{"INTRODUTTORE MANUALE MODULI A4", "INTRODUTTORE MANUALE ASSEGNI",
                                  "RACCOGLITORE DI SINISTRA", "RACCOGLITORE DI DESTRA"};

Bytes Ask(Banco& banco, BytesView command, std::size_t count) {
    Bytes reply = InviaELeggi(banco, command, count);
    if (reply.size() < count) ReportPrinterOff(banco);
    return reply;
}

Bytes RequestStatus(Banco& banco) {
    // The length of a status reply is not known beforehand, so it is read byte by byte up to its
    // closing sequence.
    Bytes reply = Ask(banco, CmdStatusRequest, kShortestReply);
    while (!reply.ends_with(kStatusEnd)) reply += Ask(banco, "", 1);
    return reply;
}

void AwaitCheque(Banco& banco, const Bytes& prompt) {
    {
        // While this lives, the reads in Ask have no time limit and Esc throws Abandoned. The
        // block ends it before the cheque is accepted.
        const OperatorWait wait(banco);
        banco.Messag.LabMess.caption = prompt + " " + CrLf + Lf + " INSERIRE L'ASSEGNO ";
        banco.Messag.GrowToFit();
        while (Ask(banco, CmdChequeRequest, kShortestReply) != kChequeInserted)
            InviaComando(banco, CmdChequeClear);
    }
    InviaComando(banco, CmdChequeAccept);
}

bool OperatorRetries(Banco& banco) {
    return MessageBox(banco.desktop,
                      "Assenza documento, ripristinare l'anomalia.\r\n"
                      "Selezionare 'RETRY'  e confermare con 'ENTER/INVIO' per proseguire\r\n"
                      "selezionare 'CANCEL' e confermare con 'ENTER/INVIO' per abbandonare",
                      Buttons::kRetryCancel) == Answer::kRetry;
}

}  // namespace

Bytes LeggiStato(Banco& banco) {
    Bytes reply = Ask(banco, CmdStatusRequest, kShortestReply);
    reply += LeggiRisposta(banco, kQuietTime);
    return WithoutStatusSequence(reply);
}

void InserisciAssegno(Banco& banco, const Bytes& prompt, const OptionButton& OPTAUTOMATICO) {
    const bool automatic = OPTAUTOMATICO.Selected();
    banco.Introduzione = automatic ? kChequeFeeder : kManualCheques;
    // Only the feeder together with the output option gives kLeftTray. A manual cheque, or a
    // feeder without that option, goes out by the manual cheque path.
    banco.Espulsione =
        automatic && banco.Has(Option::kChequeOutputPath) ? kLeftTray : kManualCheques;
    const Bytes paths = CrLf + Lf + "Introduzione : " + kInputPaths.at(banco.Introduzione) + CrLf +
                        "Espulsione   : " + kOutputPaths.at(banco.Espulsione);

    while (true) {
        if (RequestStatus(banco) != kStatusSetUp) {
            Ask(banco, CmdChequeSetup, kShortestReply);
            RequestStatus(banco);
        }
        if (banco.Introduzione == kManualCheques) AwaitCheque(banco, prompt + paths);
        if (!DocumentMissing(RequestStatus(banco))) break;
        // Does not return: it throws Restart. The clear below is therefore reached only after a
        // retry.
        if (!OperatorRetries(banco)) SpegniERiaccendi(banco);
        InviaComando(banco, CmdChequeClear);
    }
    banco.Messag.LabMess.caption = "Attendere prego : test in esecuzione" + paths;
}

}  // namespace kt7krd
