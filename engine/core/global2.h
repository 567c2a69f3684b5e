#pragma once
// The engine's services object, one per run, published through Global2Motor(). It holds the run
// parameters of the input (building type, run period, heating and cooling months, reference
// longitude), owns the two output files "Error.log" and the results file, and is the one road of
// every fatal error and every compliance failure of the run. It also offers the engine's small
// services: calendar and season tests, tolerant name comparison, rounding, matrices, float
// arrays, wall and window numbering and the table of the input's formula names.
//
// Texts handed to it are UTF-8, possibly holding Windows-1252 bytes of names read from the input;
// the files receive Windows-1252 with CR LF line ends.
//
// The compliance outcome ("CUMPLE" / "NO CUMPLE") is written only by EscribirResultadoFinal(),
// which the driver calls on the success path before deleting the object. Nothing on the fatal
// path (the destructor included) writes it.
//
// The desktop program uses a smaller build of the same class: the default constructor, with no
// log file, whose QuitarComillas strips the quotes; it only serves as a fatal path there.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/matrices.h"
#include "engine/core/texto_windows.h"

class LeerBDL;

namespace plataforma {
class ServicioMensajes;
}

// Compliance categories of the outcome, by index.
enum ResumenCumplimiento : int {
    kRequerimientosMinimos = 0,
    kCondensacionesSuperficiales = 1,
    kCondensacionesIntersticiales = 2,
    kPermeabilidad = 3,
    kCondensacionesPuentesTermicos = 4,
    kNumCategoriasCumplimiento = 5
};

// Title of a category as the results file writes it (UTF-8).
const char* TituloCumplimiento(int categoria);

// Caption of the fatal message box.
inline constexpr const char* kTituloErrorFatal = "Se ha producido un error";

// True once a Global2 has shown a fatal message to the user (standard error) in this process;
// main uses it not to show the same error twice.
bool ErrorFatalMostrado();

class Global2;

// Runs the body of a run; an exception other than ErrorFatal leaves it through the fatal path of
// g with its text (shown, logged for OBJETO, ErrorFatal with exit code 3). Returns the body's
// result otherwise.
int EjecutarConRutaFatal(Global2& g, const std::function<int()>& cuerpo);

class Global2 {
  public:
    // The engine's object: the log ("Error.log") is opened on that path by
    // LeerParametrosGenerales, for the building type OBJETO.
    explicit Global2(std::filesystem::path rutaLog);
    // The desktop program's object: no log file, quotes stripped by QuitarComillas.
    Global2();
    virtual ~Global2();
    Global2(const Global2&) = delete;
    Global2& operator=(const Global2&) = delete;

    // Where fatal messages are shown; by default a line "caption: text" on standard error.
    // The service must outlive the object; nullptr restores the default.
    void PonerServicioMensajes(plataforma::ServicioMensajes* servicio);

    // Run mode ("DEMANDA" in this engine).
    void PonerModo(std::string modo) { modo_ = std::move(modo); }
    const std::string& Modo() const { return modo_; }

    // Reads the run parameters from the input reader (the engine's build) and, for the building
    // type OBJETO, opens "Error.log" and the results file. Defaults of LONGITUD-DE-REFERENCIA and
    // NUM-HORAS come from DefectosMotor() (15 and 8760 without one). Fatal: an output file that
    // cannot be opened, a month outside 1-12, a period that ends before it starts.
    void LeerParametrosGenerales(const LeerBDL& lector,
                                 const std::filesystem::path& rutaResultados);

    // Opens "Error.log" alone, for a fatal error found before the run may open its files;
    // false when it cannot be opened.
    bool AbrirLog() { return log_.Abrir(rutaLog_); }

