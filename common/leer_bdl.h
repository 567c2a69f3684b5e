#pragma once
// The one reader of BDL text. It loads a whole file into memory as one normalised string (runs
// of blanks folded, every line end with a blank on both sides) and answers questions by text
// search: keys, values, lists, object blocks and library entries. There is no grammar: callers
// rebuild the hierarchy from the order of the objects in the text. Headers are indexed in one
// pass on the first search (IndiceBDL), so a walk over every object of a large project costs a
// look-up per object; names and keys match whole, never inside a longer one.
//
// Both programs use this class; the engine's build differs in a few visible points, selected by
// OpcionesLector::variante. Positions are byte offsets into the text; LeerBDL::npos means none.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {
class ServicioMensajes;
}
class IndiceBDL;

enum class VarianteLector { Aerovia, Termadex };

// What a value must be to be read as a number: a whole number (int), or a real in single or
// double precision.
enum class ClaseNumeroBDL { Entero, Real, Doble };

struct OpcionesLector {
    VarianteLector variante = VarianteLector::Aerovia;
    // Engine only: fatal input errors end the run through this hook, which must not return
    // (the engine wires it to Global2::ComprobarCondicion). Without a hook a LectorFatal is thrown.
    std::function<void(const std::string&)> fatal;
    // Aerovia only: where its numeric and schedule messages go; none means silent.
    plataforma::ServicioMensajes* mensajes = nullptr;
};

// Thrown by a fatal reader error when no hook is set.
struct LectorFatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct VerticeBDL {
    float x = 0.0F;
    float y = 0.0F;
};

// A vertex as written, in double precision: an outline drawn in site coordinates keeps its
// centimetres, which single precision cannot hold there.
struct VerticeBDLExacto {
    double x = 0.0;
    double y = 0.0;
};

class LeerBDL {
  public:
    static constexpr std::size_t npos = std::string::npos;

    // Loads and normalises a file; a file that cannot be read gives a reader without text.
    explicit LeerBDL(const std::filesystem::path& ruta, OpcionesLector opciones = {});
    virtual ~LeerBDL();
    LeerBDL(const LeerBDL&) = delete;
    LeerBDL& operator=(const LeerBDL&) = delete;

    // Normalises text already in memory, as the file constructor does.
    static std::unique_ptr<LeerBDL> CrearDeTexto(std::string_view texto,
                                                 OpcionesLector opciones = {});
    // Engine: input and catalogue loaded as one text, the catalogue after the input.
    static std::unique_ptr<LeerBDL> CrearDeDosFicheros(const std::filesystem::path& entrada,
                                                       const std::filesystem::path& catalogo,
                                                       OpcionesLector opciones = {});
    // The file's bytes as they are (text mode: CR LF read as LF), no blank folding.
    static std::unique_ptr<LeerBDL> CrearDeFicheroLiteral(const std::filesystem::path& ruta,
                                                          OpcionesLector opciones = {});
    // One object's block and its "SET-DEFAULT FOR" defaults, copied once; no text and encontrado
    // false when the object is absent. The name matches whole, bare or with its quotes. Key
    // look-ups in the result skip the object's own header line.
    static std::unique_ptr<LeerBDL> CrearDeObjeto(const LeerBDL& fuente, std::string_view palabra,
                                                  std::string_view nombre, bool& encontrado);
    // The block of the header that the walk found last (SiguienteObjeto, SiguienteNombreObjeto),
    // as CrearDeObjeto cuts it: a name's second block is itself, never the first of its name.
    // No text and encontrado false when the walk stands at no header of the keyword.
    static std::unique_ptr<LeerBDL> CrearDeObjetoRecorrido(const LeerBDL& fuente,
                                                           std::string_view palabra,
                                                           bool& encontrado);
    // From the first occurrence of the key text up to the next "..".
    static std::unique_ptr<LeerBDL> CrearDeBloque(const LeerBDL& fuente, std::string_view clave,
                                                  bool& encontrado);
    // One "$LIBRARY-ENTRY" of a fixed-column catalogue file (the caller passes the full path).
    static std::unique_ptr<LeerBDL> CrearDeEntradaLibreria(const std::filesystem::path& fichero,
                                                           std::string_view tipo,
                                                           std::string_view segundo,
                                                           std::string_view nombre,
                                                           OpcionesLector opciones = {});

