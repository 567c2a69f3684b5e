// The operating condition's record, its properties by display name and its copy.

#include "schedules/condicion_operacion.h"

#include <algorithm>
#include <array>

#include "platform/numeros_usuario.h"

struct CondicionOperacion::PropiedadReal {
    std::string_view nombre;
    float CondicionOperacion::*valor;
    PropiedadColor CondicionOperacion::*color;  // null: none
    std::string_view patron;                    // as text; empty: not answered as text
    bool validada;                              // set from text with the three limits
    float minimo = 0.0F;
    float maximo = 0.0F;
    float defecto = 0.0F;
};

struct CondicionOperacion::PropiedadTexto {
    enum class Puesta {
        Ninguna,     // not set from text
        SinCambio,   // stored as given
        ConDefecto,  // stored with its colour: green when equal to the default text
        Nombre       // as given, through the name's setter, which the library's look-up follows
    };
    std::string_view nombre;
    std::string CondicionOperacion::*valor;
    PropiedadColor CondicionOperacion::*color;  // null: none
    Puesta puesta;
    std::string_view defecto = {};
};

namespace {
using C = CondicionOperacion;
}  // namespace

std::span<const CondicionOperacion::PropiedadReal> CondicionOperacion::Reales() {
    // The defaults replace a rejected text only; they are not the initial values.
    static const std::array<PropiedadReal, 21> kReales = {{
        {"Valor Ocupación", &C::valorOcupacion_, &C::colorValorOcupacion_, "0", true, 0, 10000, 0},
        {"Latente Ocupación", &C::latenteOcupacion_, &C::colorLatenteOcupacion_, "0.00", true, 0,
         100, 45.42F},
        {"Convectivo Ocupación", &C::convectivoOcupacion_, &C::colorConvectivoOcupacion_, "0.00",
         true, 0, 100, 40.79F},
        {"Radiante Ocupación", &C::radianteOcupacion_, &C::colorRadianteOcupacion_, "0.00", true, 0,
         100, 31},
        {"Potencia Ocupación", &C::potenciaOcupacion_, &C::colorPotenciaOcupacion_, "0.00", true, 0,
         100, 31},
        {"Valor Iluminación", &C::valorIluminacion_, &C::colorValorIluminacion_, "0.00", true, 0,
         100, 4.4F},
        {"Horas Iluminación", &C::horasIluminacion_, nullptr, "", false},
        {"Valor Equipo", &C::valorEquipo_, &C::colorValorEquipo_, "0.00", true, 0, 100, 4.4F},
        {"Potencia Equipo", &C::potenciaEquipo_, &C::colorPotenciaEquipo_, "0.00", true, 0, 100,
         31},
        {"Latente Equipo", &C::latenteEquipo_, &C::colorLatenteEquipo_, "0.00", true, 0, 100, 10},
        {"Convectivo Equipo", &C::convectivoEquipo_, &C::colorConvectivoEquipo_, "0.00", true, 0,
         100, 30},
        {"Radiante Equipo", &C::radianteEquipo_, &C::colorRadianteEquipo_, "0.00", true, 0, 100,
         60},
        {"Mobiliario", &C::mobiliario_, nullptr, "", false},
        {"Peso Mobiliario", &C::pesoMobiliario_, &C::colorPesoMobiliario_, "0.00", true, 0, 500, 0},
        {"Renovación", &C::renovacion_, &C::colorRenovacion_, "0.00", true, 0, 100, 3},
        {"Caudal", &C::caudal_, &C::colorCaudal_, "0.00", true, 0, 100, 3},
        {"Fracción solar", &C::fraccionSolar_, &C::colorFraccionSolar_, "0.00", true, 0, 100, 0},
        // The defaults of the two peak-load temperatures are each other's initial values.
        {"Temperatura verano", &C::temperaturaVerano_, &C::colorTemperaturaVerano_, "0.00", true, 0,
         100, 10},
        {"Temperatura invierno", &C::temperaturaInvierno_, &C::colorTemperaturaInvierno_, "0.00",
         true, 0, 100, 30},
        {"Calefación", &C::calefacion_, &C::colorCalefacion_, "0.00", true, 0, 50000, 1},
        {"Refrigeración", &C::refrigeracion_, &C::colorRefrigeracion_, "0.00", true, 0, 50000, 1},
    }};
    return kReales;
}

