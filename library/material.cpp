/*
 * Holds a building material described either by properties (thickness, conductivity, density,
 * specific heat) or by a plain resistance; one text field makes the choice and decides which lines
 * the writers put out. Access by name runs through a table of the numbers, after the identity
 * properties of the base class where text or colour is asked for. Two readers fill the same fields
 * from differently keyed blocks. Two writers share one block body, and a third writes the shorter
 * calculation form, storing the calculation name in the object as it goes.
 */
#include "library/material.h"

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "library/directorios.h"
#include "library/formato_bdl.h"
#include "library/lectura_bdl.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

// The two flags narrow what a row offers: a number can be read and set as text while PonerReal
// ignores it and ObtenerColor answers plain green for it.
struct Material::PropiedadReal {
    std::string_view nombre;
    float Material::*valor;
    PropiedadColor Material::*color;
    std::string_view patron;  // a picture, or "%g"
    float minimo;
    float maximo;
    float defecto;
    bool ponerReal;     // PonerReal takes it
    bool informaColor;  // ObtenerColor answers it
};

std::span<const Material::PropiedadReal> Material::PropiedadesReales() {
    // The thickness bounds take those of "Espesor": the ones handed down could accept no value.
    static constexpr PropiedadReal kTabla[] = {
        {"Espesor", &Material::espesor, &Material::colorEspesor, "0.000", 0.00001F, 5.0F, 0.1F,
         true, true},
        {"EspesorMinimo", &Material::espesorMinimo, &Material::colorEspesorMinimo, "0.000",
         0.00001F, 5.0F, 0.0001F, false, false},
        {"EspesorMaximo", &Material::espesorMaximo, &Material::colorEspesorMaximo, "0.000",
         0.00001F, 5.0F, 0.1F, false, false},
        {"Conductividad", &Material::conductividad, &Material::colorConductividad, "0.000",
         0.00001F, 500.0F, 0.6F, true, true},
        {"Densidad", &Material::densidad, &Material::colorDensidad, "0", 0.00001F, 15000.0F,
         1500.0F, true, true},
        {"Vapor P", &Material::vaporP, &Material::colorVaporP, "%g", 1.0F, 1e30F, 1.0F, true, true},
        {"Resistencia", &Material::resistencia, &Material::colorResistencia, "0.000", 0.00001F,
         1000.0F, 0.2F, true, true},
        {"Vapor R", &Material::vaporR, &Material::colorVaporR, "0.000", 0.055F, 1e20F, 0.055F, true,
         true},
        {"Calor especifico", &Material::calorEspecifico, &Material::colorCalorEspecifico, "0",
         0.00001F, 8000.0F, 800.0F, true, true},
    };
    // The table has static storage, so the span, and the row pointers BuscarReal takes from it,
    // stay valid after the call.
    return kTabla;
}

const Material::PropiedadReal* Material::BuscarReal(std::string_view nombre) {
    for (const PropiedadReal& p : PropiedadesReales()) {
        if (p.nombre == nombre) {
            return &p;
        }
    }
    return nullptr;
}

Material::Material(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoMaterial;
    Grupo = "Otro";
    // The path is worked out once, at construction; a later change of directories does not reach
    // materials already made.
    Imagen = Directorios::Instancia().RutaImagen("Ladrillo.bmp").string();
    utilizado = false;
}

void Material::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const PropiedadReal* p = BuscarReal(nombre)) {
        // "%g" suits the range of "Vapor P", which goes up to 1e30: that value prints as "1e+30"
        // instead of a long row of digits. The other rows go through a fixed picture.
        const double v = this->*(p->valor);
        valor = p->patron == "%g" ? plataforma::FormatoC("%g", v)
                                  : plataforma::FormatoNumero(v, p->patron);
    } else if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Tipologia") {
        valor = tipologia;
    } else if (nombre == "Imagen") {
        valor = Imagen;
    } else {
        // An unknown name empties the caller's string, so a default put there beforehand is lost.
        // Marco leaves it alone in the same case.
        valor.clear();
    }
}

