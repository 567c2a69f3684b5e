// The body of an enclosure's block that every kind shares: the reader and the four writer forms.

#include "common/bd_poligonos.h"
#include "common/leer_bdl.h"
#include "common/poligono.h"
#include "common/valores_bdl.h"
#include "envelope/construcciones_proyecto.h"
#include "envelope/lineas_bdl.h"
#include "envelope/muro.h"
#include "envelope/origen_cerramiento.h"

namespace {

constexpr float kGradoLector = 0.0174532888F;  // the reader's 3.141592 / 180
constexpr int kTipoPoligonoLibreria = 9;

// Green marks a value that was not given: the reader sets it when TILT or POLYGON is missing.
// Every writer below relies on this to leave such keys out of the block.
bool Fijado(PropiedadColor color) {
    return color != kColorVerde;
}

// The geometry form brings an azimuth once into range.
float AzimutEnRango(float azimut) {
    // Only one turn is taken off or added: 400 gives 40 and -400 gives -40, but 725 still gives
    // 365. Exactly 360 and -360 stay as they are.
    if (azimut > 360.0F) {
        return azimut - 360.0F;
    }
    if (azimut < -360.0F) {
        return azimut + 360.0F;
    }
    return azimut;
}

}  // namespace

// --- Reader -------------------------------------------------------------------------------------

void Muro::LeerClavesComunes(LeerBDL& lector, bool conPasivos) {
    // The order of reading matters: LOCATION sets the origin that the default tilt depends on.
    // With conPasivos false, the roof pond, PDEC and AIRRADIATOR members keep what they held.
    std::string ubicacion;
    PropiedadColor colorUbicacion = kColorVerde;
    LeerTextoBDL(&lector, "LOCATION ", ubicacion, colorUbicacion);
    // A block without a location keeps the origin and colour it had before the read.
    if (!ubicacion.empty()) {
        PonerOrigen(OrigenDeFichero(ubicacion), kColorAzul);
    }
    LeerRealBDL(&lector, "X ", x, colorX);
    LeerRealBDL(&lector, "Y ", y, colorY);
    LeerRealBDL(&lector, "Z ", z, colorZ);
    // The same key is read a second time to keep the value as the file writes it, which the
    // drawing code quotes when it reports a coordinate out of range.
    zEscrita.Leer(lector, "Z ", z);
    LeerRealBDL(&lector, "AZIMUTH ", azimut, colorAzimut);
    // Zero means that a number was read. Other results fall back to the default tilt below, and
    // only a value that is not a number also raises a notice.
    const int inclinacionLeida = lector.LeerReal("TILT ", inclinacion);
    if (inclinacionLeida == 0) {
        colorInclinacion = kColorAzul;
    } else {
        if (inclinacionLeida == LeerBDL::kNoEsNumero) {
            AvisarValorNoNumerico(lector, "TILT ");
        }
        // The default follows the origin: 0 for a roof, 180 for a floor, 90 for the rest. It stays
        // green, so the writers don't write it as if the file had given it.
        inclinacion = origen == "TECHO" ? 0.0F : origen == "SUELO" ? 180.0F : 90.0F;
        colorInclinacion = kColorVerde;
    }
    // The angle is measured from the upright: a tilt of 90 gives 0, a tilt of 0 about 1.57 and a
    // tilt of 180 about -1.57. It must be worked out after the default tilt has been settled.
    anguloRadianes = (90.0F - inclinacion) * kGradoLector;
    LeerRealBDL(&lector, "HEIGHT ", altura, colorAltura);
    alturaEscrita.Leer(lector, "HEIGHT ", altura);
    LeerRealBDL(&lector, "WIDTH ", anchura, colorAnchura);
    std::string contorno;
    if (lector.LeerTexto("POLYGON =", contorno) == 0) {
        QuitarComillas(contorno);
        poligono = contorno;
        colorPoligono = kColorAzul;
    } else {
        // "Ninguno" is the mark for no outline of its own that the writers and the 3-D geometry
        // test for.
        poligono = "Ninguno";
        colorPoligono = kColorVerde;
    }
    if (conPasivos) {
        LeerTextoBDL(&lector, "ROOFPOND ", roofPond, colorRoofPond);
        // PDEC and AIRRADIATOR keep no colour, so their writer can only judge by the text
        // "Ninguno".
        PropiedadColor sinColor = kColorVerde;
        LeerTextoBDL(&lector, "PDEC ", pdec, sinColor);
        LeerTextoBDL(&lector, "AIRRADIATOR ", air, sinColor);
    }
    LeerTextoBDL(&lector, "CONSTRUCTION =", construccion, colorConstruccion);
    // Files name the construction by its short name; the model keeps its full name.
    if (const ObjetoBase* entrada = BuscarConstruccionPorNombre(construccion)) {
        construccion = NombreCompletoDe(*entrada);
    }
    LeerTextoBDL(&lector, "GROUP ", grupoMuro, colorGrupoMuro);
    LeerTextoBDL(&lector, "TIPO_HUECO ", tipoHueco, colorTipoHueco);
    LeerRealBDL(&lector, "PORCENTAJE_HUECO ", porcentajeHueco, colorPorcentajeHueco);
}

