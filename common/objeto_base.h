#pragma once
// Root of every model and library object of the desktop program: building, floors, spaces, walls,
// windows, outlines, drawings, catalogue entries, schedules, libraries and their managers.
//
// The rest of the program reaches an object through the virtual operations below without knowing
// its class. Nearly all of them do nothing here; each class overrides what it supports.
//
// Texts:
// - Values and names that objects hold (`Nombre`, property values, list entries) are the bytes
//   of the files, Windows-1252; the user interface converts them at the widget.
// - Display names of properties ("Nombre completo", "Ángulo") are UTF-8, compared exactly.
// - Message texts are UTF-8.
//
// Property protocol: a getter that does not know the display name leaves its out-parameter as the
// caller set it (callers preset their fallback); a setter ignores a name it does not know.

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/lista_textos.h"

class Coordenadas;
class LeerBDL;

// Where an editable value came from, as a 0x00BBGGRR colour kept beside the value.
using PropiedadColor = std::uint32_t;
inline constexpr PropiedadColor kColorVerde = 0x008000;  // equal to the default
inline constexpr PropiedadColor kColorAzul = 0xFF0000;   // read from a BDL file
inline constexpr PropiedadColor kColorNegro = 0x000000;  // set by the user
inline constexpr PropiedadColor kColorRojo = 0x0000FF;   // typed text rejected, default stored

class ObjetoBase {
  public:
    // `Nombre` and `NombreCompleto` take the name; the other texts start empty.
    explicit ObjetoBase(std::string nombre);
    virtual ~ObjetoBase();
    ObjetoBase(const ObjetoBase&) = delete;
    ObjetoBase& operator=(const ObjetoBase&) = delete;

    // --- Identity -------------------------------------------------------------------------
    int ObtenerTipo() const { return tipo; }
    std::string ObtenerNombre() const { return Nombre; }
    bool TieneNombre(std::string_view texto) const { return Nombre == texto; }
    const std::string& ObtenerNombreCompleto() const { return NombreCompleto; }
    const std::string& ObtenerSegundoNombre() const { return SegundoNombre; }
    const std::string& ObtenerGrupo() const { return Grupo; }
    const std::string& ObtenerNombreVantora() const { return NombreVantora; }
    const std::string& ObtenerImagen() const { return Imagen; }
    int ObtenerTipoLibreria() const { return tipoLibreria; }
    // The container that holds this object; null when none does.
    ObjetoBase* ObtenerPadre() const { return padre; }
    bool EsDeLibreria() const { return deLibreria; }
    void MarcarDeLibreria() { deLibreria = true; }
    bool EstaUtilizado() const { return utilizado; }

    // Set whenever a validated parse of this object rejected its text; only its users (the edit
    // views) clear it.
    bool ErrorAcumulado() const { return errorAcumulado; }
    void BorrarErrorAcumulado() { errorAcumulado = false; }

    // --- Properties by display name -------------------------------------------------------
    virtual double ObtenerRealExtendido(std::string_view nombre) const;  // 0.0 when unknown
    virtual void ObtenerTexto(std::string_view nombre, std::string& valor) const;
    virtual void ObtenerReal(std::string_view nombre, float& valor) const;
    virtual void ObtenerVector(std::string_view nombre, std::vector<float>& valores) const;
    virtual void ObtenerEntero(std::string_view nombre, int& valor) const;
    virtual void ObtenerLogico(std::string_view nombre, bool& valor) const;
    virtual void ObtenerColor(std::string_view nombre, PropiedadColor& color) const;
    // A class that knows the name clears the list and fills it.
    virtual void ObtenerLista(std::string_view nombre, ListaTextos& lista) const;
    // Pointer-valued property; the class says what it points at.
    virtual void ObtenerPuntero(std::string_view nombre, void*& valor) const;

    // The class parses and validates the text (see the validated setters below).
    virtual void PonerTexto(std::string_view nombre, std::string_view valor);
    virtual void PonerReal(std::string_view nombre, float valor);
    virtual void PonerEntero(std::string_view nombre, int valor);
    virtual void PonerLogico(std::string_view nombre, bool valor);
    virtual void PonerRealIndexado(std::string_view nombre, int indice, float valor);
    virtual void PonerLista(std::string_view nombre, const ListaTextos& lista);

    // --- Areas and aggregates (building, floors, spaces) -------------------------------------
    virtual float ObtenerArea() const;           // 0
    virtual float ObtenerAreaHabitable() const;  // 0
    virtual void AgregadoHabitableA(float& a, float& b) const;
    virtual void AgregadoHabitableB(float& a, float& b) const;
    virtual void PropagarTexto(int valor, std::string_view nombre, std::string_view texto);
    virtual void AnadirNombresEspacios(ListaTextos& lista) const;
    // Space: a new enclosure of the named kind; null here.
    virtual ObjetoBase* CrearCerramiento(std::string_view tipoNombre, int valor);