void Material::ObtenerReal(std::string_view nombre, float& valor) const {
    const PropiedadReal* p = BuscarReal(nombre);
    // An unknown name writes 0 over the caller's value, while ObtenerLogico leaves its out-value
    // untouched.
    valor = p != nullptr ? this->*(p->valor) : 0.0F;
}

void Material::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Cambio Espesor") {
        valor = cambioEspesor;
    }
}

void Material::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    const PropiedadReal* p = BuscarReal(nombre);
    // "EspesorMinimo" and "EspesorMaximo" are found in the table but have informaColor false, so
    // they fall through to green whatever their own colour fields hold.
    if (p != nullptr && p->informaColor) {
        color = this->*(p->color);
    } else if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Tipologia") {
        color = colorTipologia;
    } else {
        color = kColorVerde;
    }
}

void Material::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (PonerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const PropiedadReal* p = BuscarReal(nombre)) {
        // Range and default come from the row: a typed "Densidad" is checked against 0.00001 to
        // 15000, with 1500 as its default.
        PonerRealValidadoConTexto(nombre, this->*(p->valor), this->*(p->color), valor, p->minimo,
                                  p->maximo, p->defecto);
    } else if (nombre == "Nombre") {
        if (AceptaNombre(*this, colorNombre, valor)) {
            CambiarNombre(std::string(valor));
        }
    } else if (nombre == "Tipologia") {
        PonerTextoPropiedad(tipologia, colorTipologia, valor, kPropiedades);
    } else if (nombre == "Imagen") {
        PonerTextoPropiedad(Imagen, colorImagen, valor, "");
    } else if (nombre == "Libreria") {
        // Only the exact word YES sets the flag; any other text clears it.
        deLibreria = valor == "YES";
    }
}

void Material::PonerReal(std::string_view nombre, float valor) {
    const PropiedadReal* p = BuscarReal(nombre);
    // The two thickness limits are ignored here without notice; they change through text, loading
    // or copying. Rows that are taken store the number with no range check and keep their colour.
    if (p != nullptr && p->ponerReal) {
        this->*(p->valor) = valor;
    }
}

void Material::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Utilizado") {
        utilizado = valor;
    } else if (nombre == "Cambio Espesor") {
        cambioEspesor = valor;
    } else if (nombre == "Libreria") {
        deLibreria = valor;
    }
}

namespace {

// TYPE: the file's words for the two kinds; another word leaves the kind.
void LeerTipologia(const LeerBDL& lector, std::string_view clave, std::string& tipologia,
                   PropiedadColor& color) {
    // Read into a local, so a block without a recognised word cannot overwrite the kind already
    // held.
    std::string tipo;
    ObjetoBase::LeerTextoBDL(&lector, clave, tipo, color);
    if (tipo == "PROPERTIES") {
        tipologia = Material::kPropiedades;
    } else if (tipo == "RESISTANCE") {
        tipologia = Material::kResistencia;
    }
}

}  // namespace

void Material::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerTipologia(lector, "TYPE ", tipologia, colorTipologia);
    LeerTextoBDL(&lector, "NAME", NombreCompleto, colorNombreCompleto);
    LeerTextoBDL(&lector, "GROUP", Grupo, colorGrupo);
    // Runs after the read, so a block that leaves the group empty still ends with one.
    if (Grupo.empty()) {
        Grupo = "Otro";
    }
    LeerTextoBDL(&lector, "IMAGE", Imagen, colorImagen);
    LeerRealBDL(&lector, "CONDUCTIVITY", conductividad, colorConductividad);
    // With its trailing blank the key is no prefix of THICKNESS_CHANGE, THICKNESS_MAX or
    // THICKNESS_MIN, which the same block can hold; keep the blank.
    LeerRealBDL(&lector, "THICKNESS ", espesor, colorEspesor);
    std::string cambio;
    LeerTextoBDL(&lector, "THICKNESS_CHANGE", cambio, colorEspesor);
    // Only an exact NO turns the flag off. The local starts empty, so a block that gives no text
    // for the key yields true.
    cambioEspesor = cambio != "NO";
    LeerRealBDL(&lector, "THICKNESS_MAX", espesorMaximo, colorEspesorMaximo);
    LeerRealBDL(&lector, "THICKNESS_MIN", espesorMinimo, colorEspesorMinimo);
    LeerRealBDL(&lector, "DENSITY", densidad, colorDensidad);
    LeerRealBDL(&lector, "SPECIFIC-HEAT", calorEspecifico, colorCalorEspecifico);
    LeerRealBDL(&lector, "VAPOUR-DIFFUSIVITY-FACTOR", vaporP, colorVaporP);
    LeerRealBDL(&lector, "RESISTANCE", resistencia, colorResistencia);
    LeerRealBDL(&lector, "VAPOUR-RESISTIVITY", vaporR, colorVaporR);
    // A resistance layer's vapour resistance, as the engine reads it.
    AvisarNumeroNoLeido(lector, {"VAPOUR-RESISTANCE"});
    // No colour is kept for this name, so the one the reader gives is dropped.
    PropiedadColor ignorado = kColorVerde;
    LeerTextoBDL(&lector, "NAME_VANTORA", NombreVantora, ignorado);
    // Adds the mark but never removes it, so reading into an element already marked leaves it
    // marked.
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    utilizado = lectura_bdl::Si(lector, "UTIL ");
}

