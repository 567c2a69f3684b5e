/*
 * Holds the single building and answers for it in three ways: properties looked up by display
 * name, operations spread over its floors, and its parameter block in the project text. Reading
 * the block fills the fields together with their colours, and some colours later serve as marks
 * that a key was present, which decides a flag on reading and which keys are written. Totals and
 * searches keep no cached result; they walk the children on each call. Changes among the children,
 * as well as the building's own creation and destruction, advance a shared floor revision. Writing
 * the block ends by posting the building's state to the error log.
 */
#include "model/edificio.h"
#include "model/revision_plantas.h"

#include <memory>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/singletons.h"
#include "model/defectos.h"
#include "model/hijos.h"
#include "model/planta.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::FormatoC;
using plataforma::FormatoNumero;

// The holder is a local static, so it exists from the first call on, whatever the order in which
// other files' globals are initialised. It may be empty: ObtenerEdificio fills it and
// LiberarEdificio empties it.
std::unique_ptr<Edificio>& EdificioUnico() {
    static std::unique_ptr<Edificio> edificio;
    return edificio;
}

// A period line lists these months.
constexpr const char* kTodosLosMeses = "(  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)";

}  // namespace

// A new building replaces whatever floors were known before, so the revision moves even though it
// has no children yet. The 0 in tipo is the index under which ComprobarDefinicion files the state
// and errors in the log.
Edificio::Edificio(std::string nombre) : Contenedor(std::move(nombre)) {
    AvanzarRevisionPlantas();
    tipo = 0;
}

// Once this body ends and the base destructor runs, the HijoQuitado override below can no longer
// be reached. Floors destroyed at that stage would not move the revision by themselves, so it is
// advanced here.
Edificio::~Edificio() {
    AvanzarRevisionPlantas();
}

// The base class handles the change first in all three notifications, so the revision moves only
// after the container has done its own part.
void Edificio::HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) {
    Contenedor::HijoRenombrado(hijo, anterior);
    AvanzarRevisionPlantas();
}

void Edificio::HijoAnadido(ObjetoBase& hijo) {
    Contenedor::HijoAnadido(hijo);
    AvanzarRevisionPlantas();
}

void Edificio::HijoQuitado(ObjetoBase& hijo) {
    Contenedor::HijoQuitado(hijo);
    AvanzarRevisionPlantas();
}

// An unknown name leaves valor untouched, so a caller must give it a starting value if it needs to
// tell the two cases apart. The comparison is byte for byte, accents included, so the encoding of
// this source must match that of the callers.
void Edificio::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Localidad") {
        valor = localidad;
    } else if (nombre == "Zona") {
        valor = zona;
    } else if (nombre == "Latitud") {
        valor = FormatoNumero(latitud, "0.00");
    } else if (nombre == "Altitud") {
        valor = FormatoNumero(altitud, "0.00");
    } else if (nombre == "Building") {
        valor = FormatoNumero(azimutGeometria, "0.00");
    } else if (nombre == "SpaceCondition") {
        valor = condicionOperacion;
    } else if (nombre == "Tipo Espacio") {
        valor = tipoOperacion;
    } else if (nombre == "Dia") {
        valor = std::to_string(diaFin);
    } else if (nombre == "Mes") {
        valor = std::to_string(mesFin);
    } else if (nombre == "Clase higrometría") {
        valor = FormatoNumero(claseHigrometria, "0");
    } else if (nombre == "Ángulo") {
        valor = FormatoNumero(angulo, "0.00");
    } else if (nombre == "Tipo edificio") {
        valor = tipoEdificio;
    } else if (nombre == "Renovaciones") {
        valor = FormatoNumero(renovaciones, "0.0");
    } else if (nombre == "Ancho aislamiento") {
        valor = FormatoNumero(anchoAislamiento, "0.0");
    } else if (nombre == "Resistencia aislamiento") {
        valor = FormatoNumero(resistenciaAislamiento, "0.0");
    } else if (nombre == "Parar cálculos") {
        valor = pararCalculos;
    }
}