    // --- BDL reading: the reader holds the object's own block --------------------------------
    virtual void LeerDeBDL(LeerBDL& lector);
    virtual void LeerBDLHorario(LeerBDL& lector, int tipoLibreria);
    virtual void LeerCatalogo(LeerBDL& lector);
    virtual void LeerCatalogoConstruccion(LeerBDL& lector);
    virtual void LeerBDLCondicionesEspacio(LeerBDL& lector);
    virtual void LeerBDLCondicionesSistema(LeerBDL& lector);
    virtual void LeerTexto(std::istream& entrada);  // a schedule in compact text form

    // --- BDL writing: one block, "\n" line ends (the file's writer makes them CR LF) ----------
    virtual void EscribirBinario();
    virtual void EscribirBDL(std::ostream& salida);
    virtual void EscribirBDLAlternativo(std::ostream& salida);
    virtual void EscribirBDLSinLibreria(std::ostream& salida, bool indicador);
    virtual void EscribirBDLCalculo(std::ostream& salida);
    virtual void EscribirBDLComentado(std::ostream& salida, bool indicador);
    virtual void EscribirBDLGeometria(std::ostream& salida);
    virtual void EscribirBDLPorPoligono(std::ostream& salida);

    // --- Drawing, outlines, libraries --------------------------------------------------------
    virtual void ActualizarControles();
    virtual void QuitarDibujo();  // removes the drawing with id ObtenerIdDibujo()
    virtual std::string ObtenerNombrePoligono() const;  // empty
    // The element's 3-D point list (spaces and enclosures); null here.
    virtual const Coordenadas* ObtenerCoordenadas() const;
    virtual void PonerTipoLibreria(ObjetoBase* libreria);
    virtual void AsignarLibrerias(ObjetoBase* marcos, ObjetoBase* acristalamientos);
    // Characters of a name: letters A-Z a-z, digits, "_", "-", blank and comma; empty is valid.
    virtual bool NombreValido(std::string_view nombre) const;