    // ---- Fatal path --------------------------------------------------------------------------
    // Nothing when the condition holds; otherwise TerminarConError(mensaje).
    void ComprobarCondicion(bool condicion, const std::string& mensaje);
    // The same with the text "Error".
    void ComprobarSinMensaje(bool condicion);
    // Shows the message (caption "Se ha producido un error"), writes it without a line end to
    // the log when the type is OBJETO and the log is open, closes both files and throws
    // ErrorFatal(mensaje) (exit code 3). Never writes the outcome.
    [[noreturn]] void TerminarConError(const std::string& mensaje);
    // Closes both files and throws ErrorFatal(mensaje, codigo), showing nothing.
    [[noreturn]] void CerrarYSalir(int codigo, const std::string& mensaje = "");

    // ---- Compliance --------------------------------------------------------------------------
    // When the condition is false: records the message in the category (0-4) unless an equal
    // message (tolerant comparison) is already there, and marks the run as failing.
    void AgregarAviso(bool condicion, const std::string& mensaje, int categoria);
    // When omitir is false and the type is OBJETO: the text and a line end to the log.
    void EscribirResultado(bool omitir, const std::string& texto);
    // The outcome: "CUMPLE" or the failing messages and "NO CUMPLE" to the results file, the
    // verdict and the time line to the log; then both files are closed. Only for the building
    // type OBJETO (however quoted or cased), once, and never after a fatal error.
    void EscribirResultadoFinal();

    bool HayFallos() const { return hayFallos_; }
    // Recorded messages of a category, in recording order, as Windows-1252 bytes.
    const std::vector<std::string>& Mensajes(int categoria) const;
    int NumMensajes(int categoria) const { return static_cast<int>(Mensajes(categoria).size()); }

    // The log stream, for lines written straight into "Error.log" (building-model warnings).
    // Text written while the log is closed is dropped.
    std::ostream& Log() { return log_; }
    bool LogAbierto() const { return log_.EstaAbierto(); }
    bool ResultadosAbiertos() const { return resultados_.EstaAbierto(); }
    const std::filesystem::path& RutaLog() const { return rutaLog_; }
    const std::filesystem::path& RutaResultados() const { return rutaResultados_; }

    // True when the building type names OBJETO, whatever its quotes or case.
    bool EsTipoObjeto() const;

    // ---- Calendar and seasons (valid once the parameters are read) ---------------------------
    // Hour of the year -> 0-based hour of day, day of month and month.
    void DescomponerHora(int horaAnio, int& hora, int& dia, int& mes) const;
    // h is an hour of the run (0 = the run's first hour).
    bool EsMesDeCalefaccion(int h) const;
    bool EsMesDeRefrigeracion(int h) const;
    bool EsHoraDeCalefaccion(int h) const;
    bool EsHoraDeRefrigeracion(int h) const { return !EsHoraDeCalefaccion(h); }

    // ---- Names -------------------------------------------------------------------------------
    int CompararNombres(std::string_view a, std::string_view b) const;
    // The engine's build leaves the text as it is; the desktop build strips its quotes.
    void QuitarComillas(std::string& texto) const;
    static void QuitarAcentos(std::string& texto);
    static void PasarAMayusculas(std::string& texto);
    static void QuitarSeparadores(std::string& texto);
    static void PonerComillas(std::string& texto) { texto = '"' + texto + '"'; }

    // ---- Numbers -----------------------------------------------------------------------------
    static void Acotar(float& v, float minimo, float maximo);
    static float Redondear(float x, int decimales);
    static int RedondearEntero(float x);
    static void MultiplicarMatrizVector(const float* const* m, const float* v, float* out,
                                        int filas, int columnas) {
        motor::MultiplicarMatrizVector(m, v, out, filas, columnas);
    }
    static void MultiplicarMatrizVectorDoble(const double* const* m, const double* v, float* out,
                                             int filas, int columnas) {
        motor::MultiplicarMatrizVectorDoble(m, v, out, filas, columnas);
    }
    static void MultiplicarMatrices(const float* const* a, const float* const* b, float* const* c,
                                    int n, int m, int k) {
        motor::MultiplicarMatrices(a, b, c, n, m, k);
    }
    static void InvertirMatriz(float* const* a, int n) { motor::InvertirMatriz(a, n); }
    static void InvertirMatrizDoble(double* const* a, int n) { motor::InvertirMatrizDoble(a, n); }

