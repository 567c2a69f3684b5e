/*
 * Reads objects and values out of building text made of headers such as "name" = KEYWORD, each
 * followed by lines of key = value. Text is loaded once, usually folded by Normalizar, and a cut
 * object becomes a new reader with its own copy of the text and the shared options. Headers are
 * found through an index built on first use, while InicioValor searches the text itself for
 * values. The walks over objects and over library entries move one shared cursor. On a bad single
 * number the Termadex variant ends through Fatal, and otherwise the answer is kNoEsNumero.
 */
#include "common/leer_bdl.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/leer_bdl_indice.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"
#include "platform/numeros.h"

namespace {

constexpr std::string_view kEntradaLibreria = "$LIBRARY-ENTRY";
// Columns of a "$LIBRARY-ENTRY" line, counted from 0 at its "$".
constexpr std::size_t kColumnaNombre = 15;
// The name has 32 columns, 15 to 46, and the type starts right behind it at 47. The columns hold
// for text as the file writes it: Normalizar folds runs of blanks and would shift them.
constexpr std::size_t kFinNombre = 47;
constexpr std::size_t kColumnaTipo = 47;
constexpr std::size_t kColumnaTexto = 63;
// How far a header's "=" may lie after the end of the searched name.
constexpr std::size_t kHolguraAerovia = 4;
constexpr std::size_t kHolguraTermadex = 2;

bool EsEspacioC(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A number read from a value must end where the value does: at a blank or line end, at a ")" or
// at a comma that separates (one followed by a digit is a decimal comma: "2,5" is no number).
bool TerminaValor(const char* fin) {
    // fin[1] can be read because a comma is never the last character of a terminated text: the
    // '\0' at least follows. In "3, 4" the 3 ends well, in "2,5" the 2 does not.
    return fin != nullptr && (*fin == '\0' || EsEspacioC(*fin) || *fin == ')' ||
                              (*fin == ',' && (fin[1] < '0' || fin[1] > '9')));
}

bool EsFinDeLinea(char c) {
    return c == '\n' || c == '\r';
}

bool EsBlancoDeLinea(char c) {
    return c == ' ' || c == '\t';
}

// Folds each run of blanks to one and sets a blank on both sides of each line end, so a reader may
// look for ' ' alone to find the end of a value. "A  =  1\nB" becomes "A = 1 \n B". Tabs stay as
// they are and end a run of blanks.
std::string Normalizar(std::string_view bruto) {
    const auto finesDeLinea = static_cast<std::size_t>(
        std::count_if(bruto.begin(), bruto.end(), [](char c) { return EsFinDeLinea(c); }));
    // A line end grows from one character to three, hence two more for each. The writes below go
    // through a bare pointer, so this size must stay an upper bound; resize then cuts what was not
    // used.
    std::string texto(bruto.size() + 2 * finesDeLinea, '\0');
    char* w = texto.data();
    bool trasBlanco = false;
    for (const char c : bruto) {
        if (c == ' ') {
            if (!trasBlanco) {
                *w++ = ' ';
                trasBlanco = true;
            }
        } else if (EsFinDeLinea(c)) {
            // The blank before a line end is kept even after another blank.
            w[0] = ' ';
            w[1] = c;
            w[2] = ' ';
            w += 3;
            trasBlanco = true;
        } else {
            *w++ = c;
            trasBlanco = false;
        }
    }
    texto.resize(static_cast<std::size_t>(w - texto.data()));
    return texto;
}

// The end of the first line of the text (its size when it has one line).
std::size_t FinDePrimeraLinea(std::string_view t) {
    const auto fin = std::find_if(t.begin(), t.end(), EsFinDeLinea);
    return static_cast<std::size_t>(fin - t.begin());
}

// The key's own text: the blanks and the "=" that callers write around it dropped.
std::string_view TextoClave(std::string_view clave) {
    const auto recortar = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') {
            s.remove_prefix(1);
        }
        while (!s.empty() && s.back() == ' ') {
            s.remove_suffix(1);
        }
        return s;
    };
    clave = recortar(clave);
    if (!clave.empty() && clave.back() == '=') {
        clave.remove_suffix(1);
    }
    return recortar(clave);
}

// Field of a fixed-column line: from `desde` to `hasta` (exclusive), the line end, or the first
// pair of blanks, whichever comes first.
std::string ExtraerCampo(std::string_view linea, std::size_t desde, std::size_t hasta) {
    // This test also guards the subtraction below: SiguienteEntradaLibreria passes the line's size
    // as hasta, which is less than desde in a short line and would wrap round.
    if (desde >= linea.size()) {
        return {};
    }
    std::string_view campo = linea.substr(desde, hasta - desde);
    const std::size_t par = campo.find("  ");
    if (par != std::string_view::npos) {
        campo = campo.substr(0, par);
    }
    return std::string(campo);
}

std::string_view LineaDesde(const std::string& texto, std::size_t inicio) {
    std::size_t fin = inicio;
    while (fin < texto.size() && !EsFinDeLinea(texto[fin])) {
        ++fin;
    }
    return std::string_view(texto).substr(inicio, fin - inicio);
}

std::size_t InicioLineaSiguiente(const std::string& texto, std::size_t desde) {
    std::size_t p = desde;
    while (p < texto.size() && !EsFinDeLinea(texto[p])) {
        ++p;
    }
    if (p < texto.size() && texto[p] == '\r') {
        ++p;
    }
    if (p < texto.size() && texto[p] == '\n') {
        ++p;
    }
    return p;
}

