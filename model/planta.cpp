/*
 * Answers and sets a floor's values by property name, and computes its totals by walking its child
 * spaces. Text typed by the user enters through PonerTexto, where the validated setters store a
 * value and a colour; the getters hand both back. Totals and notifications are passed on to the
 * spaces and hold no state here. Changes to the children, to the previous floor or to the floor's
 * existence advance a shared revision, which tells its readers that what they derived from the
 * floors is out of date.
 */
#include "model/planta.h"
#include "model/revision_plantas.h"

#include <vector>

#include "common/mensajes_aerovia.h"
#include "common/version.h"
#include "model/hijos.h"
#include "model/usos_poligono.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::FormatoNumero;
using plataforma::RealGeneral;

std::string TipoEspacio(const ObjetoBase& espacio) {
    // Starts empty, so a space that leaves the text untouched is of no named kind and counts as
    // habitable.
    std::string tipo;
    espacio.ObtenerTexto("TipoEspacio", tipo);
    return tipo;
}

// Sums a habitable aggregate of the spaces that are not "No habitable".
void Agregar(const ObjetoBase& planta, void (ObjetoBase::*agregado)(float&, float&) const, float& a,
             float& b) {
    // Cleared before the walk: a floor without spaces gives 0 and 0, whatever the caller passed
    // in.
    a = 0.0F;
    b = 0.0F;
    for (const ObjetoBase* espacio : Hijos(planta)) {
        if (TipoEspacio(*espacio) == "No habitable") {
            continue;
        }
        // Fresh zeros for each space; otherwise one that stores nothing would add the previous
        // space's values again.
        float ea = 0.0F;
        float eb = 0.0F;
        (espacio->*agregado)(ea, eb);
        a += ea;
        b += eb;
    }
}

}  // namespace

Planta::Planta(std::string nombre) : Contenedor(std::move(nombre)) {
    tipo = 1;
    // The scene files the floor's drawing under this code, so it has to differ from those of other
    // elements.
    codigo = SiguienteCodigoUnico();
}

Planta::~Planta() {
    AvanzarRevisionPlantas();
}

void Planta::HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) {
    // The base class handles the change first, so the revision moves only once the container has
    // finished with it. The two methods below keep the same order.
    Contenedor::HijoRenombrado(hijo, anterior);
    AvanzarRevisionPlantas();
}

void Planta::HijoAnadido(ObjetoBase& hijo) {
    Contenedor::HijoAnadido(hijo);
    AvanzarRevisionPlantas();
}

void Planta::HijoQuitado(ObjetoBase& hijo) {
    Contenedor::HijoQuitado(hijo);
    AvanzarRevisionPlantas();
}

float Planta::RedondearDosDecimales(float valor) {
    // Starts as the unrounded value, so there is a result even if the reading stores nothing. The
    // text makes the round trip in the user's number format: 3.456 becomes 3.46.
    double redondeado = valor;
    plataforma::LeerRealUsuario(FormatoNumero(valor, "0.00"), redondeado);
    return static_cast<float>(redondeado);
}

// The offset leaves here without narrowing, which is why CopiarDe takes it this way. Names are
// matched by case: "AlturaEspacios" with a capital gives 0, as does an unknown name.
double Planta::ObtenerRealExtendido(std::string_view nombre) const {
    if (nombre == "X") {
        return x;
    }
    if (nombre == "Y") {
        return y;
    }
    return nombre == "alturaEspacios" ? alturaEspacios : 0.0;
}

// An unknown name leaves valor as it was, so the caller must give it a starting value. The same
// holds for the real, whole number and colour getters. Heights and offsets come with two decimals;
// level, rotation and air changes in the general form.
void Planta::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Poligono") {
        valor = nombrePoligono;
    } else if (nombre == "Shape") {
        valor = forma;
    } else if (nombre == "Z") {
        valor = RealGeneral(z);
    } else if (nombre == "Multiplicador") {
        valor = std::to_string(multiplicador);
    } else if (nombre == "AlturaPlanta") {
        valor = FormatoNumero(alturaPlanta, "0.00");
    } else if (nombre == "AlturaEspacios") {
        valor = FormatoNumero(alturaEspacios, "0.00");
    } else if (nombre == "X") {
        valor = FormatoNumero(x, "0.00");
    } else if (nombre == "Y") {
        valor = FormatoNumero(y, "0.00");
    } else if (nombre == "Azimuth") {
        valor = RealGeneral(azimut);
    } else if (nombre == "PlantaAnterior") {
        valor = plantaAnterior;
    } else if (nombre == "PlantaIgual") {
        valor = plantaIgual;
    } else if (nombre == "Condición operación") {
        valor = condicionOperacion;
    } else if (nombre == "Renovaciones") {
        valor = RealGeneral(renovaciones);
    } else if (nombre == "TipoEspacio") {
        valor = tipoEspacio;
    } else if (nombre == "grupoVentilacionDefecto") {
        valor = grupoVentilacionDefecto;
    } else if (nombre == "usoEspaciosDefecto") {
        valor = usoEspaciosDefecto;
    }
}

