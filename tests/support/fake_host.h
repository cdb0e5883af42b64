// The host for tests: a virtual clock, a scripted operator, files in memory, and fake cables.
//
// A test writes the operator's script first and then calls Run. Each step waits until the program
// sleeps with the step's text on the screen.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/host/host.h"
#include "tests/support/fake_cable.h"

namespace support {

// Keys as a terminal sends them. Without a pause behind it, Esc would be Alt on the next key.
constexpr char kPause = '\xFF';
inline const std::string kEnterKey = "\r";
inline const std::string kEscKey{'\x1B', kPause};
inline const std::string kTabKey = "\t";
inline const std::string kShiftTabKey = "\x1B[Z";
inline const std::string kUpKey = "\x1B[A";
inline const std::string kDownKey = "\x1B[B";
inline const std::string kRightKey = "\x1B[C";
inline const std::string kLeftKey = "\x1B[D";
inline const std::string kHomeKey = "\x1B[H";
inline const std::string kEndKey = "\x1B[F";
inline const std::string kInsertKey = "\x1B[2~";
inline const std::string kDeleteKey = "\x1B[3~";
// Rows and columns count from 1.
std::string ClickAt(int row, int column);

enum class Ending {
    kReturned,
    kRestarted,
    kAwaitsOperator,  // the script has run out, and only a key could move the program on
};

class FakeHost : public platform::Host {
public:
    using Action = std::function<void()>;

    // Throws std::runtime_error, with the screen, when a step was never reached or the program
    // is still running after `time_limit`.
    Ending Run(const Action& program);
    Duration time_limit = std::chrono::hours(1);

    void On(std::string text, const std::string& typed);
    void On(std::string text, Action action);
    void After(Duration delay, Action action);
    void Type(std::string_view typed);
    // Called whenever the program sleeps with no key pending and no step due.
    Action on_sleep;

    // The screen, in UTF-8 and without trailing blanks. Rows count from 1.
    std::string Row(int row) const;
    std::string Text() const;
    bool Shows(std::string_view text) const;
    // Cheap enough to ask at every wait.
    bool RowBegins(int row, std::string_view text, int column = 1) const;
    // The text of the message box or input box on the screen, without its frame and controls.
    std::string BoxText() const;
    double Seconds() const { return std::chrono::duration<double>(now_ - Instant()).count(); }

    FakeCable com1{now_};
    FakeCable com2{now_};
    Bytes lpt1;
    int lpt1_error = 0;  // an errno
    std::size_t lpt1_room = SIZE_MAX;

    std::map<std::string, std::string> settings;
    std::map<std::string, Bytes> files;
    std::set<std::string> refused_files;
    std::set<std::string> programs;
    std::vector<std::vector<std::string>> children;  // the words of each program run
    std::vector<int> sounds;
    int beeps = 0;
    int waits = 0;

    Instant Now() const override { return now_; }
    std::chrono::year_month_day Today() const override { return std::chrono::year(1995) / 12 / 1; }
    void Wait(Instant deadline, std::span<platform::Line* const> lines) override;
    void Present() override {}
    void Beep() override { ++beeps; }
    void Sound(int hertz) override { sounds.push_back(hertz); }
    std::string Setting(const std::string& name, const std::string& fallback) const override;
    Bytes ReadFile(const std::string& name, std::size_t at_most) override;
    void CreateFileIfMissing(const std::string& name) override { files.try_emplace(name); }
    void ReplaceFile(const std::string& name, BytesView content) override;
    bool HasProgram(const std::string& name) override { return programs.contains(name); }
    void RunChild(const std::string& name, const std::vector<std::string>& arguments) override;
    std::unique_ptr<platform::Line> OpenLine(const std::string& path,
                                             const platform::LineSettings& with) override;
    std::unique_ptr<platform::ParallelLine> OpenParallel(const std::string& path) override;

private:
    struct Step {
        std::string text;
        Action action;
    };

    // Tells whether the operator did anything.
    bool LetOperatorAct();

    Instant now_;
    std::deque<Step> script_;
    std::multimap<Instant, Action> timers_;
};

}  // namespace support
