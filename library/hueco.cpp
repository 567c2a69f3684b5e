/*
 * Holds an opening type: the names of its glazing and frame, its numeric values and the colour
 * that goes with each value. Other code reaches these through property names, and the numeric ones
 * are resolved by a single table that ties a name to its field, colour and limits. LeerDeBDL and
 * EscribirBDL are the two directions of the same text block, while EscribirBDLCalculo looks the
 * named frame or glazing up in the libraries and writes that instead. Definition type 2 is
 * described by overall values, the others by their components.
 */
#include "library/hueco.h"

#include <memory>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "library/acristalamiento.h"
#include "library/asegurar_elemento.h"
#include "library/formato_bdl.h"
#include "library/grupos_construccion.h"
#include "library/lectura_bdl.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_marcos.h"
#include "library/renombrar.h"
#include "library/tipos_objeto.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

using formato_bdl::Entre;
using formato_bdl::Real;

namespace {

constexpr std::string_view kNinguno = "Ninguno";

// Gives six decimals, so a percentage of 10 is written as 10.000000.
std::string Decimal(float valor) {
    return plataforma::FormatoC("%f", static_cast<double>(valor));
}

// An empty name and "Ninguno" both mean that no component was chosen. "Otro" does not: it counts
// as a definition.
bool SinNombre(std::string_view nombre) {
    return nombre.empty() || nombre == kNinguno;
}

}  // namespace

// One row of the table of numeric properties. The pointers to members hold no object, so one
// constant table serves every opening type; applying them with this->* gives the field and the
// colour of the object at hand.
struct Hueco::Valor {
    std::string_view nombre;
    float Hueco::*valor;
    PropiedadColor Hueco::*color;
    float minimo;
    float maximo;
    float defecto;
};

// Finds the row by exact name, or gives null, which tells the callers to go on with their text
// properties. Rows are tried before those, so a new row must not take the name of a text property.
const Hueco::Valor* Hueco::BuscarValor(std::string_view nombre) {
    // Each row ends with minimum, maximum and default: "Porcentaje" runs from 0 to 100 and
    // defaults to 10. PonerTexto passes these on for validation; LeerDeBDL does not consult them,
    // so a value from a file can lie outside its range.
    static constexpr Valor kValores[] = {
        {"Factor solar", &Hueco::factorSolar, &Hueco::colorFactorSolar, 0.0F, 1.0F, 0.85F},
        {"ConductanciaA", &Hueco::conductanciaA, &Hueco::colorConductanciaA, 0.0F, 5.81F, 5.6F},
        {"ConductanciaM", &Hueco::conductanciaM, &Hueco::colorConductanciaM, 0.00001F, 500.0F,
         0.6F},
        {"Absortividad", &Hueco::absortividad, &Hueco::colorAbsortividad, 0.00001F, 1.0F, 0.9F},
        {"Porcentaje", &Hueco::porcentaje, &Hueco::colorPorcentaje, 0.0F, 100.0F, 10.0F},
        {"Permeabilidad", &Hueco::permeabilidad, &Hueco::colorPermeabilidad, 0.0F, 500.0F, 50.0F},
        {"Transmitancia", &Hueco::transmitancia, &Hueco::colorTransmitancia, 0.1F, 5.88F, 5.7F},
        {"Sombra verano", &Hueco::sombraVerano, &Hueco::colorSombraVerano, 0.0F, 1.0F, 1.0F},
        {"Sombra invierno", &Hueco::sombraInvierno, &Hueco::colorSombraInvierno, 0.0F, 1.0F, 1.0F},
        {"Corrector verano", &Hueco::correctorVerano, &Hueco::colorCorrectorVerano, 0.01F, 1.0F,
         1.0F},
        {"Corrector invierno", &Hueco::correctorInvierno, &Hueco::colorCorrectorInvierno, 0.01F,
         1.0F, 1.0F},
    };
    for (const Valor& v : kValores) {
        if (v.nombre == nombre) {
            return &v;
        }
    }
    return nullptr;
}

Hueco::Hueco(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoHueco;
    // The list is allocated here and the other methods dereference it without a test, so it must
    // not be left null. The six letters hold for a newly made type; reading and copying clear them
    // first.
    vigencia = std::make_unique<ListaTextos>(ListaTextos{"A", "B", "C", "D", "E", "F"});
    porDefecto = false;
    tipoDefinicion = 1;
    deLibreria = false;
    utilizado = false;
}