void Edificio::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Latitud") {
        valor = latitud;
    } else if (nombre == "Altitud") {
        valor = altitud;
    } else if (nombre == "Building") {
        valor = azimutGeometria;
    } else if (nombre == "XRef") {
        // The cast to float loses precision on large coordinates: 4474123.37 comes out as
        // 4474123.5, because floats of that size are half a unit apart. ObtenerRealExtendido gives
        // the full value.
        valor = static_cast<float>(xRef);
    } else if (nombre == "YRef") {
        valor = static_cast<float>(yRef);
    } else if (nombre == "Ángulo") {
        valor = angulo;
    } else if (nombre == "Renovaciones") {
        valor = renovaciones;
    } else if (nombre == "Ancho aislamiento") {
        valor = anchoAislamiento;
    } else if (nombre == "Resistencia aislamiento") {
        valor = resistenciaAislamiento;
    }
}

// Unlike the other getters, an unknown name here yields 0.0, which cannot be told from a reference
// point at 0.
double Edificio::ObtenerRealExtendido(std::string_view nombre) const {
    return nombre == "XRef" ? xRef : nombre == "YRef" ? yRef : 0.0;
}

void Edificio::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Dia") {
        valor = diaFin;
    } else if (nombre == "Mes") {
        valor = mesFin;
    } else if (nombre == "Clase higrometría") {
        valor = claseHigrometria;
    }
}

void Edificio::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Aislamiento") {
        valor = aislamientoPerimetral;
    } else if (nombre == "Peninsular") {
        valor = peninsular;
    }
}

// Only the properties named here report a colour; for the rest, such as "Building" or the
// insulation values, color stays as the caller set it.
void Edificio::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Localidad") {
        color = colorLocalidad;
    } else if (nombre == "Zona") {
        color = colorZona;
    } else if (nombre == "Latitud") {
        color = colorLatitud;
    } else if (nombre == "Altitud") {
        color = colorAltitud;
    } else if (nombre == "Dia") {
        color = colorDiaFin;
    } else if (nombre == "Mes") {
        color = colorMesFin;
    } else if (nombre == "Ángulo") {
        color = colorAngulo;
    } else if (nombre == "Renovaciones") {
        color = colorRenovaciones;
    }
}

void Edificio::PonerTexto(std::string_view nombre, std::string_view valor) {
    // The setter's name differs from the getter's: the locality is set as "Meteorologico" and read
    // as "Localidad". Setting "Localidad" matches no branch and changes nothing.
    if (nombre == "Meteorologico") {
        localidad = valor;
    } else if (nombre == "Zona") {
        PonerTextoPropiedad(zona, colorZona, valor, "Ninguno");
    } else if (nombre == "Latitud") {
        // The three numbers are the lowest value, the highest and the default for a rejected text.
        // For "Dia" below they are 1, 31 and 14, so a typed 40 is stored as 14 in red.
        PonerRealValidado(latitud, colorLatitud, valor, -90.0F, 90.0F, 0.0F);
    } else if (nombre == "Altitud") {
        PonerRealValidado(altitud, colorAltitud, valor, 0.0F, 10000.0F, 0.0F);
    } else if (nombre == "Building") {
        PonerRealValidado(azimutGeometria, colorAzimutGeometria, valor, 0.0F, 360.0F, 0.0F);
    } else if (nombre == "SpaceCondition") {
        condicionOperacion = valor;
    } else if (nombre == "Dia") {
        PonerEnteroDesdeReal(diaFin, colorDiaFin, valor, 1, 31, 14);
    } else if (nombre == "Mes") {
        PonerEnteroDesdeReal(mesFin, colorMesFin, valor, 1, 12, 1);
    } else if (nombre == "Ángulo") {
        PonerRealValidado(angulo, colorAngulo, valor, 0.0F, 360.0F, 0.0F);
    } else if (nombre == "Tipo edificio") {
        tipoEdificio = valor;
    } else if (nombre == "Renovaciones") {
        PonerRealValidado(renovaciones, colorRenovaciones, valor, 0.0F, 100.0F, 1.0F);
    } else if (nombre == "Ancho aislamiento") {
        PonerRealValidado(anchoAislamiento, colorAnchoAislamiento, valor, 0.0F, 3.0F, 0.0F);
    } else if (nombre == "Resistencia aislamiento") {
        PonerRealValidado(resistenciaAislamiento, colorResistenciaAislamiento, valor, 0.0F, 10.0F,
                          0.0F);
    } else if (nombre == "Parar cálculos") {
        PropiedadColor sinColor = kColorVerde;  // the switch keeps no colour
        PonerTextoPropiedad(pararCalculos, sinColor, valor, "YES");
    } else if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    }
}