// Type field of a library-entry line: from its column up to the next blank or line end.
std::string_view TipoEntrada(const std::string& texto, std::size_t inicioLinea) {
    const std::size_t desde = inicioLinea + kColumnaTipo;
    std::size_t fin = desde;
    while (fin < texto.size() && texto[fin] != ' ' && !EsFinDeLinea(texto[fin])) {
        ++fin;
    }
    return desde <= texto.size() ? std::string_view(texto).substr(desde, fin - desde)
                                 : std::string_view();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

LeerBDL::LeerBDL(const std::filesystem::path& ruta, OpcionesLector opciones)
    : opciones_(std::make_shared<const OpcionesLector>(std::move(opciones))) {
    // With no text to be had the reader is still made: the value readers then answer -1 and the
    // counts 0.
    if (auto bytes = plataforma::LeerTextoCp1252(ruta)) {
        texto_ = Normalizar(*bytes);
        tieneTexto_ = true;
    }
}

// Defined here, where IndiceBDL is a complete type, as the index's unique_ptr needs to delete it.
LeerBDL::~LeerBDL() = default;

// The text is kept as given: callers fold it first when they want it folded. The options are
// shared and not copied, so the readers cut from one source report to the same handlers.
std::unique_ptr<LeerBDL> LeerBDL::Nuevo(std::string texto,
                                        std::shared_ptr<const OpcionesLector> opciones) {
    std::unique_ptr<LeerBDL> lector = SinTexto(std::move(opciones));
    lector->texto_ = std::move(texto);
    lector->tieneTexto_ = true;
    return lector;
}

std::unique_ptr<LeerBDL> LeerBDL::SinTexto(std::shared_ptr<const OpcionesLector> opciones) {
    std::unique_ptr<LeerBDL> lector(new LeerBDL());
    lector->opciones_ = std::move(opciones);
    return lector;
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeTexto(std::string_view texto, OpcionesLector opciones) {
    return Nuevo(Normalizar(texto), std::make_shared<const OpcionesLector>(std::move(opciones)));
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeDosFicheros(const std::filesystem::path& entrada,
                                                     const std::filesystem::path& catalogo,
                                                     OpcionesLector opciones) {
    auto compartidas = std::make_shared<const OpcionesLector>(std::move(opciones));
    auto a = plataforma::LeerTextoCp1252(entrada);
    auto b = plataforma::LeerTextoCp1252(catalogo);
    // One missing file counts as empty, so the other is still read. Each is folded by itself and
    // the catalogue follows the entry text, so a search from the start meets the entry file first.
    if (!a && !b) {
        return SinTexto(std::move(compartidas));
    }
    return Nuevo(Normalizar(a.value_or("")) + Normalizar(b.value_or("")), std::move(compartidas));
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeFicheroLiteral(const std::filesystem::path& ruta,
                                                        OpcionesLector opciones) {
    auto compartidas = std::make_shared<const OpcionesLector>(std::move(opciones));
    auto bytes = plataforma::LeerTextoCp1252(ruta);
    if (!bytes) {
        return SinTexto(std::move(compartidas));
    }
    // The host writes CR LF; the reader's column rules count LF alone.
    std::string texto;
    texto.reserve(bytes->size());
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // A CR is dropped just when an LF follows; a lone CR stays as a line end. The text is not
        // folded, since the library columns need their blanks in place.
        if ((*bytes)[i] == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') {
            continue;
        }
        texto += (*bytes)[i];
    }
    return Nuevo(std::move(texto), std::move(compartidas));
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeObjeto(const LeerBDL& fuente, std::string_view palabra,
                                                std::string_view nombre, bool& encontrado) {
    encontrado = false;
    const std::size_t holgura =
        fuente.Opciones().variante == VarianteLector::Termadex ? kHolguraTermadex : kHolguraAerovia;
    std::size_t n = npos;
    std::size_t propia = npos;
    if (!fuente.tieneTexto_ ||
        !fuente.Indice().BuscarObjeto(palabra, nombre, 3, holgura, fuente.Pista(), n, propia)) {
        return SinTexto(fuente.opciones_);
    }
    return CortarObjeto(fuente, palabra, n, encontrado);
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeObjetoRecorrido(const LeerBDL& fuente,
                                                         std::string_view palabra,
                                                         bool& encontrado) {
    encontrado = false;
    // The walk leaves its cursor one character into the keyword of a header `"name" = KEYWORD`.
    const std::size_t p = fuente.Pista();
    const std::string_view t = fuente.texto_;
    // The position must be that of the keyword asked for, or there is no current object. With "P1"
    // = SPACE the keyword is at 7, and the search for the opening quote goes back from 2, just
    // before the closing quote at 3. Below 5 that subtraction would wrap round.
    if (!fuente.tieneTexto_ || p == npos || p < 5 || t.substr(p, palabra.size()) != palabra) {
        return SinTexto(fuente.opciones_);
    }
    const std::size_t apertura = t.rfind('"', p - 5);
    return CortarObjeto(fuente, palabra, apertura == npos ? 0 : apertura, encontrado);
}

std::unique_ptr<LeerBDL> LeerBDL::CortarObjeto(const LeerBDL& fuente, std::string_view palabra,
                                               std::size_t n, bool& encontrado) {
    const std::string& t = fuente.texto_;
    const std::size_t fin = FinDeBloque(t, n + 1);
    if (fin == npos) {
        return SinTexto(fuente.opciones_);
    }
    // The object's block, then its keyword's defaults: one copy.
    const IndiceBDL::Tramo defectos = fuente.Indice().Defectos(palabra);
    std::string bloque;
    bloque.reserve(fin - n + (defectos.inicio == npos ? 0 : defectos.fin - defectos.inicio));
    bloque.append(t, n, fin - n);
    // Measured before the defaults are added, and kept as inicioClaves_: the value searches start
    // after the header line, so nothing in it is taken for a key. ValorNumerico quotes this same
    // stretch in its message.
    const std::size_t cabecera = FinDePrimeraLinea(bloque);
    if (defectos.inicio != npos) {
        // InicioValor answers the first match, so a key the object writes itself wins and a
        // default speaks only for a key it lacks. The defaults must therefore come last.
        bloque.append(t, defectos.inicio, defectos.fin - defectos.inicio);
    }
    auto lector = Nuevo(std::move(bloque), fuente.opciones_);
    lector->inicioClaves_ = cabecera;
    encontrado = true;
    return lector;
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeBloque(const LeerBDL& fuente, std::string_view clave,
                                                bool& encontrado) {
    encontrado = false;
    // A plain text search, not a header look-up: the first occurrence of clave anywhere starts the
    // block. No defaults are added, and a block without an end runs to the end of the text, where
    // CortarObjeto would count it as not found.
    const std::size_t k = fuente.tieneTexto_ && !clave.empty() ? fuente.texto_.find(clave) : npos;
    if (k == npos) {
        return SinTexto(fuente.opciones_);
    }
    const std::size_t fin = FinDeBloque(fuente.texto_, k);
    encontrado = true;
    return Nuevo(fuente.texto_.substr(k, (fin == npos ? fuente.texto_.size() : fin) - k),
                 fuente.opciones_);
}

std::unique_ptr<LeerBDL> LeerBDL::CrearDeEntradaLibreria(const std::filesystem::path& fichero,
                                                         std::string_view tipo,
                                                         std::string_view segundo,
                                                         std::string_view nombre,
                                                         OpcionesLector opciones) {
    auto lector = SinTexto(std::make_shared<const OpcionesLector>(std::move(opciones)));
    const auto bytes = plataforma::LeerFichero(fichero);
    if (!bytes) {
        if (lector->Opciones().variante == VarianteLector::Termadex) {
            lector->Fatal("Edificio mal definido. No se encuentra: " + fichero.filename().string());
        }
        return lector;
    }
    const std::string& t = *bytes;
    // A second text that starts with '*' is not compared, whatever its column holds.
    const bool conSegundo = segundo.empty() || segundo.front() != '*';
    std::size_t p = 0;
    bool dentro = false;
    std::string bloque;
    while (p < t.size()) {
        const std::string_view linea = LineaDesde(t, p);
        // Two states: outside, each line is tested as the wanted header; inside, lines are added
        // until one holds "..", which is added too. The header line itself is not tested for "..".
        // Without a closing line the entry takes the rest of the file.
        if (!dentro) {
            dentro = linea.substr(0, kEntradaLibreria.size()) == kEntradaLibreria &&
                     linea.find(tipo) == kColumnaTipo &&
                     (!conSegundo || linea.find(segundo) == kColumnaTexto) &&
                     linea.find(nombre) == kColumnaNombre;
            if (dentro) {
                // The lines are joined with no line end between them, so the offset where each
                // begins is noted first; EmpiezaLinea accepts those offsets as line starts. They
                // are added in rising order, as its binary search needs.
                lector->iniciosLinea_.push_back(bloque.size());
                bloque.append(linea);
            }
        } else {
            lector->iniciosLinea_.push_back(bloque.size());
            bloque.append(linea);
            if (linea.find("..") != std::string_view::npos) {
                break;
            }
        }
        p = InicioLineaSiguiente(t, p);
    }
    if (dentro) {
        lector->texto_ = std::move(bloque);
        lector->tieneTexto_ = true;
    } else {
        lector->iniciosLinea_.clear();
    }
    return lector;
}

// ---------------------------------------------------------------------------------------------
// Messages

void LeerBDL::Aviso(const std::string& texto, const std::string& titulo) const {
    if (opciones_->mensajes != nullptr) {
        opciones_->mensajes->Mostrar(texto, titulo);
    }
}

// Does not return: when a handler is set it gets the message first and may itself leave, and
// otherwise the throw does. ValorNumerico relies on this, as it has no return after its calls.
void LeerBDL::Fatal(const std::string& mensaje) const {
    if (opciones_->fatal) {
        opciones_->fatal(mensaje);
    }
    throw LectorFatal(mensaje);
}

// ---------------------------------------------------------------------------------------------
// Searching

std::size_t LeerBDL::BuscarClave(std::string_view clave, std::size_t inicio) const {
    if (!tieneTexto_ || clave.empty()) {
        return 0;
    }
    const std::size_t k = texto_.find(clave, inicio);
    return k == npos ? 0 : k;
}

IndiceBDL& LeerBDL::Indice() const {
    // Built on the first look-up, from the text as it stands then, so texto_ must be in place
    // before and stay unchanged after. A const reader is written to here, so two threads must not
    // make the first look-up at once.
    if (!indice_) {
        indice_ = std::make_unique<IndiceBDL>(tieneTexto_ ? std::string_view(texto_)
                                                          : std::string_view());
    }
    return *indice_;
}

std::size_t LeerBDL::SiguienteCabecera(std::string_view palabra, std::size_t desde) const {
    return Indice().SiguienteCabecera(palabra, desde);
}

int LeerBDL::ContarClave(std::string_view palabra) const {
    return ContarObjetosHasta(0, npos, palabra);
}

int LeerBDL::ContarObjetosHasta(std::size_t desde, std::size_t limite,
                                std::string_view palabra) const {
    if (limite <= desde) {
        return 0;
    }
    // The header positions must be in rising order for the two binary searches, which give the
    // count in [desde, limite). With headers at 10, 50 and 90, the range from 10 to 90 counts 2:
    // the one at 10 is in, the one at 90 out.
    const std::vector<std::size_t>& cabeceras = Indice().Cabeceras(palabra);
    const auto primera = std::lower_bound(cabeceras.begin(), cabeceras.end(), desde);
    return static_cast<int>(std::lower_bound(primera, cabeceras.end(), limite) - primera);
}

std::string LeerBDL::SiguienteObjeto(std::string_view palabra) {
    std::string nombre;
    SiguienteNombreObjeto(palabra, nombre);
    return nombre;
}

bool LeerBDL::SiguienteNombreObjeto(std::string_view palabra, std::string& nombre) {
    const std::size_t p = SiguienteCabecera(palabra, cursor_);
    if (p == npos) {
        return false;
    }
    // The keyword is 4 characters past the closing quote. In "P1" = SPACE it is at 7, so the quote
    // is at 3, the opening one at 0, and the name is the 2 characters from 1. The test on cierre
    // keeps cierre - 1 from wrapping round.
    const std::size_t cierre = p - 4;
    const std::size_t apertura = cierre == 0 ? npos : texto_.rfind('"', cierre - 1);
    const std::size_t desde = apertura == npos ? 0 : apertura + 1;
    nombre = texto_.substr(desde, cierre - desde);
    if (opciones_->variante == VarianteLector::Termadex) {
        PonerComillas(nombre);
    }
    // One past the keyword's start, so the next search does not meet this header again;
    // CrearDeObjetoRecorrido finds the object from the place left here.
    cursor_ = p + 1;
    return true;
}

bool LeerBDL::BuscarInicioObjeto(std::string_view palabra, std::string_view nombre,
                                 std::size_t distancia, std::size_t& inicio,
                                 std::size_t& propia) const {
    const std::size_t holgura =
        opciones_->variante == VarianteLector::Termadex ? kHolguraTermadex : kHolguraAerovia;
    return tieneTexto_ &&
           Indice().BuscarObjeto(palabra, nombre, distancia, holgura, Pista(), inicio, propia);
}

bool LeerBDL::BuscarObjeto(std::string_view palabra, std::string_view nombre, std::size_t& inicio,
                           std::size_t& fin) const {
    std::size_t propia = 0;
    if (!BuscarInicioObjeto(palabra, nombre, 3, inicio, propia)) {
        return false;
    }
    fin = SiguienteCabecera(palabra, propia + 1);
    return true;
}

bool LeerBDL::BuscarObjetoHastaMuro(std::string_view palabra, std::string_view nombre,
                                    std::size_t& inicio, std::size_t& fin) const {
    std::size_t propia = 0;
    if (!BuscarInicioObjeto(palabra, nombre, 2, inicio, propia)) {
        return false;
    }
    // These are the two of ROOF, EXTERIOR-WALL and INTERIOR-WALL that palabra is not: for ROOF the
    // exterior and interior walls, for EXTERIOR-WALL the roof and the interior wall.
    const std::string_view otra1 = palabra == "ROOF" ? "EXTERIOR-WALL" : "ROOF";
    const std::string_view otra2 = palabra == "INTERIOR-WALL" ? "EXTERIOR-WALL" : "INTERIOR-WALL";
    // Every end is searched past the object's own keyword, and only a header of a keyword ends
    // the range: a name, the object's own or a later one, may hold any of the keywords.
    if (palabra != "TRANSFER-FUNCTION") {
        // A keyword with no later header gives npos, the largest value, so min passes over it; fin
        // is npos when all three are missing.
        fin = std::min({SiguienteCabecera(otra1, propia + 1), SiguienteCabecera(otra2, propia + 1),
                        SiguienteCabecera(palabra, propia + 1)});
    } else {
        // This keyword takes the plain text search: the words end the range wherever they next
        // occur, in a header or not.
        fin = std::min({texto_.find(otra1, propia + 1), texto_.find(otra2, propia + 1),
                        texto_.find(palabra, propia + 1)});
    }
    return true;
}

bool LeerBDL::BuscarObjetoHasta(std::string_view palabra, std::string_view otra,
                                std::string_view nombre, std::size_t& inicio,
                                std::size_t& fin) const {
    std::size_t propia = 0;
    if (!BuscarInicioObjeto(palabra, nombre, 3, inicio, propia)) {
        return false;
    }
    // As for walls: past the object's own keyword, and only at a header.
    fin = std::min(SiguienteCabecera(palabra, propia + 1), SiguienteCabecera(otra, propia + 1));
    return true;
}

bool LeerBDL::BuscarObjetoEntre(std::string_view palabra, std::string_view otra1,
                                std::string_view otra2, std::string_view nombre,
                                std::size_t& inicio, std::size_t& fin) const {
    std::size_t propia = 0;
    if (!BuscarInicioObjeto(palabra, nombre, 3, inicio, propia)) {
        return false;
    }
    // Every end lies past the object's own header, so the nearest never precedes the start.
    fin = std::min({SiguienteCabecera(palabra, propia + 1), SiguienteCabecera(otra1, propia + 1),
                    SiguienteCabecera(otra2, propia + 1)});
    return true;
}

// ---------------------------------------------------------------------------------------------
// Values

// A key matches whole: its text at the start of a line's text, then blanks and "=". So "Y" is
// not found in "LAMAS-TRANSMISIVITY = 0.5", nor a key in another key's value.
std::size_t LeerBDL::InicioValor(std::string_view clave) const {
    const std::string_view nombre = TextoClave(clave);
    if (!tieneTexto_ || nombre.empty()) {
        return npos;
    }
    const std::string_view t = texto_;
    for (std::size_t k = t.find(nombre, inicioClaves_); k != npos; k = t.find(nombre, k + 1)) {
        std::size_t e = k + nombre.size();
        while (e < t.size() && EsBlancoDeLinea(t[e])) {
            ++e;
        }
        if (e < t.size() && t[e] == '=' && EmpiezaLinea(k)) {
            return e + 1;
        }
    }
    return npos;
}

bool LeerBDL::EmpiezaLinea(std::size_t posicion) const {
    std::size_t p = posicion;
    while (p > 0 && EsBlancoDeLinea(texto_[p - 1])) {
        --p;
    }
    // p is now where the blanks before the key begin. That is a line start at the top of the text,
    // after a line end, or at an offset noted for a library entry, whose lines are joined without
    // one.
    return p == 0 || EsFinDeLinea(texto_[p - 1]) ||
           std::binary_search(iniciosLinea_.begin(), iniciosLinea_.end(), p);
}

int LeerBDL::LeerEntero(std::string_view clave, int& valor) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    const char* texto = texto_.c_str() + v;
    const char* fin = nullptr;
    int leido = 0;
    // Reading may stop early: "2.5" gives 2 with fin at the point, so TerminaValor refuses it.
    // valor is written only after the checks, so a failure leaves the caller's default in place.
    bool numero = plataforma::LeerEnteroC(texto, leido, &fin) && TerminaValor(fin);
    if (!numero) {
        // A whole number written as a real ("2.0") is still that number.
        double real = 0.0;
        // "2.0" gives 2 and "1e3" gives 1000, while "2.5" differs from its whole part and is
        // refused. The range test comes before the cast, which is undefined for a double that an
        // int cannot hold.
        numero = plataforma::LeerDobleC(texto, real, &fin) && TerminaValor(fin) &&
                 real == std::trunc(real) && real >= INT_MIN && real <= INT_MAX;
        if (numero) {
            leido = static_cast<int>(real);
        }
    }
    if (!ValorNumerico(clave, texto, numero, ClaseNumeroBDL::Entero)) {
        return kNoEsNumero;
    }
    valor = leido;
    return 0;
}

// Shared by both LeerReal overloads: leer sets the precision the digits are read in, so a double
// is not rounded through a float, and clase picks the interval named in the message.
template <typename Real>
int LeerBDL::LeerRealCon(std::string_view clave, Real& valor,
                         bool (*leer)(const char*, Real&, const char**),
                         ClaseNumeroBDL clase) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    const char* texto = texto_.c_str() + v;
    const char* fin = nullptr;
    Real leido = 0;
    const bool numero = leer(texto, leido, &fin) && TerminaValor(fin);
    if (!ValorNumerico(clave, texto, numero, clase)) {
        return kNoEsNumero;
    }
    valor = leido;
    return 0;
}

int LeerBDL::LeerReal(std::string_view clave, float& valor) const {
    return LeerRealCon(clave, valor, &plataforma::LeerRealC, ClaseNumeroBDL::Real);
}

int LeerBDL::LeerReal(std::string_view clave, double& valor) const {
    return LeerRealCon(clave, valor, &plataforma::LeerDobleC, ClaseNumeroBDL::Doble);
}

// A number must be the whole of the value's token ("2,5", "3m", "nan", "1e308" and an empty
// value are not numbers). The engine ends the run on one, naming the object and key: it must
// never judge a building on a value it made up. The desktop program answers kNoEsNumero and its
// caller reports it and keeps the default.
bool LeerBDL::ValorNumerico(std::string_view clave, const char* valor, bool numero,
                            ClaseNumeroBDL clase) const {
    if (numero) {
        return true;
    }
    if (opciones_->variante != VarianteLector::Termadex) {
        return false;
    }
    const char* inicio = valor;
    while (*inicio != '\0' && EsEspacioC(*inicio)) {
        ++inicio;
    }
    const char* final = inicio;
    while (*final != '\0' && !EsEspacioC(*final)) {
        ++final;
    }
    std::string_view nombreClave = clave;
    while (!nombreClave.empty() && (nombreClave.back() == ' ' || nombreClave.back() == '=')) {
        nombreClave.remove_suffix(1);
    }
    while (!nombreClave.empty() && nombreClave.front() == ' ') {
        nombreClave.remove_prefix(1);
    }
    // A cut object's text starts with its name and the rest of its header line.
    std::string objeto = "La clave ";
    // Set when CortarObjeto cut the text from a source, so the message can name the object: El
    // objeto "P1" = SPACE, clave X. A header that lacks its opening quote gets it back.
    if (inicioClaves_ > 0) {
        std::string_view cabecera = std::string_view(texto_).substr(0, inicioClaves_);
        while (!cabecera.empty() && EsEspacioC(cabecera.back())) {
            cabecera.remove_suffix(1);
        }
        objeto = "El objeto ";
        if (cabecera.empty() || cabecera.front() != '"') {
            objeto += '"';
        }
        objeto.append(cabecera);
        objeto += ", clave ";
    }
    const std::string_view escrito(inicio, static_cast<std::size_t>(final - inicio));
    // A comma together with a digit is taken for a decimal comma, so "2,5" gets this advice and a
    // lone "," the general reason below. The accents are code page 1252 bytes, unlike the UTF-8
    // that LeerListaEnteros passes to Aviso.
    if (escrito.find(',') != std::string_view::npos &&
        std::any_of(escrito.begin(), escrito.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Fatal(objeto + std::string(nombreClave) + ": el valor " + std::string(escrito) +
              " est\xE1 escrito con coma decimal; los n\xFAmeros se escriben con punto");
    }
    Fatal(objeto + std::string(nombreClave) + ": el valor \"" + std::string(escrito) + "\" " +
          MotivoNoNumeroBDL(escrito, clase));
}

int LeerBDL::LeerTexto(std::string_view clave, std::string& valor) const {
    std::size_t p = InicioValor(clave);
    if (p == npos) {
        return -1;
    }
    for (int saltados = 0; p < texto_.size() && texto_[p] == ' ' && saltados < 100; ++saltados) {
        ++p;
    }
    std::size_t fin = npos;
    // A quoted value keeps its quotes and may hold blanks; without a closing quote it takes the
    // rest of the text. Otherwise it ends at ' ' alone, which Normalizar has put before each line
    // end.
    if (p < texto_.size() && texto_[p] == '"') {
        fin = texto_.find('"', p + 1);
        fin = fin == npos ? texto_.size() : fin + 1;
    } else {
        fin = texto_.find(' ', p);
        fin = fin == npos ? texto_.size() : fin;
    }
    valor = texto_.substr(std::min(p, texto_.size()), fin - std::min(p, texto_.size()));
    return 0;
}

int LeerBDL::LeerValorEscrito(std::string_view clave, std::string& valor) const {
    std::size_t p = InicioValor(clave);
    if (p == npos) {
        return -1;
    }
    while (p < texto_.size() && EsBlancoDeLinea(texto_[p])) {
        ++p;
    }
    // Unlike LeerTexto, this stops an unquoted value at a tab or line end too, so it does not
    // depend on folded text, and an empty value gives an empty text.
    std::size_t fin = p;
    if (p < texto_.size() && texto_[p] == '"') {
        fin = texto_.find('"', p + 1);
        fin = fin == npos ? texto_.size() : fin + 1;
    } else {
        while (fin < texto_.size() && !EsEspacioC(texto_[fin])) {
            ++fin;
        }
    }
    valor = texto_.substr(p, fin - p);
    return 0;
}

namespace {

struct Lista {
    std::size_t apertura;  // just after the "("
    std::size_t cierre;    // the ")" or the end of the text
};

bool EsMarcaRepeticion(std::string_view token) {
    return token == "&D" || token == "&d";
}

// Next white-space delimited token at p, with one trailing comma (and, when asked, one trailing
// parenthesis) dropped.
std::string_view Token(const std::string& t, std::size_t p, bool sinParentesis) {
    while (p < t.size() && EsEspacioC(t[p])) {
        ++p;
    }
    std::size_t fin = p;
    while (fin < t.size() && !EsEspacioC(t[fin])) {
        ++fin;
    }
    std::string_view token = std::string_view(t).substr(p, fin - p);
    // Parenthesis before comma: "&D)" yields "&D", and so does "&D,". Only one of each goes. The
    // engine asks for the parenthesis to be dropped, so there the mark may touch the list's end.
    if (sinParentesis && !token.empty() && token.back() == ')') {
        token.remove_suffix(1);
    }
    if (!token.empty() && token.back() == ',') {
        token.remove_suffix(1);
    }
    return token;
}

int ContarEntradas(const std::string& t, const Lista& l) {
    // Entries are one more than commas: "(1, 2, 3)" holds 2 commas and counts 3. An empty "()"
    // therefore counts 1.
    return 1 + static_cast<int>(std::count(t.begin() + static_cast<long>(l.apertura),
                                           t.begin() + static_cast<long>(l.cierre), ','));
}

// Position after the next comma of the list, or npos past its end.
std::size_t TrasComa(const std::string& t, std::size_t p, const Lista& l) {
    const std::size_t c = t.find(',', p);
    return c == std::string::npos || c > l.cierre ? std::string::npos : c + 1;
}

}  // namespace

namespace {
Lista BuscarLista(const std::string& t, std::size_t desde) {
    // Takes the next "(" wherever it is, even in a later key's value, so a caller that wants the
    // key's own list must ask ListaAjena first. The first ")" closes it, so lists do not nest; one
    // that is not closed runs to the end of the text.
    const std::size_t a = t.find('(', desde);
    if (a == std::string::npos) {
        return {std::string::npos, std::string::npos};
    }
    const std::size_t c = t.find(')', a);
    return {a + 1, c == std::string::npos ? t.size() : c};
}
}  // namespace

bool LeerBDL::ListaAjena(std::size_t v) const {
    // The engine variant skips the test and takes the next list in the text. Otherwise, X = 3
    // followed by Y = (1, 2) is refused when X is asked for, instead of answering with Y's list.
    if (opciones_->variante == VarianteLector::Termadex) {
        return false;
    }
    std::size_t p = v;
    while (p < texto_.size() && EsEspacioC(texto_[p])) {
        ++p;
    }
    return p >= texto_.size() || texto_[p] != '(';
}

int LeerBDL::LeerListaRealesFija(std::string_view clave, int n, std::vector<float>& valores) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    if (ListaAjena(v)) {
        return kNoEsNumero;
    }
    if (n <= 0) {
        return 0;
    }
    // Only grown, never cut: entries from n on keep what they held.
    if (valores.size() < static_cast<std::size_t>(n)) {
        valores.resize(static_cast<std::size_t>(n), 0.0F);
    }
    const Lista l = BuscarLista(texto_, v);
    if (l.apertura == npos) {
        return 0;
    }
    const bool motor = opciones_->variante == VarianteLector::Termadex;
    std::size_t p = l.apertura;
    for (int i = 0; i < n; ++i) {
        if (EsMarcaRepeticion(Token(texto_, p, motor))) {
            if (i == 0 && motor) {
                Fatal("El schedule " + std::string(clave) + " esta mal definido");
            }
            // The mark repeats the entry before it: (5, &D, 7) gives 5, 5, 7. At the start there
            // is none to repeat, which is fatal for the engine and 0 for the desktop program.
            valores[i] = i == 0 ? 0.0F : valores[i - 1];
        } else {
            plataforma::LeerRealC(texto_.c_str() + p, valores[i]);
        }
        p = TrasComa(texto_, p, l);
        if (p == npos) {
            // A short list repeats its last entry.
            std::fill(valores.begin() + i + 1, valores.begin() + n, valores[i]);
            break;
        }
    }
    return 0;
}

namespace {

// Walks the entries of the list after the value start v: counts them by their commas, sizes
// `valores` and hands each entry's position to `leer`, which answers false to stop the walk
// (the result is then 0). Answers the count, or -1 without a list.
template <typename T, typename Leer>
int RecorrerLista(const std::string& t, std::size_t v, std::vector<T>& valores, Leer leer) {
    const Lista l = BuscarLista(t, v);
    if (l.apertura == std::string::npos) {
        return -1;
    }
    const int n = ContarEntradas(t, l);
    valores.resize(static_cast<std::size_t>(n), T{});
    std::size_t p = l.apertura;
    for (int i = 0; i < n && p != std::string::npos; ++i) {
        if (!leer(i, p)) {
            return 0;
        }
        p = TrasComa(t, p, l);
    }
    return n;
}

}  // namespace

int LeerBDL::LeerListaReales(std::string_view clave, std::vector<float>& valores) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    if (ListaAjena(v)) {
        return kNoEsNumero;
    }
    const bool motor = opciones_->variante == VarianteLector::Termadex;
    return RecorrerLista(texto_, v, valores, [&](int i, std::size_t p) {
        if (EsMarcaRepeticion(Token(texto_, p, motor))) {
            // The engine gets -1 in place of the mark, with no repetition; the desktop program
            // gets the entry before it, or 0 at the start.
            valores[i] = motor ? -1.0F : (i == 0 ? 0.0F : valores[i - 1]);
        } else {
            plataforma::LeerRealC(texto_.c_str() + p, valores[i]);
        }
        return true;
    });
}

int LeerBDL::LeerListaEnteros(std::string_view clave, std::vector<int>& valores) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    if (ListaAjena(v)) {
        return kNoEsNumero;
    }
    return RecorrerLista(texto_, v, valores, [&](int i, std::size_t p) {
        if (EsMarcaRepeticion(Token(texto_, p, false))) {
            // A mark at the start ends the walk with the result 0, not a count. The vector has its
            // full size by then, so the caller must go by the result and not by the size.
            if (i == 0) {
                Aviso("El schedule est\xC3\xA1 mal definido", "Error");
                return false;
            }
            valores[i] = valores[i - 1];
        } else {
            plataforma::LeerEnteroC(texto_.c_str() + p, valores[i]);
        }
        return true;
    });
}

int LeerBDL::LeerListaTextos(std::string_view clave, std::vector<std::string>& valores) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    if (ListaAjena(v)) {
        return kNoEsNumero;
    }
    valores.clear();
    // BuscarLista will not do here: its first ")" may belong to a name such as "Room (1)". The
    // quotes are followed instead, and the list ends at a closing quote with ")" right behind it
    // or one blank away.
    const std::size_t a = texto_.find('(', v);
    std::size_t p = a == npos ? texto_.size() : a + 1;
    while (p < texto_.size()) {
        const std::size_t q1 = texto_.find('"', p);
        if (q1 == npos) {
            break;
        }
        const std::size_t q2 = texto_.find('"', q1 + 1);
        if (q2 == npos) {
            // A quote that is never closed takes the rest of the text as the last entry.
            valores.push_back(texto_.substr(q1));
            break;
        }
        valores.push_back(texto_.substr(q1, q2 - q1 + 1));
        const bool ultima =
            (q2 + 1 < texto_.size() && texto_[q2 + 1] == ')') ||
            (q2 + 2 < texto_.size() && texto_[q2 + 1] == ' ' && texto_[q2 + 2] == ')');
        if (ultima) {
            break;
        }
        p = q2 + 1;
    }
    return static_cast<int>(valores.size());
}

int LeerBDL::LeerListaRealesContada(std::string_view clave, std::vector<float>& valores) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    if (ListaAjena(v)) {
        return kNoEsNumero;
    }
    return RecorrerLista(texto_, v, valores, [&](int i, std::size_t p) {
        plataforma::LeerRealC(texto_.c_str() + p, valores[i]);
        return true;
    });
}

