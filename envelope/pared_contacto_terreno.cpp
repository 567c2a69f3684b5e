/*
 * Adds a depth to what Muro keeps for a wall. The accessors answer for "Profundidad" themselves
 * and hand other names to Muro, which also does the rest of the copying, reading and writing.
 * Reading takes Z-GROUND before Muro's keys; the project and alternative forms write the header
 * first, then the depth and the requirements line, and leave the body to the matching Muro writer.
 */
#include "envelope/pared_contacto_terreno.h"

#include <algorithm>

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "envelope/area_neta.h"
#include "envelope/lineas_bdl.h"
#include "platform/numeros_usuario.h"

ParedContactoTerreno::ParedContactoTerreno(std::string nombre) : Muro(std::move(nombre)) {
    tipo = 6;
}

ParedContactoTerreno::~ParedContactoTerreno() = default;

void ParedContactoTerreno::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Profundidad") {
        // With points at 0 and -2.5 the minimum goes from 1000 to 0 to -2.5; the stored depth
        // plays no part.
        float minima = 1000.0F;
        for (int i = 0; i < coordenadas.NumeroPuntos(); ++i) {
            minima = std::min(minima, coordenadas.Z(i));
        }
        valor = plataforma::FormatoNumero(minima, "0.0");
    } else {
        Muro::ObtenerTexto(nombre, valor);
    }
}

void ParedContactoTerreno::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Profundidad") {
        valor = profundidad;
    } else {
        Muro::ObtenerReal(nombre, valor);
    }
}

void ParedContactoTerreno::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Profundidad") {
        color = colorProfundidad;
    } else {
        Muro::ObtenerColor(nombre, color);
    }
}

void ParedContactoTerreno::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "Profundidad") {
        // What is set here comes back through ObtenerReal, not through ObtenerTexto, which looks
        // at the points instead.
        PonerRealValidado(profundidad, colorProfundidad, valor, -100.0F, 100.0F, 0.0F);
    } else {
        Muro::PonerTexto(nombre, valor);
    }
}

void ParedContactoTerreno::PonerReal(std::string_view nombre, float valor) {
    // No name is singled out, so "Profundidad" goes to PonerLogico too; the depth itself changes
    // through PonerTexto, CopiarDe and LeerDeBDL.
    PonerLogico(nombre, valor != 0.0F);
}

void ParedContactoTerreno::CopiarDe(const ObjetoBase& otro) {
    // Asks for the real, not the text: the text would give the source's lowest point instead of
    // its stored depth.
    otro.ObtenerReal("Profundidad", profundidad);
    Muro::CopiarDe(otro);
}

void ParedContactoTerreno::AnadirDescripcion(ListaTextos& lineas) const {
    lineas.push_back(Nombre);
    lineas.push_back(construccion);
    lineas.push_back(NombreDelEspacio());
    lineas.push_back(AreaBrutaTexto(*this));
}

void ParedContactoTerreno::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerRealBDL(&lector, "Z-GROUND", profundidad, colorProfundidad);
    Muro::LeerDeBDL(lector);
    // Numbers the engine reads from the block.
    static constexpr NumeroNoLeido kDelMotor[] = {{"ABSORPTANCE "}, {"AREA "},  {"PERIMETRO "},
                                                  {"HCEXT "},       {"HREXT "}, {"HCINT "},
                                                  {"HRINT "}};
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

void ParedContactoTerreno::EscribirBDL(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "UNDERGROUND-WALL");
    LineaReal(salida, "Z-GROUND", profundidad);
    // Passes a fixed true rather than comprobarRequisitos, as the exterior wall does and the
    // interior wall does not.
    LineaRequisitos(salida, true);
    Muro::EscribirBDL(salida);
}

void ParedContactoTerreno::EscribirBDLAlternativo(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "UNDERGROUND-WALL");
    LineaReal(salida, "Z-GROUND", profundidad);
    LineaRequisitos(salida, true);
    Muro::EscribirBDLAlternativo(salida);
}

// This class adds just the header here: the depth and the requirements line belong to the two
// fuller forms.
void ParedContactoTerreno::EscribirBDLGeometria(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "UNDERGROUND-WALL");
    Muro::EscribirBDLGeometria(salida);
}

void ParedContactoTerreno::EscribirBDLPorPoligono(std::ostream& salida) {
    // A virtual call that writes header and body together, so a header written here as well would
    // appear twice.
    EscribirBDL(salida);
}