// Each orientation is set alone; neither branch carries the value over to the other. No range is
// checked here, unlike the typed route through PonerTexto.
void Edificio::PonerReal(std::string_view nombre, float valor) {
    if (nombre == "Building") {
        azimutGeometria = valor;
    } else if (nombre == "Ángulo") {
        angulo = valor;
    }
}

void Edificio::PonerEntero(std::string_view nombre, int valor) {
    if (nombre == "Clase higrometría") {
        claseHigrometria = valor;
    }
}

void Edificio::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Aislamiento") {
        aislamientoPerimetral = valor;
    } else if (nombre == "Peninsular") {
        peninsular = valor;
    }
}

float Edificio::ObtenerArea() const {
    float area = 0.0F;
    for (const ObjetoBase* planta : Hijos(*this)) {
        area += planta->ObtenerArea();
    }
    return area;
}

float Edificio::ObtenerAreaHabitable() const {
    float area = 0.0F;
    for (const ObjetoBase* planta : Hijos(*this)) {
        // Starts at 0 so that a child which does not answer to "Multiplicador" adds nothing.
        // Floors of 100 and 80 with multipliers 1 and 3 give 100 + 240 = 340.
        int multiplicador = 0;
        planta->ObtenerEntero("Multiplicador", multiplicador);
        area += static_cast<float>(multiplicador) * planta->ObtenerAreaHabitable();
    }
    return area;
}

namespace {

// Sums the floors' aggregate and divides by their total area; nothing to divide by gives 0.
void Agregar(const ObjetoBase& edificio, void (ObjetoBase::*agregado)(float&, float&) const,
             float& a, float& b) {
    // The floors' figures are added without weighting, so each must already be a total over its
    // floor for the quotient to be a mean. With areas 100 and 50 and figures 200 and 25, a is 225
    // / 150 = 1.5.
    a = 0.0F;
    b = 0.0F;
    float areaTotal = 0.0F;
    for (const ObjetoBase* planta : Hijos(edificio)) {
        // Fresh zeros for each floor keep the previous floor's figures from being counted again if
        // this one writes nothing.
        float fa = 0.0F;
        float fb = 0.0F;
        (planta->*agregado)(fa, fb);
        a += fa;
        b += fb;
        areaTotal += planta->ObtenerArea();
    }
    // The sums are cleared too, since they can be nonzero while the area is 0; dividing would give
    // infinity or NaN.
    if (areaTotal == 0.0F) {
        a = 0.0F;
        b = 0.0F;
        return;
    }
    a /= areaTotal;
    b /= areaTotal;
}

}  // namespace

void Edificio::AgregadoHabitableA(float& a, float& b) const {
    // The pointer names a virtual method, so the call inside Agregar still reaches each floor's
    // own override.
    Agregar(*this, &ObjetoBase::AgregadoHabitableA, a, b);
}

void Edificio::AgregadoHabitableB(float& a, float& b) const {
    Agregar(*this, &ObjetoBase::AgregadoHabitableB, a, b);
}

void Edificio::PropagarTexto(int valor, std::string_view nombre, std::string_view texto) {
    for (ObjetoBase* planta : Hijos(*this)) {
        planta->PropagarTexto(valor, nombre, texto);
    }
}

void Edificio::AnadirNombresEspacios(ListaTextos& lista) const {
    for (const ObjetoBase* planta : Hijos(*this)) {
        planta->AnadirNombresEspacios(lista);
    }
}

void Edificio::MarcarUtilizado() {
    for (ObjetoBase* planta : Hijos(*this)) {
        planta->MarcarUtilizado();
    }
}

void Edificio::AjustarForjados() {
    for (ObjetoBase* planta : Hijos(*this)) {
        planta->AjustarForjados();
    }
}

void Edificio::LimpiarVecinos() {
    for (ObjetoBase* planta : Hijos(*this)) {
        planta->LimpiarVecinos();
    }
}

