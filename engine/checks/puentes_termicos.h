#pragma once
// Thermal bridges of the envelope: the table of edge contours built from the element outlines,
// a bridge type for every contour, the bridges spread over the elements that meet at them, the
// exposed perimeter of ground-contact floors, and the text of "puentes.dat".

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/checks/contornos_edificio.h"
#include "engine/checks/element_contour.h"
#include "engine/checks/elemento.h"
#include "engine/checks/espacio_situacion.h"
#include "engine/checks/tipo_puente.h"

class LeerBDL;

namespace motor {

class ValoresPorDefecto;

// The bridge rules of the defaults file.
ReglasPuentes ReglasPuentesDeDefectos(const ValoresPorDefecto& defectos);

// Linear transmittance and fRsi of each type: the defaults', replaced by "TTL =", "FRSI =" (or,
// without it, "EFE =") of the input's THERMAL-BRIDGE object of the same name when there is one.
struct ValorPuente {
    float psi = 0.0F;
    float fRsi = 1.0F;
};
std::vector<ValorPuente> ValoresPuentes(const ReglasPuentes& reglas, const LeerBDL* entrada);

// Sets the contour's bridge and the elements that receive it.
void ClasificarPuente(ElementContour& contorno, const TablaElementos& elementos,
                      const ReglasPuentes& reglas, const std::vector<ValorPuente>& valores,
                      float tolerancia);

// Every contour's bridge, shared equally among its bridge elements.
void RepartirPuentes(const std::vector<ElementContour>& contornos, const TablaElementos& elementos);

// Each contour's length to the first ground-contact floor among its bridge elements.
void AsignarPerimetrosTerreno(const std::vector<ElementContour>& contornos,
                              const TablaElementos& elementos);

// The whole sequence on the final element table; answers the classified contours.
std::vector<ElementContour> CalcularPuentesTermicos(const TablaElementos& elementos,
                                                    const ReglasPuentes& reglas,
                                                    const LeerBDL* entrada, float tolerancia,
                                                    int multiplicadorContornos = 4);

// "puentes.dat": per contour a line break, its index, its ends and its element ids, tab separated;
// the ends on the map, the local frame standing at `origen`.
std::string TextoPuentes(const std::vector<ElementContour>& contornos, Punto2Exacto origen = {});
// Writes it with CR LF line ends; a file that cannot be written ends the run.
void EscribirPuentes(const std::filesystem::path& ruta,
                     const std::vector<ElementContour>& contornos, Punto2Exacto origen = {});

}  // namespace motor
