/*
 * Stores a drawing rule whose five texts are driven by one table, which pairs each display name
 * with its BDL key, its field and its colour. The text and colour getters, the text setter and the
 * block reader all go through that table, and only the name, the full name and the window fraction
 * are handled by hand. The writer does not use it: a new row is read and edited at once, but is
 * saved only when EscribirBDLSinLibreria gets a line for it too.
 */
#include "library/regla_dxf.h"

#include "common/leer_bdl.h"
#include "library/formato_bdl.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

// A text property of the rule with its BDL key.
struct ReglaDXF::Texto {
    std::string_view nombre;
    std::string_view clave;
    // Pointers to members, not to data: one static table serves every rule, and each use applies
    // them to its own object.
    std::string ReglaDXF::*valor;
    PropiedadColor ReglaDXF::*color;
};

std::span<const ReglaDXF::Texto> ReglaDXF::Textos() {
    // Static, so the span returned here and the row pointers from BuscarTexto stay valid after the
    // call.
    static const Texto kTextos[] = {
        {"TipoLinea", "LINE-TYPE ", &ReglaDXF::tipoLinea, &ReglaDXF::colorTipoLinea},
        {"Color", "COLOR ", &ReglaDXF::color, &ReglaDXF::colorColor},
        {"Grupo", "GROUP ", &ReglaDXF::grupo, &ReglaDXF::colorGrupoRegla},
        {"Construccion", "CONSTRUCTION ", &ReglaDXF::construccion, &ReglaDXF::colorConstruccion},
        {"Hueco", "WINDOW ", &ReglaDXF::hueco, &ReglaDXF::colorHueco},
    };
    return kTextos;
}

const ReglaDXF::Texto* ReglaDXF::BuscarTexto(std::string_view nombre) {
    for (const Texto& t : Textos()) {
        if (t.nombre == nombre) {
            return &t;
        }
    }
    return nullptr;
}

ReglaDXF::ReglaDXF(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoReglaDXF;
    NombreCompleto = "Ninguno";
}

void ReglaDXF::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (const Texto* t = BuscarTexto(nombre)) {
        // The table is searched first, so "Grupo" answers the rule's own grupo and not the base
        // object's Grupo.
        valor = this->*(t->valor);
    } else if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Nombre completo") {
        valor = NombreCompleto;
    } else if (nombre == "porcentajeHueco") {
        valor = plataforma::FormatoNumero(porcentajeHueco, "0.00");
    }
}

void ReglaDXF::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "porcentajeHueco") {
        valor = porcentajeHueco;
    }
}

void ReglaDXF::ObtenerColor(std::string_view nombre, PropiedadColor& colorPropiedad) const {
    if (const Texto* t = BuscarTexto(nombre)) {
        colorPropiedad = this->*(t->color);
    } else if (nombre == "Nombre") {
        colorPropiedad = colorNombre;
    } else if (nombre == "porcentajeHueco") {
        colorPropiedad = colorPorcentajeHueco;
    }
}

void ReglaDXF::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (const Texto* t = BuscarTexto(nombre)) {
        // Stored without a check and without touching the colour, unlike the window fraction
        // below.
        this->*(t->valor) = valor;
    } else if (nombre == "Nombre") {
        // AceptaNombre sets the colour either way; on a refusal the old name stays.
        if (AceptaNombre(*this, colorNombre, valor)) {
            CambiarNombre(std::string(valor));
        }
    } else if (nombre == "Nombre completo") {
        NombreCompleto = valor;
    } else if (nombre == "porcentajeHueco") {
        PonerRealValidado(porcentajeHueco, colorPorcentajeHueco, valor, 0.0F, 1.0F, 0.0F);
    }
}

void ReglaDXF::PonerReal(std::string_view nombre, float valor) {
    if (nombre == "porcentajeHueco") {
        // No range check here: 1.5 is kept as given, while the same number typed as text exceeds
        // the maximum of 1 and gives 0.
        porcentajeHueco = valor;
    }
}

void ReglaDXF::LeerDeBDL(LeerBDL& lector) {
    // The block's keys do not include the name, so its colour is set here.
    colorNombre = kColorAzul;
    for (const Texto& t : Textos()) {
        LeerTextoBDL(&lector, t.clave, this->*(t.valor), this->*(t.color));
    }
    LeerRealBDL(&lector, "WINDOW_FRACTION ", porcentajeHueco, colorPorcentajeHueco);
}

// The flag is ignored and the library mark is not consulted: every rule is written.
void ReglaDXF::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    salida << " " << Entre(Nombre) << " = DXF-RULE\n"
           << "      LINE-TYPE       = " << Entre(tipoLinea) << "\n"
           << "      COLOR           = " << Entre(color) << "\n"
           << "      GROUP           = " << Entre(grupo) << "\n"
           << "      CONSTRUCTION    = " << Entre(construccion) << "\n"
           << "      WINDOW          = " << Entre(hueco) << "\n"
           << "      WINDOW_FRACTION = " << Real(porcentajeHueco) << "\n"
           << "..\n";
}