std::span<const CondicionOperacion::PropiedadTexto> CondicionOperacion::Textos() {
    using P = PropiedadTexto::Puesta;
    static const std::array<PropiedadTexto, 18> kTextos = {{
        {"Nombre", &C::Nombre, &C::colorNombre_, P::Nombre},
        {"Nombre sistema", &C::nombreSistema_, nullptr, P::SinCambio},
        {"Nombre espacio", &C::nombreEspacio_, nullptr, P::SinCambio},
        {"NombreV", &C::nombreV_, nullptr, P::Ninguna},
        {"Horario Ocupación", &C::horarioOcupacion_, &C::colorHorarioOcupacion_, P::ConDefecto,
         "Ninguno"},
        {"Descripción Ocupación", &C::descripcionOcupacion_, &C::colorDescripcionOcupacion_,
         P::ConDefecto, "Ninguno"},
        {"Horario Iluminación", &C::horarioIluminacion_, &C::colorHorarioIluminacion_,
         P::ConDefecto, "Ninguno"},
        {"Tipo Iluminación", &C::tipoIluminacion_, &C::colorTipoIluminacion_, P::ConDefecto,
         "Fluorescente suspendida"},
        {"Horario Equipo", &C::horarioEquipo_, &C::colorHorarioEquipo_, P::ConDefecto, "Ninguno"},
        {"Descripción Equipo", &C::descripcionEquipo_, &C::colorDescripcionEquipo_, P::ConDefecto,
         "Ninguno"},
        {"Horario Infiltración", &C::horarioInfiltracion_, &C::colorHorarioInfiltracion_,
         P::ConDefecto, "Ninguno"},
        {"Método Infiltración", &C::metodoInfiltracion_, &C::colorMetodoInfiltracion_,
         P::ConDefecto, "Ninguno"},
        {"Horario máximo", &C::horarioMaximo_, &C::colorHorarioMaximo_, P::ConDefecto, "Ninguno"},
        {"Horario mínimo", &C::horarioMinimo_, &C::colorHorarioMinimo_, P::ConDefecto, "Ninguno"},
        {"Horario funcionamiento", &C::horarioFuncionamiento_, &C::colorHorarioFuncionamiento_,
         P::ConDefecto, "Ninguno"},
        {"Tipo espacio", &C::tipoEspacio_, &C::colorTipoEspacio_, P::ConDefecto, "Acondicionado"},
        {"Condición CTE", &C::condicionCTE_, &C::colorCondicionCTE_, P::ConDefecto,
         "Baja carga interna"},
        {"Carga punta", &C::cargaPunta_, &C::colorCargaPunta_, P::ConDefecto, "CONDITIONED"},
    }};
    return kTextos;
}

const CondicionOperacion::PropiedadReal* CondicionOperacion::BuscarReal(std::string_view nombre) {
    const auto reales = Reales();
    const auto it = std::find_if(reales.begin(), reales.end(),
                                 [nombre](const PropiedadReal& p) { return p.nombre == nombre; });
    return it == reales.end() ? nullptr : &*it;
}

const CondicionOperacion::PropiedadTexto* CondicionOperacion::BuscarTexto(std::string_view nombre) {
    const auto textos = Textos();
    const auto it = std::find_if(textos.begin(), textos.end(),
                                 [nombre](const PropiedadTexto& p) { return p.nombre == nombre; });
    return it == textos.end() ? nullptr : &*it;
}

CondicionOperacion::CondicionOperacion(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoCondicionOperacion;
    ActualizarPotencia("Ocupación");
    nombreEspacio_ = Nombre;
    nombreSistema_ = Nombre;
}

