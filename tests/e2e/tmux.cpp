/*
 * Runs tmux as a shell command for each operation, with a socket in the current directory that
 * keeps the server apart from the user's own. The constructor starts a detached session and waits
 * for its prompt, so keys are not sent too early. Keys go in through send-keys, and the screen is
 * read back as text and polled until the expected thing shows.
 */
#include "tests/e2e/tmux.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace support {

using namespace std::chrono_literals;

std::string Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    // An int, so that a byte 0xFF is not taken for the end.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    pclose(pipe);
    return output;
}

Tmux::Tmux(int rows) : socket_(std::filesystem::current_path() / ".tmux") {
    // The empty configuration keeps the user's settings out.
    Command("-f /dev/null new-session -d -x 80 -y " + std::to_string(rows) +
            " env LC_ALL=C.UTF-8 KT7_COM1=/missing/1 KT7_COM2=/missing/2 KT7_LPT1=/missing/3"
            " KT7_LINE= HISTFILE= PS1='ready$ ' bash --norc \\; set-option status off");
    Await("ready$");
}

Tmux::~Tmux() {
    Command("kill-server 2>&1");
}

std::string Tmux::Command(const std::string& arguments) const {
    return Shell("tmux -u -S '" + socket_ + "' " + arguments);
}

void Tmux::Press(const std::string& keys) const {
    Command("send-keys " + keys);
}

void Tmux::Enter(const std::string& line) const {
    Press("-l '" + line + "'");
    Press("Enter");
}

std::string Tmux::Screen() const {
    return Command("capture-pane -p");
}

void Tmux::Await(const std::string& text) const {
    Await(text, [&] { return Screen().find(text) != std::string::npos; });
}

void Tmux::Await(const std::string& what, const std::function<bool()>& happened) const {
    // Polls every 50 ms on a clock that time changes do not move.
    const auto limit = std::chrono::steady_clock::now() + 3min;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("never came: " + what + "\n" + Screen());
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace support
