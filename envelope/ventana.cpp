// The window: properties by display name, copy, definition check, used marking, removal from
// the scene and description.

#include "envelope/ventana.h"

#include <span>

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "common/version.h"
#include "envelope/area_neta.h"
#include "envelope/librerias_ventana.h"
#include "platform/numeros_usuario.h"

namespace {

// Set by CopiarDe alone in this class.
constexpr PropiedadColor kColorPurpura = 0x800080;  // taken over from another window

}  // namespace

// One row ties a display name to its value, its colour and its limits through member pointers.
// Getters, PonerTexto and CopiarDe all work from these rows, so a new number needs its members and
// one row, with no new branch.
struct Ventana::CampoReal {
    std::string_view nombre;
    float Ventana::*valor;
    PropiedadColor Ventana::*color;
    float minimo;
    float maximo;
    float defecto;
    // The four seasonal factors keep their colour through a copy.
    bool colorCopiado = true;
};

// The text counterpart of CampoReal. Instead of a range it has a default, which also decides
// whether PonerTexto accepts the property.
struct Ventana::CampoTexto {
    std::string_view nombre;
    std::string Ventana::*valor;
    PropiedadColor Ventana::*color;
    // Empty: not settable through PonerTexto.
    std::string_view defecto;
};

namespace {

using V = Ventana;

}  // namespace

// The last number of a row is what a rejected text stores, not what a new window starts with:
// anguloLama begins at 0 in the class, while a rejected "Angulo lama" leaves 45. CopiarDe follows
// the row order.
std::span<const Ventana::CampoReal> Ventana::Reales() {
    static const CampoReal kReales[] = {
        {"X", &V::x, &V::colorX, -999.0F, 999.0F, 0.0F},
        {"Y", &V::y, &V::colorY, -999.0F, 999.0F, 0.0F},
        {"Retranqueo", &V::retranqueo, &V::colorRetranqueo, 0.0F, 999.0F, 0.0F},
        {"Altura", &V::altura, &V::colorAltura, 0.0F, 999.0F, 0.0F},
        {"Anchura", &V::anchura, &V::colorAnchura, 0.0F, 999.0F, 0.0F},
        {"Transmisividad", &V::transmisividad, &V::colorTransmisividad, 0.0F, 1.0F, 1.0F},
        {"TransmisividadVerano", &V::transmisividadVerano, &V::colorTransmisividadVerano, 0.0F,
         1.0F, 1.0F, false},
        {"TransmisividadInvierno", &V::transmisividadInvierno, &V::colorTransmisividadInvierno,
         0.0F, 1.0F, 1.0F, false},
        {"Conductancia", &V::conductancia, &V::colorConductancia, 0.0F, 1.0F, 1.0F},
        {"ConductanciaVerano", &V::conductanciaVerano, &V::colorConductanciaVerano, 0.0F, 1.0F,
         1.0F, false},
        {"ConductanciaInvierno", &V::conductanciaInvierno, &V::colorConductanciaInvierno, 0.0F,
         1.0F, 1.0F, false},
        {"longLD", &V::longLD, &V::colorLongLD, 0.0F, 999.0F, 0.0F},
        {"longLA", &V::longLA, &V::colorLongLA, 0.0F, 999.0F, 0.0F},
        {"longLB", &V::longLB, &V::colorLongLB, -999.0F, 999.0F, 0.0F},
        {"longLH", &V::longLH, &V::colorLongLH, 0.0F, 999.0F, 0.0F},
        {"longOD", &V::longOD, &V::colorLongOD, 0.0F, 999.0F, 0.0F},
        {"longOA", &V::longOA, &V::colorLongOA, 0.0F, 999.0F, 0.0F},
        {"longOB", &V::longOB, &V::colorLongOB, 0.0F, 999.0F, 0.0F},
        {"longOW", &V::longOW, &V::colorLongOW, 0.0F, 999.0F, 0.0F},
        {"longRD", &V::longRD, &V::colorLongRD, 0.0F, 999.0F, 0.0F},
        {"longRA", &V::longRA, &V::colorLongRA, 0.0F, 999.0F, 0.0F},
        {"longRB", &V::longRB, &V::colorLongRB, -999.0F, 999.0F, 0.0F},
        {"longRH", &V::longRH, &V::colorLongRH, 0.0F, 999.0F, 0.0F},
        {"Angulo", &V::angulo, &V::colorAngulo, 0.0F, 999.0F, 0.0F},
        {"Ancho lama", &V::anchoLama, &V::colorAnchoLama, 0.0F, 100.0F, 0.1F},
        {"Distancia lama", &V::distanciaLama, &V::colorDistanciaLama, 0.0F, 100.0F, 0.1F},
        {"Angulo lama", &V::anguloLama, &V::colorAnguloLama, -180.0F, 360.0F, 45.0F},
        {"Transmisividad lama", &V::transmisividadLama, &V::colorTransmisividadLama, 0.0F, 1.0F,
         0.1F},
        {"Reflectividad lama", &V::reflectividadLama, &V::colorReflectividadLama, 0.0F, 1.0F, 0.1F},
    };
    // The array is static, so the span and the row pointers handed out by BuscarReal stay valid
    // for the whole run.
    return kReales;
}

