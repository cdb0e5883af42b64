/*
 * Loads a logo file into the printer, prints it and deletes it, logging the steps in the panel
 * caption. ProvaLogo first deletes the old logo and lists the stored ones; without a complete list
 * reply it stops there. Otherwise LeggiFileLogo supplies the data, MemorizzaEStampa sends it and
 * acts on the result byte, and the final delete follows even when loading failed.
 */
#include <system_error>
#include "kt7krd/banco/chiamate/link.h"
#include "kt7krd/procedures/procedures.h"
#include "platform/forms/boxes.h"
#include "platform/text/cp437.h"

namespace kt7krd {

using namespace platform;

namespace {

constexpr const char* kLogoFile = "logo1.prn";
constexpr std::size_t kLargestLogo = 32767;
constexpr int kLogoId = 1;
constexpr std::size_t kListReplyLength = 5;
constexpr std::size_t kStoreReplyLength = 4;
const Bytes kStoreFailed = "Errore memorizzazione Logo";

// The last byte of the reply to CmdLogoStore.
enum StoreResult { kNotStored = 0, kStored = 1, kAlreadyStored = 2 };

void Annota(Banco& banco, const Bytes& text) {
    // Text is added to what the caption already holds, and the refresh shows the step before a
    // wait for the printer begins.
    banco.Messag.LabMess.caption += text;
    banco.desktop.Refresh();
}

// False when the printer's answer falls short.
bool ElencaLoghi(Banco& banco) {
    Annota(banco, "    - Richiesta Logo Memorizzati");
    const Bytes reply = InviaELeggi(banco, CmdLogoList, kListReplyLength);
    if (reply.size() < kListReplyLength) return false;
    // Bytes 3 and 4 hold the number of ids, low byte first: 2 and 0 mean two ids, which are then
    // read separately.
    const std::size_t count = LowHighAt(reply, 3);
    const Bytes ids = LeggiCaratteri(banco, count);
    if (ids.size() < count) return false;

    Bytes list;
    for (char id : ids) list += Chr({' ', Code(id) + '0', ','});
    if (!list.empty()) Annota(banco, "      Id logo memorizzati :" + list);
    return true;
}

// Nothing, after a message, when the file cannot be used.
std::optional<Bytes> LeggiFileLogo(Banco& banco) {
    try {
        // One byte beyond the limit is requested so that a file too big shows itself: 32768 bytes
        // back means refusal, while 32767 are accepted.
        Bytes logo = banco.pc.host().ReadFile(kLogoFile, kLargestLogo + 1);
        if (logo.size() <= kLargestLogo) return logo;
        throw std::system_error(std::make_error_code(std::errc::file_too_large), kLogoFile);
    } catch (const std::system_error& error) {
        MessageBox(banco.desktop, kStoreFailed + CrLf + FromUtf8(error.what()));
        return std::nullopt;
    }
}

void MemorizzaEStampa(Banco& banco, const Bytes& logo) {
    // The size announced here must equal what is sent next; the step in between touches only the
    // screen.
    InviaComando(banco, CmdLogoStore(kLogoId, logo.size()));
    Annota(banco, "    - Caricamento logo" + CrLf);
    const Bytes reply = InviaELeggi(banco, logo, kStoreReplyLength);

    // The length is checked first, since the last byte of a shorter reply would not be the result.
    if (reply.size() < kStoreReplyLength) {
        MessageBox(banco.desktop, "Test stampa logo errata");
    } else if (reply.back() == kStored) {
        Annota(banco, "    - Stamapa Logo" + CrLf);
        InviaComando(banco, CmdLogoPrint(kLogoId));
    } else if (reply.back() == kAlreadyStored) {
        MessageBox(banco.desktop, "Errore Logo gi\x85 memorizzato");
    } else if (reply.back() == kNotStored) {
        MessageBox(banco.desktop, kStoreFailed);
    }
}

}  // namespace

void ProvaLogo(Banco& banco) {
    banco.Messag.LabMess.caption = "Attendere :" + CrLf;
    Annota(banco, "    - Cancellazione Logo id = 1" + CrLf);
    LeggiRisposta(banco, std::chrono::seconds(1));
    InviaComando(banco, CmdLogoDelete);

    if (!ElencaLoghi(banco)) {
        MessageBox(banco.desktop, "Errore Richiesta logo memorizzati");
        return;
    }
    // The file is read first: once announced, the printer would take whatever follows as the logo.
    if (const auto logo = LeggiFileLogo(banco)) MemorizzaEStampa(banco, *logo);

    Annota(banco, "    - Cancellazione Logo" + CrLf);
    InviaComando(banco, CmdLogoDelete);
}

}  // namespace kt7krd
