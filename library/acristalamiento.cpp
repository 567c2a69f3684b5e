/*
 * Keeps a glazing's solar factor, conductance and catalogue code, gives access to them by property
 * name, and reads and writes them as BDL text. LeerDeBDL takes the values straight from a block,
 * while LeerCatalogo takes a code and looks the values up in two library files. Blocks carry a
 * shading coefficient but factorSolar holds a solar factor, so both readers multiply by
 * kFactorSolarPorCoeficiente and EscribirBloque divides by it. The getters leave their output
 * untouched for a name they don't know, and CopiarDe builds on that.
 */
#include "library/acristalamiento.h"

#include <cmath>
#include <memory>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "library/directorios.h"
#include "library/formato_bdl.h"
#include "library/grupos_construccion.h"
#include "library/lectura_bdl.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

namespace {

// Plays three roles in LeerCatalogo: the TYPE value that marks a glazing given by code, the
// keyword holding that code, and the kind of entry sought in the library files.
constexpr std::string_view kCodigo = "GLASS-TYPE-CODE";

// A film conductance as the list keeps it, in the user's notation; 0 when it is no number.
float Pelicula(const std::string& texto) {
    double valor = 0.0;
    plataforma::LeerRealUsuario(texto, valor);
    return static_cast<float>(valor);
}

}  // namespace

Acristalamiento::Acristalamiento(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoAcristalamiento;
    // A new glazing stays out of the calculation input until LeerDeBDL or PonerLogico marks it as
    // used.
    utilizado = false;
}

// Names shared by all objects are tried first. Numbers come out rounded to a fixed number of
// decimals, so code that needs the exact value uses ObtenerReal.
void Acristalamiento::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Factor solar") {
        valor = plataforma::FormatoNumero(factorSolar, "0.000");
    } else if (nombre == "Conductancia") {
        valor = plataforma::FormatoNumero(conductancia, "0.00");
    } else if (nombre == "Tipo") {
        valor = tipoCatalogo;
    } else if (nombre == "Glass tipo") {
        valor = plataforma::FormatoNumero(glassTipo, "0.00");
    }
}

void Acristalamiento::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Factor solar") {
        valor = factorSolar;
    } else if (nombre == "Conductancia") {
        valor = conductancia;
    } else if (nombre == "Glass tipo") {
        valor = glassTipo;
    }
}

void Acristalamiento::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "puedeCambiar") {
        valor = puedeCambiar;
    }
}

void Acristalamiento::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Factor solar") {
        color = colorFactorSolar;
    } else if (nombre == "Conductancia") {
        color = colorConductancia;
    } else if (nombre == "Tipo") {
        color = colorTipo;
    } else if (nombre == "Glass tipo") {
        color = colorGlassTipo;
    }
}

void Acristalamiento::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (PonerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (nombre == "Nombre") {
        if (AceptaNombre(*this, colorNombre, valor)) {
            CambiarNombre(std::string(valor));
        }
        // Tested whether or not the name was accepted, so the error depends on the colour alone.
        // Nothing here resets errorAcumulado.
        if (colorNombre == kColorRojo) {
            errorAcumulado = true;
        }
    } else if (nombre == "Factor solar") {
        // The bounds passed are 0 and 1. The last argument, -1, is the value EscribirBDLCalculo
        // takes as having no solar factor.
        PonerRealValidadoConTexto(nombre, factorSolar, colorFactorSolar, valor, 0.0F, 1.0F, -1.0F);
    } else if (nombre == "Conductancia") {
        PonerRealValidadoConTexto(nombre, conductancia, colorConductancia, valor, 0.0F, 7.14F,
                                  5.6F);
    }
}

// Stores the number with no range check and no colour change, unlike PonerTexto, so the caller
// answers for the range.
void Acristalamiento::PonerReal(std::string_view nombre, float valor) {
    if (nombre == "Factor solar") {
        factorSolar = valor;
    } else if (nombre == "Conductancia") {
        conductancia = valor;
    }
}

