/*
 * Hearts fan placement, handed on to the core's shared four-seat fan geometry.
 */
#include "games/hearts/hearts_layout.h"

namespace heartsrules {

Place fanPlace(int slot, float scale, double userstep) {
    return core::fanPlace(slot, scale, 600, userstep);
}

}  // namespace heartsrules
