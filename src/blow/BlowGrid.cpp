#include "blow/BlowGrid.h"

#include <algorithm>
#include <cmath>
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

double FrictionOver(const BlowSetup& setup, double top, double bottom) {
    double force = 0;
    for (const BlowFriction& f : setup.friction) {
        const double overlap = std::min(bottom, f.bottomFeet) - std::max(top, f.topFeet);
        if (overlap > 0) {
            force += overlap * f.forcePerFoot;
        }
    }
    return force;
}

}  // namespace

BlowGrid BuildBlowGrid(const BlowSetup& setup) {
    BlowGrid grid;
    grid.dt = setup.cellFeet / steel::WaveSpeed();
    const double end = setup.stuckAtJar ? setup.jarFeet : setup.stuckFeet;
    const double accelerator =
        setup.accelerator ? setup.jarFeet - setup.accelerator->distanceFeet : -1.0;
    const std::vector<double> edges = Edges(setup, end);
    std::vector<double> cellFriction;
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
            cellFriction.push_back(FrictionOver(setup, cellTop, cellTop + (bottom - top) / cells));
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