// Fills the same fields from the catalogue's shorter keys, such as TH for THICKNESS. The thickness
// limits, the change flag and NombreVantora are not read and keep what they held, and an empty
// group gets no fallback as it does in LeerDeBDL.
void Material::LeerCatalogo(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerTipologia(lector, "TYPE", tipologia, colorTipologia);
    LeerTextoBDL(&lector, "NAME", NombreCompleto, colorNombreCompleto);
    LeerTextoBDL(&lector, "GROUP", Grupo, colorGrupo);
    LeerTextoBDL(&lector, "IMAGE", Imagen, colorImagen);
    LeerRealBDL(&lector, "TH", espesor, colorEspesor);
    LeerRealBDL(&lector, "COND", conductividad, colorConductividad);
    LeerRealBDL(&lector, "DENS", densidad, colorDensidad);
    LeerRealBDL(&lector, "S-H", calorEspecifico, colorCalorEspecifico);
    LeerRealBDL(&lector, "V-DIF", vaporP, colorVaporP);
    LeerRealBDL(&lector, "RESISTANCE", resistencia, colorResistencia);
    LeerRealBDL(&lector, "V-RES", vaporR, colorVaporR);
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    utilizado = lectura_bdl::Si(lector, "UTIL ");
}

void Material::EscribirBDL(std::ostream& salida) {
    // The thickness-change line has no line end of its own: the next key follows on it.
    EscribirBloque(salida, cambioEspesor ? "    THICKNESS_CHANGE  =        YES"
                                         : "    THICKNESS_CHANGE  =        NO");
}

void Material::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    // Here the text closes its own line, so THICKNESS_MAX starts on a fresh one.
    EscribirBloque(salida, cambioEspesor ? "    THICKNESS_CHANGE         = YES\n"
                                         : "    THICKNESS_CHANGE         = NO\n");
}

// The caller passes the finished THICKNESS_CHANGE text, with or without a line end, because that
// is all the two public writers differ in. It is used for the properties kind only.
void Material::EscribirBloque(std::ostream& salida, std::string_view cambioEspesor) {
    // Applies to both public writers: a material with the library mark writes nothing through
    // either.
    if (deLibreria) {
        return;
    }
    salida << Entre(Nombre) << " = MATERIAL\n";
    // Any typology other than kPropiedades takes the second branch, so a text that is neither kind
    // is written as RESISTANCE.
    if (tipologia == kPropiedades) {
        salida << "    TYPE              = PROPERTIES\n"
               << "    THICKNESS         = " << Real(espesor) << "\n"
               << cambioEspesor  //
               << "    THICKNESS_MAX         = " << Real(espesorMaximo) << "\n"
               << "    THICKNESS_MIN         = " << Real(espesorMinimo) << "\n"
               << "    CONDUCTIVITY      = " << Real(conductividad) << "\n"
               << "    DENSITY           = " << Real(densidad) << "\n"
               << "    SPECIFIC-HEAT     = " << Real(calorEspecifico) << "\n";
    } else {
        // The numbers of the other kind are not written: a resistance material loses its
        // thickness, conductivity, density and specific heat in the block, just as a properties
        // one loses RESISTANCE and VAPOUR-RESISTIVITY.
        salida << "    TYPE               = RESISTANCE\n"
               << "    RESISTANCE         = " << Real(resistencia) << "\n"
               << "    VAPOUR-RESISTIVITY = " << Real(vaporR) << "\n";
    }
    salida << "    VAPOUR-DIFFUSIVITY-FACTOR = " << Real(vaporP) << "\n"
           << "    NAME          = " << Entre(NombreCompleto) << "\n";
    // With no GROUP line in the block, a newly made material that reads it ends up in "Otro".
    if (!Grupo.empty()) {
        salida << "    GROUP         = " << Entre(Grupo) << "\n";
    }
    salida << "    IMAGE          = " << Entre(Imagen) << "\n"
           << "    NAME_VANTORA   = " << Entre(NombreVantora) << "\n"
           << "    LIBRARY       = NO\n"
           << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n")
           << "    ..\n";
}