void Acristalamiento::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Utilizado") {
        utilizado = valor;
    } else if (nombre == "puedeCambiar") {
        puedeCambiar = valor;
    }
}

void Acristalamiento::PonerLista(std::string_view, const ListaTextos&) {}

void Acristalamiento::LeerDeBDL(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerTextoBDL(&lector, "GROUP ", Grupo, colorGrupo);
    // Gives EscribirBloque a group to write even when the block named none.
    if (Grupo.empty()) {
        Grupo = grupos::kOtro;
    }
    LeerRealBDL(&lector, "SHADING-COEF ", factorSolar, colorFactorSolar);
    // Must run once per reading: EscribirBloque divides by the same constant, so a value read and
    // saved again keeps its coefficient.
    factorSolar *= kFactorSolarPorCoeficiente;
    LeerRealBDL(&lector, "GLASS-CONDUCTANCE ", conductancia, colorConductancia);
    AvisarNumeroNoLeido(lector, {"SHADING-COEF-SUMMER "});
    // The reader needs a colour to set, but nothing keeps one for this name, so it goes to a
    // throwaway.
    PropiedadColor ignorado = kColorVerde;
    LeerTextoBDL(&lector, "NAME_VANTORA ", NombreVantora, ignorado);
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    utilizado = lectura_bdl::Si(lector, "UTIL ");
    // Only an exact NO locks the glazing; a missing or different value leaves puedeCambiar as it
    // was. EscribirBloque mirrors this by writing CHANGE only when it is false.
    if (lectura_bdl::Texto(lector, "CHANGE ") == "NO") {
        puedeCambiar = false;
    }
}

// Works in two steps: ZOLBLib.dat is searched for the entry whose name equals the code, and that
// entry's third field and name then locate the body in Vantora.Dat. Any other TYPE stops before
// the values are touched.
void Acristalamiento::LeerCatalogo(LeerBDL& lector) {
    colorNombre = kColorAzul;
    LeerTextoBDL(&lector, "TYPE", tipoCatalogo, colorTipo);
    if (tipoCatalogo != kCodigo) {
        return;
    }
    LeerRealBDL(&lector, kCodigo, glassTipo, colorGlassTipo);

    const Directorios& directorios = Directorios::Instancia();
    const auto codigos = LeerBDL::CrearDeFicheroLiteral(directorios.RutaLibreria("ZOLBLib.dat"));
    const int entradas = codigos->ContarEntradasLibreria(kCodigo);
    // Rewound after the count, so that the loop starts from the first entry.
    codigos->Rebobinar();
    for (int i = 0; i < entradas; ++i) {
        std::string nombre;
        std::string tercero;
        std::string descripcion;
        if (!codigos->SiguienteEntradaLibreria(kCodigo, nombre, tercero, descripcion)) {
            break;
        }
        float codigo = 0.0F;
        // Names are compared as numbers, so different spellings of one value match, and a name
        // that is no number is skipped. The first match ends the search.
        if (!plataforma::LeerRealC(nombre.c_str(), codigo) || codigo != glassTipo) {
            continue;
        }
        // A code whose body is missing leaves the glazing as it was.
        const auto cuerpo = LeerBDL::CrearDeEntradaLibreria(directorios.RutaLibreria("Vantora.Dat"),
                                                            kCodigo, tercero, nombre);
        if (cuerpo->Contenido() == nullptr) {
            return;
        }
        LeerRealBDL(cuerpo.get(), "SHDCOF", factorSolar, colorFactorSolar);
        factorSolar *= kFactorSolarPorCoeficiente;
        ListaTextos peliculas;
        LeerListaRealesBDL(cuerpo.get(), "FILMS-COND", peliculas);
        // conductancia holds the whole U value only for a moment: the next call receives it by
        // value and replaces it with that of the glass alone.
        LeerRealBDL(cuerpo.get(), "U-CENTER", conductancia, colorConductancia);
        ConductanciaSinPeliculas(peliculas, conductancia);
        return;
    }
}

