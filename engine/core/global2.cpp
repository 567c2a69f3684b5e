/*
 * Carries one run from its input parameters to its verdict, or stops it with a fatal error.
 * LeerParametrosGenerales has to come first: it opens the log and the results file for the type
 * OBJETO and sets the hours and months that the season tests read. While the run goes on,
 * AgregarAviso collects failures, and EscribirResultadoFinal turns them into the verdict. Fatal
 * errors end in CerrarYSalir, which closes both files and throws ErrorFatal. Both endings set
 * terminado_, so once one has happened the other writes nothing.
 */
#include "engine/core/global2.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "common/leer_bdl.h"
#include "engine/core/calendario.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/meteo_a_doe2.h"
#include "engine/core/nombres.h"
#include "engine/core/redondeo.h"
#include "engine/core/valores_por_defecto.h"
#include "platform/mensajes.h"

namespace {

// One flag for the whole process, not per object, so main can still ask after the Global2 that
// failed is gone. Returned by reference because TerminarConError sets it through this call.
bool& FatalMostrado() {
    static bool mostrado = false;
    return mostrado;
}

plataforma::ServicioMensajes& MensajesPorDefecto() {
    static plataforma::MensajesFlujo mensajes;
    return mensajes;
}

// The order must follow ResumenCumplimiento, as the category is the index. A category added to the
// enum without a title here would leave a null pointer in the table.
constexpr const char* kTitulos[kNumCategoriasCumplimiento] = {
    "REQUERIMIENTOS MÍNIMOS", "CONDENSACIONES SUPERFICIALES", "CONDENSACIONES INTERSTICIALES",
    "PERMEABILIDAD", "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS"};

// Built-in values when no defaults file is published (tests of this object alone).
constexpr float kLongitudReferenciaSinDefectos = 15.0F;
constexpr int kNumHorasSinDefectos = motor::kHorasAnio;

}  // namespace

const char* TituloCumplimiento(int categoria) {
    if (categoria < 0 || categoria >= kNumCategoriasCumplimiento) {
        throw std::out_of_range("categoría de cumplimiento " + std::to_string(categoria));
    }
    return kTitulos[categoria];
}

bool ErrorFatalMostrado() {
    return FatalMostrado();
}

// An ErrorFatal has already been through the fatal path, so it is rethrown as it is: its exit code
// survives and its message is not shown again. Other standard exceptions become a fatal error of
// g. TerminarConError does not return, so that branch needs no return value.
int EjecutarConRutaFatal(Global2& g, const std::function<int()>& cuerpo) {
    try {
        return cuerpo();
    } catch (const ErrorFatal&) {
        throw;
    } catch (const std::exception& e) {
        g.TerminarConError(e.what());
    }
}

Global2::Global2(std::filesystem::path rutaLog) : rutaLog_(std::move(rutaLog)) {}

Global2::Global2() : variantePrograma_(true) {}

Global2::~Global2() {
    CerrarFicheros();
}

void Global2::PonerServicioMensajes(plataforma::ServicioMensajes* servicio) {
    servicioMensajes_ = servicio;
}

// ---- Run parameters --------------------------------------------------------------------------

void Global2::LeerParametrosGenerales(const LeerBDL& lector,
                                      const std::filesystem::path& rutaResultados) {
    const motor::ValoresPorDefecto* defectos = DefectosMotor();
    rutaResultados_ = rutaResultados;

    // The default is put in place first, and the input's value, when given, replaces it.
    longitudReferencia =
        defectos != nullptr ? defectos->longitudDeReferencia : kLongitudReferenciaSinDefectos;
    lector.LeerReal("LONGITUD-DE-REFERENCIA", longitudReferencia);
    // A longitude outside the range does not stop the run: the flag goes false and an OBJETO log
    // gets a "$" line.
    longitudReferenciaEnRango = longitudReferencia >= -30.0F && longitudReferencia <= 30.0F;

    tipoEdificio = "OBJETO";
    lector.LeerTexto("BUILDING-TYPE", tipoEdificio);
    // The files are opened before the period and the months are read, so that a fatal error in
    // those dates reaches the log. The building type has to be known by then.
    if (EsTipoObjeto()) {
        AbrirFicheros();
        if (!longitudReferenciaEnRango) {
            log_ << "$\n";
        }
    }

    // Provisional: LeerPeriodo replaces it when the input gives a START or END key.
    numHoras = defectos != nullptr ? defectos->numHoras : kNumHorasSinDefectos;
    lector.LeerEntero("NUM-HORAS", numHoras);
    LeerPeriodo(lector);
    LeerMeses(lector);

    bool hayBloque = false;
    const auto bloque = LeerBDL::CrearDeBloque(lector, "BUILD-PARAMETERS", hayBloque);
    // The block is only dereferenced when hayBloque is true; the order of the && matters.
    altitudDada = hayBloque && bloque->LeerReal("ALTITUDE", altitud) == 0;

    // Needs numHoras and primeraHora from LeerPeriodo and the months from LeerMeses, so it stays
    // last. Index 0 is the run's first hour, not 1 January.
    horasCalefaccion = ReservarReales(numHoras);
    for (int h = 0; h < numHoras; ++h) {
        horasCalefaccion[static_cast<std::size_t>(h)] = EsMesDeCalefaccion(h) ? 1.0F : 0.0F;
    }
}