// The kind is asked of the owner at each call and not stored, so it follows the object when it
// changes library. Without an owner the result is -1, which differs from the standard kind 0.
int Hueco::TipoDeSuLibreria() const {
    const ObjetoBase* libreria = ObtenerPadre();
    return libreria != nullptr ? libreria->ObtenerTipoLibreria() : -1;
}

// A name that nothing here knows leaves the argument as it was, so callers should give it a
// starting value. CopiarDe relies on the same rule to keep its own value for a property the source
// does not answer.
void Hueco::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (ObtenerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        // Two decimals, meant for showing: 0.853 reads as 0.85. Use ObtenerReal where the full
        // value matters.
        valor = plataforma::FormatoNumero(this->*(v->valor), "0.00");
    } else if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Imagen") {
        valor = Imagen;
    } else if (nombre == "Grupo Acristalamiento") {
        valor = grupoAcristalamiento;
    } else if (nombre == "Acristalamiento") {
        valor = acristalamiento;
    } else if (nombre == "Grupo Marco") {
        valor = grupoMarco;
    } else if (nombre == "Marco") {
        valor = marco;
    }
}

void Hueco::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const Valor* v = BuscarValor(nombre)) {
        valor = this->*(v->valor);
    }
}

void Hueco::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "TipoDescripcion") {
        valor = tipoDefinicion;
    }
}

void Hueco::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "esPuerta") {
        valor = esPuerta;
    } else if (nombre == "Defecto") {
        valor = porDefecto;
    }
}

void Hueco::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (ObtenerColorIdentidad(nombre, color)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        color = this->*(v->color);
    } else if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Grupo Acristalamiento") {
        color = colorGrupoAcristalamiento;
    } else if (nombre == "Acristalamiento") {
        color = colorAcristalamiento;
    } else if (nombre == "Grupo Marco") {
        color = colorGrupoMarco;
    } else if (nombre == "Marco") {
        color = colorMarco;
    }
}

// Appends to the list without clearing it, so a caller that wants an exact copy must pass an empty
// one.
void Hueco::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    if (nombre == "Vigencia") {
        lista.insert(lista.end(), vigencia->begin(), vigencia->end());
    }
}

void Hueco::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (PonerTextoIdentidad(nombre, valor)) {
        return;
    }
    if (const Valor* v = BuscarValor(nombre)) {
        PonerRealValidadoConTexto(nombre, this->*(v->valor), this->*(v->color), valor, v->minimo,
                                  v->maximo, v->defecto);
    } else if (nombre == "Nombre") {
        // A name the library itself bears changes nothing, its colour included.
        const ObjetoBase* libreria = ObtenerPadre();
        // Only a valid name already present in the library is dropped silently. An invalid name,
        // or any name while there is no owner, still goes to AceptaNombre, and the change is made
        // only if that agrees.
        if (!NombreValido(valor) || libreria == nullptr || !libreria->TieneNombre(valor)) {
            if (AceptaNombre(*this, colorNombre, valor)) {
                CambiarNombre(std::string(valor));
            }
        }
    } else if (nombre == "Grupo Acristalamiento") {
        PonerTextoPropiedad(grupoAcristalamiento, colorGrupoAcristalamiento, valor, "");
    } else if (nombre == "Acristalamiento") {
        PonerTextoPropiedad(acristalamiento, colorAcristalamiento, valor, "");
    } else if (nombre == "Grupo Marco") {
        PonerTextoPropiedad(grupoMarco, colorGrupoMarco, valor, grupos::kOtro);
    } else if (nombre == "Marco") {
        PonerTextoPropiedad(marco, colorMarco, valor, grupos::kOtro);
    }
}

// Any number is stored. The rest of the class tells only 2 apart, so every other value is treated
// as a definition by components.
void Hueco::PonerEntero(std::string_view nombre, int valor) {
    if (nombre == "TipoDescripcion") {
        tipoDefinicion = valor;
    }
}