namespace {
// n numbers of the list that opens at l: the first after "(", then one after each comma.
template <typename Real>
void LeerNumerosDeLista(const std::string& t, const Lista& l, int n, std::vector<Real>& salida,
                        bool (*leer)(const char*, Real&, const char**)) {
    // assign clears earlier contents, so places past the end of a short list are 0 here and do not
    // repeat the last entry as in LeerListaRealesFija. A negative n counts as 0.
    salida.assign(static_cast<std::size_t>(std::max(n, 0)), Real{0});
    std::size_t p = l.apertura;
    for (int i = 0; i < n && p != std::string::npos; ++i) {
        leer(t.c_str() + p, salida[static_cast<std::size_t>(i)], nullptr);
        p = TrasComa(t, p, l);
    }
}
}  // namespace

template <typename Real>
int LeerBDL::LeerCoordenadasCon(std::string_view clave, int n, std::vector<Real>& x,
                                std::vector<Real>& y,
                                bool (*leer)(const char*, Real&, const char**)) const {
    const std::size_t v = InicioValor(clave);
    if (v == npos) {
        return -1;
    }
    const Lista primera = BuscarLista(texto_, v);
    if (primera.apertura == npos) {
        return -1;
    }
    LeerNumerosDeLista(texto_, primera, n, x, leer);
    // The x list comes first and the y list is the next one after it. If none follows, the search
    // starts again at the V1 key; if that fails too, y is all zeros and the answer is still 0.
    Lista segunda = BuscarLista(texto_, primera.cierre);
    if (segunda.apertura == npos) {
        const std::size_t v1 = InicioVertices();
        segunda = v1 == npos ? Lista{npos, npos} : BuscarLista(texto_, v1);
    }
    if (segunda.apertura == npos) {
        y.assign(static_cast<std::size_t>(std::max(n, 0)), Real{0});
    } else {
        LeerNumerosDeLista(texto_, segunda, n, y, leer);
    }
    return 0;
}

