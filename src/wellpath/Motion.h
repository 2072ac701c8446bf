#pragma once

#include <array>

// How the string moves in a torque and drag calculation: pulled up, lowered, rotated off
// bottom, rotated on bottom with weight on the bit, or lowered on bottom without rotation.
enum class Motion { PickUp, SlackOff, Rotating, Drilling, Sliding };
inline constexpr std::array<Motion, 5> kMotions{Motion::PickUp, Motion::SlackOff, Motion::Rotating,
                                                Motion::Drilling, Motion::Sliding};

// "pickUp", "slackOff", "rotating", "drilling", "sliding": the keys of the command line's JSON
// and CSV output.
const char* MotionKey(Motion motion);
// "Picking up", "Slacking off", "Rotating off bottom", "Drilling", "Sliding": the names shown to
// the user in the windows, the charts and the printed pages.
const char* MotionName(Motion motion);

// The sign of the axial friction on the string: +1 moving up (friction adds tension), -1 moving
// down, 0 rotating (the friction acts round the pipe, not along it).
int AxialFrictionSign(Motion motion);
// Whether the bit is on bottom: the weight on bit acts at the bit.
bool IsOnBottom(Motion motion);
// Whether the string turns: the friction gives torque.
bool Rotates(Motion motion);
// Whether the string is pushed down (slacking off, sliding, drilling): where it buckles
// helically the helix adds contact force.
bool PushesDown(Motion motion);