void Planta::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Z") {
        valor = z;
    } else if (nombre == "Multiplicador") {
        valor = static_cast<float>(multiplicador);
    } else if (nombre == "AlturaPlanta") {
        valor = alturaPlanta;
    } else if (nombre == "AlturaEspacios") {
        valor = alturaEspacios;
    } else if (nombre == "X") {
        // A float cannot hold the centimetres of a large offset: 4000123.45 comes out as
        // 4000123.5. Use ObtenerRealExtendido where they matter.
        valor = static_cast<float>(x);
    } else if (nombre == "Y") {
        valor = static_cast<float>(y);
    } else if (nombre == "Azimuth") {
        valor = azimut;
    } else if (nombre == "Renovaciones") {
        valor = renovaciones;
    }
}

void Planta::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Multiplicador") {
        valor = multiplicador;
    } else if (nombre == "NumeroEspacio") {
        valor = numeroEspacio;
    } else if (nombre == "AceptarCosas") {
        valor = aceptarCosas;
    }
}

// The colours tell where a value stands: green for a default, blue for one read from the file, red
// for a rejected text. EscribirBDL also uses some of them to choose which keys to write.
void Planta::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Poligono") {
        color = colorNombrePoligono;
    } else if (nombre == "Shape") {
        color = colorForma;
    } else if (nombre == "Z") {
        color = colorZ;
    } else if (nombre == "Multiplicador") {
        color = colorMultiplicador;
    } else if (nombre == "AlturaPlanta") {
        color = colorAlturaPlanta;
    } else if (nombre == "AlturaEspacios") {
        color = colorAlturaEspacios;
    } else if (nombre == "X") {
        color = colorX;
    } else if (nombre == "Y") {
        color = colorY;
    } else if (nombre == "Azimuth") {
        color = colorAzimut;
    } else if (nombre == "PlantaAnterior") {
        color = colorPlantaAnterior;
    } else if (nombre == "PlantaIgual") {
        color = colorPlantaIgual;
    } else if (nombre == "Condición operación") {
        color = colorCondicionOperacion;
    } else if (nombre == "Renovaciones") {
        color = colorRenovaciones;
    } else if (nombre == "TipoEspacio") {
        color = colorTipoEspacio;
    }
}

void Planta::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    for (const ObjetoBase* espacio : Hijos(*this)) {
        espacio->ObtenerLista(nombre, lista);
    }
}

void Planta::PonerTexto(std::string_view nombre, std::string_view valor) {
    const std::string n(nombre);
    if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Poligono") {
        nombrePoligono = valor;
    } else if (nombre == "Shape") {
        forma = valor;
    } else if (nombre == "Z") {
        PonerRealValidadoConTexto(n, z, colorZ, valor, -100.0F, 100.0F, 0.0F);
        // Rounded after validation, so the stored level is the one shown with two decimals, not
        // the longer text typed.
        z = RedondearDosDecimales(z);
    } else if (nombre == "Multiplicador") {
        PonerEnteroValidado(n, multiplicador, colorMultiplicador, valor, 0, 100, 1);
        // The setter reports a rejection only through the colour. A text such as "abc" leaves 1 in
        // red, and the message follows from that.
        if (colorMultiplicador == kColorRojo) {
            MensajesAerovia().Mostrar("El multiplicador introducido no es válido", "Error");
        }
    } else if (nombre == "AlturaPlanta") {
        PonerRealValidadoConTexto(n, alturaPlanta, colorAlturaPlanta, valor, 0.0F, 100.0F, 3.0F);
        alturaPlanta = RedondearDosDecimales(alturaPlanta);
        // The space height follows the floor height. To give them different values, set
        // "AlturaPlanta" first: setting it to 4 after a space height of 2.7 leaves both at 4.
        alturaEspacios = alturaPlanta;
    } else if (nombre == "AlturaEspacios") {
        PonerRealValidadoConTexto(n, alturaEspacios, colorAlturaEspacios, valor, 0.0F, 100.0F,
                                  3.0F);
    } else if (nombre == "X") {
        PonerCoordenadaValidada(n, x, colorX, valor, 0.0F, 100.0F);
    } else if (nombre == "Y") {
        PonerCoordenadaValidada(n, y, colorY, valor, 0.0F, 100.0F);
    } else if (nombre == "Azimuth") {
        PonerRealValidadoConTexto(n, azimut, colorAzimut, valor, 0.0F, 100.0F, 0.0F);
    } else if (nombre == "PlantaAnterior") {
        plantaAnterior = valor;
        // The link to the previous floor is part of how the floors relate, so the revision moves
        // here, unlike for the heights or the offset.
        AvanzarRevisionPlantas();
    } else if (nombre == "PlantaSiguiente") {
        plantaSiguiente = valor;
    } else if (nombre == "Condición operación") {
        PonerTextoPropiedad(condicionOperacion, colorCondicionOperacion, valor, "Ninguno");
    } else if (nombre == "Renovaciones") {
        PonerRealValidadoConTexto(n, renovaciones, colorRenovaciones, valor, 0.0F, 100.0F, 1.0F);
    } else if (nombre == "TipoEspacio") {
        tipoEspacio = valor;
    }
}

