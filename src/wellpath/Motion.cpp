/*
 * Maps a Motion to its key, its display name and the traits that tell the motions apart: friction
 * sign, on bottom or not, pushing down, turning. The functions share no state, so a new motion has
 * to be considered in each of them.
 */
#include "wellpath/Motion.h"

const char* MotionKey(Motion motion) {
    switch (motion) {
        case Motion::PickUp:
            return "pickUp";
        case Motion::SlackOff:
            return "slackOff";
        case Motion::Rotating:
            return "rotating";
        case Motion::Drilling:
            return "drilling";
        case Motion::Sliding:
            // Sliding leaves the switch for the return below, which also serves a value outside
            // the enumerators.
            break;
    }
    return "sliding";
}

const char* MotionName(Motion motion) {
    switch (motion) {
        case Motion::PickUp:
            return "Picking up";
        case Motion::SlackOff:
            return "Slacking off";
        case Motion::Rotating:
            return "Rotating off bottom";
        case Motion::Drilling:
            return "Drilling";
        case Motion::Sliding:
            break;
    }
    return "Sliding";
}

// Gives 0 for exactly the motions for which Rotates is true; drilling therefore gets 0 although
// PushesDown holds for it.
int AxialFrictionSign(Motion motion) {
    switch (motion) {
        case Motion::PickUp:
            return 1;
        case Motion::SlackOff:
        case Motion::Sliding:
            return -1;
        case Motion::Rotating:
        case Motion::Drilling:
            break;
    }
    return 0;
}

bool IsOnBottom(Motion motion) {
    return motion == Motion::Drilling || motion == Motion::Sliding;
}

bool PushesDown(Motion motion) {
    return motion == Motion::SlackOff || motion == Motion::Sliding || motion == Motion::Drilling;
}

bool Rotates(Motion motion) {
    return motion == Motion::Rotating || motion == Motion::Drilling;
}