int LeerBDL::LeerCoordenadas(std::string_view clave, int n, std::vector<float>& x,
                             std::vector<float>& y) const {
    return LeerCoordenadasCon(clave, n, x, y, plataforma::LeerRealC);
}

int LeerBDL::LeerCoordenadas(std::string_view clave, int n, std::vector<double>& x,
                             std::vector<double>& y) const {
    return LeerCoordenadasCon(clave, n, x, y, plataforma::LeerDobleC);
}

std::size_t LeerBDL::InicioVertices() const {
    return tieneTexto_ ? PosicionClaveBDL(texto_, "V1", inicioClaves_) : npos;
}

namespace {

// Walks an outline's text from its V1 key to the characters the vertex readers look for, past
// every "$" comment line: a "(" or "," written in a comment is no part of a vertex.
class RecorridoVertices {
  public:
    RecorridoVertices(const std::string& texto, std::size_t inicio) : t_(texto), p_(inicio) {}

    // The next such character at or after the walk's position; npos when none. The walk then
    // stands just after it.
    std::size_t Siguiente(char buscado) {
        // find_first_of takes a terminated string, hence the '\0'. The line ends are sought
        // together with the character because a comment line can only be told just after one.
        const char marcas[] = {buscado, '\r', '\n', '\0'};
        while (p_ < t_.size()) {
            const std::size_t q = t_.find_first_of(marcas, p_);
            if (q == std::string::npos) {
                p_ = t_.size();
                break;
            }
            p_ = q + 1;
            if (!EsFinDeLinea(t_[q])) {
                return q;
            }
            std::size_t inicioLinea = p_;
            // Empty lines go with the blanks, so the '$' test sees the first written character of
            // the next line that has one. A '$' later in a line is not a comment.
            while (inicioLinea < t_.size() &&
                   (EsBlancoDeLinea(t_[inicioLinea]) || EsFinDeLinea(t_[inicioLinea]))) {
                ++inicioLinea;
            }
            p_ = inicioLinea;
            if (p_ < t_.size() && t_[p_] == '$') {
                const std::size_t fin = t_.find_first_of("\r\n", p_);
                // Stops on the line end and not after it, so the next round treats the line below
                // in the same way and several comment lines in a row are passed.
                p_ = fin == std::string::npos ? t_.size() : fin;
            }
        }
        return std::string::npos;
    }

