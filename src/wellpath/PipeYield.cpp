/*
 * Figures the pull that yields a drill pipe body from its dimensions, grade and class, and turns
 * grades and classes into text and back. The wall can be looked up in a constant table by diameter
 * and nominal weight; a pipe the table lacks gives no value, and the caller has to supply the
 * wall. The functions hold no state, so they can be called in any order.
 */
#include "wellpath/PipeYield.h"

#include <array>
#include <cmath>
#include <numbers>

#include "wellpath/TextTable.h"

namespace {

// API RP 7G and API 5DP (drill pipe), the dimensions of new drill pipe: size, nominal weight and
// wall thickness of the body.
constexpr std::array<DrillPipeBody, 24> kDrillPipeBodies{{
    {2.375, 4.85, 0.190},  {2.375, 6.65, 0.280},  {2.875, 6.85, 0.217},  {2.875, 10.40, 0.362},
    {3.5, 9.50, 0.254},    {3.5, 13.30, 0.368},   {3.5, 15.50, 0.449},   {4.0, 11.85, 0.262},
    {4.0, 14.00, 0.330},   {4.0, 15.70, 0.380},   {4.5, 13.75, 0.271},   {4.5, 16.60, 0.337},
    {4.5, 20.00, 0.430},   {4.5, 22.82, 0.500},   {5.0, 16.25, 0.296},   {5.0, 19.50, 0.362},
    {5.0, 25.60, 0.500},   {5.5, 19.20, 0.304},   {5.5, 21.90, 0.361},   {5.5, 24.70, 0.415},
    {5.875, 23.40, 0.361}, {5.875, 26.30, 0.415}, {6.625, 25.20, 0.330}, {6.625, 27.70, 0.362},
}};

// Rows of the same diameter lie at least 1.7 lb/ft apart, so a match this close can fit one row
// only.
constexpr double kMatchTolerance = 0.01;

}  // namespace

double MinimumYieldStrength(PipeGrade grade) {
    switch (grade) {
        case PipeGrade::E75:
            return 75'000;
        case PipeGrade::X95:
            return 95'000;
        case PipeGrade::G105:
            return 105'000;
        case PipeGrade::S135:
            return 135'000;
    }
    // Reached only by a value outside the enum; it makes the tensile yield 0.
    return 0;
}

const char* PipeGradeName(PipeGrade grade) {
    switch (grade) {
        case PipeGrade::E75:
            return "E-75";
        case PipeGrade::X95:
            return "X-95";
        case PipeGrade::G105:
            return "G-105";
        case PipeGrade::S135:
            return "S-135";
    }
    return "";
}

const char* PipeClassName(PipeClass pipeClass) {
    return pipeClass == PipeClass::New ? "new" : "premium";
}

std::optional<PipeGrade> PipeGradeFromName(std::string_view name) {
    std::string wanted = LowerText(TrimField(name));
    std::erase(wanted, '-');
    // Both sides lose their dashes and capitals, so the names compare as "g105". A new grade has
    // to join this list as well as the two switches above, or it can't be read from text.
    for (PipeGrade grade : {PipeGrade::E75, PipeGrade::X95, PipeGrade::G105, PipeGrade::S135}) {
        std::string known = LowerText(PipeGradeName(grade));
        std::erase(known, '-');
        if (wanted == known) {
            return grade;
        }
    }
    return std::nullopt;
}

std::optional<PipeClass> PipeClassFromName(std::string_view name) {
    const std::string wanted = LowerText(TrimField(name));
    if (wanted == "new") {
        return PipeClass::New;
    }
    if (wanted == "premium") {
        return PipeClass::Premium;
    }
    return std::nullopt;
}

std::span<const DrillPipeBody> DrillPipeBodyTable() {
    return kDrillPipeBodies;
}

std::optional<double> TabulatedWall(double outsideDiameter, double nominalWeight) {
    for (const DrillPipeBody& body : kDrillPipeBodies) {
        if (std::abs(body.outsideDiameter - outsideDiameter) <= kMatchTolerance &&
            std::abs(body.nominalWeight - nominalWeight) <= kMatchTolerance) {
            return body.wall;
        }
    }
    return std::nullopt;
}

double TensileYield(double outsideDiameter, double wall, PipeGrade grade, PipeClass pipeClass) {
    const double insideDiameter = outsideDiameter - 2 * wall;
    // Wear takes metal from the outside only, so the bore stays and the outside is rebuilt from
    // it. A 5 in pipe with a 0.362 in wall has a 4.276 in bore; in premium class its outside is
    // 4.276 + 2 * 0.8 * 0.362 = 4.855 in. For G-105 that gives about 436,000 lb, against 554,000
    // lb new.
    const double wornOutside = pipeClass == PipeClass::New
                                   ? outsideDiameter
                                   : insideDiameter + 2 * kPremiumWallFraction * wall;
    const double area =
        std::numbers::pi / 4 * (wornOutside * wornOutside - insideDiameter * insideDiameter);
    return MinimumYieldStrength(grade) * area;
}
