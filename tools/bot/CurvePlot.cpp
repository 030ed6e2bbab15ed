/*
 * Turns the per-level results of a bot run and the level plan into one chart image, which can be
 * saved as a PNG. The constructor fixes the scale of the moves axis from the results; after that
 * three small mappings turn a level's index, a percentage or a number of moves into pixels, and
 * the drawing steps place things through them. The steps paint over each other on one canvas, so
 * their order decides what stays visible.
 */
#include "tools/bot/CurvePlot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "tools/bot/LevelPlan.h"
#include "tools/bot/PlotCanvas.h"

namespace {

constexpr float LEFT = 90;
constexpr float RIGHT = CurvePlot::WIDTH - 90;
constexpr float TOP = 100;
// With the picture 720 high the chart ends at y = 600; the space below takes the level numbers,
// the axis name and up to two lines of new kinds, and the 100 pixels above take the title and the
// legend.
constexpr float BOTTOM = CurvePlot::HEIGHT - 120;
constexpr int MOVES_STEP = 5;

const eng::Color4B PAPER{255, 255, 255, 255};
const eng::Color4B INK{40, 40, 48, 255};
const eng::Color4B GRID_LINE{225, 225, 232, 255};
const eng::Color4B PLANNED{120, 120, 130, 255};
const eng::Color4B MEASURED{30, 90, 200, 255};
// The low alpha lets the grid lines and the column shading show through the band.
const eng::Color4B MOVES_BAND{60, 170, 90, 70};
const eng::Color4B MOVES_MEAN{30, 130, 60, 255};
const eng::Color4B NEW_KIND{255, 170, 60, 70};

float span(float from, float to, double fraction) { return from + (to - from) * static_cast<float>(fraction); }

}  // namespace

// The levels are copied but the plan is kept by reference, so it must outlive the plot.
CurvePlot::CurvePlot(const std::vector<LevelSummary>& levels, const LevelPlan& plan, const std::string& title)
    : _levels(levels), _plan(plan), _title(title) {
    int most = 0;
    for (const LevelSummary& level : _levels) most = std::max(most, level.p90MovesLeft);
    // Rounds up to a whole step: a highest value of 12 gives (12 + 4) / 5 * 5 = 15. With no levels
    // or no moves left it stays at 5, so movesY() never divides by zero.
    _movesTop = std::max(MOVES_STEP, (most + MOVES_STEP - 1) / MOVES_STEP * MOVES_STEP);
}

float CurvePlot::columnX(size_t index) const {
    // Each level sits in the middle of an equal share of the width: with 10 levels the first is at
    // 90 + 1100 * 0.05 = 145. The lower bound of 1 avoids a division by zero when there are no
    // levels.
    return span(LEFT, RIGHT, (static_cast<double>(index) + 0.5) / static_cast<double>(std::max<size_t>(1, _levels.size())));
}

// Pixel rows grow downwards, so the scale starts at BOTTOM: 50 percent lands at 600 - 250 = 350.
float CurvePlot::rateY(double percent) const { return span(BOTTOM, TOP, percent / 100); }

float CurvePlot::movesY(double moves) const { return span(BOTTOM, TOP, moves / _movesTop); }

// Back to front: grid, translucent columns and bands, then the rate lines and the axes, which
// would be tinted if the shading came later.
eng::Image CurvePlot::draw() const {
    PlotCanvas canvas(WIDTH, HEIGHT, PAPER);
    drawFrame(canvas);
    drawKinds(canvas);
    drawMovesLeft(canvas);
    drawRates(canvas);
    drawAxes(canvas);
    drawLegend(canvas);
    return canvas.picture();
}

bool CurvePlot::write(const std::string& path) const { return draw().savePng(path); }

void CurvePlot::drawFrame(PlotCanvas& canvas) const {
    for (int percent = 0; percent <= 100; percent += 10) {
        canvas.line(LEFT, rateY(percent), RIGHT, rateY(percent), 1, GRID_LINE);
    }
    canvas.text(_title, WIDTH / 2.0f, 28, 22, INK, 0.5f);
}

// A shaded column on each level that brings something new, and the list of them below.
void CurvePlot::drawKinds(PlotCanvas& canvas) const {
    const float column = (RIGHT - LEFT) / static_cast<float>(std::max<size_t>(1, _levels.size()));
    std::string listed;
    for (size_t i = 0; i < _levels.size(); ++i) {
        const std::string kinds = _plan.newKinds(_levels[i].level);
        if (kinds.empty()) continue;
        canvas.fill(columnX(i) - column / 2, TOP, column, BOTTOM - TOP, NEW_KIND);
        listed += (listed.empty() ? "" : "; ") + std::to_string(_levels[i].level) + " " + kinds;
    }
    if (listed.empty()) return;
    const std::string line = "new kinds: " + listed;
    // A list over 150 characters breaks at the last "; " starting no later than position 150, so
    // that no entry is split; the separator itself is dropped from the second line. A short list
    // leaves `cut` at npos, and substr() then returns the whole line.
    const size_t cut = line.size() > 150 ? line.rfind("; ", 150) : std::string::npos;
    canvas.text(line.substr(0, cut), LEFT, BOTTOM + 62, 14, INK);
    if (cut != std::string::npos) canvas.text(line.substr(cut + 2), LEFT, BOTTOM + 84, 14, INK);
}

