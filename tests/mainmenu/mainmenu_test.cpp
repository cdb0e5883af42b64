/*
 * Drives the launcher menu through typed keys and checks which child programs it starts and with
 * which words. The menu first asks for a station, keeps it in the file `Posto`, and passes it as
 * the first word to each program. The fake host stands in for screen, files and processes, and it
 * lives as long as the test, so files and started children carry over from one Run to the next.
 */
#include <gtest/gtest.h>

#include "mainmenu/maimmenu.h"
#include "tests/support/fake_host.h"

namespace {

using namespace support;
using platform::Repeat;
using platform::Split;
using Words = std::vector<std::string>;

struct Launcher : testing::Test {
    Ending Run(const std::string& keys) {
        host.Type(keys);
        return host.Run([&] { mainmenu::Run(host); });
    }

    FakeHost host;
};

TEST_F(Launcher, EachRowStartsItsProgramOnceWithItsWords) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"Standard ", "kt7 2"},
        {"Standard Micr CMC7/E13B", "kt7 2 1A"},
        {"HKT 8316", "qvd8316 2"},
        {"HALVERK Brunsal TX40 9537", "kt7krd 2"},
        {"QVD 9416 ( Micr CMC7 )", "kt7 2 1"},
        {"QVD 7813 ( Passaporto )", "kt7 2 0 QVD 7813"},
        {"HALVERK Brunsal FLAT STACK 9538", "kt7krd 2 QVD 7148"},
        {"QVD 8205 ( DFQ Belgio )", "kt7 2 0 QVD 8205"},
        {"QVD 7641 VIRMANDO (Servizi Altani)", "kt7 2 0 QVD 7641"},
        {"QVD 6903 ( Emulazione 6390 - S.Marvo )", "kt7 2 0 QVD 6903"},
        {"QVD 8520 ( DELTO Belgio - Kavor VR4180)", "kt7krd 2 QVD 8520"},
        {"QVD 8731 ( HARNWELD G.B. )", "kt7 2 0 QVD 8731"},
        {"QVD 0073 ( doppia seriale )", "kt7 2 0 QVD 0073"},
        {"DORN 736 ( Vastrimonda )", "kt7krd 2 DORN 736"},
    };
    host.programs = {"kt7", "kt7krd", "qvd8316"};
    std::vector<Words> expected;
    for (const auto& [text, command] : rows) {
        // Tab and Enter start the selected row; Shift+Tab and Down then move to the next one. If a
        // program returned to another row, or started twice, the lists would differ.
        host.On("►" + text, "\t\r" + kShiftTabKey + kDownKey);
        expected.push_back(Split(command, ' '));
    }
    Run("2\r");
    EXPECT_EQ(host.children, expected);
    EXPECT_TRUE(host.Shows("Corvinda Sarpema - Kt7  -  rel 2.4 rev. 001"));
}

TEST_F(Launcher, AMissingProgramIsReportedButStationZeroTriesItAnyway) {
    // No program is installed here, yet station 0 makes the attempt, so both a child and the
    // message are recorded.
    Run("0\r\t\r");
    EXPECT_EQ(host.BoxText(), "Il programma selezionato non e' presente");
    EXPECT_EQ(host.children, (std::vector<Words>{{"kt7", "0"}}));
}

TEST_F(Launcher, EscAnywhereAndFineQuit) {
    // Esc is tried from each of the four focus positions, then the end button by keys and by
    // mouse.
    for (const std::string& keys : {kEscKey, "\t" + kEscKey, "\t\t" + kEscKey, "\t\t\t" + kEscKey,
                                    std::string("\t\t\r"), ClickAt(17, 70)}) {
        EXPECT_EQ(Run("2\r" + keys), Ending::kReturned);
        EXPECT_EQ(host.Text(), Repeat("\n", 25));
    }
}

TEST_F(Launcher, OnlyAStoredStationFromOneToFourIsOffered) {
    const std::string prompt =
        "POSTAZIONE DI LAVORO\n0- Test Funzionale\n1- Assiemaggio\n2- Collaudo\n"
        "3- C.Q.A. O.O.B.\n4- Sala Prove";
    // With nothing stored, Enter alone is no answer and the question stays. The file now exists
    // but is empty.
    Run("\r");
    EXPECT_EQ(host.BoxText(), prompt);
    EXPECT_EQ(host.files.at("Posto"), "");

    // A stored 0 isn't offered, although it can be typed. Only the first line counts, and it must
    // hold a single word.
    for (const char* stored : {"0\r\n", "5\r\n", "X\r\n", "2 X\r\n", "2\tX\r\n", "\r\n3\r\n"}) {
        host.files["Posto"] = stored;
        Run("\r");
        EXPECT_EQ(host.BoxText(), prompt) << stored;
    }
    // Blanks around the digit and later lines are tolerated on reading; accepting the offer
    // rewrites the file in its plain form.
    host.files["Posto"] = " 3 \nrest";
    host.On("'Enter' = 3", [&] {
        EXPECT_EQ(host.BoxText(), prompt + "\n\n\n'Enter' = 3");
        host.Type("\r");
    });
    Run("");
    EXPECT_EQ(host.files["Posto"], "3\r\n");
}

TEST_F(Launcher, TheStationIsAskedUntilItIsOneWordInRange) {
    host.programs = {"kt7"};
    // The first six entries are refused, and Esc clears the field before ` 2;cmd `, which is
    // trimmed and put in capitals. After the first start, two Tabs lead to the station button;
    // after `x`, two more wrap round to the start button.
    Run("5\r-1\r4.5\r2 X\r2qvd\r  \r" + kEscKey + " 2;cmd \r\t\r" + "\t\t\rx\r" + "\t\t\r");
    EXPECT_EQ(host.children, (std::vector<Words>{{"kt7", "2;CMD"}, {"kt7", "X"}}));
    EXPECT_EQ(host.files["Posto"], "X\r\n");
}

TEST_F(Launcher, AFileErrorIsShownAndTheStationIsUsedAllTheSame) {
    host.programs = {"kt7"};
    host.files["Posto"] = "3\r\n";
    host.refused_files = {"Posto"};
    host.On("Posto: Permission denied", "\r\t\r");
    Run("\r1\r");
    // The file holds 3, but access is refused, so the program gets the 1 that was typed.
    EXPECT_EQ(host.children, (std::vector<Words>{{"kt7", "1"}}));
}

}  // namespace