void Edificio::ConsultarVecinoEnEdificio(std::string_view elemento, std::string_view nombre,
                                         float espesor, std::string_view posicion) {
    // Among the spaces only: a floor may bear a space's name.
    for (ObjetoBase* planta : Hijos(*this)) {
        for (ObjetoBase* espacio : Hijos(*planta)) {
            // The search stops at the first space with the name, in floor order and then in space
            // order, so a later space with the same name is never told. Without a match nothing
            // happens and the caller gets no sign of it.
            if (espacio->ObtenerNombre() == elemento) {
                espacio->RegistrarVecino(nombre, espesor, posicion);
                return;
            }
        }
    }
}

int Edificio::ContarUsosPoligono(std::string_view nombrePoligono) const {
    int usos = 0;
    for (const ObjetoBase* hijo : Hijos(*this)) {
        // The count is asked of Planta itself, so a child of another class is skipped.
        if (const auto* planta = dynamic_cast<const Planta*>(hijo)) {
            usos += planta->ContarUsosPoligono(nombrePoligono);
        }
    }
    return usos;
}

void Edificio::LeerDeBDL(LeerBDL& lector) {
    const LeerBDL* l = &lector;
    colorNombre = kColorAzul;
    // Starts from the current name, so a block without the key hands that same name back to
    // CambiarNombre.
    std::string leido = Nombre;
    LeerTextoBDL(l, "NOMBRE", leido, colorNombre);
    CambiarNombre(std::move(leido));

    LeerRealBDL(l, "AZIMUTH ", angulo, colorAngulo);
    // These copies must come before ANGLE is read, because both keys land in angulo. With AZIMUTH
    // 30 and ANGLE 45, the placement and the defaults keep 30 while angulo ends as 45. Without
    // AZIMUTH, the angulo held before the reading is copied.
    azimutGeometria = angulo;
    ObtenerDefectos().azimutEdificio = angulo;

    LeerRealBDL(l, "LATITUDE ", latitud, colorLatitud);
    LeerRealBDL(l, "ALTITUDE ", altitud, colorAltitud);

    std::string peninsula;
    // Receives the colour of fields that keep none; its value is not used.
    PropiedadColor descartado = kColorVerde;
    LeerTextoBDL(l, "ISPENINSULAR ", peninsula, descartado);
    // Anything but an exact "NO" counts as peninsular, so a block without the key sets the flag to
    // true, whatever it was before.
    peninsular = peninsula != "NO";

    LeerTextoBDL(l, "COND-OPER ", condicionOperacion, colorCondicionOperacion);
    LeerTextoBDL(l, "TYPE-OPER ", tipoOperacion, colorTipoOperacion);
    LeerTextoBDL(l, "LOCALIDAD ", localidad, colorLocalidad);
    LeerTextoBDL(l, "ZONE ", zona, colorZona);

    LeerRealBDL(l, "X-REF ", xRef, colorXRef);
    LeerRealBDL(l, "Y-REF ", yRef, colorYRef);
    LeerEnteroBDL(l, "END-MONTH ", mesFin, colorMesFin);
    LeerEnteroBDL(l, "END-DAY ", diaFin, colorDiaFin);
    LeerEnteroBDL(l, "CLASE-HIGROMETRIA ", claseHigrometria, descartado);

    // ANGLE overrides AZIMUTH for the edited orientation, not for the placement.
    LeerRealBDL(l, "ANGLE ", angulo, colorAngulo);
    LeerTextoBDL(l, "TYPE-BUILD ", tipoEdificio, descartado);
    LeerRealBDL(l, "HR ", renovaciones, colorRenovaciones);

    // The colour doubles as the sign that the thickness key was found. It has to be green before
    // the reading, or a colour left from an earlier project would switch the insulation on for a
    // block without the key.
    colorAnchoAislamiento = kColorVerde;
    LeerRealBDL(l, "D-AISLAMIENTO-PERIMETRAL ", anchoAislamiento, colorAnchoAislamiento);
    LeerRealBDL(l, "RA-AISLAMIENTO-PERIMETRAL ", resistenciaAislamiento,
                colorResistenciaAislamiento);
    aislamientoPerimetral = colorAnchoAislamiento != kColorVerde;

    LeerTextoBDL(l, "STOP-AFTER-MINIMUM-REQUIREMENTS ", pararCalculos, descartado);
    // The months the engine calculates: the load writes its own.
    AvisarListaMalEscrita(lector, "HEATING-PERIOD ", EntradasLista::Enteros);
    AvisarListaMalEscrita(lector, "COOLING-PERIOD ", EntradasLista::Enteros);
}