// The log goes first, so that a failure to open the results file can still be written in it.
void Global2::AbrirFicheros() {
    if (!log_.Abrir(rutaLog_)) {
        TerminarConError("No se puede abrir el fichero " + rutaLog_.string());
    }
    if (!resultados_.Abrir(rutaResultados_)) {
        TerminarConError("No se puede abrir el fichero " + rutaResultados_.string());
    }
}

void Global2::LeerPeriodo(const LeerBDL& lector) {
    diaInicio = 1;
    mesInicio = 1;
    diaFin = 31;
    mesFin = 12;
    bool horasDelPeriodo = false;
    // |= evaluates its right side each time, so the four keys are all read; a || would skip those
    // after the first one found. One key is enough to make the dates rule over NUM-HORAS.
    horasDelPeriodo |= lector.LeerEntero("START-DAY", diaInicio) == 0;
    horasDelPeriodo |= lector.LeerEntero("START-MONTH", mesInicio) == 0;
    horasDelPeriodo |= lector.LeerEntero("END-DAY", diaFin) == 0;
    horasDelPeriodo |= lector.LeerEntero("END-MONTH", mesFin) == 0;

    // A day past its month's end simply runs on into the next month; only a date outside the
    // year would take the run outside the weather year.
    const auto comprobarFecha = [this](int dia, const char* claveDia, int mes,
                                       const char* claveMes) {
        // The month is checked before DiaDelAnio uses it.
        ComprobarCondicion(mes >= 1 && mes <= 12, "Mes fuera de rango en " + std::string(claveMes) +
                                                      ": " + std::to_string(mes));
        const int diaDelAnio = motor::DiaDelAnio(dia, mes);
        ComprobarCondicion(
            diaDelAnio >= 1 && diaDelAnio <= 365,
            "Día fuera de rango en " + std::string(claveDia) + ": " + std::to_string(dia));
    };
    comprobarFecha(diaInicio, "START-DAY", mesInicio, "START-MONTH");
    comprobarFecha(diaFin, "END-DAY", mesFin, "END-MONTH");

    // Hours count from 0: 1 January is day 1, so 24 * 1 - 24 = 0. With an end of 31 January the
    // last hour is 24 * 31 - 1 = 743, and numHoras becomes 743 - 0 + 1 = 744.
    primeraHora = 24 * motor::DiaDelAnio(diaInicio, mesInicio) - 24;
    const int ultimaProvisional = 24 * motor::DiaDelAnio(diaFin, mesFin) - 1;
    if (horasDelPeriodo) {
        numHoras = ultimaProvisional - primeraHora + 1;
        ComprobarCondicion(numHoras > 0, "El periodo de cálculo termina antes de empezar: del " +
                                             std::to_string(diaInicio) + "/" +
                                             std::to_string(mesInicio) + " al " +
                                             std::to_string(diaFin) + "/" + std::to_string(mesFin));
    }
    // Catches a zero or negative NUM-HORAS when no date is given; with dates the test above has
    // already passed.
    ComprobarCondicion(numHoras > 0,
                       "NUM-HORAS debe ser mayor que cero: " + std::to_string(numHoras));
    // Taken from numHoras and not from the end date, which does not count when only NUM-HORAS sets
    // the length.
    ultimaHora = primeraHora + numHoras - 1;
}

void Global2::LeerMeses(const LeerBDL& lector) {
    std::vector<float> meses;
    // -1 is the reader's answer for a missing list; the defaults are then January, February and
    // December for heating, and June to September for cooling.
    if (lector.LeerListaReales("HEATING-PERIOD", meses) == -1) {
        mesesCalefaccion = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    } else {
        mesesCalefaccion = motor::MesesDePeriodo(meses, "HEATING-PERIOD");
    }
    meses.clear();
    if (lector.LeerListaReales("COOLING-PERIOD", meses) == -1) {
        mesesRefrigeracion = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    } else {
        mesesRefrigeracion = motor::MesesDePeriodo(meses, "COOLING-PERIOD");
    }
}

bool Global2::EsTipoObjeto() const {
    // Works on a copy, since tipoEdificio keeps its quotes. The :: picks the free function: the
    // member of that name leaves the quotes alone in the engine's build, and a quoted "OBJETO"
    // would not be stripped.
    std::string tipo = tipoEdificio;
    ::QuitarComillas(tipo);
    return motor::CompararNombres(tipo, "OBJETO") == 0;
}