void Planta::PonerEntero(std::string_view nombre, int valor) {
    if (nombre == "AceptarCosas") {
        aceptarCosas = valor;
    } else if (nombre == "Codigo") {
        // Scene updates and removal look the drawing up by this code, so it belongs before the
        // first drawing.
        codigo = valor;
    }
}

// Adds every space once, whatever its kind; neither "Repetidor" nor the floor's own multiplier
// enters.
float Planta::ObtenerArea() const {
    float area = 0.0F;
    for (const ObjetoBase* espacio : Hijos(*this)) {
        area += espacio->ObtenerArea();
    }
    return area;
}

float Planta::ObtenerAreaHabitable() const {
    float area = 0.0F;
    for (const ObjetoBase* espacio : Hijos(*this)) {
        const std::string tipoEspacio = TipoEspacio(*espacio);
        if (tipoEspacio == "No habitable" || tipoEspacio == "Multiplicado") {
            continue;
        }
        // Zero until the space answers, so one without the property adds nothing. An area of 20
        // with a repeat count of 3 adds 60. The floor's multiplier is left to the caller.
        int repetidor = 0;
        espacio->ObtenerEntero("Repetidor", repetidor);
        area += espacio->ObtenerArea() * static_cast<float>(repetidor);
    }
    return area;
}

// The member pointer still calls the space's own override. Unlike ObtenerAreaHabitable, this sum
// and the next keep the "Multiplicado" spaces and apply no repeat count.
void Planta::AgregadoHabitableA(float& a, float& b) const {
    Agregar(*this, &ObjetoBase::AgregadoHabitableA, a, b);
}

void Planta::AgregadoHabitableB(float& a, float& b) const {
    Agregar(*this, &ObjetoBase::AgregadoHabitableB, a, b);
}

// Names are added after what the list already holds; it is not cleared.
void Planta::AnadirNombresEspacios(ListaTextos& lista) const {
    for (const ObjetoBase* espacio : Hijos(*this)) {
        lista.push_back(espacio->ObtenerNombre());
    }
}

// Works through property names, so the source need not be a Planta. A text, real or whole number
// the source does not answer keeps this floor's value. The previous floor is not copied, and the
// revision does not move.
void Planta::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Poligono", nombrePoligono);
    otro.ObtenerReal("AlturaPlanta", alturaPlanta);
    otro.ObtenerReal("AlturaEspacios", alturaEspacios);
    otro.ObtenerTexto("Shape", forma);
    x = otro.ObtenerRealExtendido("X");
    y = otro.ObtenerRealExtendido("Y");
    otro.ObtenerReal("Z", z);
    otro.ObtenerReal("Azimuth", azimut);
    otro.ObtenerEntero("Multiplicador", multiplicador);
}

void Planta::PropagarNombre(std::string_view nombre) {
    // A condition of the floor's own stops the walk before it reaches the spaces. An empty text
    // counts as none, like "Ninguno".
    if (!condicionOperacion.empty() && condicionOperacion != "Ninguno") {
        return;
    }
    for (ObjetoBase* espacio : Hijos(*this)) {
        espacio->PropagarNombre(nombre);
    }
}

void Planta::MarcarUtilizado() {
    for (ObjetoBase* espacio : Hijos(*this)) {
        espacio->MarcarUtilizado();
    }
}

void Planta::AjustarForjados() {
    for (ObjetoBase* espacio : Hijos(*this)) {
        espacio->AjustarForjados();
    }
}

void Planta::LimpiarVecinos() {
    for (ObjetoBase* espacio : Hijos(*this)) {
        espacio->LimpiarVecinos();
    }
}

int Planta::ContarUsosPoligono(std::string_view nombre) const {
    // The floor's own outline counts as one use, by exact name. With two further uses among its
    // spaces the result is 3.
    int usos = nombrePoligono == nombre ? 1 : 0;
    for (const ObjetoBase* espacio : Hijos(*this)) {
        usos += ContarUsosPoligonoEspacio(*espacio, nombre);
    }
    return usos;
}