void Edificio::EscribirBDL(std::ostream& salida) {
    // This block is constant: mesFin and diaFin do not enter into it.
    salida << "         \"Run Period 1\" = RUN-PERIOD-PD\n"
              "           END-MONTH = 12\n"
              "           END-DAY   = 31\n"
              "           ..\n";
    salida << "    \"" << Nombre << "\" = BUILD-PARAMETERS\n";
    salida << "$          NOMBRE    = \"" << Nombre << "\"\n";
    salida << "           ISPENINSULAR  = " << (peninsular ? "YES" : "NO") << "\n";
    // The edited orientation is written, not azimutGeometria. With angulo at 10 and "Building" set
    // to 30, the block says 10, and reading it back places the building at 10.
    salida << FormatoC("           AZIMUTH   = %f\n", static_cast<double>(angulo));
    salida << "           CLASE-HIGROMETRIA  = " << std::to_string(claseHigrometria) << "\n";
    // The colour decides, not the value: a reference that is still green writes no key, while one
    // read as 0 with another colour is written as 0.000000.
    if (colorXRef != kColorVerde) {
        salida << FormatoC("           X-REF     = %f\n", xRef);
    }
    if (colorYRef != kColorVerde) {
        salida << FormatoC("           Y-REF     = %f\n", yRef);
    }
    // Both periods follow from the building type alone. "Terciario" heats and cools in all twelve
    // months; any other type splits the year, with cooling from June to September and heating in
    // the other eight months.
    if (tipoEdificio == "Terciario") {
        salida << "           HEATING-PERIOD = " << kTodosLosMeses << "\n"
               << "           COOLING-PERIOD = " << kTodosLosMeses << "\n";
    } else {
        salida << "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
                  "           COOLING-PERIOD = (  6, 7, 8, 9)\n";
    }
    salida << "           INTERNAL-PARTITIONS = CUSTOM\n";
    salida << "           TYPE-BUILD         = " << tipoEdificio << "\n";
    if (tipoEdificio == "Unifamiliar" || tipoEdificio == "Bloque") {
        // Writing changes the object: a "Bloque" holding 1.0 writes 4.000000 and keeps 4.0
        // afterwards, with its colour unchanged.
        renovaciones = 4.0F;
    }
    salida << FormatoC("           HR                 = %f\n", static_cast<double>(renovaciones));
    // Leaving both keys out is what makes the next LeerDeBDL clear the flag. The thickness and
    // resistance of a building with the insulation switched off are therefore not kept in the
    // block.
    if (aislamientoPerimetral) {
        salida << FormatoC("           D-AISLAMIENTO-PERIMETRAL  = %f\n",
                           static_cast<double>(anchoAislamiento))
               << FormatoC("           RA-AISLAMIENTO-PERIMETRAL = %f\n",
                           static_cast<double>(resistenciaAislamiento));
    }
    salida << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"" << pararCalculos << "\"\n";
    salida << "           ..\n";
    // Runs after the block is complete, so an incomplete definition is logged but still written.
    ComprobarDefinicion();
}

void Edificio::ComprobarDefinicion() {
    // Only the first problem found is reported: a building without floors and without an operating
    // condition gets just the message about the floors.
    if (NumeroHijos() == 0) {
        FicheroLog::Instancia().PonerEstado(tipo, "mal");
        FicheroLog::Instancia().AnadirError(tipo, " no tiene definida las plantas.");
    } else if (condicionOperacion.empty() || condicionOperacion == "Ninguno") {
        FicheroLog::Instancia().PonerEstado(tipo, "mal");
        FicheroLog::Instancia().AnadirError(tipo, Nombre + " " + condicionOperacion);
    } else {
        FicheroLog::Instancia().PonerEstado(tipo, "bien");
    }
}

Edificio& ObtenerEdificio(std::string_view nombre) {
    // The name is captured by reference and is used only if a building has to be made, so the
    // lambda must run within this call.
    return singletons::Unico(EdificioUnico(), LiberarEdificio,
                             [&] { return new Edificio(std::string(nombre)); });
}

void LiberarEdificio() {
    // reset empties the holder before it deletes the building, so code reached from the destructor
    // already finds the holder empty and must not rely on getting this building through
    // ObtenerEdificio.
    EdificioUnico().reset();
}
