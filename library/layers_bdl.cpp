// The text forms of a construction: the LAYERS block it reads, its short catalogue form, and the
// full, alternative and calculation-input blocks it writes.

#include <algorithm>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/numeros_no_leidos.h"
#include "library/formato_bdl.h"
#include "library/grupos_construccion.h"
#include "library/layers.h"
#include "library/lectura_bdl.h"
#include "library/material.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;
using formato_bdl::SiNo;

namespace {

// A list line: the opening, then each entry between `prefijo` and `medio`, the last one between
// `prefijo` and `ultimo`. Nothing at all for no entries.
void EscribirLista(std::ostream& salida, std::string_view apertura,
                   const std::vector<std::string>& entradas, std::string_view prefijo,
                   std::string_view medio, std::string_view ultimo) {
    // No entries means no key at all, not an empty pair of parentheses.
    if (entradas.empty()) {
        return;
    }
    salida << apertura;
    // The closing parenthesis and the line end belong to `ultimo`, so a caller must include them
    // there. Entries a and b with prefix " ", middle "," and last ")\n" come out as " a, b)" after
    // the opening.
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        salida << prefijo << entradas[i] << (i + 1 < entradas.size() ? medio : ultimo);
    }
}

// Gives one entry per text in the same order, empty texts included, so the material names stay in
// step with the thicknesses.
std::vector<std::string> Entrecomillados(const ListaTextos& textos) {
    std::vector<std::string> entradas;
    for (const std::string& t : textos) {
        entradas.push_back(Entre(t));
    }
    return entradas;
}

// The format must hold a single conversion that takes a double.
std::string Numero(const char* formato, double valor) {
    return plataforma::FormatoC(formato, valor);
}

}  // namespace

