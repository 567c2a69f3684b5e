/*
 * Holds a thermal bridge's two coefficients and its texts, answering and storing each by display
 * name through chains of string comparisons. Typed text and plain numbers both end in
 * PonerRealValidado, with limits chosen by the setter they came through, while LeerDeBDL fills the
 * fields from the block without those limits. Each coefficient has a colour beside it, which the
 * setters and the reader pass along with the value. EscribirBDL writes the keys that LeerDeBDL
 * looks up, so a key changed in one must change in the other.
 */
#include "library/puente_termico.h"

#include "common/leer_bdl.h"
#include "library/formato_bdl.h"
#include "library/lectura_bdl.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

PuenteTermico::PuenteTermico(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoPuenteTermico;
    // Runs after the base constructor, so nothing the base put in the full name survives.
    NombreCompleto.clear();
    Grupo = "_";
}

void PuenteTermico::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    // The shared identity properties are tried first; a name answered there never reaches the
    // chain below.
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Zona") {
        valor = zona;
    } else if (nombre == "Imagen") {
        valor = Imagen;
    } else if (nombre == "Fi") {
        // Two decimals are for display: 0.456 shows as 0.46. Code that needs the exact value goes
        // through ObtenerReal.
        valor = plataforma::FormatoNumero(fi, "0.00");
    } else if (nombre == "Efe") {
        valor = plataforma::FormatoNumero(efe, "0.00");
    } else {
        valor.clear();
    }
}

void PuenteTermico::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Fi") {
        valor = fi;
    } else if (nombre == "Efe") {
        valor = efe;
    }
}

void PuenteTermico::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Zona") {
        color = colorZona;
    } else if (nombre == "Fi") {
        color = colorFi;
    } else if (nombre == "Efe") {
        color = colorEfe;
    } else {
        color = kColorVerde;
    }
}

void PuenteTermico::PonerTexto(std::string_view nombre, std::string_view valor) {
    // The image has no colour of its own, so this local takes the one the shared setter hands
    // back.
    PropiedadColor sinColor = kColorVerde;
    if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Nombre completo") {
        NombreCompleto = valor;
    } else if (nombre == "Grupo") {
        Grupo = valor;
    } else if (nombre == "Zona") {
        PonerTextoPropiedad(zona, colorZona, valor, "");
    } else if (nombre == "Imagen") {
        PonerTextoPropiedad(Imagen, sinColor, valor, "");
    } else if (nombre == "Fi") {
        // The last three numbers are minimum, maximum and default: a typed 1.5 lies over 1, so 0.4
        // is stored instead.
        PonerRealValidado(fi, colorFi, valor, -1.0F, 1.0F, 0.4F);
    } else if (nombre == "Efe") {
        PonerRealValidado(efe, colorEfe, valor, 0.0F, 1.0F, 0.4F);
    }
}

void PuenteTermico::PonerReal(std::string_view nombre, float valor) {
    // The number goes through the typed-text check, as text that reads back the same float.
    const std::string texto = plataforma::FormatoC("%.9g", static_cast<double>(valor));
    if (nombre == "Fi") {
        // The same 1.5 is accepted when it comes as a number, since the limit here is 2.
        PonerRealValidado(fi, colorFi, texto, -2.0F, 2.0F, 0.45F);
    } else if (nombre == "Efe") {
        PonerRealValidado(efe, colorEfe, texto, 0.0F, 1.0F, 0.25F);
    }
}

void PuenteTermico::LeerDeBDL(LeerBDL& lector) {
    // The name is not a key of the block, so its colour is set by hand to match the values read.
    colorNombre = kColorAzul;
    PropiedadColor sinColor = kColorVerde;
    LeerTextoBDL(&lector, "NAME", NombreCompleto, colorNombreCompleto);
    LeerTextoBDL(&lector, "GROUP", Grupo, colorGrupo);
    LeerTextoBDL(&lector, "ZONE", zona, colorZona);
    LeerTextoBDL(&lector, "IMAGE", Imagen, sinColor);
    LeerRealBDL(&lector, "FRSI", efe, colorEfe);
    LeerRealBDL(&lector, "FI", fi, colorFi);
    // The mark is only ever added: a block without it leaves an earlier mark in place.
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
}

void PuenteTermico::EscribirBDL(std::ostream& salida) {
    salida << Entre(Nombre) << " = BRIDGE\n"
           << "    FRSI        = " << Real(efe) << "\n"
           << "    FI          = " << Real(fi) << "\n"
           << "    NAME        = " << Entre(NombreCompleto) << "\n"
           << "    GROUP       = " << Entre(Grupo) << "\n"
           << "    ZONE        = " << Entre(zona) << "\n"
           << "    IMAGE       = " << Entre(Imagen) << "\n"
           << (deLibreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n") << "    ..\n";
}

void PuenteTermico::EscribirBDLGeometria(std::ostream& salida) {
    salida << Entre(Nombre) << " = PUENTETERMICO\n"
           << (deLibreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n") << "    ..\n";
}

void PuenteTermico::CopiarDe(const ObjetoBase& otro) {
    // Coefficients travel as floats, not as their two-decimal texts, so the copy loses no digits.
    // The fields are written directly, with no range check and no change of colour, and the name
    // stays the receiver's own.
    otro.ObtenerReal("Fi", fi);
    otro.ObtenerReal("Efe", efe);
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerTexto("Zona", zona);
    otro.ObtenerTexto("Nombre completo", NombreCompleto);
    otro.ObtenerTexto("Imagen", Imagen);
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}