void Hueco::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "esPuerta") {
        esPuerta = valor;
    } else if (nombre == "Defecto") {
        porDefecto = valor;
    } else if (nombre == "Utilizado") {
        // The mark is passed on to the frame and glazing this type names, false as well as true.
        // Nothing here counts the other opening types that name the same component, so code that
        // recomputes the marks should clear them all before setting those in use.
        utilizado = valor;
        const int tipoLibreria = TipoDeSuLibreria();
        if (ObjetoBase* marcos = bdMarcos::Instancia(tipoLibreria)) {
            // The library is remembered as well as searched: EscribirBDLCalculo later looks for
            // the glazing through the pointer kept here. If there is no library of the kind, the
            // earlier pointer stays.
            marcos_ = marcos;
            if (ObjetoBase* m = marcos_->BuscarPorNombre(marco)) {
                m->PonerLogico("Utilizado", valor);
            }
        }
        if (ObjetoBase* acristalamientos = bdAcristalamientos::Instancia(tipoLibreria)) {
            acristalamientos_ = acristalamientos;
            if (ObjetoBase* a = acristalamientos_->BuscarPorNombre(acristalamiento)) {
                a->PonerLogico("Utilizado", valor);
            }
        }
    }
}

// Replaces the whole list, while ObtenerLista appends to the one it is given.
void Hueco::PonerLista(std::string_view nombre, const ListaTextos& lista) {
    if (nombre == "Vigencia") {
        *vigencia = lista;
    }
}

// Keeps the pointers as given, null included. Setting "Utilizado" later can replace them with the
// libraries of the owner's kind.
void Hueco::AsignarLibrerias(ObjetoBase* marcos, ObjetoBase* acristalamientos) {
    marcos_ = marcos;
    acristalamientos_ = acristalamientos;
}

void Hueco::AsegurarComponentes(std::string_view nombreMarco,
                                std::string_view nombreAcristalamiento) {
    const int tipoLibreria = TipoDeSuLibreria();
    // A type held by the standard library asks for no components; only types in other libraries
    // do.
    if (tipoLibreria == 0) {
        return;
    }
    // "Otro" is the opening type's own glazing, written under its own name: no library item.
    if (!SinNombre(nombreAcristalamiento) && nombreAcristalamiento != grupos::kOtro) {
        AsegurarElemento(bdAcristalamientos::Instancia(tipoLibreria), acristalamientos_,
                         nombreAcristalamiento, kTipoAcristalamiento);
    }
    // The frame has no exception for "Otro": a frame of that name is looked for like any other.
    if (!SinNombre(nombreMarco)) {
        AsegurarElemento(bdMarcos::Instancia(tipoLibreria), marcos_, nombreMarco, kTipoMarco);
    }
}

