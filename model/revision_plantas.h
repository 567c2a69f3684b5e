#pragma once
// A number that changes whenever a building's floors or the floors' spaces change as the look-ups
// by name and by floor see them: a floor or space added, removed, renamed or destroyed, a floor's
// previous floor named anew, a building made or destroyed. Enclosures and other children of the
// spaces do not change it. An index of the building built at one number holds while the number
// stays, so a command may keep it for the next one.

#include <cstdint>

std::uint64_t RevisionPlantas();
void AvanzarRevisionPlantas();