void CurvePlot::drawMovesLeft(PlotCanvas& canvas) const {
    const float column = (RIGHT - LEFT) / static_cast<float>(std::max<size_t>(1, _levels.size()));
    for (size_t i = 0; i < _levels.size(); ++i) {
        const LevelSummary& level = _levels[i];
        // Moves left are measured at wins, so a level never won has no band.
        if (level.won == 0) continue;
        const float low = movesY(level.p10MovesLeft);
        const float high = movesY(level.p90MovesLeft);
        // `high` is the smaller y because it lies further up. The minimum of 2 pixels keeps the
        // band visible when both percentiles are equal.
        canvas.fill(columnX(i) - column * 0.35f, high, column * 0.7f, std::max(2.0f, low - high), MOVES_BAND);
        canvas.line(columnX(i) - column * 0.35f, movesY(level.meanMovesLeft), columnX(i) + column * 0.35f,
                    movesY(level.meanMovesLeft), 2, MOVES_MEAN);
    }
}

// The planned rate dashed where the table plans the level, the measured one solid.
void CurvePlot::drawRates(PlotCanvas& canvas) const {
    // Writing i + 1 < size instead of i < size - 1 matters for an empty list, where the unsigned
    // subtraction would wrap around.
    for (size_t i = 0; i + 1 < _levels.size(); ++i) {
        const int planned = _plan.plannedRate(_levels[i].level);
        const int next = _plan.plannedRate(_levels[i + 1].level);
        // A rate of -1 means unplanned, so the dashed line breaks at such a level instead of
        // dipping below the axis.
        if (planned >= 0 && next >= 0)
            canvas.dashedLine(columnX(i), rateY(planned), columnX(i + 1), rateY(next), 2, 5, PLANNED);
        canvas.line(columnX(i), rateY(100 * _levels[i].winRate), columnX(i + 1), rateY(100 * _levels[i + 1].winRate),
                    2.5f, MEASURED);
    }
    // The dots come in a second pass so that they lie over all the line segments; they also show a
    // single level, or a planned one between unplanned neighbours, which has no segment.
    for (size_t i = 0; i < _levels.size(); ++i) {
        const int planned = _plan.plannedRate(_levels[i].level);
        if (planned >= 0) canvas.dot(columnX(i), rateY(planned), 3, PLANNED);
        canvas.dot(columnX(i), rateY(100 * _levels[i].winRate), 3.5f, MEASURED);
    }
}

// Levels numbered at the first, every fifth and the last; percent left, moves right.
void CurvePlot::drawAxes(PlotCanvas& canvas) const {
    canvas.line(LEFT, BOTTOM, RIGHT, BOTTOM, 1.5f, INK);
    canvas.line(LEFT, TOP, LEFT, BOTTOM, 1.5f, INK);
    canvas.line(RIGHT, TOP, RIGHT, BOTTOM, 1.5f, MOVES_MEAN);
    for (size_t i = 0; i < _levels.size(); ++i) {
        const int level = _levels[i].level;
        const bool numbered = i == 0 || i + 1 == _levels.size() || level % 5 == 0;
        canvas.line(columnX(i), BOTTOM, columnX(i), BOTTOM + (numbered ? 8.0f : 4.0f), 1, INK);
        if (numbered) canvas.text(std::to_string(level), columnX(i), BOTTOM + 20, 14, INK, 0.5f);
    }
    canvas.text("level", (LEFT + RIGHT) / 2, BOTTOM + 40, 15, INK, 0.5f);
    for (int percent = 0; percent <= 100; percent += 20) {
        canvas.text(std::to_string(percent) + " %", LEFT - 8, rateY(percent), 14, INK, 1);
    }
    canvas.text("win rate", LEFT - 8, TOP - 18, 14, INK, 1);
    // Wider axes get roughly four steps in multiples of 5: a top of 45 gives 45 / 4 = 11, then 10.
    // Up to 20 the quotient could round down to 0 (15 / 4 = 3, 3 / 5 = 0) and the loop below would
    // never end, hence the fixed step.
    const int step = _movesTop <= 20 ? MOVES_STEP : _movesTop / 4 / MOVES_STEP * MOVES_STEP;
    for (int moves = 0; moves <= _movesTop; moves += step) {
        canvas.text(std::to_string(moves), RIGHT + 8, movesY(moves), 14, MOVES_MEAN);
    }
    canvas.text("moves left", RIGHT + 8, TOP - 18, 14, MOVES_MEAN);
}

void CurvePlot::drawLegend(PlotCanvas& canvas) const {
    constexpr float SWATCH = 30;
    constexpr float GAP = 36;
    const float y = 64;
    float x = LEFT;
    canvas.dashedLine(x, y, x + SWATCH, y, 2, 5, PLANNED);
    // text() returns the width it drew, which places the next entry right after this one whatever
    // the font's metrics are.
    x += SWATCH + 8 + canvas.text("planned win rate", x + SWATCH + 8, y, 15, INK) + GAP;
    canvas.line(x, y, x + SWATCH, y, 2.5f, MEASURED);
    canvas.dot(x + SWATCH / 2, y, 3.5f, MEASURED);
    x += SWATCH + 8 + canvas.text("measured win rate", x + SWATCH + 8, y, 15, INK) + GAP;
    canvas.fill(x, y - 8, SWATCH, 16, MOVES_BAND);
    canvas.line(x, y, x + SWATCH, y, 2, MOVES_MEAN);
    x += SWATCH + 8 + canvas.text("moves left at a win: mean, 10th-90th percentile (right axis)", x + SWATCH + 8, y,
                                  15, INK) + GAP;
    canvas.fill(x, y - 8, 16, 16, NEW_KIND);
    canvas.text("brings a new kind", x + 24, y, 15, INK);
}