// Fills the construction from its block in an order that matters: the material names come before
// the thicknesses cut to their number and before CompletarMateriales, and the group comes before
// the floor data that depends on it. The parent library has to be known beforehand, since it
// decides where missing materials are created.
void Layers::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    materiales.clear();
    espesores.clear();
    tipos.clear();
    // The bands "A" to "F" given by the constructor go too, so the bands held afterwards are those
    // of the block.
    vigencia->clear();
    edificios->clear();

    PropiedadColor ignorado = kColorVerde;
    LeerTextoBDL(&lector, "GROUP ", Grupo, colorGrupo);
    LeerTextoBDL(&lector, "NAME_VANTORA ", NombreVantora, ignorado);
    LeerTextoBDL(&lector, "NAME ", NombreCompleto, colorNombreCompleto);
    // A block that leaves the full name empty takes the construction's own name, so there is
    // something to show.
    if (NombreCompleto.empty()) {
        NombreCompleto = Nombre;
    }
    LeerEnteroBDL(&lector, "TYPE-DEFINITION ", tipoDefinicion, ignorado);
    if (Grupo.empty()) {
        Grupo = grupos::kOtro;
    }

    LeerListaTextosBDL(&lector, "MATERIAL ", materiales, ignorado);
    AvisarListaMalEscrita(lector, "THICKNESS ");
    std::vector<float> valores;
    // The two counts are compared only when both lists hold something; a block without layers or
    // without thicknesses gives no mismatch warning here.
    if (lector.LeerListaReales("THICKNESS ", valores) > 0 && !materiales.empty()) {
        AvisarListaDesparejada(lector, "THICKNESS ", valores.size(), "MATERIAL", materiales.size());
    }
    // Pairs are kept up to the shorter list. Two materials with three thicknesses drop the third
    // value; three materials with two thicknesses keep all three names, and EspesorCapa then gives
    // 0 for the last.
    const std::size_t capas = std::min(materiales.size(), valores.size());
    for (std::size_t i = 0; i < capas; ++i) {
        // Stored as text, like a typed thickness. Seven decimals keep thin layers apart from 0:
        // half a millimetre is held with the digits 0.0005000.
        espesores.push_back(plataforma::FormatoNumero(valores[i], "0.0000000"));
    }

    // Only sets the mark, so a construction already marked stays marked; the used flag below is
    // assigned either way.
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    // Assigned directly and not through PonerLogico, so reading marks no material as used.
    // EscribirCapas does that when the block is written.
    utilizado = lectura_bdl::Si(lector, "UTIL ");
    // Has to follow the reading of the material names, which are what it goes through.
    CompletarMateriales();

    LeerListaTextosBDL(&lector, "TYPE-LAYER ", tipos, ignorado);
    LeerListaTextosBDL(&lector, "VIGENCIA ", *vigencia, ignorado);
    LeerListaTextosBDL(&lector, "BUILDING ", *edificios, ignorado);

    // The colour is handed over only for flags that EscribirBDL writes conditionally,
    // "AISLAMIENTO" and "ESTANQUEIDAD"; the other flags are written in every full block or, for
    // "VERTICAL", in every floor block.
    aislamiento = lectura_bdl::Si(lector, "AISLAMIENTO ", &colorAislamiento);
    LeerEnteroBDL(&lector, "ESPESOR ", espesorEntero, colorEspesorEntero);
    LeerTextoBDL(&lector, "IMAGE ", Imagen, ignorado);
    defecto = lectura_bdl::Si(lector, "DEFAULT ");
    estanqueidad = lectura_bdl::Si(lector, "ESTANQUEIDAD ", &colorEstanqueidad);

    LeerEnteroBDL(&lector, "AISLANTE-COL ", colocacion, colorColocacion);
    LeerRealBDL(&lector, "RELATION ", relacion, colorRelacion);
    LeerRealBDL(&lector, "TRANSMITANCIA ", transmitancia, colorTransmitancia);
    LeerRealBDL(&lector, "WEIGHT ", peso, colorPeso);
    LeerTextoBDL(&lector, "AISLANTE-POSITION ", posicion, colorPosicion);

    // Floors alone read these values; in other groups the fields keep what they held. "VERTICAL"
    // is taken from the block itself and not worked out from the floor type, as PonerTexto does.
    if (Grupo == grupos::kSuelos) {
        LeerEnteroBDL(&lector, "FLOOR-TYPE ", tipoSuelo, ignorado);
        LeerEnteroBDL(&lector, "EDGE-INSULATION ", aislantePerimetral, ignorado);
        LeerRealBDL(&lector, "EDGE-RESISTANCE ", resistenciaPerimetral, colorResistenciaPerimetral);
        LeerRealBDL(&lector, "DEPTH ", profundidad, colorProfundidad);
        vertical = lectura_bdl::Si(lector, "VERTICAL ");
    } else {
        // Read for floors only; the engine reads them from any block.
        static constexpr NumeroNoLeido kDelMotor[] = {
            {"FLOOR-TYPE ", true}, {"EDGE-INSULATION ", true}, {"EDGE-RESISTANCE "}, {"DEPTH "}};
        AvisarNumerosNoLeidos(lector, kDelMotor);
    }
}

// Reads the short form: material names, thicknesses and the I-F-R value, leaving group, bands and
// flags as they were. It does not create missing materials or cut the thicknesses to the number of
// names. The thicknesses are added after those held, so it needs a construction that has none yet.
void Layers::LeerCatalogoConstruccion(LeerBDL& lector) {
    colorNombre = kColorAzul;
    PropiedadColor ignorado = kColorVerde;
    LeerListaTextosBDL(&lector, "MAT", materiales, ignorado);
    std::vector<float> valores;
    AvisarListaMalEscrita(lector, "TH");
    if (lector.LeerListaReales("TH", valores) > 0) {
        for (const float v : valores) {
            espesores.push_back(plataforma::FormatoNumero(v, "0.0000"));
        }
    }
    LeerRealBDL(&lector, "I-F-R", ifr, colorIfr);
}

