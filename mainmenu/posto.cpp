/*
 * Asks for the work station and keeps the answer in a file for the next run. The file's first
 * line, if it passes the check, is offered as the answer to a bare Enter. The question repeats
 * until the answer is a station, and only then is the file replaced.
 */
#include "mainmenu/posto.h"

#include <algorithm>
#include <system_error>

#include "platform/forms/boxes.h"
#include "platform/text/cp437.h"
#include "platform/text/numbers.h"

namespace mainmenu {

using namespace platform;

namespace {

constexpr const char* kFile = "Posto";
constexpr std::size_t kLongestStation = 255;
constexpr int kLastStation = 4;

BytesView Trimmed(BytesView text) {
    return TrimLeft(TrimRight(text));
}

bool IsStation(BytesView text, int lowest) {
    // An empty text passes this test too, hence the separate check for emptiness below.
    const bool one_word = std::ranges::all_of(text, [](char byte) { return Code(byte) > ' '; });
    const double value = NumericValue(text);
    // kt7krd would take it for the start of the edition.
    if (Contains(UpperCase(text), "QVD")) return false;
    return !text.empty() && one_word && value >= lowest && value <= kLastStation;
}

// The stored station or, while the file is empty, the present one. Station 0 is never offered.
Bytes OfferedStation(Host& host, Bytes station) {
    try {
        // Creating the file first lets a first run read an empty file instead of failing.
        host.CreateFileIfMissing(kFile);
        const Bytes stored = host.ReadFile(kFile, kLongestStation);
        if (!stored.empty()) station = Trimmed(FirstLine(stored));
    } catch (const std::system_error&) {
        // A file that cannot be made or read only costs the offer; the operator is still asked.
        return "";
    }
    return IsStation(station, 1) ? station : "";
}

}  // namespace

void ScegliPosto(Desktop& desktop, Bytes& PostoLavoro) {
    Host& host = desktop.console().host();
    const Bytes offered = OfferedStation(host, PostoLavoro);

    Bytes prompt =
        "POSTAZIONE DI LAVORO\r\n"
        "0- Test Funzionale\r\n"
        "1- Assiemaggio\r\n"
        "2- Collaudo\r\n"
        "3- C.Q.A. O.O.B.\r\n"
        "4- Sala Prove\r\n";
    if (!offered.empty()) prompt += "\r\n\n'Enter' = " + offered;

    do {
        PostoLavoro = UpperCase(Trimmed(InputBox(desktop, prompt)));
        // Cancel arrives here as empty text too, so it takes the offer, or asks again when there
        // is none.
        if (PostoLavoro.empty()) PostoLavoro = offered;
    } while (!IsStation(PostoLavoro, 0));

    try {
        host.ReplaceFile(kFile, PostoLavoro + "\r\n");
    } catch (const std::system_error& error) {
        // The station chosen still holds for this run, as PostoLavoro is already set.
        MessageBox(desktop,
                   "Impossibile salvare la postazione di lavoro\r\n" + FromUtf8(error.what()));
    }
}

}  // namespace mainmenu
