#include "platform/host/key_parser.h"

#include <optional>

#include "platform/text/cp437.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

constexpr char kEsc = '\x1B';
constexpr std::size_t kLongestSequence = 32;

struct Parsed {
    std::size_t length = 0;  // 0 while the input is incomplete
    std::optional<Key> key{};
};

int KeyOfLetter(char letter) {
    switch (letter) {
        case 'A': return kUp;
        case 'B': return kDown;
        case 'C': return kRight;
        case 'D': return kLeft;
        case 'F': return kEnd;
        case 'H': return kHome;
        case 'M': return kEnter;
        case 'Z': return kShiftTab;
        default: return kExtendedKey;
    }
}

int KeyOfNumber(int number) {
    switch (number) {
        case 1:
        case 7: return kHome;
        case 2: return kInsert;
        case 3: return kDelete;
        case 4:
        case 8: return kEnd;
        case 5: return kPageUp;
        case 6: return kPageDown;
        default: return kExtendedKey;
    }
}

// Only a press of the left button counts. Terminals number rows and columns from 1.
std::optional<Key> MousePress(int button, int column, int row) {
    if (button != 0) return std::nullopt;
    return Key{kMouseClick, {row - 1, column - 1}};
}

std::optional<Key> KeyOfSequence(std::string_view parameters, char last) {
    const auto number = [](std::string_view text) { return IntegerValue(text).value_or(-1); };
    if (parameters.starts_with('<')) {
        const auto fields = Split(parameters.substr(1), ';');
        if (last != 'M' || fields.size() != 3) return std::nullopt;
        return MousePress(number(fields[0]), number(fields[1]), number(fields[2]));
    }
    return Key{last == '~' ? KeyOfNumber(number(parameters)) : KeyOfLetter(last)};
}

Parsed Parse(std::string_view input);

// Alt puts an ESC in front of a key's own bytes. No such key means anything here.
Parsed ParseAltKey(std::string_view input) {
    const std::size_t length = Parse(input.substr(1)).length;
    return {length == 0 ? 0 : 1 + length};
}

bool BeginsSequence(char byte) {
    return byte == '[' || byte == 'O';
}

Parsed ParseEscape(std::string_view input) {
    if (input.size() < 2) return {};
    if (input[1] == '\t') return {2, Key{kShiftTab}};  // the Linux console's form
    if (input[1] == kEsc && input.size() > 2 && !BeginsSequence(input[2])) return {1, Key{kEscape}};
    if (!BeginsSequence(input[1])) return ParseAltKey(input);

    if (input.substr(1).starts_with("[[")) {  // the Linux console's F1 to F5
        return input.size() < 4 ? Parsed{} : Parsed{4, Key{kExtendedKey}};
    }
    if (input.substr(1).starts_with("[M")) {  // the old mouse report: three bytes, each plus 32
        if (input.size() < 6) return {};
        return {6, MousePress(Code(input[3]) - 32, Code(input[4]) - 32, Code(input[5]) - 32)};
    }
    for (std::size_t i = 2; i < input.size(); ++i) {
        if (Code(input[i]) < ' ' || i == kLongestSequence) return {i};
        if (Code(input[i]) >= '@') return {i + 1, KeyOfSequence(input.substr(2, i - 2), input[i])};
    }
    return {};
}

Parsed Parse(std::string_view input) {
    if (input[0] == kEsc) return ParseEscape(input);
    if (input[0] == '\x7F') return {1, Key{kBackspace}};
    if (input[0] == '\n') return {1, Key{kEnter}};
    if (Code(input[0]) < ' ') return {1, Key{input[0]}};

    const auto typed = DecodeUtf8(input);
    if (!typed) return {};
    const auto byte = FromUnicode(typed->character);
    return byte ? Parsed{typed->length, Key{Code(*byte)}} : Parsed{typed->length};
}

}  // namespace

std::vector<Key> KeyParser::Feed(std::string_view input) {
    pending_ += input;
    std::vector<Key> keys;
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const Parsed parsed = Parse(rest);
        if (parsed.length == 0) break;
        // Some terminals send CR LF for one press of Enter.
        if (parsed.key && !(after_return_ && rest[0] == '\n')) keys.push_back(*parsed.key);
        after_return_ = rest[parsed.length - 1] == '\r';
        rest.remove_prefix(parsed.length);
    }
    pending_.erase(0, pending_.size() - rest.size());
    return keys;
}

std::vector<Key> KeyParser::Expire() {
    std::vector<Key> keys(HoldsOnlyEscapes() ? pending_.size() : 0, Key{kEscape});
    pending_.clear();
    return keys;
}

}  // namespace platform