// The format given applies to all thicknesses but the last, which has a fixed one. The method is
// not const in effect: writing also changes the materials.
void Layers::EscribirCapas(std::ostream& salida, const char* formatoEspesor) {
    EscribirLista(salida, "    MATERIAL     = (", Entrecomillados(materiales), "", ",", ")\n");
    // Marks the materials whatever this construction's own used flag says, so writing even an
    // unused construction turns on the flag of the materials it finds.
    MarcarMaterialesUtilizados(true);
    // A layer without a positive thickness is written 5 mm thick, but for the last one.
    std::vector<std::string> valores;
    // With "%f", thicknesses 0.115, 0 and 0.015 are written as 0.115000, 0.005000 and 0.015, the
    // last padded to 14 places. A last layer of 0 stays 0. The stored texts are not changed.
    for (std::size_t i = 0; i < espesores.size(); ++i) {
        const double t = EspesorCapa(i);
        const bool ultimo = i + 1 == espesores.size();
        valores.push_back(ultimo ? Numero("%14.7g", t)
                                 : Numero(formatoEspesor, t > 0.0 ? t : 0.005));
    }
    EscribirLista(salida, "    THICKNESS = (", valores, " ", ",", ")\n");
}

// The lines common to the full and the alternative block. An empty list leaves its key out, which
// agrees with LeerDeBDL emptying the lists before it reads.
void Layers::EscribirListasYMarcas(std::ostream& salida) const {
    salida << "    LIBRARY       =  " << SiNo(deLibreria) << "\n"
           << "    UTIL          =  " << SiNo(utilizado) << "\n";
    EscribirLista(salida, "    TYPE-LAYER = (", Entrecomillados(tipos), " ", ",", ")\n");
    EscribirLista(salida, "    VIGENCIA = (", Entrecomillados(*vigencia), " ", ",", ")\n");
    EscribirLista(salida, "    BUILDING = (", Entrecomillados(*edificios), " ", ",", ")\n");
}

void Layers::EscribirDatosDeSuelo(std::ostream& salida, bool alineados) const {
    // The same condition as in LeerDeBDL: written for another group, these values would not be
    // read back.
    if (Grupo != grupos::kSuelos) {
        return;
    }
    // Chooses between the two spacings of a key. Only FLOOR-TYPE and DEPTH need it; the other keys
    // are written alike in both blocks.
    const auto clave = [alineados](std::string_view suelta, std::string_view alineada) {
        return alineados ? alineada : suelta;
    };
    salida << clave("    FLOOR-TYPE = ", "    FLOOR-TYPE      = ") << tipoSuelo << "\n"
           << "    EDGE-INSULATION = " << aislantePerimetral << "\n"
           << "    EDGE-RESISTANCE = " << Real(resistenciaPerimetral) << "\n"
           << clave("    DEPTH = ", "    DEPTH           = ") << Real(profundidad) << "\n"
           << "    VERTICAL = " << SiNo(vertical) << "\n";
}