// Keys are asked in a different order from the one EscribirBDL writes, LIBRARY before VIGENCIA for
// instance, so the reading must not depend on their position. The spaces belong to the keys: "
// TYPE " does not match the end of GLASS-TYPE, nor "NAME " the start of NAME-FRAME.
void Hueco::LeerDeBDL(LeerBDL& lector) {
    vigencia->clear();
    colorNombre = kColorAzul;
    LeerTextoBDL(&lector, "NAME ", NombreCompleto, colorNombreCompleto);
    PropiedadColor ignorado = kColorVerde;
    LeerEnteroBDL(&lector, " TYPE ", tipoDefinicion, ignorado);
    LeerTextoBDL(&lector, "GROUP ", Grupo, colorGrupo);
    // An absent group becomes "Otro", as do the glazing and frame groups below. The glazing and
    // frame names get no such substitute, so ComprobarDefinicion can still report them as
    // undefined.
    if (Grupo.empty()) {
        Grupo = grupos::kOtro;
    }
    LeerTextoBDL(&lector, "GROUP-GLASS ", grupoAcristalamiento, colorGrupoAcristalamiento);
    if (grupoAcristalamiento.empty()) {
        grupoAcristalamiento = grupos::kOtro;
    }
    LeerTextoBDL(&lector, "GLASS-TYPE ", acristalamiento, colorAcristalamiento);
    LeerRealBDL(&lector, "SHADING-COEF ", factorSolar, colorFactorSolar);
    LeerRealBDL(&lector, "GLASS-CONDUCTANCE ", conductanciaA, colorConductanciaA);
    LeerTextoBDL(&lector, "GROUP-FRAME ", grupoMarco, colorGrupoMarco);
    if (grupoMarco.empty()) {
        grupoMarco = grupos::kOtro;
    }
    LeerTextoBDL(&lector, "NAME-FRAME ", marco, colorMarco);
    LeerRealBDL(&lector, "FRAME-CONDUCT ", conductanciaM, colorConductanciaM);
    LeerRealBDL(&lector, "FRAME-ABS ", absortividad, colorAbsortividad);
    LeerTextoBDL(&lector, "NAME_VANTORA ", NombreVantora, ignorado);
    // The cap that follows turns 120 into 100; a negative value passes unchanged.
    LeerRealBDL(&lector, "PORCENTAGE ", porcentaje, colorPorcentaje);
    // A frame cannot take more than the whole opening.
    if (porcentaje > 100.0F) {
        porcentaje = 100.0F;
    }
    LeerRealBDL(&lector, "INF-COEF ", permeabilidad, colorPermeabilidad);
    // This mark and DEFAULT are only ever raised: reading NO into an object that already has them
    // does not remove them. UTIL and ISDOOR below are assigned either way.
    if (lectura_bdl::Si(lector, "LIBRARY ")) {
        MarcarDeLibreria();
    }
    if (lectura_bdl::Si(lector, "DEFAULT ")) {
        porDefecto = true;
    }
    LeerListaTextosBDL(&lector, "VIGENCIA ", *vigencia, ignorado);
    LeerTextoBDL(&lector, "IMAGE ", Imagen, ignorado);
    LeerRealBDL(&lector, "TRANSMITANCIA ", transmitancia, colorTransmitancia);
    // The same key and field as the read after GLASS-TYPE; EscribirBDL writes the key at this
    // point, after TRANSMITANCIA.
    LeerRealBDL(&lector, "SHADING-COEF ", factorSolar, colorFactorSolar);
    LeerRealBDL(&lector, "SHADE-COEF-SUMMER ", sombraVerano, colorSombraVerano);
    LeerRealBDL(&lector, "SHADE-COEF-WINTER ", sombraInvierno, colorSombraInvierno);
    LeerRealBDL(&lector, "MARKER-SUMMER ", correctorVerano, colorCorrectorVerano);
    LeerRealBDL(&lector, "MARKER-WINTER ", correctorInvierno, colorCorrectorInvierno);
    utilizado = lectura_bdl::Si(lector, "UTIL ");
    esPuerta = lectura_bdl::Si(lector, "ISDOOR ");
    // Comes last because it needs the definition type and both component names already read. Type
    // 2 carries its own overall values and asks for no library items.
    if (tipoDefinicion != 2) {
        AsegurarComponentes(marco, acristalamiento);
    }
}

void Hueco::ComprobarDefinicion() {
    FicheroLog& lista = FicheroLog::Instancia();
    // A type that is not in use is reported as good without looking at its components, so
    // unfinished ones do not hold up a project that does not need them.
    if (!utilizado) {
        lista.PonerEstado(tipo, "bien");
        return;
    }
    bool bien = true;
    if (SinNombre(marco)) {
        lista.PonerEstado(tipo, "mal");
        lista.AnadirError(tipo, Nombre + ": no tiene definido el marco.");
        bien = false;
    }
    // Tested even when the frame has already failed, so a type lacking both gives two errors at
    // once.
    if (SinNombre(acristalamiento)) {
        lista.PonerEstado(tipo, "mal");
        lista.AnadirError(tipo, Nombre + ": no tiene definido el acristalamiento.");
        bien = false;
    }
    if (bien) {
        lista.PonerEstado(tipo, "bien");
    }
}

