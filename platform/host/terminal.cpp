/*
 * Paints the 80 by 25 screen on the operator's terminal and turns its input into keys and clicks.
 * Draw skips a screen that is already shown, slides view_ to keep the cursor in sight, then maps
 * the colours and character of each visible cell. ReadKeys passes bytes through the parser and
 * uses the same view_ to place clicks. The constructor saves the mode it found, prepares for a
 * crash and ends in Acquire; Release has to come before another program gets the terminal, and
 * Acquire after it.
 */
#include "platform/host/terminal.h"

#include <langinfo.h>
#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/host/host.h"
#include "platform/host/posix.h"
#include "platform/host/signals.h"
#include "platform/text/cp437.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// The bytes of one key come together, so an ESC that stays alone this long is the Esc key.
constexpr Duration kEscapeDelay = 25ms;
constexpr Duration kFragmentDelay = 500ms;

// Mode 1000 reports button presses; 1006 sends their coordinates as decimal digits, which also
// works past column 223.
constexpr std::string_view kMouseOn = "\x1B[?1000h\x1B[?1006h";
constexpr std::string_view kMouseOff = "\x1B[?1006l\x1B[?1000l";

void Emit(std::string_view bytes) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

// A control string of this terminal, without the padding marks that only ncurses understands.
std::string Capability(const char* name) {
    const char* found = tigetstr(name);
    std::string value = found != nullptr ? found : "";
    while (Contains(value, "$<")) {
        const std::size_t start = value.find("$<");
        // In "ab$<5>" start is 2 and '>' is at 5, so 4 characters go. Without a '>', everything
        // from start on goes.
        value.erase(start, std::min(value.find('>', start), value.size()) - start + 1);
    }
    return value;
}

std::string_view IfMouse(std::string_view control) {
    return Capability("kmous").empty() ? "" : control;
}

// Prepared in advance, because a signal handler may call neither ncurses nor the allocator.
struct CrashUndo {
    volatile std::sig_atomic_t armed = 0;
    termios mode{};
    std::string controls;
    std::array<struct sigaction, NSIG> previous{};
    std::array<char, 65536> stack{};  // a stack overflow leaves the handler none of its own
} crash_undo;

void UndoOnCrash(int signal) {
    if (crash_undo.armed != 0) {
        Emit(crash_undo.controls);
        tcsetattr(STDIN_FILENO, TCSANOW, &crash_undo.mode);
    }
    // The signal is blocked while its handler runs, so the raised one arrives on return and meets
    // the restored action. By default the process then still dies of the original signal.
    sigaction(signal, &crash_undo.previous[signal], nullptr);
    raise(signal);
}

void PrepareForCrash(const termios& mode) {
    crash_undo.mode = mode;
    crash_undo.controls = std::string(IfMouse(kMouseOff)) + Capability("sgr0") + Capability("op") +
                          Capability("cnorm") + Capability("rmcup");
    if (stack_t present{}; sigaltstack(nullptr, &present) == 0 && present.ss_flags == SS_DISABLE) {
        const stack_t stack{crash_undo.stack.data(), 0, crash_undo.stack.size()};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action = {};
    action.sa_handler = UndoOnCrash;
    action.sa_flags = SA_ONSTACK;
    for (int signal :
         {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU, SIGUSR1, SIGUSR2})
        sigaction(signal, &action, &crash_undo.previous[signal]);
}

// Tells whether the terminal takes UTF-8. A UTF-8 locale that is named but not installed still
// says that it does.
bool AdoptLocale() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        // The first variable that is set and not empty decides, as it does for setlocale, so the
        // search ends there even if it names no UTF-8.
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* name = std::getenv(variable);
            if (name == nullptr || *name == '\0') continue;
            if (Contains(UpperCase(name), "UTF")) std::setlocale(LC_CTYPE, "C.UTF-8");
            break;
        }
    }
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// Keys come one by one and unechoed. Ctrl-C still interrupts, but neither Ctrl-S nor Ctrl-Z can
// freeze the station by accident.
void SetKeyByKeyMode() {
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    mode.c_lflag = (mode.c_lflag & ~(ICANON | ECHO | IEXTEN)) | ISIG;
    // Enter must arrive as CR, distinct from the LF of Ctrl-J, and bytes must keep the eighth bit
    // that UTF-8 uses.
    mode.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

// The PC counts blue, green, red where terminals count red, green, blue.
int TerminalColour(Colour colour) {
    // Green and brightness stay, red and blue change places: kBrown, 0110, becomes 0011.
    return (colour & 0b1010) | (colour & 1) << 2 | (colour >> 2 & 1);
}

// Moves the offset only as far as it takes to show `wanted`. With 20 of 25 rows visible and offset
// 0, row 24 gives 5; row 10 then leaves it at 5, and row 3 brings it to 3.
int Slide(int offset, int wanted, int visible, int total) {
    visible = std::clamp(visible, 1, total);
    return std::clamp(std::clamp(offset, wanted - visible + 1, wanted), 0, total - visible);
}

}  // namespace