// ---- Fatal path ------------------------------------------------------------------------------

void Global2::ComprobarCondicion(bool condicion, const std::string& mensaje) {
    if (!condicion) {
        TerminarConError(mensaje);
    }
}

void Global2::ComprobarSinMensaje(bool condicion) {
    if (!condicion) {
        TerminarConError("Error");
    }
}

// The message is shown before the log is touched, so the user sees it even when the log could not
// be opened. The log line must come before CerrarYSalir, which closes the file. After the outcome
// is written, terminado_ keeps the message out of the log.
void Global2::TerminarConError(const std::string& mensaje) {
    plataforma::ServicioMensajes& servicio =
        servicioMensajes_ != nullptr ? *servicioMensajes_ : MensajesPorDefecto();
    servicio.Mostrar(motor::TextoUtf8(mensaje), kTituloErrorFatal);
    FatalMostrado() = true;
    if (!terminado_ && EsTipoObjeto()) {
        log_ << mensaje;
    }
    CerrarYSalir(3, mensaje);
}

// Also called directly by ReservarReales, which shows no message. The files are closed before the
// throw, so they are complete whatever the caller does with the exception.
void Global2::CerrarYSalir(int codigo, const std::string& mensaje) {
    CerrarFicheros();
    terminado_ = true;
    throw ErrorFatal(mensaje, codigo);
}

// Can run more than once for an object, at the outcome or a fatal error and again in the
// destructor, so closing a file that is already closed or was never opened must stay harmless.
void Global2::CerrarFicheros() {
    log_.Cerrar();
    resultados_.Cerrar();
}

// ---- Compliance ------------------------------------------------------------------------------

const std::vector<std::string>& Global2::Mensajes(int categoria) const {
    if (categoria < 0 || categoria >= kNumCategoriasCumplimiento) {
        throw std::out_of_range("categoría de cumplimiento " + std::to_string(categoria));
    }
    return mensajes_[static_cast<std::size_t>(categoria)];
}

// The category is checked only when the condition fails; one out of range is then fatal.
void Global2::AgregarAviso(bool condicion, const std::string& mensaje, int categoria) {
    if (condicion) {
        return;
    }
    ComprobarCondicion(categoria >= 0 && categoria < kNumCategoriasCumplimiento,
                       "Categoría de cumplimiento fuera de rango: " + std::to_string(categoria));
    const auto c = static_cast<std::size_t>(categoria);
    // A message already listed, as names compare, is listed once; the keys keep this linear in
    // the failing elements.
    if (clavesMensajes_[c].insert(motor::ClaveNombre(motor::TextoCp1252(mensaje))).second) {
        // Only the key is converted for comparing; the message itself is kept as it was handed in.
        mensajes_[c].push_back(mensaje);
    }
    hayFallos_ = true;
}

void Global2::EscribirResultado(bool omitir, const std::string& texto) {
    if (!omitir && EsTipoObjeto()) {
        log_ << texto << '\n';
    }
}

void Global2::EscribirResultadoFinal() {
    if (terminado_ || !escribirResultado_ || !EsTipoObjeto()) {
        return;
    }
    if (hayFallos_) {
        log_ << "NO CUMPLE";
        for (int c = 0; c < kNumCategoriasCumplimiento; ++c) {
            // Categories come out in index order and messages in recording order, each as: text,
            // "PERMEABILIDAD".
            for (const std::string& m : mensajes_[static_cast<std::size_t>(c)]) {
                resultados_ << m << ", \"" << kTitulos[c] << "\"\n";
            }
        }
        // The verdict stays the last text of the results file: EsResultadoAnterior recognises an
        // earlier run's results by that ending, so text added after it would make a later run take
        // the file for somebody else's.
        resultados_ << "NO CUMPLE";
    } else {
        log_ << "CUMPLE";
        resultados_ << "CUMPLE";
    }
    // The engine measures no calculation time.
    const float tiempoCalculo = 0.0F;
    log_ << '\n' << tiempoCalculo << ", Tiempo de cálculo del edificio objeto en segundos\n";
    // Closed before the streams are tested, because buffered text may fail only when it is
    // flushed. With terminado_ already set, a failure found below is shown and thrown but not
    // logged.
    CerrarFicheros();
    terminado_ = true;
    // A cut-off results file would be read by its peers as a finished check.
    ComprobarCondicion(!log_.bad(), "No se puede escribir el fichero " + rutaLog_.string());
    ComprobarCondicion(!resultados_.bad(),
                       "No se puede escribir el fichero " + rutaResultados_.string());
}

// ---- Calendar and seasons --------------------------------------------------------------------