  private:
    const std::string& t_;
    std::size_t p_;
};

}  // namespace

int LeerBDL::ContarVertices() const {
    const std::size_t v1 = InicioVertices();
    if (v1 == npos) {
        return 0;
    }
    RecorridoVertices recorrido(texto_, v1);
    int n = 0;
    // From V1 to the end of the text each "(" outside a comment line counts as a vertex, so the
    // text must be cut to the outline and hold no other list after V1.
    while (recorrido.Siguiente('(') != npos) {
        ++n;
    }
    return n;
}

namespace {

// The n vertices from the V1 key on, each "( x, y )", the list grown to n when shorter; a number
// that cannot be read leaves its value. No text: the list only grows.
template <typename Vertice, typename Leer>
void LeerVerticesCon(const std::string* texto, std::size_t v1, std::vector<Vertice>& puntos, int n,
                     Leer leer) {
    if (n <= 0) {
        return;
    }
    if (puntos.size() < static_cast<std::size_t>(n)) {
        puntos.resize(static_cast<std::size_t>(n));
    }
    if (texto == nullptr || v1 == std::string::npos) {
        return;
    }
    RecorridoVertices recorrido(*texto, v1);
    for (int i = 0; i < n; ++i) {
        const std::size_t a = recorrido.Siguiente('(');
        if (a == std::string::npos) {
            break;
        }
        leer(texto->c_str() + a + 1, puntos[static_cast<std::size_t>(i)].x, nullptr);
        const std::size_t c = recorrido.Siguiente(',');
        if (c == std::string::npos) {
            break;
        }
        leer(texto->c_str() + c + 1, puntos[static_cast<std::size_t>(i)].y, nullptr);
    }
}

}  // namespace

