// The real programs, in a real terminal.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/text/bytes.h"
#include "tests/e2e/tmux.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace support;
using platform::Contains;
using platform::Repeat;
namespace fs = std::filesystem;

// Lays out a station with relative paths. The folder member is built before the constructor's body
// runs, and a derived fixture's tmux is made after the files are there and destroyed before the
// folder.
struct StationFolder : testing::Test {
    StationFolder() {
        for (const char* program : {"mainmenu", "kt7krd", "qvd8316", "kt7sim"})
            fs::create_symlink(fs::path(KT7_BIN) / program, program);
        fs::copy_file(fs::path(KT7_SOURCE) / "simulator/logo1.prn", "LOGO1.PRN");
        WriteFile("porta", "2\r\n");
    }

    // The set sorts the paths, because a directory is listed in no particular order; so pages[0]
    // is the lowest-numbered sheet. Throws while there is no paper folder.
    static std::vector<std::string> Pages() {
        std::vector<std::string> pages;
        for (const auto& path : std::set<fs::path>(fs::directory_iterator("paper"), {}))
            pages.push_back(Content(path));
        return pages;
    }

    ScratchFolder folder;
};

struct AtTheTerminal : StationFolder {
    // The keys go to tmux's send-keys as they stand, so a caller can pass its options, such as -l
    // for literal text, or chain further tmux commands.
    void Answer(const std::string& text, const std::string& keys = "Enter") const {
        tmux.Await(text);
        tmux.Press(keys);
    }

    // For the same question asked again: it is the new one once the page before it is out.
    void AnswerAfterPage(std::size_t pages, const std::string& text) const {
        // The count must match exactly. Without this wait the old question, still on the screen,
        // would be found at once and answered twice.
        tmux.Await("a page", [&] { return Pages().size() == pages; });
        Answer(text);
    }

    // The row counts from 0, being the number of Down keys. The shell prints the exit status
    // afterwards for LeaveLauncher; the typed line itself shows "status $?", which cannot be
    // mistaken for "status 0".
    void StartRow(int row) const {
        tmux.Enter("./kt7sim -- ./mainmenu 2>errors; echo status $?");
        Answer("POSTAZIONE DI LAVORO", "2 Enter");
        Answer("INIZIA TEST", Repeat("Down ", row) + "Tab Enter");
    }

    void AnswerHeading() const {
        Answer("Elenco Test");
        Answer("Data :");
        Answer("Matricola :", "s n 7 Enter");
        Answer("Operatore :");
    }

    void LeaveLauncher() const {
        Answer("INIZIA TEST", "Escape");
        tmux.Await("status 0");
        EXPECT_EQ(Content("errors"), "");
    }

    // Runs the command, has `end_it` end it, and returns its exit status once the terminal has been
    // seen to be as it was.
    std::string StatusAfter(const std::string& command, const std::function<void()>& end_it) const {
        // A status left by an earlier run would end the wait below at once.
        fs::remove("status");
        // The exec keeps the shell's process id, so the pid file names the program itself and
        // Program() can signal it.
        WriteScript("start", "echo $$ >pid; exec " + command);
        // A trap that does nothing, unlike an ignored signal, is not inherited: Ctrl-C still ends
        // the program while this shell lives on to record the status. No core file is left by
        // SIGABRT.
        WriteScript("watch",
                    "trap : INT; ulimit -c 0; stty -g >before; ./start 2>errors; ended=$?\n"
                    "stty -g >after; echo $ended >status");
        tmux.Enter("./watch");
        end_it();
        // The newline is written last, so a file that is still empty is not taken for a status.
        tmux.Await("the end", [] { return Content("status").ends_with('\n'); });
        EXPECT_EQ(Content("after"), Content("before"));
        // 001 means that the alternate screen is off, mouse reports are off and the cursor shows.
        // stty cannot tell these, as tmux keeps them and not the line settings.
        tmux.Await("the terminal's modes", [&] {
            return tmux.Command("display -p '#{alternate_on}#{mouse_any_flag}#{cursor_flag}'") ==
                   "001\n";
        });
        return std::string(platform::FirstLine(Content("status")));
    }