void Muro::LeerDeBDL(LeerBDL& lector) {
    // Set here and not in the shared reader, so that a kind which calls LeerClavesComunes directly
    // leaves the colour of its name alone.
    colorNombre = kColorAzul;
    LeerClavesComunes(lector, true);
    modificado = true;
}

// --- Writers ------------------------------------------------------------------------------------

void Muro::EscribirLineaConstruccion(std::ostream& salida, bool delProyecto) const {
    if (EsNinguno(construccion)) {
        return;
    }
    // The project form looks the construction up and writes no line when the look-up fails. The
    // other form writes the stored name without looking it up.
    if (!delProyecto) {
        LineaTexto(salida, "CONSTRUCTION", construccion, "  ");
    } else if (const ObjetoBase* entrada = BuscarConstruccionDeMuro(construccion)) {
        LineaTexto(salida, "CONSTRUCTION", NombreCompletoDe(*entrada), "  ");
    }
}

// The geometry form passes false for conAzimut because it writes the azimuth itself, adjusted to
// the outline it names.
void Muro::EscribirPosicion(std::ostream& salida, bool conAzimut) const {
    if (Fijado(colorX)) {
        LineaCoordenada(salida, "X", x);
    }
    if (Fijado(colorY)) {
        LineaCoordenada(salida, "Y", y);
    }
    if (Fijado(colorZ)) {
        LineaReal(salida, "Z", z);
    }
    if (conAzimut && Fijado(colorAzimut)) {
        LineaReal(salida, "AZIMUTH", azimut);
    }
    if (Fijado(colorInclinacion)) {
        LineaReal(salida, "TILT", inclinacion);
    }
}

void Muro::EscribirUbicacion(std::ostream& salida) const {
    if (!EsNinguno(origen)) {
        LineaClave(salida, 18, "LOCATION", 33, UbicacionDeOrigen(origen), "  ");
    }
}

void Muro::EscribirContorno(std::ostream& salida) const {
    // An outline replaces the rectangle: once POLYGON is written, HEIGHT and WIDTH are left out
    // even if they were given.
    if (poligono != "Ninguno" && Fijado(colorPoligono)) {
        LineaTexto(salida, "POLYGON", poligono);
        return;
    }
    if (Fijado(colorAltura)) {
        LineaClave(salida, 19, "HEIGHT", 34, Real14(altura));
    }
    if (Fijado(colorAnchura)) {
        LineaClave(salida, 19, "WIDTH", 34, " " + Real14(anchura));
    }
}

void Muro::EscribirPasivos(std::ostream& salida) const {
    if (!EsNinguno(roofPond)) {
        LineaTexto(salida, "ROOFPOND", roofPond);
    }
    // At most one of the two is written, and PDEC wins when both are set.
    if (pdec != "Ninguno") {
        LineaClave(salida, 18, "PDEC", 37, "\"" + pdec + "\"");
    } else if (air != "Ninguno") {
        LineaClave(salida, 18, "AIRRADIATOR", 37, "\"" + air + "\"");
    }
}

void Muro::EscribirBloqueConstruccion(std::ostream& salida, std::string_view capas) const {
    const std::string sangria(24, ' ');
    salida << std::string(18, ' ') << '"' << construccion << "\" =  CONSTRUCTION\n";
    salida << sangria << "TYPE   = LAYERS  \n";
    if (!capas.empty()) {
        salida << sangria << "LAYERS = \"" << capas << "\" \n";
    }
    salida << sangria << "..\n";
}

namespace {

// The short name of the construction that the wall names, for its LAYERS line; empty when the
// project library lacks it.
std::string CapasDe(std::string_view construccion) {
    const ObjetoBase* entrada = BuscarConstruccionDeMuro(construccion);
    return entrada != nullptr ? entrada->ObtenerNombre() : std::string();
}

}  // namespace

// The keys must all come before LineaFin, which ends the enclosure's block; the construction
// follows as a block of its own. The kind's header line has to be written by the caller
// beforehand.
void Muro::EscribirCuerpo(std::ostream& salida, bool delProyecto) {
    EscribirLineaConstruccion(salida, delProyecto);
    if (delProyecto) {
        LineaTexto(salida, "GROUP", grupoMuro);
        if (Fijado(colorTipoHueco)) {
            LineaTexto(salida, "TIPO_HUECO", tipoHueco);
        }
        if (Fijado(colorPorcentajeHueco)) {
            LineaClave(salida, 15, "PORCENTAJE_HUECO", 33, Real14(porcentajeHueco));
        }
    }
    EscribirPosicion(salida, true);
    EscribirUbicacion(salida);
    EscribirContorno(salida);
    EscribirPasivos(salida);
    LineaFin(salida);
    EscribirBloqueConstruccion(salida, CapasDe(construccion));
    ComprobarConstruccion();
}