    // --- Children (containers) ---------------------------------------------------------------
    // Here the object keeps no children: AnadirHijo drops what it is given, QuitarHijo gives
    // nothing back. A removed child belongs to the caller.
    virtual void AnadirHijo(std::unique_ptr<ObjetoBase> hijo);
    virtual std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* hijo);
    virtual int NumeroHijos() const;  // 0
    // Null for an index outside 0 .. NumeroHijos() - 1.
    virtual ObjetoBase* ObtenerHijo(int indice) const;
    // This object when the name equals the text exactly (case counts); containers then look at
    // their direct children.
    virtual ObjetoBase* BuscarPorNombre(std::string_view nombre);
    virtual ObjetoBase* BuscarPorNombreCompleto(std::string_view nombre);
    virtual ObjetoBase* BuscarPorSegundoNombre(std::string_view nombre);
    // Told by a child whose name or place (an enclosure's "Origen") changed, so that the
    // container files it anew; nothing here.
    virtual void HijoRenombrado(ObjetoBase& hijo, std::string_view anterior);
    virtual void HijoMovido(ObjetoBase& hijo);

    // --- Model operations --------------------------------------------------------------------
    virtual void CopiarDe(const ObjetoBase& otro);
    virtual bool DependeDePlanta() const;       // false
    virtual int ComprobarPoligono();            // 1
    virtual float ObtenerAreaPoligono() const;  // 0
    virtual void PropagarNombre(std::string_view nombre);
    virtual void PonerValorAuxiliar(int valor);  // stores valorAuxiliar
    virtual void BorrarValorAuxiliar();          // valorAuxiliar := 0
    virtual void MarcarUtilizado();
    virtual void AjustarForjados();
    virtual void LimpiarVecinos();
    // The space's neighbour hook: a neighbour's name, the slab thickness it passes, its location.
    virtual void RegistrarVecino(std::string_view nombre, float espesor, std::string_view posicion);
    // Building: finds the element among its floors' children and calls its RegistrarVecino.
    virtual void ConsultarVecinoEnEdificio(std::string_view elemento, std::string_view nombre,
                                           float espesor, std::string_view posicion);
    virtual int ObtenerIdDibujo() const;  // codigo

    // --- Reports and forms -------------------------------------------------------------------
    virtual void DescribirTexto(ListaTextos& lineas) const;
    virtual void DescribirInforme(ListaTextos& lineas, ListaTextos* espesores = nullptr,
                                  bool conCapas = false) const;
    // Fill `vigencia` with the year bands "A" to "F" / `edificios` with the building types; only
    // for the kinds that keep those lists.
    virtual void ListarBandasAnio(std::string_view ignorado);
    virtual void ListarTiposVivienda(std::string_view ignorado);
    virtual void BuscarCapaAislante(float limite);
    virtual void LlenarFormulario();
    virtual void LeerFormulario();

    // --- Validated input of typed numbers ----------------------------------------------------
    // Parsers: the text, converted to the user's decimal separator, becomes a number within
    // [minimo, maximo]. A text that is no number or a value out of range shows one message
    // (caption "Error"), sets `error` and `errorAcumulado` and yields the default.
    float LeerRealValidado(std::string_view texto, float minimo, float maximo, float defecto);
    int LeerEnteroValidado(std::string_view nombre, std::string_view texto, int minimo, int maximo,
                           int defecto);
    float LeerRealValidadoConTexto(std::string_view nombre, std::string_view texto, float minimo,
                                   float maximo, float defecto);
    // Truncates the real toward zero; a text that is no number gives the default silently.
    int LeerEnteroDeReal(std::string_view texto, int minimo, int maximo, int defecto);

    // Setters: parse, then store value and colour. A rejected text stores the default in red; an
    // accepted number equal to the stored one changes nothing unless the colour was red; any
    // other accepted number is stored in black.
    void PonerRealValidado(float& valor, PropiedadColor& color, std::string_view texto,
                           float minimo, float maximo, float defecto);
    void PonerEnteroValidado(std::string_view nombre, int& valor, PropiedadColor& color,
                             std::string_view texto, int minimo, int maximo, int defecto);
    void PonerRealValidadoConTexto(std::string_view nombre, float& valor, PropiedadColor& color,
                                   std::string_view texto, float minimo, float maximo,
                                   float defecto);
    void PonerEnteroDesdeReal(int& valor, PropiedadColor& color, std::string_view texto, int minimo,
                              int maximo, int defecto);
    // A coordinate kept in double precision, typed as a real (default 0; a name for the
    // message, or none): a typed value equal to the one shown keeps the stored digits.
    void PonerCoordenadaValidada(std::string_view nombre, double& valor, PropiedadColor& color,
                                 std::string_view texto, float minimo, float maximo);
    // A changed text is stored in black; a text equal to the default is green.
    static void PonerTextoPropiedad(std::string& valor, PropiedadColor& color,
                                    std::string_view nuevo, std::string_view defecto);

    // --- BDL value readers -------------------------------------------------------------------
    // The key as the caller writes it, blanks included. Present: the value is stored and the
    // colour becomes blue. Absent (or no reader): value and colour stay as they were. A number
    // key whose value is no number is reported in the error list and counts as absent.
    static void LeerRealBDL(const LeerBDL* lector, std::string_view clave, float& valor,
                            PropiedadColor& color);
    // Coordinates, in double precision; one beyond the map's limit is reported as out of range
    // and counts as absent.
    static void LeerRealBDL(const LeerBDL* lector, std::string_view clave, double& valor,
                            PropiedadColor& color);
    static void LeerEnteroBDL(const LeerBDL* lector, std::string_view clave, int& valor,
                              PropiedadColor& color);
    // Without the quotes.
    static void LeerTextoBDL(const LeerBDL* lector, std::string_view clave, std::string& valor,
                             PropiedadColor& color);
    // Appends the quoted entries without their quotes; blue when at least one was read.
    static void LeerListaTextosBDL(const LeerBDL* lector, std::string_view clave,
                                   ListaTextos& lista, PropiedadColor& color);
    // Appends each number as text formatted "0.00".
    static void LeerListaRealesBDL(const LeerBDL* lector, std::string_view clave,
                                   ListaTextos& lista);

  protected:
    // The identity texts that library entries share: "Grupo", "Nombre completo" and "Vantora"
    // (no colour of its own). Each answers whether it knew the name, so that a class goes on with
    // its own names, and its own answer to unknown ones, otherwise.
    bool ObtenerTextoIdentidad(std::string_view nombre, std::string& valor) const;
    bool ObtenerColorIdentidad(std::string_view nombre, PropiedadColor& color) const;
    bool PonerTextoIdentidad(std::string_view nombre, std::string_view valor);

    // Shows a rejected text's message and marks the parse as failed.
    void Rechazar(const std::string& mensaje);
    // Every change of `Nombre` goes through here: the container that holds the object looks its
    // children up by name.
    void CambiarNombre(std::string nombre);
    // Tells the container that holds the object that its place changed.
    void AvisarCambioDeLugar();

    // Names and texts (Windows-1252).
    std::string Nombre;
    std::string SegundoNombre;
    std::string NombreCompleto;
    std::string Grupo;
    std::string NombreVantora;
    std::string Imagen;
    // Validity ("A" to "F") and building-type lists of the kinds that keep them; they create them.
    std::unique_ptr<ListaTextos> vigencia;
    std::unique_ptr<ListaTextos> edificios;

    int tipo = -1;         // kind code, set by each class's constructor
    int tipoLibreria = 0;  // library kind of a library container or manager
    ObjetoBase* padre = nullptr;
    bool errorAcumulado = false;
    bool error = false;  // the last validated parse rejected its text
    bool porDefecto = false;
    int tipoDefinicion = 0;
    int valorAuxiliar = 0;
    bool deLibreria = false;
    bool utilizado = false;
    PropiedadColor colorGrupo = kColorVerde;
    PropiedadColor colorNombreCompleto = kColorVerde;
    // Unique code, also the id of the element's drawing in the 3-D scene; -1 for no drawing.
    int codigo = -1;

  private:
    friend class Contenedor;  // sets `padre` of the children it takes and gives back
};

// Another object's property as text / as a real; empty / 0 when it does not answer.
std::string TextoPropiedad(const ObjetoBase& objeto, std::string_view nombre);
float RealPropiedad(const ObjetoBase& objeto, std::string_view nombre);
