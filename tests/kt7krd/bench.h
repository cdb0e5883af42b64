// A bench as "INIZIO TEST" leaves it, for calling procedures and link operations directly.
#pragma once

#include <gtest/gtest.h>

#include "kt7krd/banco/banco.h"
#include "tests/support/hex.h"
#include "tests/support/scripted_printer.h"
#include "tests/support/stations.h"

namespace kt7krd {

using namespace support;
using Dialogue = std::vector<std::string>;

// Each test starts with COM1 chosen, 21 options at '0' and the scripted printer plugged in but no
// port open, so a test that uses the link directly opens it first.
struct Bench : testing::Test, KrdStation {
    Bench() {
        banco.PortaCom = 1;
        banco.ParametriCom = "9600,N,8,1";
        banco.Configurazione = Bytes(21, '0');
        banco.Messag.ShowEmpty();
        host.com1.Plug(scripted);
    }

    // Positions count from 1: Configure(3) sets index 2.
    void Configure(int position) { banco.Configurazione[position - 1] = '1'; }
    Ending Call(const std::function<void(Banco&)>& procedure) {
        return host.Run([&] { procedure(banco); });
    }
    // Counters in `banco` and an open port outlive this.
    void Forget() {
        dialogue.clear();
        host.com1.sent.clear();
    }

    ScriptedPrinter scripted;
    Banco banco{host};
};

}  // namespace kt7krd