std::span<const Ventana::CampoTexto> Ventana::Textos() {
    static const CampoTexto kTextos[] = {
        {"Hueco", &V::hueco, &V::colorHueco, "Otro"},
        {"Tipo lama", &V::tipoLama, &V::colorTipoLama, "Ninguno"},
        {"Persiana", &V::persiana, &V::colorPersiana, ""},
    };
    return kTextos;
}

// Exact, case-sensitive match. Null is a normal answer: callers use it to go on to the texts or to
// computed names such as "Area".
const Ventana::CampoReal* Ventana::BuscarReal(std::string_view nombre) {
    for (const CampoReal& campo : Reales()) {
        if (campo.nombre == nombre) {
            return &campo;
        }
    }
    return nullptr;
}

const Ventana::CampoTexto* Ventana::BuscarTexto(std::string_view nombre) {
    for (const CampoTexto& campo : Textos()) {
        if (campo.nombre == nombre) {
            return &campo;
        }
    }
    return nullptr;
}

// The kind must equal the number under which the factory registers the class, since it also labels
// the log entries. The four ids are taken at construction and let QuitarDibujo find each drawing
// separately.
Ventana::Ventana(std::string nombre) : Contenedor(std::move(nombre)) {
    tipo = 4;
    codigo = SiguienteCodigoUnico();
    IdOverhang = SiguienteCodigoUnico();
    IdRightFin = SiguienteCodigoUnico();
    IdLeftFin = SiguienteCodigoUnico();
}

Ventana::~Ventana() = default;

// An unknown name leaves valor untouched, so callers can preload a fallback. Numbers are given
// with two decimals: 0.123 loses its third digit here, and code that calculates or copies has to
// use ObtenerReal.
void Ventana::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (const CampoReal* real = BuscarReal(nombre)) {
        valor = plataforma::FormatoNumero(this->*real->valor, "0.00");
    } else if (const CampoTexto* texto = BuscarTexto(nombre)) {
        valor = this->*texto->valor;
    }
}

void Ventana::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const CampoReal* real = BuscarReal(nombre)) {
        valor = this->*real->valor;
    } else if (nombre == "Area") {
        // Measured on the placed outline, not as altura by anchura, so it follows the last
        // geometry stored in Contorno and not a size changed since then.
        valor = AreaDePuntos(Contorno);
    } else if (nombre == "porcentaje") {
        // Read from the library at each call; the window keeps no percentage of its own.
        if (const ObjetoBase* tipoHueco = SuHueco()) {
            tipoHueco->ObtenerReal("Porcentaje", valor);
        }
    }
}

void Ventana::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (const CampoReal* real = BuscarReal(nombre)) {
        color = this->*real->color;
    } else if (const CampoTexto* texto = BuscarTexto(nombre)) {
        color = this->*texto->color;
    }
}

// The table supplies the limits and the fallback, for example 0 to 1 with default 1 for
// "Transmisividad". A name found in neither table, "Nombre" included, is ignored without a
// message, and so is "Persiana" because its default is empty.
void Ventana::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (const CampoReal* real = BuscarReal(nombre)) {
        PonerRealValidado(this->*real->valor, this->*real->color, valor, real->minimo, real->maximo,
                          real->defecto);
    } else if (const CampoTexto* texto = BuscarTexto(nombre); texto && !texto->defecto.empty()) {
        PonerTextoPropiedad(this->*texto->valor, this->*texto->color, valor, texto->defecto);
    }
}