void Global2::DescomponerHora(int horaAnio, int& hora, int& dia, int& mes) const {
    const motor::HoraDescompuesta d = motor::DescomponerHora(horaAnio);
    hora = d.hora;
    dia = d.dia;
    mes = d.mes;
}

bool Global2::EsMesDeCalefaccion(int h) const {
    // h counts from the run's start: with primeraHora 744, h = 0 is the first hour of 1 February.
    return motor::EsMesDePeriodo(mesesCalefaccion, primeraHora + h);
}

bool Global2::EsMesDeRefrigeracion(int h) const {
    return motor::EsMesDePeriodo(mesesRefrigeracion, primeraHora + h);
}

bool Global2::EsHoraDeCalefaccion(int h) const {
    const bool modoHorario = CompararNombres(modo_, "PUNTA") == 0 ||
                             CompararNombres(modo_, "DEMANDA") == 0 ||
                             CompararNombres(modo_, "PAVEX") == 0;
    // The table holds exactly 0 or 1 as filled, so comparing with == is exact.
    // EsHoraDeRefrigeracion is the negation of this result, so an hour is always one or the other.
    if (modoHorario && h >= 0 && h < static_cast<int>(horasCalefaccion.size())) {
        return horasCalefaccion[static_cast<std::size_t>(h)] == 1.0F;
    }
    // Other modes, and hours outside the run's table, use the month test the table is built from.
    return EsMesDeCalefaccion(h);
}

// ---- Names -----------------------------------------------------------------------------------

int Global2::CompararNombres(std::string_view a, std::string_view b) const {
    return motor::CompararNombres(a, b, variantePrograma_);
}

void Global2::QuitarComillas(std::string& texto) const {
    if (variantePrograma_) {
        ::QuitarComillas(texto);
    }
}

void Global2::QuitarAcentos(std::string& texto) {
    motor::QuitarAcentos(texto);
}
void Global2::PasarAMayusculas(std::string& texto) {
    motor::PasarAMayusculas(texto);
}
void Global2::QuitarSeparadores(std::string& texto) {
    motor::QuitarSeparadores(texto);
}

// ---- Numbers ---------------------------------------------------------------------------------

void Global2::Acotar(float& v, float minimo, float maximo) {
    motor::Acotar(v, minimo, maximo);
}
float Global2::Redondear(float x, int decimales) {
    return motor::Redondear(x, decimales);
}
int Global2::RedondearEntero(float x) {
    return motor::RedondearEntero(x);
}

std::vector<float> Global2::ReservarReales(int n) {
    try {
        // A negative n would turn into a huge size_t; it is sent down the same road as a failed
        // allocation. Both empty handlers fall through to the common exit below.
        if (n < 0) {
            throw std::bad_alloc();
        }
        return std::vector<float>(static_cast<std::size_t>(n), 0.0F);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // TerminarConError is not used here, so nothing is shown and ErrorFatalMostrado() does not
    // change.
    if (!terminado_ && EsTipoObjeto()) {
        log_ << "Sin Memoria";
    }
    CerrarYSalir(3, "Sin Memoria");
}

void Global2::EvaluarFunciones(int n, const std::vector<std::string>& nombres,
                               const std::vector<std::string>& expresiones,
                               const std::vector<int>& numVariables,
                               const std::vector<std::vector<std::string>>& variables) {
    const auto cabe = [n](std::size_t tamano) {
        // The sign is tested first, so that a negative n never reaches the unsigned comparison.
        return n >= 0 && tamano >= static_cast<std::size_t>(n);
    };
    ComprobarCondicion(
        cabe(nombres.size()) && cabe(expresiones.size()) && cabe(numVariables.size()) &&
            cabe(variables.size()),
        "Las listas de las fórmulas (FUNCTION) no tienen " + std::to_string(n) + " entradas");
    // Replaces the names of any earlier call; entries beyond n are ignored, and n = 0 leaves the
    // table empty.
    nombresFunciones.assign(nombres.begin(), nombres.begin() + n);
}

// With repeated names the first one wins. Case and accents count here, unlike in CompararNombres.
int Global2::BuscarFuncion(std::string_view nombre) const {
    for (std::size_t i = 0; i < nombresFunciones.size(); ++i) {
        if (nombresFunciones[i] == nombre) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Global2::CalcularPresionAtmosferica(float altitudReserva) {
    const float z = altitudDada ? altitud : altitudReserva;
    const double base = 1.0 - 2.25577e-5 * static_cast<double>(z);
    // The base is raised to a fractional power, which has no real value below zero. It reaches
    // zero near z = 44 331 m; at 1000 m it is about 0.977. A NaN altitude fails the first test and
    // an infinite base the second.
    ComprobarCondicion(base > 0.0 && std::isfinite(base),
                       "Altitud fuera de rango: " + std::to_string(z) + " m");
    presionAtmosferica = motor::PresionAtmosferica(z);
    return presionAtmosferica;
}