    static pid_t Program() { return std::stoi(Content("pid")); }

    Tmux tmux;
};

TEST_F(AtTheTerminal, ACompleteRunWithAbsolutePositioning) {
    StartRow(6);
    Answer("INIZIO TEST", "Down Enter Enter Enter");
    AnswerHeading();
    for (const char* box : {"A per abbandonare", "Cucitura (V/H)", "Nr. LETTURE", "Nr. Libretti",
                            "TEST INTERFACCIA PARALLELA"})
        Answer(box);
    // The restart keeps the edition, which alone has this button.
    Answer("TEST PARALLELA", "Enter Enter Tab Enter");
    LeaveLauncher();

    const auto pages = Pages();
    // An assertion, not an expectation, because the indexing below needs all the pages.
    ASSERT_EQ(pages.size(), 14U);
    // The closing < is the start of the SVG end tag. It pins the end of the text, so that 5 does
    // not match 50.
    for (const char* line : {"SERIAL NUMBER : SN7<", "Libretto magnetico : OK<",
                             "scritture eseguite :  5<", "Libretti campioni  : OK<"})
        EXPECT_TRUE(Contains(pages[12], line)) << line;
    EXPECT_TRUE(Contains(pages[13], "KT 7 KRD -  doppia interfaccia"));
}

TEST_F(AtTheTerminal, ACompleteRunWithLineFeeds) {
    StartRow(13);
    Answer("INIZIO TEST");
    AnswerHeading();
    // Three sheets and then three cards, each box answered once the pages before it are out: 0 to
    // 2 here, 3 to 5 in the next loop.
    for (std::size_t page = 0; page < 3; ++page) AnswerAfterPage(page, "IL FOGLIO A4  e premi");
    for (std::size_t page = 3; page < 6; ++page) AnswerAfterPage(page, "IL CARTONCINO  e premi");
    for (const char* box :
         {"FOGLIO MARKER  e premi", "MULTICOPIA  e premi", "TEST INTERFACCIA PARALLELA"})
        Answer(box);
    Answer("DORN 736 : collaudo finale", "Tab Enter");
    LeaveLauncher();

    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 8U);
    EXPECT_TRUE(Contains(pages[2], "<path")) << "the logo";
    EXPECT_TRUE(Contains(pages[6], "Test Lettura marker : OK<"));
}

TEST_F(AtTheTerminal, TheFullRunOfTheFramedLink) {
    StartRow(2);
    Answer("Digita il numero", "1 Enter");
    Answer("ha il magnetico", "s Enter");
    for (const char* prompt :
         {"Accendere la stampante", "da scrivere", "magnetico da leggere", "campione da leggere"})
        Answer(prompt);
    // The list above answered the first reading's prompt. Its repeats look the same, so each waits
    // for the OK of the reading before: after 1 comes the second reading, after 2 the third.
    for (const std::string number : {"1", "2"}) {
        tmux.Await(number + " ^ Lettura libretto campione OK");
        Answer("campione da leggere");
    }
    Answer("TEST INTERFACCIA PARALLELA");
    Answer("Digita il numero", "9 9 Enter");
    LeaveLauncher();

    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 12U);
    for (const std::string number : {"1", "2", "3"}) {
        EXPECT_TRUE(Contains(pages[10], number + "^ lettura magnetica OK<"));
        EXPECT_TRUE(Contains(pages[10], number + "^ lettura libretto campione OK<"));
    }
}

