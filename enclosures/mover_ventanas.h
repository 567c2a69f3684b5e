#pragma once
// Windows that follow their wall when it is replaced by another element.

#include <memory>
#include <vector>

class Muro;
class ObjetoBase;

// Each window of the old element becomes a copy in the new one ("_V" and a running number),
// computed and drawn there; the old window leaves the scene and is destroyed.
void MoverVentanas(ObjetoBase& viejo, Muro& nuevo);

// The windows themselves, drawings and all, taken out of a wall that is about to go, so that the
// wall can be destroyed before the element that replaces it is made. A window that is not given
// to another element must leave the scene before it is destroyed.
std::vector<std::unique_ptr<ObjetoBase>> SacarVentanas(ObjetoBase& muro);
// Those windows go into the new element and are placed and drawn there, names and all; one whose
// name the new element already holds arrives as a copy under that name numbered.
void PonerVentanas(std::vector<std::unique_ptr<ObjetoBase>> ventanas, Muro& nuevo);
