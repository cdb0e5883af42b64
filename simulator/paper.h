// The document in a printer, and the head that moves over it. It knows no command language.
// Lengths are in points, 72 to the inch, and the drawing is SVG.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/bytes.h"

namespace simulator {

using platform::Bytes;
using platform::BytesView;

constexpr double kInch = 72;
constexpr double kLine = kInch / 6;

enum class Script { kNormal, kSuperscript, kSubscript };

struct Style {
    int pitch = 10;  // characters per inch, before condensing
    bool condensed = false;
    bool double_width = false;
    bool bold = false;
    bool double_strike = false;
    bool underline = false;
    Script script = Script::kNormal;
    int width_factor = 1;
    int height_factor = 1;

    double CharacterWidth() const;
    bool operator==(const Style&) const = default;
};

class Paper {
public:
    Style style;
    double line_spacing = kLine;
    std::vector<int> tab_stops;  // in columns from the margin

    // Back to the settings at power-on. The document stays where it is.
    void Reset();
    void SetMargin(int columns);

    void Print(char character);
    void Tab();
    void CarriageReturn();
    // Also returns the carriage.
    void LineFeed();
    void MoveTo(double height);
    // A bit image at 60 columns to the inch, with 8 or 24 dots to a column.
    void Graphics(BytesView columns, int dots);
    void Barcode(BytesView data);

    bool HasPrint() const { return !drawing_.empty() || !platform::TrimLeft(run_).empty(); }
    // The page, unless the document is blank.
    std::optional<std::string> Eject();

private:
    void EndRun();
    void Draw(const std::string& element, double right, double bottom);

    double margin_ = 0;
    double x_ = 0;
    double y_ = 0;

    // Characters printed side by side in one style are drawn together, so that a page can be
    // searched.
    Bytes run_;
    Style run_style_;
    double run_x_ = 0;

    std::string drawing_;
    double sheet_margin_ = 0;
    double right_ = 0;
    double bottom_ = 0;
};

}  // namespace simulator