TEST_F(AtTheTerminal, EveryWayOutRestoresIt) {
    // The inner function copies the keys, since it runs after this call has returned.
    const auto at_form = [&](const std::string& keys) {
        return [this, keys] { Answer("INIZIO TEST", keys); };
    };
    EXPECT_EQ(StatusAfter("./kt7krd 2 DORN 736", at_form("Tab Enter")), "0");
    // A shell reports death by a signal as 128 plus its number: 2 for SIGINT gives 130, and below
    // 15 gives 143 and 6 gives 134.
    EXPECT_EQ(StatusAfter("./kt7krd", at_form("C-c")), "130");
    for (int signal : {SIGTERM, SIGABRT}) {
        EXPECT_EQ(StatusAfter("./kt7krd",
                              [&] {
                                  // By now the program has changed the terminal, so there is
                                  // something to restore.
                                  tmux.Await("INIZIO TEST");
                                  kill(Program(), signal);
                              }),
                  std::to_string(128 + signal));
    }
    // Nothing has to end this one: it gives up by itself without a terminal for its input.
    EXPECT_EQ(StatusAfter("./kt7krd </dev/null", [] {}), "1");
    EXPECT_TRUE(Contains(Content("errors"), "needs a terminal"));
}

TEST_F(AtTheTerminal, ItsLossEndsAQuestionThatRepeats) {
    // Ignoring the hang-up is inherited by the launcher, so the signal does not kill it and it has
    // to end on its own when its terminal is gone. The script survives as well, to write the
    // status.
    WriteScript("watch", "trap '' HUP; ./mainmenu; echo ended >status");
    tmux.Enter("./watch");
    tmux.Await("POSTAZIONE DI LAVORO");
    // The new window in the background keeps the session, and with it the server, alive when the
    // launcher's pane is killed.
    tmux.Command("new-window -d \\; kill-pane");
    tmux.Await("the end", [] { return fs::exists("status"); });
}

TEST_F(AtTheTerminal, TheLauncherOutlivesItsChildrenAndLetsTheirFailuresBeRead) {
    // Records the terminal as it was handed over, shows each argument in brackets, then leaves the
    // terminal raw and dies without tidying up.
    WriteScript("KT7.EXE", "stty -g >child; printf '[%s]' \"$@\"; stty raw; kill -KILL $$");
    EXPECT_EQ(StatusAfter("./mainmenu",
                          [&] {
                              tmux.Await("POSTAZIONE DI LAVORO");
                              // The semicolon must reach the child inside one argument,
                              // upper-cased, and not end a shell command: hence [2;LS] below.
                              tmux.Enter("2;ls");
                              Answer("INIZIA TEST", "Down Tab Enter");
                              tmux.Await("per proseguire");
                              Answer("[2;LS][1A]");
                              // By the mouse: the last row of the list, then the button.
                              Answer(
                                  "INIZIA TEST",
                                  "-l '\x1B[<0;10;16M\x1B[<0;10;16m\x1B[<0;70;22M\x1B[<0;70;22m'");
                              Answer("DORN 736 : collaudo finale", "C-c");
                              Answer("►DORN 736", "Escape");
                          }),
              "0");
    // The launcher must hand its child the terminal as the shell had it, not in its own modes.
    EXPECT_EQ(Content("child"), Content("before"));
}

TEST_F(AtTheTerminal, ADoubleClickThatStartsAProgramDoesNotReachIt) {
    // Without line editing, head gets the first byte with no Enter needed. A stray mouse report
    // would put an Esc there instead of the x.
    WriteScript("kt7", "stty -icanon; echo started; head -c 1 >first");
    tmux.Enter("./mainmenu");
    Answer("POSTAZIONE DI LAVORO", "2 Enter");
    const std::string click = "-l '\x1B[<0;70;22M\x1B[<0;70;22m'";
    // One tmux command sends both clicks, 50 ms apart, so the second falls while the program is
    // starting.
    Answer("INIZIA TEST", click + " \\; run-shell -d 0.05 \\; send-keys " + click);
    Answer("started", "x");
    tmux.Await("the key", [] { return !Content("first").empty(); });
    EXPECT_EQ(Content("first"), "x");
}

