#include "blow/BlowGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "blow/BlowSetup.h"
#include "blow/SteelWave.h"

namespace {

double ImpedanceAt(const BlowSetup& setup, double depth) {
    double top = 0;
    for (const BlowSection& s : setup.sections) {
        if (depth < top + s.lengthFeet) {
            return steel::Impedance(s.weightPerFoot);
        }
        top += s.lengthFeet;
    }
    return steel::Impedance(setup.sections.back().weightPerFoot);
}

std::vector<double> Edges(const BlowSetup& setup, double end) {
    std::vector<double> edges = {0.0, setup.jarFeet, end};
    double top = 0;
    for (const BlowSection& s : setup.sections) {
        top += s.lengthFeet;
        if (top < end) {
            edges.push_back(top);
        }
    }
    if (setup.accelerator) {
        edges.push_back(setup.jarFeet - setup.accelerator->distanceFeet);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// The friction over cells taken from the hook down, their tops never going back up. Only the
// pieces that reach a cell are looked at, so lumping a survey's thousands of pieces onto the
// cells is one pass over both, not a pass over the pieces for every cell; a cell's pieces are
// summed in the order they were given.
class CCellFriction {
  public:
    explicit CCellFriction(const std::vector<BlowFriction>& friction) : friction_(friction) {
        for (std::size_t i = 0; i < friction.size(); ++i) {
            if (!std::isnan(friction[i].topFeet) && !std::isnan(friction[i].bottomFeet)) {
                byTop_.push_back(i);
            }
        }
        std::stable_sort(byTop_.begin(), byTop_.end(), [&friction](std::size_t a, std::size_t b) {
            return friction[a].topFeet < friction[b].topFeet;
        });
    }

    double Over(double top, double bottom) {
        for (; next_ < byTop_.size() && friction_[byTop_[next_]].topFeet < bottom; ++next_) {
            reached_.push_back(byTop_[next_]);
        }
        std::erase_if(reached_, [&](std::size_t i) { return friction_[i].bottomFeet <= top; });
        std::sort(reached_.begin(), reached_.end());
        double force = 0;
        for (const std::size_t i : reached_) {
            const BlowFriction& f = friction_[i];
            const double overlap = std::min(bottom, f.bottomFeet) - std::max(top, f.topFeet);
            if (overlap > 0) {
                force += overlap * f.forcePerFoot;
            }
        }
        return force;
    }

  private:
    const std::vector<BlowFriction>& friction_;
    std::vector<std::size_t> byTop_;
    std::size_t next_ = 0;
    std::vector<std::size_t> reached_;  // the pieces begun above the cell and not yet ended
};

}  // namespace

BlowGrid BuildBlowGrid(const BlowSetup& setup) {
    BlowGrid grid;
    grid.dt = setup.cellFeet / steel::WaveSpeed();
    const double end = setup.stuckAtJar ? setup.jarFeet : setup.stuckFeet;
    const double accelerator =
        setup.accelerator ? setup.jarFeet - setup.accelerator->distanceFeet : -1.0;
    const std::vector<double> edges = Edges(setup, end);
    std::vector<double> cellFriction;
    // The shared pieces are placed in this string only while its cells are made, so a study's
    // blows hold one table between them and each thread one placed copy at a time.
    const std::vector<BlowFriction> pieces = FrictionPieces(setup);
    CCellFriction friction(pieces);
    // Edges fall on the nearest cell edge, so lengths are kept to half a cell over the whole
    // string; a short piece may vanish into its neighbours, but the jar, the accelerator and
    // the stuck point keep at least one cell between them.
    long edgeCell = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const double top = edges[e];
        const double bottom = edges[e + 1];
        const bool marked = bottom == setup.jarFeet || bottom == accelerator || bottom == end;
        const long next =
            std::max(std::lround(bottom / setup.cellFeet), edgeCell + (marked ? 1 : 0));
        const long cells = next - edgeCell;
        edgeCell = next;
        const double impedance = ImpedanceAt(setup, 0.5 * (top + bottom));
        for (long c = 0; c < cells; ++c) {
            const double cellTop = top + c * (bottom - top) / cells;
            grid.impedance.push_back(impedance);
            cellFriction.push_back(friction.Over(cellTop, cellTop + (bottom - top) / cells));
        }
        if (bottom == setup.jarFeet) {
            grid.aboveCells = static_cast<int>(grid.impedance.size());
        }
        if (bottom == accelerator) {
            grid.acceleratorJunction = static_cast<int>(grid.impedance.size()) - 1;
        }
    }
    grid.belowCells = static_cast<int>(grid.impedance.size()) - grid.aboveCells;
    grid.friction.assign(grid.impedance.size(), 0.0);
    for (std::size_t i = 0; i + 1 < cellFriction.size(); ++i) {
        grid.friction[i] = 0.5 * (cellFriction[i] + cellFriction[i + 1]);
    }
    return grid;
}