void CondicionOperacion::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (const PropiedadTexto* p = BuscarTexto(nombre)) {
        valor = this->*(p->valor);
    } else if (const PropiedadReal* r = BuscarReal(nombre); r != nullptr && !r->patron.empty()) {
        valor = plataforma::FormatoNumero(this->*(r->valor), r->patron);
    }
}

void CondicionOperacion::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const PropiedadReal* r = BuscarReal(nombre)) {
        valor = this->*(r->valor);
    }
}

void CondicionOperacion::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Nivel") {
        valor = nivel_;
    }
}

void CondicionOperacion::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Persona") {
        valor = persona_;
    } else if (nombre == "KW ilu") {
        valor = kwIluminacion_;
    } else if (nombre == "KW equ") {
        valor = kwEquipo_;
    } else if (nombre == "Utilizado") {
        valor = utilizado;
    }
}

void CondicionOperacion::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (const PropiedadTexto* p = BuscarTexto(nombre); p != nullptr && p->color != nullptr) {
        color = this->*(p->color);
    } else if (const PropiedadReal* r = BuscarReal(nombre); r != nullptr && r->color != nullptr) {
        color = this->*(r->color);
    }
}

void CondicionOperacion::PonerTexto(std::string_view nombre, std::string_view valor) {
    using P = PropiedadTexto::Puesta;
    if (const PropiedadTexto* p = BuscarTexto(nombre)) {
        if (p->puesta == P::Nombre) {
            CambiarNombre(std::string(valor));
        } else if (p->puesta == P::SinCambio) {
            this->*(p->valor) = valor;
        } else if (p->puesta == P::ConDefecto) {
            PonerTextoPropiedad(this->*(p->valor), this->*(p->color), valor, p->defecto);
        }
    } else if (const PropiedadReal* r = BuscarReal(nombre); r != nullptr && r->validada) {
        PonerRealValidadoConTexto(nombre, this->*(r->valor), this->*(r->color), valor, r->minimo,
                                  r->maximo, r->defecto);
    } else if (nombre == "Nivel") {
        // "Nivel" keeps no colour of its own.
        PropiedadColor descartado = kColorVerde;
        PonerEnteroValidado(nombre, nivel_, descartado, valor, 1, 3, 1);
    }
}

void CondicionOperacion::PonerReal(std::string_view nombre, float valor) {
    if (nombre == "Área") {
        area_ = valor;
    }
}

void CondicionOperacion::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Utilizado") {
        utilizado = valor;
    }
}

void CondicionOperacion::CopiarDe(const ObjetoBase& otro) {
    std::string copiado = Nombre;
    otro.ObtenerTexto("Nombre", copiado);
    CambiarNombre(std::move(copiado));
    for (const std::string_view nombre :
         {"NombreV", "Horario Ocupación", "Descripción Ocupación", "Horario Iluminación",
          "Tipo Iluminación", "Horario Equipo", "Descripción Equipo", "Horario Infiltración",
          "Método Infiltración", "Horario máximo", "Horario mínimo", "Horario funcionamiento",
          "Tipo espacio", "Condición CTE", "Carga punta"}) {
        otro.ObtenerTexto(nombre, this->*(BuscarTexto(nombre)->valor));
    }
    for (const std::string_view nombre :
         {"Valor Ocupación",    "Latente Ocupación",  "Convectivo Ocupación",
          "Radiante Ocupación", "Potencia Ocupación", "Valor Iluminación",
          "Valor Equipo",       "Potencia Equipo",    "Latente Equipo",
          "Convectivo Equipo",  "Radiante Equipo",    "Mobiliario",
          "Peso Mobiliario",    "Renovación",         "Caudal",
          "Fracción solar",     "Temperatura verano", "Temperatura invierno",
          "Calefación",         "Refrigeración"}) {
        otro.ObtenerReal(nombre, this->*(BuscarReal(nombre)->valor));
    }
    otro.ObtenerLogico("Persona", persona_);
    otro.ObtenerLogico("KW ilu", kwIluminacion_);
    otro.ObtenerLogico("KW equ", kwEquipo_);
    otro.ObtenerEntero("Nivel", nivel_);
}