// Writing also records the state of the definition in the log. The result does not stop the
// output: an incomplete type is written whole, so that it can be read back and completed.
void Hueco::EscribirBDL(std::ostream& salida) {
    ComprobarDefinicion();
    salida << Entre(Nombre) << " = GAP\n"
           << "     NAME           = " << Entre(NombreCompleto) << "\n"
           << "     TYPE           = " << tipoDefinicion << "\n"
           << "     GROUP          = " << Entre(Grupo) << "\n"
           << "     GROUP-GLASS         = " << Entre(grupoAcristalamiento) << "\n"
           << "     GLASS-TYPE          = " << Entre(acristalamiento) << "\n"
           << "     GLASS-CONDUCTANCE   = " << Real(conductanciaA) << "\n"
           << "     GROUP-FRAME       = " << Entre(grupoMarco) << "\n"
           << "     NAME-FRAME        = " << Entre(marco) << "\n"
           << "     FRAME-CONDUCT     = " << Real(conductanciaM) << "\n"
           << "     FRAME-ABS         = " << Real(absortividad) << "\n"
           << "     PORCENTAGE        = " << Decimal(porcentaje) << "\n"
           << "     INF-COEF          = " << Decimal(permeabilidad) << "\n"
           << "     NAME_VANTORA      = " << Entre(NombreVantora) << "\n";
    // The closing bracket is written with the last item, so an empty list has to skip the key
    // altogether or the bracket would stay open. With three items, the first two are followed by a
    // comma and the third by the bracket and the line end.
    if (!vigencia->empty()) {
        salida << "    VIGENCIA = (";
        for (std::size_t i = 0; i < vigencia->size(); ++i) {
            salida << " " << Entre((*vigencia)[i]) << (i + 1 < vigencia->size() ? "," : ")\n");
        }
    }
    salida << "    IMAGE = " << Entre(Imagen) << "\n"
           << "     TRANSMITANCIA       = " << Real(transmitancia) << "\n"
           << "     SHADING-COEF        = " << Real(factorSolar) << "\n"
           << "     SHADE-COEF-SUMMER   = " << Real(sombraVerano) << "\n"
           << "     SHADE-COEF-WINTER   = " << Real(sombraInvierno) << "\n"
           << "     MARKER-SUMMER       = " << Real(correctorVerano) << "\n"
           << "     MARKER-WINTER       = " << Real(correctorInvierno) << "\n"
           << "     LIBRARY           =  " << formato_bdl::SiNo(deLibreria) << "\n"
           << "     UTIL              =  " << formato_bdl::SiNo(utilizado) << "\n"
           << "     ISDOOR            = " << formato_bdl::SiNo(esPuerta) << "\n"
           << "     DEFAULT           = " << formato_bdl::SiNo(porDefecto) << "\n"
           << "    ..\n";
}

// The flag is ignored: the block is the same as in EscribirBDL, log entry included.
void Hueco::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    EscribirBDL(salida);
}

// Writes one of three things for a type in use: the frame as a construction for a door, the block
// of the library glazing for a window, or a glazing made up from the type's own values.
void Hueco::EscribirBDLCalculo(std::ostream& salida) {
    if (!utilizado) {
        return;
    }
    if (esPuerta) {
        // A door takes its frame from the project library (kind 3), not from marcos_, and uses the
        // frame's own conductance and absorptance in place of the copies held here. If the library
        // or the frame is absent, nothing is written.
        const ObjetoBase* m = bdMarcos::Instancia(3) != nullptr
                                  ? bdMarcos::Instancia(3)->BuscarPorNombre(marco)
                                  : nullptr;
        if (m == nullptr) {
            return;
        }
        float conductancia = 0.0F;
        float absortancia = 0.0F;
        m->ObtenerReal("frameConduct", conductancia);
        m->ObtenerReal("frameAbs", absortancia);
        salida << "    " << Entre(marco) << " =  CONSTRUCTION\n"
               << "    TYPE   = U-VALUE  \n"
               << "      C-C-U = " << Real(conductancia) << "\n"
               << "      ABSORPTANCE     = " << Real(absortancia) << "\n"
               << "    ..\n";
        return;
    }
    // Null covers three cases: the glazing is "Otro", no library has been assigned, or the library
    // lacks the name. All of them fall through to the glazing built below.
    ObjetoBase* vidrio = acristalamiento != grupos::kOtro && acristalamientos_ != nullptr
                             ? acristalamientos_->BuscarPorNombreCompleto(acristalamiento)
                             : nullptr;
    if (vidrio != nullptr) {
        vidrio->EscribirBDLCalculo(salida);
        return;
    }
    // A window whose glazing is "Otro" names exactly this one.
    Acristalamiento propio("Otro_" + Nombre);
    // This glazing lives only for this call and enters no library. For an opening type "V1" it is
    // named "Otro_V1" and takes the solar factor and glass conductance stored in the type.
    propio.PonerReal("Factor solar", factorSolar);
    propio.PonerReal("Conductancia", conductanciaA);
    propio.PonerLogico("Utilizado", true);
    propio.EscribirBDLCalculo(salida);
}