// Writes identity, layers, lists and marks in every case, but the values that carry a colour test
// only when that colour has left its initial green. The block thus tells a value that was stated
// from one that merely has its default.
void Layers::EscribirBDL(std::ostream& salida) {
    salida << Entre(Nombre) << " = LAYERS\n"
           << "    GROUP        = " << Entre(Grupo) << "\n"
           << "    NAME_VANTORA = " << Entre(NombreVantora) << "\n"
           << "    NAME         = " << Entre(NombreCompleto) << "\n"
           << "    TYPE-DEFINITION = " << tipoDefinicion << "\n";
    // Tests the materials so that thicknesses without any material do not produce a THICKNESS line
    // on their own.
    if (!materiales.empty()) {
        EscribirCapas(salida, "%14.7g");
    }
    EscribirListasYMarcas(salida);
    // The colour is tested and not the flag, so an insulation flag explicitly set to false is
    // still written.
    if (colorAislamiento != kColorVerde) {
        salida << "    AISLAMIENTO  = " << SiNo(aislamiento) << "\n";
    }
    if (colorEspesorEntero != kColorVerde) {
        salida << "    ESPESOR  = " << espesorEntero << "\n";
    }
    salida << "    IMAGE = " << Entre(Imagen) << "\n"
           << "    DEFAULT = " << SiNo(defecto) << "\n";
    if (colorEstanqueidad != kColorVerde) {
        salida << "    ESTANQUEIDAD = " << SiNo(estanqueidad) << "\n";
    }
    if (colorColocacion != kColorVerde) {
        salida << "    AISLANTE-COL = " << colocacion << "\n";
    }
    if (colorRelacion != kColorVerde) {
        salida << "    RELATION = " << Real(relacion) << "\n";
    }
    if (colorTransmitancia != kColorVerde) {
        // All seven digits: two lost the stated value on the way back (1.234 came back 1.2).
        salida << "    TRANSMITANCIA = " << Real(transmitancia) << "\n";
    }
    if (colorPeso != kColorVerde) {
        salida << "    WEIGHT = " << Real(peso) << "\n";
    }
    // The default "Exterior" is not written until the position has been given a colour of its own.
    if (colorPosicion != kColorVerde) {
        salida << "    AISLANTE-POSITION = " << Entre(posicion) << "\n";
    }
    EscribirDatosDeSuelo(salida, false);
    salida << "..\n";
}

void Layers::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    EscribirBDL(salida);
}

// Writes two blocks. The first gives every value regardless of colour, unlike EscribirBDL, and
// names the full name NAME-INTERNAL; the "I_" twin carries only the group, the prefixed sibling
// name, the reversed layers and the two marks. The materials are marked used once, by the first
// block.
void Layers::EscribirBDLAlternativo(std::ostream& salida) {
    if (materiales.empty()) {
        return;
    }
    salida << Entre(Nombre) << " = LAYERS\n"
           << "    GROUP        = " << Entre(Grupo) << "\n"
           << "    NAME_VANTORA = " << Entre(NombreVantora) << "\n"
           << "    NAME-INTERNAL = " << Entre(NombreCompleto) << "\n"
           << "    TYPE-DEFINITION = " << tipoDefinicion << "\n";
    EscribirCapas(salida, "%f");
    EscribirListasYMarcas(salida);
    // These two lines have no line end of their own: the next key follows on the same line.
    salida << "    AISLAMIENTO  = " << SiNo(aislamiento) << "    ESPESOR  = " << espesorEntero
           << "    IMAGE = " << Entre(Imagen) << "\n"
           << "    DEFAULT = " << SiNo(defecto) << "\n"
           << "    ESTANQUEIDAD = " << SiNo(estanqueidad) << "\n"
           << "    AISLANTE-COL = " << colocacion << "\n"
           << "    RELATION     = " << Real(relacion) << "\n"
           << "    TRANSMITANCIA     = " << Real(transmitancia) << "\n"
           << "    WEIGHT            = " << Real(peso) << "\n"
           << "    AISLANTE-POSITION = " << Entre(posicion) << "\n";
    EscribirDatosDeSuelo(salida, true);
    salida << "..\n";

    // The same layers seen from the other side.
    salida << Entre("I_" + Nombre) << " = LAYERS\n"
           << "    GROUP        = " << Entre(Grupo) << "\n"
           << "    NAME_VANTORA = " << Entre("I_" + NombreVantora) << "\n";
    std::vector<std::string> nombres = Entrecomillados(materiales);
    // Names and thicknesses are turned round separately, so each material keeps its thickness as
    // long as both lists have the same length.
    std::reverse(nombres.begin(), nombres.end());
    EscribirLista(salida, "    MATERIAL     = (", nombres, "", ",", ")\n");
    std::vector<std::string> valores;
    // The index is unsigned: testing before the decrement lets the body run for 0 and ends the
    // loop without wrapping. Three layers are visited as 2, 1, 0.
    for (std::size_t i = espesores.size(); i-- > 0;) {
        const double t = EspesorCapa(i);
        // Layer 0 closes the reversed list, so the exception for the last entry falls on it here.
        // Thicknesses 0.1, 0 and 0.02 become 0.020000, 0.005000 and 0.1.
        valores.push_back(i == 0 ? Numero("%14.7g", t) : Numero("%f", t > 0.0 ? t : 0.005));
    }
    EscribirLista(salida, "    THICKNESS = (", valores, " ", ",", ")\n");
    salida << "    LIBRARY       =  " << SiNo(deLibreria) << "\n"
           << "    UTIL          =  " << SiNo(utilizado) << "\n"
           << "..\n";
}

