#pragma once
// Windows that follow their wall when it is replaced by another element.

class Muro;
class ObjetoBase;

// Each window of the old element becomes a copy in the new one ("_V" and a running number),
// computed and drawn there; the old window leaves the scene and is destroyed.
void MoverVentanas(ObjetoBase& viejo, Muro& nuevo);