TEST_F(AtTheTerminal, AnEscTypedJustBeforeAnInsertionBoxDoesNotCloseIt) {
    tmux.Enter("./kt7sim -- ./kt7krd 2 DORN 736");
    Answer("INIZIO TEST");
    Answer("Elenco Test", "Down Down Enter");
    // Both keys go at once, so the Esc is already waiting when the next box opens.
    Answer("IL CARTONCINO  e premi", "Enter Escape");
    tmux.Await("a card", [] { return !Pages().empty(); });
    // Time for a second page to come out, had the Esc acted on the next box.
    tmux.Command("run-shell -d 0.5");
    EXPECT_EQ(Pages().size(), 1U);
}

TEST_F(AtTheTerminal, AfterAStopItIsTakenBackUnlessAChildHasIt) {
    const auto stop_and_resume = [&] {
        // The negative number signals the whole process group, child included. SIGSTOP cannot be
        // caught, so the launcher has no chance to put the terminal back first. Clearing the
        // screen before fg removes the "Stopped" that the waits below look for.
        kill(-Program(), SIGSTOP);
        tmux.Await("Stopped");
        tmux.Enter("clear; fg");
    };
    WriteScript("kt7", "echo started; read -r line; echo \"got $line\"; read -r line");
    // Typed at the prompt and not run through the watch script, so job control gives it a group of
    // its own whose id is the recorded pid.
    WriteScript("start", "echo $$ >pid; exec ./mainmenu");
    tmux.Enter("./start");
    tmux.Await("POSTAZIONE DI LAVORO");
    stop_and_resume();
    tmux.Await("the redraw", [&] {
        const std::string screen = tmux.Screen();
        return Contains(screen, "POSTAZIONE DI LAVORO") && !Contains(screen, "Stopped");
    });
    tmux.Press("2 Enter");
    Answer("INIZIA TEST", "Tab Enter");

    tmux.Await("started");
    stop_and_resume();
    tmux.Await("the resumption", [&] { return !Contains(tmux.Screen(), "Stopped"); });
    // The child has the terminal now. Its "got" proves that the line reached it, where the bare
    // echo of the typing would not.
    tmux.Enter("a line");
    Answer("got a line");
    tmux.Await("INIZIA TEST");
}

TEST_F(AtTheTerminal, ASmallOneKeepsThePromptInViewAndAPlainOneKeepsItsFrames) {
    tmux.Command("resize-window -y 24");
    // The second program starts when the first has been left, and in the C locale, so it must draw
    // its frames with plain characters.
    tmux.Enter("./qvd8316; LC_ALL=C ./kt7krd");
    tmux.Await("Digita il numero");
    // Shrinks to almost nothing and back while the question is open.
    tmux.Command("resize-window -x 2 -y 1");
    tmux.Command("resize-window -x 80 -y 25");
    Answer("COLLAUDO KT7", "9 9 Enter");
    tmux.Await("| +---------------+  +---------------+");
}

TEST_F(StationFolder, TheSimulatorFilesPagesReportsAndLeavesNothingBehind) {
    fs::create_directory("paper");
    WriteFile("paper/0007.svg", "old");
    // The sleep is left running for the simulator to end. Its output is redirected because it
    // would otherwise hold Shell's pipe open, and Shell reads to the end. Esc q is the unknown
    // command 1B 71, and each form feed ends a page.
    WriteScript("job",
                "echo $KT7_LPT1 >fifo; sleep 1000 >/dev/null 2>&1 & echo $! >pid\n"
                "printf 'serial\\033q\\f' >$KT7_COM1; printf 'again\\f' >$KT7_COM1; exit 7");
    // The job's own status, 7, must come through.
    EXPECT_EQ(Shell("./kt7sim -- ./job 2>&1; echo $?"), "kt7sim: unknown command 1B 71\n7\n");
    EXPECT_EQ(Content("paper/0007.svg"), "old");
    EXPECT_TRUE(Contains(Content("paper/0008.svg"), ">serial<"));
    EXPECT_TRUE(Contains(Content("paper/0009.svg"), ">again<"));
    EXPECT_FALSE(fs::exists(platform::FirstLine(Content("fifo"))));
    // Signal 0 delivers nothing and just tells whether the process still exists.
    EXPECT_NE(kill(std::stoi(Content("pid")), 0), 0);
}

}  // namespace