// Collects and checks names and thicknesses before writing anything, so a construction that is
// left out leaves no partial block behind. Once the checks pass, it writes both LAYERS blocks and
// then the two CONSTRUCTION blocks that refer to them by name.
void Layers::EscribirBDLCalculo(std::ostream& salida) {
    // An unused construction or one without layers is an ordinary case and is skipped without a
    // line in the error list.
    if (materiales.empty() || !utilizado) {
        return;
    }
    // The engine pairs the n-th material with the n-th thickness: a construction whose lists
    // would not pair up is left out and reported.
    std::vector<std::string> nombres;
    for (const std::string& material : materiales) {
        const ObjetoBase* m = BuscarMaterial(material);
        if (m == nullptr) {
            FicheroLog::Instancia().AnadirError(
                kTipoLayers, Entre(Nombre) + " usa el material " + Entre(material) +
                                 ", que no esta en la biblioteca de materiales: no"
                                 " entra en el calculo.");
            // Stops at the first missing material, so the error list gets one line per
            // construction and not one per layer.
            return;
        }
        // The name the material's own block takes, also when the block has not been written yet
        // (a material completed from the catalogue has no name in the sibling program).
        std::string vantora;
        // The text is declared inside the loop because an unknown name leaves the out-value alone:
        // a shared one could carry the previous material's name over.
        m->ObtenerTexto("Vantora", vantora);
        nombres.push_back(Entre(Material::NombreDeCalculo(m->ObtenerNombre(), vantora)));
    }
    // Only a shortage counts: three materials with two thicknesses are reported, while two
    // materials with three thicknesses go on and the third value is ignored by the loop below.
    if (espesores.size() < materiales.size()) {
        FicheroLog::Instancia().AnadirError(
            kTipoLayers, Entre(Nombre) + " tiene " + std::to_string(materiales.size()) +
                             " capas y " + std::to_string(espesores.size()) +
                             " espesores: no entra en el calculo.");
        return;
    }
    std::vector<std::string> valores;
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        // Rounded to the millimetre: 0.0126 is written as 0.013 and 0.0004 as 0.000. The 5 mm
        // substitute of the other blocks is not applied here.
        valores.push_back(Numero("%.3f", EspesorCapa(i)));
    }

    // Captures both lists by reference, so the same function writes the direct or the reversed
    // layers according to their order when it is called.
    const auto escribirCapas = [&](const std::string& nombre) {
        salida << Entre(nombre) << " = LAYERS\n";
        EscribirLista(salida, "    MATERIAL = (", nombres, "", ",\n ", ")\n");
        EscribirLista(salida, "    THICKNESS = (", valores, "", ", ", ")\n");
        salida << "..\n";
    };
    escribirCapas(Nombre);
    // Both lists are turned round between the two calls, after the direct block is out. They have
    // equal length at this point, so each thickness stays with its material.
    std::reverse(nombres.begin(), nombres.end());
    std::reverse(valores.begin(), valores.end());
    escribirCapas("I_" + Nombre);
    // A construction named Muro gives "Muro-C", which takes the layers "Muro", and "I_Muro-C",
    // which takes "I_Muro". The names must match those passed to escribirCapas above.
    for (const std::string& capas : {Nombre, "I_" + Nombre}) {
        salida << "    " << Entre(capas + "-C") << " =  CONSTRUCTION\n"
               << "    TYPE   = LAYERS  \n"
               << "    LAYERS = " << Entre(capas) << " \n"
               << "    ..\n";
    }
}
