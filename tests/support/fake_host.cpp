/*
 * Runs a program against virtual time and a scripted operator. The clock moves in Wait alone,
 * which jumps to the nearest deadline, cable event or timer. Before time passes, the operator gets
 * a turn: a due script step runs, or else on_sleep does. Run turns the exceptions that end a
 * program into an Ending and insists that the script was used up.
 */
#include "tests/support/fake_host.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/host/key_parser.h"
#include "platform/text/cp437.h"

namespace support {

using namespace platform;

namespace {

// Thrown by Wait through the program to Run. It has no base class, so a handler for std::exception
// in between does not catch it.
struct NothingWillHappen {};

[[noreturn]] void Fail(int error, const std::string& subject) {
    throw std::system_error(error, std::generic_category(), subject);
}

class FakeParallelLine : public ParallelLine {
public:
    explicit FakeParallelLine(FakeHost& host) : host_(host) {}

    std::size_t Write(BytesView bytes) override {
        if (host_.lpt1_error != 0) Fail(host_.lpt1_error, "lpt1");
        // Takes what still fits: with room for 10 and 8 held, a write of 5 stores and returns 2.
        bytes = bytes.substr(0, host_.lpt1_room - host_.lpt1.size());
        host_.lpt1 += bytes;
        return bytes.size();
    }
    bool Drained() override { return true; }

private:
    FakeHost& host_;
};

}  // namespace

std::string ClickAt(int row, int column) {
    // The terminal's mouse report puts the column first: ClickAt(3, 10) ends in "10;3M".
    return "\x1B[<0;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}

Ending FakeHost::Run(const Action& program) {
    Ending ending = Ending::kReturned;
    try {
        program();
    } catch (const Restart&) {
        ending = Ending::kRestarted;
    } catch (const NothingWillHappen&) {
        ending = Ending::kAwaitsOperator;
    }
    // Checked after each kind of ending, so a program that returns early cannot hide a step it
    // never reached.
    if (!script_.empty())
        throw std::runtime_error("never shown: " + script_.front().text + "\n" + Text());
    return ending;
}

void FakeHost::On(std::string text, const std::string& typed) {
    On(std::move(text), [this, typed] { Type(typed); });
}

void FakeHost::On(std::string text, Action action) {
    script_.push_back({std::move(text), std::move(action)});
}

void FakeHost::After(Duration delay, Action action) {
    // Timers due at the same instant fire in the order they were added.
    timers_.emplace(now_ + delay, std::move(action));
}

void FakeHost::Type(std::string_view typed) {
    KeyParser parser;
    for (const Bytes& burst : Split(typed, kPause)) {
        for (const Key& key : parser.Feed(burst)) keys.push_back(key);
        // Expiring after each burst settles a lone Esc as a key of its own. It also means that one
        // key sequence cannot be spread over two calls.
        for (const Key& key : parser.Expire()) keys.push_back(key);
    }
}

bool FakeHost::LetOperatorAct() {
    if (!keys.empty()) return false;
    if (!script_.empty() && Shows(script_.front().text)) {
        // The step leaves the queue before it runs, so its action may add further steps.
        const Action action = std::move(script_.front().action);
        script_.pop_front();
        action();
        return true;
    }
    if (on_sleep) on_sleep();
    return !keys.empty();
}

void FakeHost::Wait(Instant deadline, std::span<Line* const> lines) {
    ++waits;
    if (now_ - Instant() > time_limit) throw std::runtime_error("still running:\n" + Text());
    // A poll whose deadline has already come gives the operator no turn. After an action Wait
    // returns at once, so that the program can react.
    if (deadline > now_ && LetOperatorAct()) return;

    // Keys already pending do not end the wait; a timer that types new ones does.
    const std::size_t keys_before = keys.size();
    while (true) {
        Instant next = deadline;
        for (FakeCable* cable : {&com1, &com2}) {
            cable->Advance();
            // Any open cable with input ends the wait, whichever lines were passed; an empty list
            // ignores input.
            if (!lines.empty() && cable->open && cable->Readable()) return;
            next = std::min(next, cable->NextEvent());
        }
        if (now_ >= deadline || keys.size() > keys_before) return;
        if (!timers_.empty()) next = std::min(next, timers_.begin()->first);
        // No deadline, cable event or timer is left, so time could not move on.
        if (next == kNever) throw NothingWillHappen{};

        now_ = std::max(now_, next);
        // The cables catch up before timers run, because a timer may change CTS or power, and
        // Advance applies the present state to all the time since its last call.
        com1.Advance();
        com2.Advance();
        // Each timer is taken out before its action runs, so an action may add timers, and those
        // already due run in this loop too.
        while (!timers_.empty() && timers_.begin()->first <= now_)
            timers_.extract(timers_.begin()).mapped()();
    }
}

std::string FakeHost::Row(int row) const {
    Bytes bytes;
    for (const Cell& cell : screen.cells.at(row - 1)) bytes += cell.byte;
    return ToUtf8(TrimRight(bytes));
}

std::string FakeHost::Text() const {
    std::string text;
    for (int row = 1; row <= Screen::kRows; ++row) text += Row(row) + "\n";
    return text;
}

bool FakeHost::Shows(std::string_view text) const {
    // A text with glyphs of its own is rare, and only that needs the slow way.
    if (std::ranges::any_of(text, [](char byte) { return Code(byte) >= 0x80; }))
        return Contains(Text(), text);
    // Empty text always matches, which makes such a step due at the next sleep. Cells hold code
    // page 437, which agrees with UTF-8 for ASCII.
    return text.empty() || std::ranges::any_of(screen.cells, [&](const auto& row) {
               const auto shows = [](const Cell& cell, char byte) { return cell.byte == byte; };
               return std::search(row.begin(), row.end(), text.begin(), text.end(), shows) !=
                      row.end();
           });
}

bool FakeHost::RowBegins(int row, std::string_view text, int column) const {
    // The text must fit in the row from this column on, and is compared byte for byte without
    // conversion.
    const auto cells = std::span(screen.cells.at(row - 1)).subspan(column - 1, text.size());
    return std::ranges::equal(cells, text, {}, &Cell::byte);
}

// Only boxes have a white ground, and a box's text ends above its first inner frame.
std::string FakeHost::BoxText() const {
    const auto white = [](const Cell& cell) { return cell.colours.background == kWhite; };
    // A box is recognised by white on the twelfth row.
    if (std::ranges::none_of(screen.cells[11], white)) return "";
    Bytes text;
    for (const auto& row : screen.cells) {
        const auto* left = std::ranges::find_if(row, white);
        if (left == row.end() || left->byte != '\xB3') continue;
        Bytes line;
        // Starts past the frame and one cell of margin, and takes a cell only if the next is white
        // too, which leaves out the right frame.
        for (const auto* cell = left + 2; cell + 1 < row.end() && white(cell[1]); ++cell)
            line += cell->byte;
        if (line.find_first_of("\xDA\xC9") != Bytes::npos) break;
        text += ToUtf8(TrimRight(line)) + "\n";
    }
    text.erase(text.find_last_not_of('\n') + 1);
    // Removes the newline left by the blank first row that a box is expected to have.
    return text.erase(0, 1);
}

std::string FakeHost::Setting(const std::string& name, const std::string& fallback) const {
    return settings.contains(name) ? settings.at(name) : fallback;
}

Bytes FakeHost::ReadFile(const std::string& name, std::size_t at_most) {
    if (refused_files.contains(name)) Fail(EACCES, name);
    if (!files.contains(name)) Fail(ENOENT, name);
    return files[name].substr(0, at_most);
}

void FakeHost::ReplaceFile(const std::string& name, BytesView content) {
    if (refused_files.contains(name)) Fail(EACCES, name);
    files[name] = content;
}

void FakeHost::RunChild(const std::string& name, const std::vector<std::string>& arguments) {
    children.push_back(arguments);
    children.back().insert(children.back().begin(), name);
}

std::unique_ptr<Line> FakeHost::OpenLine(const std::string& path, const LineSettings& with) {
    // Any path other than the one set for the first port opens the second.
    FakeCable& cable = path == Setting("KT7_COM1", "/dev/ttyS0") ? com1 : com2;
    if (!cable.present) Fail(ENOENT, path);
    if (cable.open) Fail(EWOULDBLOCK, path);
    return cable.Open(with);
}

std::unique_ptr<ParallelLine> FakeHost::OpenParallel(const std::string& /*path*/) {
    return std::make_unique<FakeParallelLine>(*this);
}

}  // namespace support
