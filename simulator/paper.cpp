/*
 * Turns print and head movements into an SVG page. Print collects characters of one style in a
 * run, and whatever moves the head or draws something else calls EndRun first, so that the run
 * lands where it was printed. Draw appends each element and keeps the furthest right and bottom
 * edges, from which Eject sizes the page before starting an empty one.
 */
#include "simulator/paper.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/text/cp437.h"

namespace simulator {

using namespace platform;

namespace {

constexpr double kSheetWidth = 210 / 25.4 * kInch;
constexpr double kSheetHeight = 297 / 25.4 * kInch;
constexpr double kEdge = kInch / 8;     // between the sheet's corner and the first character
constexpr double kColumn = kInch / 10;  // a 12-point monospaced font is this wide by nature
// Heights in this file mean the top of a line; SVG places text by its baseline, this far below.
constexpr double kBaseline = 9.5;
constexpr double kDotColumn = kInch / 60;

template <typename... Pieces>
std::string Join(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

std::string Escaped(BytesView text) {
    std::string xml;
    // Escaping byte by byte works because no byte of a multi-byte UTF-8 character equals one of
    // these three. Quotes may stay, as the text goes between tags and not into an attribute.
    for (char byte : ToUtf8(text)) {
        switch (byte) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default: xml += byte;
        }
    }
    return xml;
}

std::string Rectangle(double x, double y, double width, double height, const char* paint) {
    return Join("<rect x='", x, "' y='", y, "' width='", width, "' height='", height, "' ", paint,
                "/>\n");
}

std::string TextElement(BytesView text, double x, double y, const Style& style) {
    // A raised or lowered script is only squeezed in height and keeps its full width, so columns
    // still line up.
    const double height = style.height_factor * (style.script == Script::kNormal ? 1 : 0.6);
    const double drop = style.script == Script::kSubscript ? kLine * 0.4 : 0;
    // The scale stretches the font's natural 7.2 points to the wanted width: 12 to the inch gives
    // 6 / 7.2, or 0.83. textLength is in units before scaling, hence kColumn.
    return Join("<text transform='translate(", x, " ", y + drop + kBaseline * height, ") scale(",
                style.CharacterWidth() / kColumn, " ", height, ")' textLength='",
                kColumn * Length(text), "'", style.bold ? " font-weight='bold'" : "",
                style.double_strike ? " stroke='black' stroke-width='0.3'" : "", ">", Escaped(text),
                "</text>\n");
}

}  // namespace

double Style::CharacterWidth() const {
    // Condensing turns pitch 10 into about 17.1 characters to the inch, 4.2 points each, and any
    // other pitch into 20.
    const double per_inch = !condensed ? pitch : pitch == 10 ? 120.0 / 7 : 20;
    return kInch / per_inch * (double_width ? 2 : 1) * width_factor;
}

void Paper::Reset() {
    style = {};
    line_spacing = kLine;
    tab_stops.clear();
    // Comes after the new style, yet a pending run is still drawn in its old one, because EndRun
    // uses run_style_.
    SetMargin(0);
}

void Paper::SetMargin(int columns) {
    // The margin is fixed in points at the present character width, so a later change of pitch
    // does not move it.
    margin_ = columns * style.CharacterWidth();
    CarriageReturn();
}

void Paper::Print(char character) {
    if (style != run_style_) EndRun();
    if (run_.empty()) {
        run_style_ = style;
        run_x_ = x_;
    }
    run_ += character;
    x_ += style.CharacterWidth();
}

void Paper::Tab() {
    EndRun();
    for (int stop : tab_stops) {
        const double x = margin_ + stop * style.CharacterWidth();
        // A stop less than a dot column ahead counts as reached, which absorbs rounding. With no
        // stop further on, the head stays.
        if (x > x_ + kDotColumn) {
            x_ = x;
            return;
        }
    }
}

void Paper::CarriageReturn() {
    EndRun();
    x_ = margin_;
}

void Paper::LineFeed() {
    // Must precede the move, because EndRun draws at the current y_.
    CarriageReturn();
    y_ += line_spacing;
}

void Paper::MoveTo(double height) {
    EndRun();
    y_ = height;
}

void Paper::Graphics(BytesView columns, int dots) {
    EndRun();
    // Both densities fill the same height of 9.6 points: 8 dots lie 1.2 apart, 24 dots 0.4.
    const double dot_spacing = kInch / 180 * 24 / dots;
    const std::size_t column_bytes = dots / 8;
    std::string path;
    for (; columns.size() >= column_bytes; columns.remove_prefix(column_bytes)) {
        for (int dot = 0; dot < dots; ++dot) {
            // The shift binds before the mask, so the top bit is the uppermost dot. A zero-length
            // stroke with round caps shows as a dot.
            if ((Code(columns[dot / 8]) & 0x80 >> dot % 8) != 0)
                path += Join("M", x_, " ", y_ + dot * dot_spacing, "h0");
        }
        x_ += kDotColumn;
    }
    // Empty columns move the head but leave no ink, so they do not make a blank page count as
    // printed.
    if (path.empty()) return;
    Draw(Join("<path d='", path, "' stroke='black' stroke-width='0.9' stroke-linecap='round'/>\n"),
         x_, y_ + kLine);
}

void Paper::Barcode(BytesView data) {
    EndRun();
    const Bytes label = Join(" BARCODE ", data, " ");
    const double width = kColumn * Length(label);
    Draw(Rectangle(x_, y_, width, 2 * kLine, "fill='none' stroke='black'") +
             TextElement(label, x_, y_ + kLine / 2, {}),
         x_ + width, y_ + 2 * kLine);
    x_ += width;
}

void Paper::EndRun() {
    const Bytes run = std::exchange(run_, "");
    const double bottom = y_ + kLine * run_style_.height_factor;
    // Blanks alone draw no text, but underlined ones still get their rule below.
    if (!TrimLeft(run).empty()) Draw(TextElement(run, run_x_, y_, run_style_), x_, bottom);
    if (!run.empty() && run_style_.underline)
        Draw(Rectangle(run_x_, bottom - 1, x_ - run_x_, 0.5, "fill='black'"), x_, bottom);
}

void Paper::Draw(const std::string& element, double right, double bottom) {
    // Taken before the first element is added, so later margin changes do not alter the sheet's
    // width.
    if (drawing_.empty()) sheet_margin_ = margin_;
    drawing_ += element;
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
}

// Every document is drawn as A4, widened by the margin it was begun with. Print that runs off the
// sheet shows on a grey ground.
std::optional<std::string> Paper::Eject() {
    // Draws the last run, which must happen before the test for a blank page.
    CarriageReturn();
    y_ = 0;
    if (drawing_.empty()) return std::nullopt;

    const double sheet_width = kSheetWidth + sheet_margin_;
    // Print reaching 620 points needs 629 with the edge, against a sheet of 595.3, so 33.7 points
    // of grey show.
    const double width = std::max(sheet_width, kEdge + std::exchange(right_, 0));
    const double height = std::max(kSheetHeight, kEdge + std::exchange(bottom_, 0));
    return Join("<svg xmlns='http://www.w3.org/2000/svg' width='", width, "pt' height='", height,
                "pt' viewBox='0 0 ", width, " ", height, "' xml:space='preserve'>\n",
                "<style>text { white-space: pre }</style>\n",
                Rectangle(0, 0, width, height, "fill='silver'"),
                Rectangle(0, 0, sheet_width, kSheetHeight, "fill='white'"),
                "<g transform='translate(", kEdge, " ", kEdge,
                ")' font-size='12' font-family='Liberation Mono, Courier New, monospace' "
                "text-rendering='geometricPrecision'>\n",
                std::exchange(drawing_, ""), "</g>\n</svg>\n");
}

}  // namespace simulator
