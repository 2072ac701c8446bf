#pragma once

#include <cstdint>
#include <numbers>

// One unit system is in force for the whole program. Every stored quantity is imperial;
// metric values are display copies made with the factors below.
enum UnitSystem : std::int32_t {
    Metric = 0,
    Imperial = 1,
};

// The exact double values of every conversion. Where both directions exist both constants are
// kept: the program never divides by the forward factor.
inline constexpr double LB_TO_DAN = 0.44509981851179675;
inline constexpr double DAN_TO_LB = 2.2466870540265034;
// The drilling properties page converts daN with a factor one unit in the last place apart.
inline constexpr double DAN_TO_LB_DRILLING_PROPS = 2.246687054026504;
inline constexpr double LB_TO_KG = 0.4537205081669691;  // 1 / 2.204
inline constexpr double KG_TO_LB = 2.204;
inline constexpr double FT_TO_M = 0.30479999999999996;
inline constexpr double M_TO_FT = 3.2808398950131235;
inline constexpr double IN_TO_MM = 25.4;
inline constexpr double MM_TO_IN = 0.03937007874015748;
inline constexpr double IN_TO_M = 0.0254;
inline constexpr double IN_TO_FT = 0.08333333333333333;  // 1 / 12
inline constexpr double FT_TO_IN = 12.0;
inline constexpr double LBFT_TO_KGM = 1.48858;
inline constexpr double KGM_TO_LBFT = 0.671781160569133;  // 1 / 1.48858
inline constexpr double PPG_TO_KGM3 = 119.86;
inline constexpr double KGM3_TO_PPG = 0.00834306691139663;  // 1 / 119.86
inline constexpr double PSI_TO_KPA = 6.894757;
inline constexpr double KPA_TO_PSI = 0.1450377438972831;  // 1 / 6.894757
inline constexpr double SQIN_TO_SQMM = 645.16;
inline constexpr double FTLB_TO_NM = 1.3558179483314004;
// The metric torque unit as every output names it, in UTF-8 (with the middle dot).
inline constexpr const char* NEWTON_METRES_NAME = "N\xC2\xB7m";

// Buoyancy of a steel string: the weight fraction lost per unit of mud density, 1 / 65.37 per
// lb/US gal and 1 / 7835.25 per kg/m^3, kept as the factors the program multiplies by.
inline constexpr double BUOYANCY_PER_PPG = 0.015297537096527458;
inline constexpr double BUOYANCY_PER_KGM3 = 0.00012762834625570338;

// Degrees to radians as the analysis writes it: a multiplication by 1/180 after pi.
inline constexpr double ONE_OVER_180 = 0.005555555555555556;
// One degree in radians, correctly rounded: the well path's conversion.
inline constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

// Pi as the program computes it: four times the arc tangent of 1.
double Pi();

// The inch mark written after sizes (the double-quote character).
inline constexpr char INCH_MARK = '"';

// ---- Placement analysis ----

// Dog leg drag: the dog leg angle over 60 degrees is the share of the hole drag it takes.
inline constexpr double ONE_OVER_60 = 0.016666666666666666;
// Horizontal hole: the build rate is in degrees per 100 ft, and 180 degrees make pi radians.
inline constexpr double BUILD_RATE_LENGTH_FT = 100.0;
inline constexpr double DEGREES_PER_PI = 180.0;
// Axial weights below this are taken as 0 (cos of a right angle is not quite 0).
inline constexpr double AXIAL_WEIGHT_CUTOFF_LB = 0.05;
// Area of a bore of diameter D: pi x 0.25 x D^2.
inline constexpr double CIRCLE_AREA_FACTOR = 0.25;
// Default lock loads: this share of the sum of a jar's two load values.
inline constexpr double LOCK_LOAD_FACTOR = 0.75;
// Weight above a TK9 jar needed to close it, beyond the pump open force (lb).
inline constexpr double JAR_CLOSE_WEIGHT_LB = 15000.0;
// Whole feet of a pipe joint; the placement search also steps every candidate by it.
inline constexpr std::int32_t PIPE_JOINT_FEET = 30;
inline constexpr std::int32_t INCHES_PER_FOOT = 12;