void LeerBDL::LeerVertices(std::vector<VerticeBDL>& puntos, int n) const {
    LeerVerticesCon(tieneTexto_ ? &texto_ : nullptr, InicioVertices(), puntos, n,
                    plataforma::LeerRealC);
}

void LeerBDL::LeerVertices(std::vector<VerticeBDLExacto>& puntos, int n) const {
    LeerVerticesCon(tieneTexto_ ? &texto_ : nullptr, InicioVertices(), puntos, n,
                    plataforma::LeerDobleC);
}

// ---------------------------------------------------------------------------------------------
// Library entries

int LeerBDL::ContarEntradasLibreria(std::string_view tipo) const {
    if (!tieneTexto_) {
        return 0;
    }
    int n = 0;
    for (std::size_t p = texto_.find(kEntradaLibreria); p != npos;
         p = texto_.find(kEntradaLibreria, p + 1)) {
        // The type must be equal as a whole, so a shorter one does not match the start of a
        // longer. The count reads the whole text and leaves cursor_ alone.
        if (TipoEntrada(texto_, p) == tipo) {
            ++n;
        }
    }
    return n;
}

bool LeerBDL::SiguienteEntradaLibreria(std::string_view tipo, std::string& nombre,
                                       std::string& segundo, std::string& tercero) {
    if (!tieneTexto_) {
        return false;
    }
    // Starts from the cursor that SiguienteNombreObjeto also moves, so the two walks cannot be
    // interleaved on one reader.
    for (std::size_t p = texto_.find(kEntradaLibreria, cursor_); p != npos;
         p = texto_.find(kEntradaLibreria, p + 1)) {
        if (TipoEntrada(texto_, p) != tipo) {
            continue;
        }
        const std::string_view linea = LineaDesde(texto_, p);
        nombre = ExtraerCampo(linea, kColumnaNombre, kFinNombre);
        segundo = ExtraerCampo(linea, kColumnaTexto, linea.size());
        const std::size_t siguiente = InicioLineaSiguiente(texto_, p);
        const std::string_view descripcion = LineaDesde(texto_, siguiente);
        tercero = descripcion.size() > 1 ? std::string(descripcion.substr(1)) : std::string();
        // Past the description, so a header text inside it is not met by the next call.
        cursor_ = siguiente + descripcion.size();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Text helpers

namespace {

// The whole text is a plain decimal number: sign, digits with at most one point, exponent.
bool EsDecimal(std::string_view t) {
    // Stricter than a C reader, which would take "nan", "inf" or "0x10". "5.", ".5" and "-1e3"
    // pass; "." and an empty text fail for want of a digit, and "1e" for want of an exponent.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    std::size_t digitos = 0;
    const auto esDigito = [&t](std::size_t k) {
        return k < t.size() && t[k] >= '0' && t[k] <= '9';
    };
    for (; esDigito(i); ++i) {
        ++digitos;
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; esDigito(i); ++i) {
            ++digitos;
        }
    }
    if (digitos == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (!esDigito(i)) {
            return false;
        }
        while (esDigito(i)) {
            ++i;
        }
    }
    return i == t.size();
}

// Whether a plain decimal number that a double cannot hold is too large (not too small): its
// first significant digit stands before the point once the exponent is applied.
bool DesbordaDoble(std::string_view t) {
    const std::size_t e = t.find_first_of("eE");
    const std::string_view mantisa = t.substr(0, e);
    long exponente = 0;
    if (e != std::string_view::npos) {
        std::string_view resto = t.substr(e + 1);
        if (!resto.empty() && resto.front() == '+') {
            resto.remove_prefix(1);
        }
        if (std::from_chars(resto.data(), resto.data() + resto.size(), exponente).ec !=
            std::errc()) {
            // The exponent itself does not fit a long. Half the limit is used so that adding lugar
            // below cannot overflow.
            exponente = resto.front() == '-' ? LONG_MIN / 2 : LONG_MAX / 2;
        }
    }
    const std::size_t punto = std::min(mantisa.find('.'), mantisa.size());
    const std::size_t primera = mantisa.find_first_of("123456789");
    if (primera == std::string_view::npos) {
        return false;
    }
    // The power of ten of the first significant digit: 0 for "1", 3 for "1500", -3 for "0.001". So
    // 1e400 gives 400 and is too large, and 0.001e-400 gives -403 and is too small.
    const long lugar = primera < punto ? static_cast<long>(punto - primera) - 1
                                       : -static_cast<long>(primera - punto);
    return lugar + exponente > 0;
}

}  // namespace

std::string MotivoNoNumeroBDL(std::string_view escrito, ClaseNumeroBDL clase) {
    const std::string noEsNumero = "no es un n\xFAmero";
    if (!EsDecimal(escrito)) {
        return noEsNumero;
    }
    // from_chars takes no leading "+", and answers out of range both for numbers too large and
    // too small for a double: only the first are beyond every interval.
    const std::string_view sinSigno = escrito.front() == '+' ? escrito.substr(1) : escrito;
    double valor = 0.0;
    const std::errc error =
        std::from_chars(sinSigno.data(), sinSigno.data() + sinSigno.size(), valor).ec;
    const bool enorme = error == std::errc::result_out_of_range && DesbordaDoble(escrito);
    if (error == std::errc::result_out_of_range && !enorme) {
        valor = 0.0;
    }
    // The whole-number test comes before the interval, so 2.5 is called not whole. A number too
    // large for a double skips it, as valor does not hold it, and goes to the interval.
    if (clase == ClaseNumeroBDL::Entero && !enorme && valor != std::trunc(valor)) {
        return noEsNumero + " entero";
    }
    const double maximo = clase == ClaseNumeroBDL::Entero ? 2147483647.0
                          : clase == ClaseNumeroBDL::Real
                              ? static_cast<double>(std::numeric_limits<float>::max())
                              : std::numeric_limits<double>::max();
    const double minimo = clase == ClaseNumeroBDL::Entero ? -2147483648.0 : -maximo;
    if (enorme || valor > maximo || valor < minimo) {
        return "est\xE1 fuera del intervalo " +
               (clase == ClaseNumeroBDL::Entero
                    ? std::string("de los n\xFAmeros enteros [-2147483648, 2147483647]")
                    : plataforma::FormatoC("[%g, %g]", minimo, maximo));
    }
    return noEsNumero;
}

// Applies InicioValor's rule to a bare text: the key is taken as given, with nothing trimmed, and
// the answer is where it starts, not where its value does. Just the text's start and line ends
// open a line here, so the offsets of joined library lines do not count.
std::size_t PosicionClaveBDL(std::string_view texto, std::string_view clave, std::size_t desde) {
    if (clave.empty()) {
        return std::string_view::npos;
    }
    for (std::size_t k = texto.find(clave, desde); k != std::string_view::npos;
         k = texto.find(clave, k + 1)) {
        std::size_t e = k + clave.size();
        while (e < texto.size() && EsBlancoDeLinea(texto[e])) {
            ++e;
        }
        if (e >= texto.size() || texto[e] != '=') {
            continue;
        }
        std::size_t p = k;
        while (p > 0 && EsBlancoDeLinea(texto[p - 1])) {
            --p;
        }
        if (p == 0 || EsFinDeLinea(texto[p - 1])) {
            return k;
        }
    }
    return std::string_view::npos;
}

std::string TextoPlegadoBDL(std::string_view bruto) {
    return Normalizar(bruto);
}

void PonerComillas(std::string& texto) {
    texto = '"' + texto + '"';
}

void QuitarComillas(std::string& texto) {
    // Text that does not open with a quote stays whole. Otherwise all from the second quote on is
    // dropped: "P1" = SPACE becomes P1, the closing quote at 3 giving a length of 2. Without a
    // second quote just the first goes.
    if (texto.empty() || texto.front() != '"') {
        return;
    }
    const std::size_t cierre = texto.find('"', 1);
    texto = texto.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
}

std::string NombreDeFichero(std::string_view ruta) {
    const std::size_t sep = ruta.find_last_of("\\/:");
    return std::string(sep == std::string_view::npos ? ruta : ruta.substr(sep + 1));
}

std::string ExtensionDeFichero(std::string_view ruta) {
    // Taken from the file name, so a dot in a folder's name is not mistaken for the extension.
    // a.b.txt gives .txt, with its dot.
    const std::string nombre = NombreDeFichero(ruta);
    const std::size_t punto = nombre.rfind('.');
    return punto == std::string::npos ? std::string() : nombre.substr(punto);
}

std::string ExtraerEntre(std::string_view ruta) {
    // From the first backslash to the first dot after it: C:\x\y.txt gives x\y. With no backslash
    // it starts at the beginning, with no dot it runs to the end.
    const std::size_t barra = ruta.find('\\');
    std::string_view resto = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    const std::size_t punto = resto.find('.');
    return std::string(punto == std::string_view::npos ? resto : resto.substr(0, punto));
}

void LimpiarCaracteresCD(std::string& texto) {
    std::replace(texto.begin(), texto.end(), '\xCD', ' ');
}