    // Text, or nullptr for a reader without text.
    const std::string* Contenido() const { return tieneTexto_ ? &texto_ : nullptr; }
    const OpcionesLector& Opciones() const { return *opciones_; }

    // Offset of the first occurrence at or after inicio; 0 when absent (so is one at offset 0).
    std::size_t BuscarClave(std::string_view clave, std::size_t inicio) const;

    void Rebobinar() { cursor_ = 0; }
    void PonerCursor(std::size_t posicion) { cursor_ = posicion; }
    std::size_t ObtenerCursor() const { return cursor_; }

    // Headers of the keyword: a blank before it, "=" two characters before, '"' four before.
    int ContarClave(std::string_view palabra) const;
    // Headers that begin at or after desde and before limite (npos: to the end of the text).
    int ContarObjetosHasta(std::size_t desde, std::size_t limite, std::string_view palabra) const;
    // Next header of the keyword at or after the cursor; the cursor ends one character into the
    // keyword. Answers the name without quotes (the engine's build: with quotes); "" when none.
    std::string SiguienteObjeto(std::string_view palabra);
    // The same; leaves nombre as it was and answers false when there is no further header.
    bool SiguienteNombreObjeto(std::string_view palabra, std::string& nombre);

    // Object ranges: inicio at the name (matched whole, as CrearDeObjeto does), fin at the next
    // header of the keyword (npos at the end).
    bool BuscarObjeto(std::string_view palabra, std::string_view nombre, std::size_t& inicio,
                      std::size_t& fin) const;
    bool BuscarObjetoHastaMuro(std::string_view palabra, std::string_view nombre,
                               std::size_t& inicio, std::size_t& fin) const;
    bool BuscarObjetoHasta(std::string_view palabra, std::string_view otra, std::string_view nombre,
                           std::size_t& inicio, std::size_t& fin) const;
    bool BuscarObjetoEntre(std::string_view palabra, std::string_view otra1, std::string_view otra2,
                           std::string_view nombre, std::size_t& inicio, std::size_t& fin) const;

    // Value readers: 0 when the key is found, -1 when absent (out value untouched). A key is
    // found whole: at the start of its line's text, followed by blanks and "=" (the blanks and
    // "=" callers write around a key change nothing). A number is the whole of the value's token
    // on the key's line; a whole number may be written as an integral real ("2.0"). A found key
    // whose value is not a number ("abc", "nan", "inf", "1e308", "2,5", nothing) leaves the
    // value untouched and answers kNoEsNumero; in the engine's build it is a fatal error naming
    // the object and key.
    static constexpr int kNoEsNumero = -2;
    int LeerEntero(std::string_view clave, int& valor) const;
    int LeerReal(std::string_view clave, float& valor) const;
    // In double precision, for coordinates: one in site coordinates keeps its centimetres. A value
    // is a number when it fits a double.
    int LeerReal(std::string_view clave, double& valor) const;
    int LeerTexto(std::string_view clave, std::string& valor) const;  // quotes kept
    // The value as written, for messages that quote it: past the blanks and tabs after the "=",
    // up to the next blank, tab or line end; a quoted value to its closing quote, quotes kept.
    int LeerValorEscrito(std::string_view clave, std::string& valor) const;

    // Lists. valores is resized by the reader. In the desktop program's build a list is its key's
    // own value: a value that does not open with "(" ("COEFF = 1, 1, 1, 1") answers kNoEsNumero
    // and valores is left as it was, where the engine's build reads the next "(" of the text,
    // another key's list.
    int LeerListaRealesFija(std::string_view clave, int n, std::vector<float>& valores) const;
    int LeerListaReales(std::string_view clave, std::vector<float>& valores) const;
    int LeerListaEnteros(std::string_view clave, std::vector<int>& valores) const;
    int LeerListaTextos(std::string_view clave, std::vector<std::string>& valores) const;
    int LeerListaRealesContada(std::string_view clave, std::vector<float>& valores) const;
    int LeerCoordenadas(std::string_view clave, int n, std::vector<float>& x,
                        std::vector<float>& y) const;
    // In double precision: a vertex in site coordinates keeps its centimetres.
    int LeerCoordenadas(std::string_view clave, int n, std::vector<double>& x,
                        std::vector<double>& y) const;

