/*
 * Keeps an exterior wall's facing type and absorptance beside Muro's properties, and treats its
 * children as its windows. The accessors answer for their own names and pass the others to Muro,
 * except the list, which comes from the children. Copying takes the properties first and then
 * builds a fresh window for each one of the source. The writers put the header first and end with
 * the matching Muro writer; all but the geometry form write the absorptance between them.
 */
#include "envelope/pared_exterior.h"

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "envelope/area_neta.h"
#include "envelope/lineas_bdl.h"
#include "platform/numeros_usuario.h"

namespace {

constexpr int kTipoVentana = 4;

// Walks the children in order and returns the first of that name, or null when there is none; with
// duplicates, the later ones are never reached.
ObjetoBase* HijoDeNombre(const ObjetoBase& padre, std::string_view nombre) {
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        if (padre.ObtenerHijo(i)->TieneNombre(nombre)) {
            return padre.ObtenerHijo(i);
        }
    }
    return nullptr;
}

}  // namespace

void AnadirNombresVentanas(const Contenedor& muro, ListaTextos& lista) {
    muro.ListarNombres(lista);
}

ParedExterior::ParedExterior(std::string nombre) : Muro(std::move(nombre)) {
    tipo = 3;
}

ParedExterior::~ParedExterior() = default;

void ParedExterior::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "TipoParamento") {
        valor = tipoParamento;
    } else if (nombre == "Absortividad") {
        valor = plataforma::FormatoNumero(absortividad, "0.00");
    } else {
        Muro::ObtenerTexto(nombre, valor);
    }
}

void ParedExterior::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Absortividad") {
        valor = absortividad;
    } else {
        Muro::ObtenerReal(nombre, valor);
    }
}

void ParedExterior::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "TipoParamento") {
        color = colorTipoParamento;
    } else if (nombre == "Absortividad") {
        color = colorAbsortividad;
    } else {
        Muro::ObtenerColor(nombre, color);
    }
}

// Unlike the other getters, this one does not hand unknown names to Muro: the list is then left as
// it came.
void ParedExterior::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    if (nombre == "Ventanas") {
        AnadirNombresVentanas(*this, lista);
    }
}

void ParedExterior::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "TipoParamento") {
        PonerTextoPropiedad(tipoParamento, colorTipoParamento, valor, "ADIABATIC");
    } else if (nombre == "Absortividad") {
        PonerRealValidado(absortividad, colorAbsortividad, valor, 0.0F, 1.0F, 0.3F);
    } else {
        Muro::PonerTexto(nombre, valor);
    }
}

void ParedExterior::PonerReal(std::string_view nombre, float valor) {
    // "Absortividad" is not singled out either, so a real given under that name does not reach the
    // absorptance; PonerTexto sets it.
    PonerLogico(nombre, valor != 0.0F);
}

void ParedExterior::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerReal("Absortividad", absortividad);
    otro.ObtenerTexto("TipoParamento", tipoParamento);
    Muro::CopiarDe(otro);
    // The names first: copying from itself must not visit the windows it adds.
    ListaTextos ventanas;
    // When a wall with 2 windows is copied from itself, 2 names are gathered here and the loop
    // below runs twice, although the wall's own children grow meanwhile.
    for (int i = 0; i < otro.NumeroHijos(); ++i) {
        ventanas.push_back(otro.ObtenerHijo(i)->ObtenerNombre());
    }
    for (const std::string& nombre : ventanas) {
        // Found again by name on each round; two source children sharing a name would both lead to
        // the first of them.
        const ObjetoBase* fuente = HijoDeNombre(otro, nombre);
        if (fuente == nullptr) {
            continue;
        }
        // CrearHijo gives back the new window's name, not the window, so the child has to be
        // looked up before it can be filled. If it is not found, nothing is copied for this name.
        if (ObjetoBase* ventana = HijoDeNombre(*this, CrearHijo(Nombre + "_V", kTipoVentana))) {
            ventana->CopiarDe(*fuente);
        }
    }
}

void ParedExterior::AnadirDescripcion(ListaTextos& lineas) const {
    lineas.push_back(Nombre);
    lineas.push_back(construccion);
    lineas.push_back(NombreDelEspacio());
    lineas.push_back(plataforma::FormatoNumero(absortividad, "0.00"));
    lineas.push_back(AreaNetaTexto(*this));
    lineas.push_back(OrientacionTexto(*this));
}

// Widths and alignments are parallel lists of six, appended after whatever the caller's lists
// hold. The widths add up to 25 + 20 + 23 + 3 x 10.7 = 100.1, so widening one column calls for
// narrowing another to keep that total.
void ParedExterior::FormatoColumnasTabla(ListaTextos& anchos, ListaTextos& alineaciones) const {
    const std::string ancho = plataforma::FormatoNumero(10.7, "0.00");
    anchos.insert(anchos.end(), {"25", "20", "23", ancho, ancho, ancho});
    alineaciones.insert(alineaciones.end(),
                        {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"});
}

// The titles follow the order of AnadirDescripcion's six lines, so "Color" heads the fourth, the
// absorptance. A column added or moved must change there, here and in FormatoColumnasTabla alike.
void ParedExterior::TitulosColumnasTabla(ListaTextos& titulos) const {
    titulos.insert(titulos.end(),
                   {"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"});
}

void ParedExterior::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerRealBDL(&lector, "ABSORPTANCE ", absortividad, colorAbsortividad);
    Muro::LeerDeBDL(lector);
    // Surface films the engine reads from the block.
    static constexpr NumeroNoLeido kDelMotor[] = {{"HCEXT "}, {"HREXT "}, {"HCINT "}, {"HRINT "}};
    // ABSORPTANCE is not in this list because it was read into absortividad above; the ground and
    // interior walls, which keep no such field, do list it.
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

void ParedExterior::EscribirBDL(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    LineaReal(salida, "ABSORPTANCE", absortividad);
    LineaRequisitos(salida, true);
    Muro::EscribirBDL(salida);
}

void ParedExterior::EscribirBDLAlternativo(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    LineaReal(salida, "ABSORPTANCE", absortividad);
    LineaRequisitos(salida, true);
    Muro::EscribirBDLAlternativo(salida);
}

void ParedExterior::EscribirBDLGeometria(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    Muro::EscribirBDLGeometria(salida);
}

// Carries the absorptance but, unlike the project form, adds no requirements line before handing
// over to Muro's polygon writer.
void ParedExterior::EscribirBDLPorPoligono(std::ostream& salida) {
    LineaCabecera(salida, Nombre, "EXTERIOR-WALL");
    LineaReal(salida, "ABSORPTANCE", absortividad);
    Muro::EscribirBDLPorPoligono(salida);
}
