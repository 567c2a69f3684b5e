#include "library/construcciones_muros.h"

#include "envelope/construcciones_proyecto.h"
#include "library/libreria_cerramientos.h"

void InstalarConstruccionesMuros() {
    // Looked up at each use: the library may be released and made again while the program runs.
    PonerConstruccionesProyecto([]() -> ObjetoBase* { return bdCerramientos::Instancia(3); });
}