Terminal::Terminal() {
    if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &found_mode_) < 0)
        throw std::runtime_error("needs a terminal on its standard input and output");
    unicode_ = AdoptLocale();
    // On failure initscr would exit the program, while newterm returns null.
    curses_ = newterm(nullptr, stdout, stdin);
    if (curses_ == nullptr || Capability("cup").empty()) {
        // The destructor does not run for a constructor that throws, so the terminal is put back
        // here.
        if (curses_ != nullptr) endwin();
        throw std::runtime_error("cannot draw on this terminal: check the variable TERM");
    }
    PrepareForCrash(found_mode_);
    // After a stop, ncurses' own handler would repaint even while a child has the terminal.
    std::signal(SIGTSTP, SIG_DFL);
    if (has_colors()) start_color();
    typeahead(-1);
    SetKeyByKeyMode();
    // Saves the mode just set as the one that reset_prog_mode brings back in Acquire, so it
    // belongs between the two calls.
    def_prog_mode();
    Acquire();
}

Terminal::~Terminal() {
    Sound(0);
    Release();
    delscreen(curses_);
}

void Terminal::Acquire() {
    // Armed before the first change, so that a crash halfway through is undone too.
    held_ = true;
    crash_undo.armed = 1;
    reset_prog_mode();
    Emit(IfMouse(kMouseOn));
    Resized();
}

void Terminal::Release() {
    if (held_) {
        // Mouse reports are still on here, so a second click arrives as input that can be flushed.
        DropSecondClick();
        Emit(IfMouse(kMouseOff));
        endwin();
    }
    // Needed even when not held: ShowAndPause changes the mode while released and may throw, and
    // then the destructor's call restores it.
    tcsetattr(STDIN_FILENO, TCSANOW, &found_mode_);
    held_ = false;
    crash_undo.armed = 0;
    parser_ = {};
    key_deadline_ = kNever;
}

// When a click ends or starts a program, the second half of a double-click would act on the next.
void Terminal::DropSecondClick() {
    if (!clicked_at_) return;
    const Instant limit = *clicked_at_ + kDoubleClickTime;
    clicked_at_.reset();
    for (std::vector<pollfd> nothing; std::chrono::steady_clock::now() < limit;)
        PollUntil(limit, nothing);
    tcflush(STDIN_FILENO, TCIFLUSH);
}

void Terminal::ShowAndPause(const std::string& text) {
    SetKeyByKeyMode();
    tcflush(STDIN_FILENO, TCIFLUSH);
    // A program that was killed could not undo its own settings.
    Emit(std::string(IfMouse(kMouseOff)) + Capability("sgr0") + Capability("cnorm") + text);

    std::vector<pollfd> input{{STDIN_FILENO, POLLIN, 0}};
    while (input[0].revents == 0) {
        ThrowIfTerminated();
        if (TakeSignal(SIGCONT)) SetKeyByKeyMode();
        PollUntil(kNever, input);
    }
    std::array<char, 16> key{};
    // Takes up to 16 bytes, so that the rest of a multi-byte key is not read later as typing.
    [[maybe_unused]] const ssize_t taken = read(STDIN_FILENO, key.data(), key.size());
    Emit("\r\n");
}

