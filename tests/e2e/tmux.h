// A shell in a real terminal, on a tmux server of its own, for driving the real programs.
#pragma once

#include <functional>
#include <string>

namespace support {

// Runs a shell command and returns its output.
std::string Shell(const std::string& command);

class Tmux {
public:
    // The shell starts in the current directory, with all three ports set to missing paths.
    explicit Tmux(int rows = 25);
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;
    ~Tmux();

    std::string Command(const std::string& arguments) const;
    // Keys by tmux's names, between blanks.
    void Press(const std::string& keys) const;
    // Types a command line, which must hold no single quote.
    void Enter(const std::string& line) const;
    std::string Screen() const;
    // Throws std::runtime_error, with the screen, when the text never comes.
    void Await(const std::string& text) const;
    void Await(const std::string& what, const std::function<bool()>& happened) const;

private:
    std::string socket_;
};

}  // namespace support