void Muro::EscribirBDL(std::ostream& salida) {
    EscribirCuerpo(salida, true);
}

void Muro::EscribirBDLAlternativo(std::ostream& salida) {
    EscribirCuerpo(salida, false);
}

void Muro::EscribirBDLGeometria(std::ostream& salida) {
    if (!EsNinguno(construccion)) {
        // A construction named Fachada becomes Fachada-C, or I_Fachada-C when the element lies at
        // the level of its floor. That test needs the 3-D coordinates, so without them the prefix
        // is missing.
        const std::string forma = (EstaAlNivelDelSuelo() ? "I_" : "") + construccion + "-C";
        LineaTexto(salida, "CONSTRUCTION", forma, "  ");
    }
    EscribirPosicion(salida, false);
    const std::string ubicacion = UbicacionDeOrigen(origen);
    const bool suelo = ubicacion == "BOTTOM";
    // A roof or floor with its own outline always gets an X and a Y here. Where EscribirPosicion
    // skipped one, the first vertex of the parent's outline supplies it, or 0 when that outline
    // can't be found.
    if ((suelo || ubicacion == "TOP") && poligono != "Ninguno") {
        const auto* contorno =
            padre != nullptr
                ? dynamic_cast<const Poligono*>(
                      bdPoligonos::Instancia().BuscarPoligono(TextoPropiedad(*padre, "Poligono")))
                : nullptr;
        if (!Fijado(colorX)) {
            LineaCoordenada(salida, "X", contorno != nullptr ? contorno->XVertice(0) : 0.0);
        }
        if (!Fijado(colorY)) {
            LineaCoordenada(salida, "Y", contorno != nullptr ? contorno->YVertice(0) : 0.0);
        }
    }
    if (poligono != "Ninguno" && Fijado(colorPoligono)) {
        if (Fijado(colorAzimut)) {
            // A floor is written with its mirrored outline, whose axes are swapped, so its azimuth
            // is moved by a quarter turn: 30 becomes -60. PrepararPoligonoBDL must have run first,
            // since it fills poligonoEspejo.
            LineaReal(salida, "AZIMUTH", suelo ? azimut - 90.0F : AzimutEnRango(azimut));
        }
        EscribirUbicacion(salida);
        LineaTexto(salida, "POLYGON", suelo ? poligonoEspejo : poligono);
    } else {
        if (Fijado(colorAzimut)) {
            LineaReal(salida, "AZIMUTH", azimut);
        }
        EscribirUbicacion(salida);
        EscribirContorno(salida);
    }
    LineaFin(salida);
}

// Leaves out the group, the opening keys and the passive systems, and names the construction as
// stored, both in the wall's line and as the text of LAYERS.
void Muro::EscribirBDLPorPoligono(std::ostream& salida) {
    if (!EsNinguno(construccion)) {
        LineaTexto(salida, "CONSTRUCTION", construccion, "  ");
    }
    EscribirPosicion(salida, true);
    EscribirUbicacion(salida);
    EscribirContorno(salida);
    LineaFin(salida);
    EscribirBloqueConstruccion(salida, construccion);
    ComprobarConstruccion();
}

void Muro::PrepararPoligonoBDL() {
    // Only a floor with a given outline of its own is mirrored, the same case in which
    // EscribirBDLGeometria writes poligonoEspejo.
    if (poligono == "Ninguno" || !Fijado(colorPoligono) || UbicacionDeOrigen(origen) != "BOTTOM") {
        return;
    }
    const auto* fuente =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(poligono));
    // Nothing to mirror: the geometry form keeps naming no polygon.
    if (fuente == nullptr) {
        return;
    }
    // Keeps the last 25 characters of a long name, so the base with its suffix has at most 28.
    const std::string base =
        poligono.size() > 25 ? poligono.substr(poligono.size() - 25) : poligono;
    bdPoligonos& poligonos = bdPoligonos::Instancia();
    poligonoEspejo = poligonos.CrearHijo(base + "-MR", kTipoPoligonoLibreria);
    auto* espejo = dynamic_cast<Poligono*>(poligonos.BuscarPoligono(poligonoEspejo));
    if (espejo == nullptr) {
        return;
    }
    const int n = fuente->NumeroVertices();
    espejo->PonerEntero("nVertices", n);
    for (int k = 0; k < n; ++k) {
        // The first vertex stays first and the rest run backwards: with four vertices the order is
        // 0, 3, 2, 1. Swapping X and Y reverses the sense of the outline, and the backward order
        // restores it.
        const int i = k == 0 ? 0 : n - k;
        espejo->PonerVerticeExacto(k, fuente->YVertice(i), fuente->XVertice(i));
    }
}