// Takes the surface films out of U, as resistances in series. With films 5, 3 and 25 and u = 2.5,
// the glass keeps 0.4 - 1/8 - 1/25 = 0.235, a conductance of about 4.26. Without exactly three
// films, conductancia is left alone.
void Acristalamiento::ConductanciaSinPeliculas(const ListaTextos& peliculas, float u) {
    if (peliculas.size() != 3) {
        return;
    }
    // Handled apart because 1/u would divide by zero.
    if (u == 0.0F) {
        conductancia = 0.0F;
        return;
    }
    const float h1 = Pelicula(peliculas[0]);
    const float h2 = Pelicula(peliculas[1]);
    // An unreadable third film is 0, which makes its term infinite and the resistance fail the
    // test below.
    const float h3 = Pelicula(peliculas[2]);
    const float resistencia = 1.0F / u - 1.0F / (h1 + h2) - 1.0F / h3;
    // Films that take all of the resistance (or more) leave no glass to speak of: an infinite or
    // negative conductance must not reach the engine.
    if (std::isfinite(resistencia) && resistencia > 0.0F) {
        // When the test fails, conductancia keeps what it had, which is U-CENTER when LeerCatalogo
        // is the caller.
        conductancia = 1.0F / resistencia;
    }
}

void Acristalamiento::EscribirBloque(std::ostream& salida, std::string_view libreria) const {
    salida << Entre(Nombre) << " = GLASS-TYPE\n"
           << "     GROUP             = " << Entre(Grupo) << "\n"
           << "     TYPE              = SHADING-COEF\n"
           << "     SHADING-COEF      = " << Real(factorSolar / kFactorSolarPorCoeficiente) << "\n"
           << "     GLASS-CONDUCTANCE = " << Real(conductancia) << "\n"
           << "     NAME_VANTORA      = " << Entre(NombreVantora) << "\n"
           << "     LIBRARY       =  " << libreria << "\n"
           << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
    if (!puedeCambiar) {
        salida << "    CHANGE          =  NO\n";
    }
    salida << "    ..\n";
}

void Acristalamiento::EscribirBDL(std::ostream& salida) {
    if (!deLibreria) {
        EscribirBloque(salida, formato_bdl::SiNo(deLibreria));
    }
}

void Acristalamiento::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    if (!deLibreria) {
        EscribirBloque(salida, "NO");
    }
}

// Unlike the two writers above, this one also writes library glazings; what counts is that they
// are used.
void Acristalamiento::EscribirBDLCalculo(std::ostream& salida) {
    if (!utilizado) {
        return;
    }
    // -1 stands for "no solar factor": the engine must never take it for one.
    if (factorSolar < 0.0F) {
        FicheroLog::Instancia().AnadirError(
            kTipoAcristalamiento,
            Nombre + ": no tiene factor solar; no se escribe en la entrada de c\xE1lculo.");
        return;
    }
    salida << Entre(Nombre) << " = GLASS-TYPE\n"
           << "     TYPE          = SHADING-COEF\n"
           << "     SHADING-COEF  = " << Real(factorSolar) << "\n"
           << "     GLASS-CONDUCT = " << Real(conductancia) << "\n"
           << "     ..\n";
}

// Copies through property names, so a property the other object doesn't answer keeps its present
// value here. Name, colours and the used flag are not copied.
void Acristalamiento::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerReal("Factor solar", factorSolar);
    otro.ObtenerReal("Conductancia", conductancia);
    otro.ObtenerReal("Glass tipo", glassTipo);
    otro.ObtenerLogico("puedeCambiar", puedeCambiar);
    otro.ObtenerTexto("Tipo", tipoCatalogo);
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerTexto("Vantora", NombreVantora);
    otro.ObtenerTexto("Nombre completo", NombreCompleto);
    // The mark is only ever added: copying from an object outside the library does not remove it.
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}
