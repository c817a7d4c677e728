/*
 * Draws the win shares of a campaign's levels as one SVG text. X and Y turn a level and a share
 * into pixels, and small helpers return single elements as strings, which are joined in painting
 * order. The allowed bands and the grid lie at the back, then come the legend, the two curves and
 * a dot for each level.
 */
#include "levels/DifficultyPlot.h"

#include <fmt/core.h>

#include <array>

#include "levels/Recipe.h"

namespace {

constexpr Int2 c_Size{1100, 460};
constexpr double c_Left = 60, c_Right = 1080, c_Top = 80, c_Bottom = 415;
constexpr double c_LevelWidth = (c_Right - c_Left) / c_CampaignLength;
constexpr std::string_view c_Ink = "#17324f", c_Grid = "#d9e2ec", c_Band = "#e3f2fb", c_Line = "#8aa4bd",
                           c_Careful = "#b9a2dc";

struct Marker {
    std::string_view name;
    std::string_view color;
};

/// By `LevelKind`.
constexpr std::array<Marker, 5> c_Markers{{{"tutorial", "#7a8794"},
                                           {"gentle", "#2fa84f"},
                                           {"ordinary", "#2b7de9"},
                                           {"hard", "#f08c1a"},
                                           {"boss", "#d6283b"}}};

bool IsSame(const WinBand& a, const WinBand& b) { return a.least == b.least && a.most == b.most; }

// The middle of the level's column. X(number - 0.5) is therefore its left edge, and X(0.5) is
// c_Left.
double X(double level) { return c_Left + (level - 0.5) * c_LevelWidth; }
// SVG counts y downwards, so a share of 0 lies at 415, a half at 247.5 and 1 at 80.
double Y(double share) { return c_Bottom - share * (c_Bottom - c_Top); }

// Here y is the baseline of the text, not its top. The text goes in as it stands, so keep "<" and
// "&" out of it.
std::string Label(double x, double y, std::string_view text, std::string_view anchor = "start", int size = 13) {
    return fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}' font-size='{}'>{}</text>\n", x, y, anchor, size,
                       text);
}

std::string Box(double x, double y, double width, double height, std::string_view color) {
    return fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n", x, y, width, height,
                       color);
}

std::string Dot(double x, double y, std::string_view color) {
    return fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='4' fill='{}'/>\n", x, y, color);
}

// The first grade is drawn as level 1, so the list must start there and have no gaps. The member
// pointer picks which share to draw.
std::string Curve(const std::vector<Grade>& grades, double Grade::*share, std::string_view color) {
    std::string points;
    for (std::size_t i = 0; i < grades.size(); ++i)
        points += fmt::format("{:.1f},{:.1f} ", X(i + 1), Y(grades[i].*share));
    return fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='1.3'/>\n", points, color);
}

std::string Backdrop() {
    std::string svg = Box(0, 0, c_Size.x, c_Size.y, "white");
    // Levels in a row that share a band get one box, which leaves no seams between them.
    for (int first = 1, number = 1; number <= c_CampaignLength; ++number) {
        const WinBand band = CarelessBandOf(number);
        // The test for the last level comes first, so no band is asked for beyond the campaign's
        // end.
        const bool endsRun = number == c_CampaignLength || !IsSame(CarelessBandOf(number + 1), band);
        if (endsRun) {
            // For a run of levels 4 to 6 the box starts at X(3.5) and is three columns wide. Its
            // top is Y(band.most), because the larger share has the smaller y.
            svg += Box(X(first - 0.5), Y(band.most), (number - first + 1) * c_LevelWidth, Y(band.least) - Y(band.most),
                       c_Band);
            first = number + 1;
        }
        if (number == 1 || number % 10 == 0) svg += Label(X(number), c_Bottom + 20, std::to_string(number), "middle");
    }
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = Y(percent / 100.0);
        // A box one pixel high serves as the grid line. Adding 4 to the baseline brings the label
        // level with it.
        svg +=
            Box(c_Left, y, c_Right - c_Left, 1, c_Grid) + Label(c_Left - 8, y + 4, fmt::format("{}%", percent), "end");
    }
    return svg + Label((c_Left + c_Right) / 2, c_Bottom + 38, "level", "middle");
}

std::string Legend() {
    constexpr double c_Y = 56, c_Spacing = 90;
    std::string svg = Label(c_Left, 30, "The careless player's share of wins", "start", 18);
    double x = c_Left;
    for (const Marker& marker : c_Markers) {
        // The dot is raised by 4 from the baseline to sit at about the middle of the letters.
        svg += Dot(x + 4, c_Y - 4, marker.color) + Label(x + 14, c_Y, marker.name);
        x += c_Spacing;
    }
    svg += Box(x, c_Y - 11, 18, 14, c_Band) + Label(x + 24, c_Y, "allowed range");
    // The band's label is longer than a kind's name, so it gets 144 pixels instead of 90.
    x += 1.6 * c_Spacing;
    return svg + Box(x, c_Y - 5, 18, 2, c_Careful) + Label(x + 24, c_Y, "a careful player, who looks one tap ahead");
}

}  // namespace

std::string DifficultyPlot(const std::vector<Grade>& grades) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' fill='{}'>\n",
        c_Size.x, c_Size.y, c_Ink);
    // Later elements cover earlier ones, so the careless curve runs over the careful one and the
    // dots lie on top of both.
    svg += Backdrop() + Legend() + Curve(grades, &Grade::carefulWins, c_Careful) +
           Curve(grades, &Grade::carelessWins, c_Line);
    for (int number = 1; number <= std::ssize(grades); ++number) {
        // The kind is used as an index without a check, so a new LevelKind needs its own entry in
        // c_Markers, at the matching position.
        const Marker& marker = c_Markers[static_cast<int>(RecipeOf(number).kind)];
        svg += Dot(X(number), Y(grades[number - 1].carelessWins), marker.color);
    }
    return svg + "</svg>\n";
}
