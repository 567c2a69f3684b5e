#include "library/librerias_ventanas.h"

#include "envelope/librerias_ventana.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"

void InstalarLibreriasVentanas() {
    // Looked up at each use: a library may be released and made again while the program runs.
    PonerLibreriasVentana({
        .huecos = []() -> ObjetoBase* { return bdHuecos::Instancia(3); },
        .acristalamientos = []() -> ObjetoBase* { return bdAcristalamientos::Instancia(3); },
        .marcos = []() -> ObjetoBase* { return bdMarcos::Instancia(3); },
    });
}