void Terminal::Resized() {
    if (winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    // Makes the next refresh repaint everything; the empty drawn_ gets Draw past its comparison.
    wclear(stdscr);
    drawn_.reset();
}

void Terminal::Draw(const Screen& screen) {
    if (drawn_ == screen) return;
    drawn_ = screen;

    SlideViewTo(screen.cursor);
    const int rows = std::min(getmaxy(stdscr), Screen::kRows);
    const int columns = std::min(getmaxx(stdscr), Screen::kColumns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            DrawCell({row, column}, screen.cells[view_.row + row][view_.column + column]);

    // Drawing the cells moved curses' cursor, so it is placed after them.
    wmove(stdscr, screen.cursor.row - view_.row, screen.cursor.column - view_.column);
    wrefresh(stdscr);
    curs_set(screen.cursor_visible ? 1 : 0);
}

void Terminal::SlideViewTo(Point point) {
    view_.row = Slide(view_.row, point.row, getmaxy(stdscr), Screen::kRows);
    view_.column = Slide(view_.column, point.column, getmaxx(stdscr), Screen::kColumns);
}

void Terminal::DrawCell(Point at, const Cell& cell) {
    int text = TerminalColour(cell.colours.text);
    int background = TerminalColour(cell.colours.background);
    attr_t attributes = A_NORMAL;
    // With 8 colours, bright text becomes bold: kYellow maps to 11, drawn as bold 3. A bright
    // background just loses its brightness.
    if (COLORS < 16) {
        if (text >= 8) attributes |= A_BOLD;
        text %= 8;
        background %= 8;
    }
    if (!has_colors()) {
        // Without colour, black and blue backgrounds both show as normal and the others as
        // reverse.
        attributes = cell.colours.background > kBlue ? A_REVERSE : A_NORMAL;
        if (cell.colours.text == kDarkGrey) attributes |= A_DIM;
    }

    const char32_t glyph = unicode_ ? Glyph(cell.byte) : Code(AsciiLookalike(cell.byte));
    const std::array<wchar_t, 2> character{static_cast<wchar_t>(glyph), L'\0'};
    cchar_t drawn{};
    setcchar(&drawn, character.data(), attributes, static_cast<short>(ColourPair(text, background)),
             nullptr);
    // This call neither wraps nor scrolls, so the bottom right cell can be written too.
    mvwadd_wchnstr(stdscr, at.row, at.column, &drawn, 1);
}

int Terminal::ColourPair(int text, int background) {
    if (!has_colors()) return 0;
    // Pair 0 is curses' default, so numbering starts at 1. The size is taken before try_emplace
    // can change it.
    const int next = static_cast<int>(colour_pairs_.size()) + 1;
    const auto [pair, is_new] = colour_pairs_.try_emplace({text, background}, next);
    if (is_new) init_extended_pair(next, text, background);
    return pair->second;
}

void Terminal::Beep() {
    beep();
}

void Terminal::Sound(int hertz) {
    // KIOCSOUND takes a divisor of the timer's clock, not a pitch: 440 Hz gives 2711, and 0 means
    // silence.
    constexpr int kTimerHertz = 1193182;
    const bool has_speaker =
        ioctl(STDIN_FILENO, KIOCSOUND, hertz > 0 ? kTimerHertz / hertz : 0) == 0;
    if (!has_speaker && hertz > 0) Beep();
}

void Terminal::DropHeldEscapes() {
    // A longer fragment stays, so that its remaining bytes still complete it.
    if (parser_.HoldsOnlyEscapes()) parser_.Expire();
}

void Terminal::ReadKeys(bool readable, Instant now, std::deque<Key>& keys) {
    std::vector<Key> typed;
    if (readable) {
        std::array<char, 1024> input{};
        const ssize_t count = read(STDIN_FILENO, input.data(), input.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
        // With VMIN at 1, reading 0 bytes means that the terminal has hung up.
        if (count <= 0) throw Terminated{SIGHUP};
        typed = parser_.Feed({input.data(), static_cast<std::size_t>(count)});
        key_deadline_ = now + (parser_.HoldsOnlyEscapes() ? kEscapeDelay : kFragmentDelay);
    } else if (now >= key_deadline_) {
        typed = parser_.Expire();
    }
    if (!parser_.HoldsInput()) key_deadline_ = kNever;

    for (Key key : typed) {
        clicked_at_.reset();
        if (key.code == kMouseClick) {
            // From terminal to screen position: with the view at row 1, a click on row 3 means row
            // 4.
            key.where = {key.where.row + view_.row, key.where.column + view_.column};
            clicked_at_ = now;
        }
        keys.push_back(key);
    }
}

}  // namespace platform