// Works with any ObjetoBase because it asks by display name. A property the other object leaves
// unanswered keeps this window's value, though its colour still turns purple. Values go straight
// into the members, without the range check of PonerTexto.
void Ventana::CopiarDe(const ObjetoBase& otro) {
    for (const CampoReal& campo : Reales()) {
        otro.ObtenerReal(campo.nombre, this->*campo.valor);
        if (campo.colorCopiado) {
            this->*campo.color = kColorPurpura;
        }
    }
    for (const CampoTexto& campo : Textos()) {
        otro.ObtenerTexto(campo.nombre, this->*campo.valor);
        this->*campo.color = kColorPurpura;
    }
}

// Looks the type up by name each time instead of keeping a pointer, so a renamed or removed
// library item cannot leave a dangling reference in the window.
ObjetoBase* Ventana::SuHueco() const {
    return BuscarHuecoProyecto(hueco);
}

// The fallback is set before the query, so a missing opening type yields a text that can be shown
// or looked up like any other.
std::string Ventana::TextoDelHueco(std::string_view propiedad) const {
    std::string texto = "Ninguno";
    if (const ObjetoBase* tipoHueco = SuHueco()) {
        tipoHueco->ObtenerTexto(propiedad, texto);
    }
    return texto;
}

// Only an empty name and "Ninguno" are exempt. "Otro", the initial value, has to exist in the
// library like any other name. The frame is not examined: a type whose glazing is found passes
// even if its frame is missing.
bool Ventana::EstaBienDefinida() const {
    if (hueco.empty() || hueco == "Ninguno") {
        return true;
    }
    const ObjetoBase* tipoHueco = SuHueco();
    if (tipoHueco == nullptr) {
        return false;
    }
    std::string acristalamiento;
    tipoHueco->ObtenerTexto("Acristalamiento", acristalamiento);
    return BuscarAcristalamientoProyecto(acristalamiento) != nullptr;
}

// The state is recorded in both outcomes, but only a bad definition adds an error line. Both block
// writers call this first and then write the block regardless of the result.
void Ventana::ComprobarDefinicion() const {
    FicheroLog& log = FicheroLog::Instancia();
    if (EstaBienDefinida()) {
        log.PonerEstado(tipo, "bien");
        return;
    }
    log.PonerEstado(tipo, "mal");
    log.AnadirError(tipo, Nombre + " ventana mal definida");
}

void Ventana::MarcarUtilizado() {
    if (ObjetoBase* tipoHueco = SuHueco()) {
        tipoHueco->PonerLogico("Utilizado", true);
    }
}

// One id may own several scene elements, so each is removed repeatedly until EliminarElemento
// returns 0, meaning that nothing with that id remained.
void Ventana::QuitarDibujo() {
    EscenaEdificio& escena = EscenaActual();
    for (const int id : {codigo, IdOverhang, IdRightFin, IdLeftFin}) {
        while (escena.EliminarElemento(id) != 0) {
        }
    }
}

void Ventana::AnadirDescripcion(ListaTextos& lineas) const {
    std::string orientacion;
    // One call gives both the area and the orientation, so the two describe the same outline.
    const float area = AreaDePuntos(Contorno, &orientacion);
    // Six lines are added in every case, in this fixed order; missing data gives "Ninguno" or an
    // empty text instead of a shorter list.
    lineas.push_back(Nombre);
    lineas.push_back(TextoDelHueco("Acristalamiento"));
    lineas.push_back(TextoDelHueco("Marco"));
    lineas.push_back(NombreDelEspacio());
    lineas.push_back(plataforma::FormatoNumero(area, "0.00"));
    lineas.push_back(orientacion);
}

// The direct parent is the enclosure, so the space is two levels up. A window without a parent, or
// in a wall outside any space, gives an empty name.
std::string Ventana::NombreDelEspacio() const {
    const ObjetoBase* espacio = padre != nullptr ? padre->ObtenerPadre() : nullptr;
    return espacio != nullptr ? espacio->ObtenerNombre() : std::string();
}

// One level above the space; each step is checked for null because the chain may end early.
std::string Ventana::NombreDeLaPlanta() const {
    const ObjetoBase* espacio = padre != nullptr ? padre->ObtenerPadre() : nullptr;
    const ObjetoBase* planta = espacio != nullptr ? espacio->ObtenerPadre() : nullptr;
    return planta != nullptr ? planta->ObtenerNombre() : std::string();
}
