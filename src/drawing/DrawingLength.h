#pragma once

class CDrillString;

// The height a section is given in the scale drawing beside the wizard: its length in feet
// times a factor that keeps short tools visible (1 for the pipe kinds, 12 for the other tools,
// 50 for the bit, 0 for an unknown code).
double SectionDrawingLength(const CDrillString& drillString, int index);
// The sum over all sections, from the top down.
double DrawingLength(const CDrillString& drillString);