// A name already given in vantora is returned whole, whatever its length. Otherwise the last 32
// characters of nombre are kept: one of 40 loses its first 8 (40 - 32), one of 32 or fewer stays
// as it is. Cutting at the front keeps names apart that differ only at the end, but two long names
// with the same last 32 characters come out alike.
std::string Material::NombreDeCalculo(std::string_view nombre, std::string_view vantora) {
    constexpr std::size_t kMaximo = 32;
    if (!vantora.empty()) {
        return std::string(vantora);
    }
    return std::string(nombre.size() > kMaximo ? nombre.substr(nombre.size() - kMaximo) : nombre);
}

void Material::EscribirBDLCalculo(std::ostream& salida) {
    if (!utilizado) {
        return;
    }
    // The result is stored, not just printed. Once it is non-empty, later calls return it
    // unchanged even if Nombre changes, and the ordinary writers put it out as NAME_VANTORA. An
    // unused material has returned above and keeps its field as it was.
    NombreVantora = NombreDeCalculo(Nombre, NombreVantora);
    salida << Entre(NombreVantora) << " = MATERIAL\n";
    // The calculation form carries only the numbers of the chosen kind; vapour values, thickness
    // limits, group, image and flags stay out.
    if (tipologia == kPropiedades) {
        salida << "    TYPE              = PROPERTIES\n"
               << "    THICKNESS         = " << Real(espesor) << "\n"
               << "    CONDUCTIVITY      = " << Real(conductividad) << "\n"
               << "    DENSITY           = " << Real(densidad) << "\n"
               << "    SPECIFIC-HEAT     = " << Real(calorEspecifico) << "\n";
    } else {
        salida << "    TYPE               = RESISTANCE\n"
               << "    RESISTANCE         = " << Real(resistencia) << "\n";
    }
    salida << "    ..\n";
}

// Reads the source through its named getters, so it need not be a Material; what happens to a name
// it does not know is then up to its class. The material's own name, the colours and the used flag
// are not copied.
void Material::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Tipologia", tipologia);
    // Taken as a number, not as text: through the "0.000" picture a thickness of 0.0125 would lose
    // its fourth decimal. The value is stored without the range check of PonerTexto.
    otro.ObtenerReal("Espesor", espesor);
    otro.ObtenerReal("EspesorMinimo", espesorMinimo);
    otro.ObtenerReal("EspesorMaximo", espesorMaximo);
    otro.ObtenerLogico("Cambio Espesor", cambioEspesor);
    otro.ObtenerReal("Conductividad", conductividad);
    otro.ObtenerReal("Densidad", densidad);
    otro.ObtenerReal("Calor especifico", calorEspecifico);
    otro.ObtenerReal("Vapor P", vaporP);
    otro.ObtenerReal("Resistencia", resistencia);
    otro.ObtenerReal("Vapor R", vaporR);
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerTexto("Nombre completo", NombreCompleto);
    otro.ObtenerTexto("Imagen", Imagen);
    otro.ObtenerTexto("Vantora", NombreVantora);
    // The mark is taken over but never cleared, so copying from a project element leaves a library
    // one marked.
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}
