#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tools/bot/AutoplayReport.h"

class LevelPlan;
class PlotCanvas;

// The difficulty curve as a picture (autoplay --plot, docs/levels.md): per level the
// planned win rate (dashed) and the measured one (solid) against the left axis in percent,
// the moves left at a win as a band from the 10th to the 90th percentile with its mean
// against the right axis, and a shaded column on each level that brings a new kind, the
// kinds listed below the chart.
class CurvePlot {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    CurvePlot(const std::vector<LevelSummary>& levels, const LevelPlan& plan, const std::string& title);

    eng::Image draw() const;
    // False (one log line naming the file) when it cannot be written.
    bool write(const std::string& path) const;

private:
    float columnX(size_t index) const;
    float rateY(double percent) const;
    float movesY(double moves) const;
    void drawFrame(PlotCanvas& canvas) const;
    void drawKinds(PlotCanvas& canvas) const;
    void drawMovesLeft(PlotCanvas& canvas) const;
    void drawRates(PlotCanvas& canvas) const;
    void drawLegend(PlotCanvas& canvas) const;
    void drawAxes(PlotCanvas& canvas) const;

    std::vector<LevelSummary> _levels;
    const LevelPlan& _plan;
    std::string _title;
    int _movesTop = 5;  // the right axis runs from 0 to this many moves
};