    // n floats, all 0. When they cannot be allocated: "Sin Memoria" to the log (type OBJETO), no
    // message shown, and the run ends with exit code 3.
    std::vector<float> ReservarReales(int n);

    // Numbers of generated walls (first 0) and windows (first 1).
    int SiguienteNumeroMuro() { return ++contadorMuros_; }
    int SiguienteNumeroVentana() { return ++contadorVentanas_; }

    // Keeps the names of the input's formulas; nothing is evaluated.
    void EvaluarFunciones(int n, const std::vector<std::string>& nombres,
                          const std::vector<std::string>& expresiones,
                          const std::vector<int>& numVariables,
                          const std::vector<std::vector<std::string>>& variables);
    int NumFunciones() const { return static_cast<int>(nombresFunciones.size()); }
    // Index of the formula of that name (byte comparison), or -1.
    int BuscarFuncion(std::string_view nombre) const;

    // Atmospheric pressure (Pa) of the standard atmosphere at the input's ALTITUDE, or at the
    // fallback altitude (m) when the input gives none: 101325 (1 - 2.25577e-5 z)^5.2559. The
    // result is also kept in presionAtmosferica.
    float CalcularPresionAtmosferica(float altitudReserva);

    // ---- Run parameters, read directly by the engine -----------------------------------------
    std::string tipoEdificio = "OBJETO";    // BUILDING-TYPE as read, quotes kept
    float longitudReferencia = 15.0F;       // LONGITUD-DE-REFERENCIA
    bool longitudReferenciaEnRango = true;  // -30 <= longitudReferencia <= 30
    float toleranciaGeometrica = 0.01F;
    std::array<int, 12> mesesCalefaccion{};    // January first; non-zero = heating month
    std::array<int, 12> mesesRefrigeracion{};  // non-zero = cooling month
    std::vector<float> horasCalefaccion;       // per hour of the run: 1 heating, 0 otherwise
    int numHoras = 0;                          // NUM-HORAS of the run
    int primeraHora = 0;                       // hour of the year of the run's first hour
    int ultimaHora = -1;                       // primeraHora + numHoras - 1
    int diaInicio = 1;
    int mesInicio = 1;
    int diaFin = 31;
    int mesFin = 12;
    float constanteStefanBoltzmann = 5.67e-8F;  // W/(m2 K4)
    // Building hygrometry as the building model stores it; -1e10 means not given.
    float higrometriaHR = -1.0e10F;
    float higrometriaG = -1.0e10F;
    float higrometriaN = -1.0e10F;
    float claseHigrometria = -1.0e10F;
    // ALTITUDE of BUILD-PARAMETERS (m) and whether the input gives it.
    float altitud = 0.0F;
    bool altitudDada = false;
    float presionAtmosferica = 101325.0F;       // Pa, as last computed
    std::vector<std::string> nombresFunciones;  // formula names, input order

  private:
    void AbrirFicheros();
    void LeerPeriodo(const LeerBDL& lector);
    void LeerMeses(const LeerBDL& lector);
    void CerrarFicheros();

    bool variantePrograma_ = false;  // the desktop program's build
    bool escribirResultado_ = true;  // the outcome switch; never changed by the engine
    bool hayFallos_ = false;
    bool terminado_ = false;  // outcome written or fatal error: nothing more is written
    std::filesystem::path rutaLog_;
    std::filesystem::path rutaResultados_;
    motor::FicheroTextoWindows log_;
    motor::FicheroTextoWindows resultados_;
    std::array<std::vector<std::string>, kNumCategoriasCumplimiento> mensajes_;
    std::array<std::unordered_set<std::string>, kNumCategoriasCumplimiento> clavesMensajes_;
    std::string modo_;
    int contadorMuros_ = -1;
    int contadorVentanas_ = 0;
    plataforma::ServicioMensajes* servicioMensajes_ = nullptr;
};
