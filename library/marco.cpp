/*
 * Holds a window frame's three numbers and gives access to them by property name, through one
 * table that ties each name to its value, colour and accepted range. Text and colour access tries
 * the base class's identity properties first, then the table, then the few names left. Loading
 * fills the same fields from a block, and the writers produce a project, a library and a
 * calculation form.
 */
#include "library/marco.h"

#include "common/leer_bdl.h"
#include "library/formato_bdl.h"
#include "library/grupos_construccion.h"
#include "library/lectura_bdl.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

// One row per number. The pointers to members let one row serve any Marco object, so the getters
// and setters need no branch per number; reading, writing and copying still name each field.
struct Marco::Valor {
    std::string_view nombre;
    float Marco::*valor;
    PropiedadColor Marco::*color;
    float minimo;
    float maximo;
    float defecto;
};

const Marco::Valor* Marco::BuscarValor(std::string_view nombre) {
    // The defaults in the last column repeat the field initialisers of the class (0.1, 5.6, 0.9),
    // so change both together. The minimum of 0.00001 keeps a typed 0 out of width and
    // absorptance, while the conductance range starts at 0 itself.
    static constexpr Valor kValores[] = {
        {"frameWidth", &Marco::frameWidth, &Marco::colorAncho, 0.00001F, 1.0F, 0.1F},
        {"frameConduct", &Marco::frameConduct, &Marco::colorConductancia, 0.0F, 7.14F, 5.6F},
        {"frameAbs", &Marco::frameAbs, &Marco::colorAbsortancia, 0.00001F, 1.0F, 0.9F},
    };
    for (const Valor& v : kValores) {
        if (v.nombre == nombre) {
            return &v;
        }
    }
    return nullptr;
}

Marco::Marco(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoMarco;
    Grupo = grupos::kOtro;
    utilizado = false;
}

void Marco::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        // The two-decimal picture can drop digits; code that needs the stored value takes it from
        // ObtenerReal.
        valor = plataforma::FormatoNumero(this->*(v->valor), "0.00");
    } else if (nombre == "Nombre") {
        valor = Nombre;
    }
}

void Marco::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const Valor* v = BuscarValor(nombre)) {
        valor = this->*(v->valor);
    }
}

void Marco::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        color = this->*(v->color);
    } else if (nombre == "Nombre") {
        color = colorNombre;
    }
}

void Marco::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (PonerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        PonerRealValidadoConTexto(nombre, this->*(v->valor), this->*(v->color), valor, v->minimo,
                                  v->maximo, v->defecto);
    } else if (nombre == "Nombre") {
        // A refused text never reaches CambiarNombre.
        if (AceptaNombre(*this, colorNombre, valor)) {
            CambiarNombre(std::string(valor));
        }
    } else if (nombre == "Libreria") {
        // Only the exact word YES sets the flag; "yes" or an empty text clears it.
        deLibreria = valor == "YES";
    }
}

void Marco::PonerReal(std::string_view nombre, float valor) {
    if (const Valor* v = BuscarValor(nombre)) {
        this->*(v->valor) = valor;
    }
}

void Marco::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Utilizado") {
        utilizado = valor;
    }
}

void Marco::LeerDeBDL(LeerBDL& lector) {
    // The name itself is not read here, only its colour is set; the other keys hand the reader
    // value and colour together.
    colorNombre = kColorAzul;
    LeerTextoBDL(&lector, "GROUP ", Grupo, colorGrupo);
    if (Grupo.empty()) {
        Grupo = grupos::kOtro;
    }
    LeerRealBDL(&lector, "FRAME-WIDTH ", frameWidth, colorAncho);
    LeerRealBDL(&lector, "FRAME-CONDUCT ", frameConduct, colorConductancia);
    LeerRealBDL(&lector, "FRAME-ABS ", frameAbs, colorAbsortancia);
    // The reader wants a colour but this name has none to keep, so it goes into a local that is
    // dropped.
    PropiedadColor ignorado = kColorVerde;
    LeerTextoBDL(&lector, "NAME_VANTORA ", NombreVantora, ignorado);
    // The mark is only ever added here: an element already marked keeps it when the test fails,
    // whereas the used flag below is overwritten either way.
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    utilizado = lectura_bdl::Si(lector, "UTIL ");
}

// The block is left open: each caller must still add the LIBRARY and UTIL lines and the closing
// "..".
void Marco::EscribirCuerpo(std::ostream& salida) const {
    salida << " " << Entre(Nombre) << " = NAME-FRAME\n"
           << "      GROUP         = " << Entre(Grupo) << "\n"
           << "      FRAME-WIDTH   = " << Real(frameWidth) << "\n"
           << "      FRAME-CONDUCT = " << Real(frameConduct) << "\n"
           << "      FRAME-ABS     = " << Real(frameAbs) << "\n"
           << "      NAME_VANTORA  = " << Entre(NombreVantora) << "\n";
}

void Marco::EscribirBDL(std::ostream& salida) {
    if (deLibreria) {
        return;
    }
    EscribirCuerpo(salida);
    salida << "      LIBRARY       = NO\n"
           << (utilizado ? "      UTIL          =  YES\n" : "      UTIL          =  NO\n")
           << "..\n";
}

void Marco::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    EscribirCuerpo(salida);
    // Writes NO even for a frame that carries the library mark, so the block describes it as a
    // project element.
    salida << "                LIBRARY       = NO\n"
           << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n") << "..\n";
}

void Marco::EscribirBDLCalculo(std::ostream& salida) {
    if (!utilizado) {
        return;
    }
    salida << "      FRAME-WIDTH   = " << Real(frameWidth) << "\n"
           << "      FRAME-CONDUCT = " << Real(frameConduct) << "\n";
}

// The frame's own name, its full name, the colours and the used flag are not copied.
void Marco::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerReal("frameWidth", frameWidth);
    otro.ObtenerReal("frameConduct", frameConduct);
    otro.ObtenerReal("frameAbs", frameAbs);
    otro.ObtenerTexto("Vantora", NombreVantora);
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}
