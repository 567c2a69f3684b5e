/*
 * Holds a load type and four percentages, and moves them between typed text, BDL blocks and other
 * objects. One table ties each fraction's display name and BDL key to its member, so getting,
 * typing and reading go through the same rows. Writing and copying spell the fractions out one by
 * one, so a new fraction must be added there as well as in the table.
 */
#include "library/descripcion_condicion.h"

#include "common/leer_bdl.h"
#include "library/formato_bdl.h"
#include "library/tipos_objeto.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

// A row of the table; the member pointer lets one loop or lookup reach the field in whichever
// object is at hand.
struct DescripcionCondicion::Fraccion {
    std::string_view nombre;
    std::string_view clave;
    float DescripcionCondicion::*valor;
};

std::span<const DescripcionCondicion::Fraccion> DescripcionCondicion::Fracciones() {
    // The BDL keys end in a blank, while the display names must match the callers' text exactly,
    // accents included. The rows are static, so the pointers that BuscarFraccion gives out stay
    // valid.
    static constexpr Fraccion kFracciones[] = {
        {"Fracción latente", "FRACTION-LATENT ", &DescripcionCondicion::latente},
        {"Fracción sensible", "FRACTION-SENSIBLE ", &DescripcionCondicion::sensible},
        {"Fracción convectivo", "FRACTION-CONVECTIVE ", &DescripcionCondicion::convectivo},
        {"Fracción radiante", "FRACTION-RADIANT ", &DescripcionCondicion::radiante},
    };
    return kFracciones;
}

// Null means the name is no fraction; the callers then try their other properties.
const DescripcionCondicion::Fraccion* DescripcionCondicion::BuscarFraccion(
    std::string_view nombre) {
    for (const Fraccion& f : Fracciones()) {
        if (f.nombre == nombre) {
            return &f;
        }
    }
    return nullptr;
}

DescripcionCondicion::DescripcionCondicion(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoDescripcionCondicion;
}

void DescripcionCondicion::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (const Fraccion* f = BuscarFraccion(nombre)) {
        valor = plataforma::FormatoNumero(this->*(f->valor), "0.00");
    } else if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Tipo") {
        valor = tipoCarga;
    }
}

void DescripcionCondicion::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const Fraccion* f = BuscarFraccion(nombre)) {
        valor = this->*(f->valor);
    }
}

void DescripcionCondicion::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Modificado") {
        valor = modificado;
    }
}

void DescripcionCondicion::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (const Fraccion* f = BuscarFraccion(nombre)) {
        // The validating call wants a colour to set, but this class keeps none, so a local one
        // takes it and is dropped.
        PropiedadColor sinColor = kColorVerde;
        PonerRealValidadoConTexto(nombre, this->*(f->valor), sinColor, valor, 0.0F, 100.0F, 0.0F);
        // The sum uses the value just stored, after validation: with convective 40, typing radiant
        // 30 makes sensible 70. Typing the sensible fraction itself leaves its two parts alone.
        if (f->valor == &DescripcionCondicion::convectivo ||
            f->valor == &DescripcionCondicion::radiante) {
            sensible = convectivo + radiante;
        }
    } else if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Tipo") {
        tipoCarga = valor;
    }
}

void DescripcionCondicion::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Modificado") {
        modificado = valor;
    }
}

void DescripcionCondicion::LeerDeBDL(LeerBDL& lector) {
    PropiedadColor sinColor = kColorVerde;
    LeerTextoBDL(&lector, "TYPE ", tipoCarga, sinColor);
    // The fractions go straight into their members, without the range check or the sum that typed
    // values get.
    for (const Fraccion& f : Fracciones()) {
        LeerRealBDL(&lector, f.clave, this->*(f.valor), sinColor);
    }
}

// The sensible fraction is written as held, not summed again, so a value read from a file that
// differs from its parts is kept.
void DescripcionCondicion::EscribirBDL(std::ostream& salida) {
    salida << Entre(Nombre) << " = DESCRIPTION-CONDICTION\n"
           << "    TYPE                = " << Entre(tipoCarga) << "\n"
           << "    FRACTION-LATENT     = " << Real(latente) << "\n"
           << "    FRACTION-SENSIBLE   = " << Real(sensible) << "\n"
           << "    FRACTION-CONVECTIVE = " << Real(convectivo) << "\n"
           << "    FRACTION-RADIANT    = " << Real(radiante) << "\n"
           << "..\n";
}

// Goes through the other object's properties by name, with this object's fields as out-values: a
// property the other does not answer leaves the value here unchanged. Name and "Modificado" are
// not copied.
void DescripcionCondicion::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Tipo", tipoCarga);
    otro.ObtenerReal("Fracción latente", latente);
    otro.ObtenerReal("Fracción sensible", sensible);
    otro.ObtenerReal("Fracción convectivo", convectivo);
    otro.ObtenerReal("Fracción radiante", radiante);
}