// Copies through the property names, so the source can be any object that answers them. The
// object's own name, its mark of use, the colours and the library pointers are not copied. The
// source must be another object, since the list is cleared before it is read.
void Hueco::CopiarDe(const ObjetoBase& otro) {
    vigencia->clear();
    otro.ObtenerTexto("Grupo", Grupo);
    otro.ObtenerTexto("Nombre completo", NombreCompleto);
    otro.ObtenerEntero("TipoDescripcion", tipoDefinicion);
    otro.ObtenerTexto("Acristalamiento", acristalamiento);
    otro.ObtenerTexto("Grupo Acristalamiento", grupoAcristalamiento);
    otro.ObtenerReal("Factor solar", factorSolar);
    otro.ObtenerReal("ConductanciaA", conductanciaA);
    otro.ObtenerTexto("Grupo Marco", grupoMarco);
    otro.ObtenerTexto("Marco", marco);
    otro.ObtenerReal("Absortividad", absortividad);
    otro.ObtenerReal("ConductanciaM", conductanciaM);
    otro.ObtenerReal("Porcentaje", porcentaje);
    otro.ObtenerReal("Permeabilidad", permeabilidad);
    otro.ObtenerTexto("Vantora", NombreVantora);
    otro.ObtenerLogico("esPuerta", esPuerta);
    otro.ObtenerLogico("Defecto", porDefecto);
    // Relies on the clearing at the top, because ObtenerLista appends: without it a new object
    // would end up with its own six letters followed by those of the source.
    otro.ObtenerLista("Vigencia", *vigencia);
    otro.ObtenerTexto("Imagen", Imagen);
    otro.ObtenerReal("Transmitancia", transmitancia);
    otro.ObtenerReal("Sombra verano", sombraVerano);
    otro.ObtenerReal("Sombra invierno", sombraInvierno);
    otro.ObtenerReal("Corrector verano", correctorVerano);
    otro.ObtenerReal("Corrector invierno", correctorInvierno);
    // Only raises the mark: copying from an item outside the library does not take it away.
    if (otro.EsDeLibreria()) {
        MarcarDeLibreria();
    }
}

// Adds its lines after those already in the list. Type 2 shows the overall values, the others the
// component names and the frame percentage; the permeability closes both forms.
void Hueco::DescribirTexto(ListaTextos& lineas) const {
    const auto numero = [](float valor) { return plataforma::FormatoNumero(valor, "0.00"); };
    lineas.push_back("NOMBRE:        " + Nombre);
    if (tipoDefinicion == 2) {
        lineas.push_back("FACTOR SOLAR:          " + numero(factorSolar));
        lineas.push_back("TRANSMITANCIA:          " + numero(transmitancia));
        lineas.push_back("FACTOR SOMBRA VERANO:   " + numero(sombraVerano));
        lineas.push_back("FACTOR SOMBRA INVIERNO: " + numero(sombraInvierno));
        lineas.push_back("CORRECTO VERANO:        " + numero(correctorVerano));
        lineas.push_back("CORRECTO INVIERNO:      " + numero(correctorInvierno));
    } else {
        lineas.push_back("GRUPO VIDRIO:  " + grupoAcristalamiento);
        lineas.push_back("NOMBRE VIDRIO: " + acristalamiento);
        lineas.push_back("GRUPO MARCO:   " + grupoMarco);
        lineas.push_back("NOMBRE MARCO:  " + marco);
        lineas.push_back("PORCENTAJE:    " + numero(porcentaje));
        if (esPuerta) {
            lineas.push_back("Es puerta");
        }
    }
    lineas.push_back("PERMEABILIDAD: " + numero(permeabilidad));
}

// The report uses the same lines as the text description; the second list and the flag have no
// effect.
void Hueco::DescribirInforme(ListaTextos& lineas, ListaTextos*, bool) const {
    DescribirTexto(lineas);
}