    // An outline's vertices: from its V1 key on, each "(" a vertex, x after it and y after the
    // next ","; "V1" or "(" in its name or in a "$" comment line is no vertex.
    std::size_t InicioVertices() const;
    int ContarVertices() const;
    void LeerVertices(std::vector<VerticeBDL>& puntos, int n) const;
    void LeerVertices(std::vector<VerticeBDLExacto>& puntos, int n) const;

    int ContarEntradasLibreria(std::string_view tipo) const;
    bool SiguienteEntradaLibreria(std::string_view tipo, std::string& nombre, std::string& segundo,
                                  std::string& tercero);

  private:
    LeerBDL() = default;
    static std::unique_ptr<LeerBDL> Nuevo(std::string texto,
                                          std::shared_ptr<const OpcionesLector> opciones);
    static std::unique_ptr<LeerBDL> SinTexto(std::shared_ptr<const OpcionesLector> opciones);
    // The block whose name starts at n, up to its "..", and its keyword's defaults.
    static std::unique_ptr<LeerBDL> CortarObjeto(const LeerBDL& fuente, std::string_view palabra,
                                                 std::size_t n, bool& encontrado);

    // Built on the first search that needs it.
    IndiceBDL& Indice() const;
    // Start of the value of the key's first whole occurrence (npos when absent).
    std::size_t InicioValor(std::string_view clave) const;
    template <typename Real>
    int LeerCoordenadasCon(std::string_view clave, int n, std::vector<Real>& x,
                           std::vector<Real>& y,
                           bool (*leer)(const char*, Real&, const char**)) const;
    template <typename Real>
    int LeerRealCon(std::string_view clave, Real& valor,
                    bool (*leer)(const char*, Real&, const char**), ClaseNumeroBDL clase) const;
    bool EmpiezaLinea(std::size_t posicion) const;
    // Desktop program only: the value at v is no list of its own (its first character is no "(").
    bool ListaAjena(std::size_t v) const;
    std::size_t SiguienteCabecera(std::string_view palabra, std::size_t desde) const;
    // Where a walk last found a header: the object cut next is most likely that one.
    std::size_t Pista() const { return cursor_ > 0 ? cursor_ - 1 : npos; }
    // Start of the named object and its own keyword occurrence, the name matched whole.
    bool BuscarInicioObjeto(std::string_view palabra, std::string_view nombre,
                            std::size_t distancia, std::size_t& inicio, std::size_t& propia) const;
    void Aviso(const std::string& texto, const std::string& titulo) const;
    // True when the value read is a number; otherwise false, or fatal in the engine's build.
    bool ValorNumerico(std::string_view clave, const char* valor, bool numero,
                       ClaseNumeroBDL clase) const;
    [[noreturn]] void Fatal(const std::string& mensaje) const;

    std::string texto_;
    bool tieneTexto_ = false;
    std::size_t cursor_ = 0;
    // Key look-ups start here: past the header line in a cut object.
    std::size_t inicioClaves_ = 0;
    // Shared by a reader and every block cut from it.
    std::shared_ptr<const OpcionesLector> opciones_;
    // A library entry's text is its lines joined without their line ends: where each begins.
    std::vector<std::size_t> iniciosLinea_;
    mutable std::unique_ptr<IndiceBDL> indice_;
};

// Why a value, as written, was not taken as a number of the class, in Windows-1252, for a
// message that quotes it first: "no es un número entero" (9.5 for a whole number), "está fuera
// del intervalo de los números enteros [-2147483648, 2147483647]" (4294967299), "no es un
// número" (abc, nan, 0x10).
std::string MotivoNoNumeroBDL(std::string_view escrito, ClaseNumeroBDL clase);

// Text as every reader holds it: each run of blanks folded into one (a tab is no blank here), a
// blank on both sides of each line end. Two names whose folded texts are equal are one name to
// the reader, quoted or not.
std::string TextoPlegadoBDL(std::string_view bruto);

// Where the key is written at or after desde: its text first on its line (blanks or tabs before
// it), then blanks or tabs and "="; npos when absent. "V1" in a name or a comment is no key.
std::size_t PosicionClaveBDL(std::string_view texto, std::string_view clave, std::size_t desde = 0);

// Quoting and small text helpers shared by every BDL reader and writer.
void PonerComillas(std::string& texto);
void QuitarComillas(std::string& texto);
std::string NombreDeFichero(std::string_view ruta);
std::string ExtensionDeFichero(std::string_view ruta);
std::string ExtraerEntre(std::string_view ruta);
void LimpiarCaracteresCD(std::string& texto);
