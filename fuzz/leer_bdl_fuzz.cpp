// Feeds arbitrary bytes to the BDL reader under both programs' options and asks it every kind of
// question, with keys and names taken from the bytes themselves. Fatal input errors are an
// accepted answer; a crash, a hang or a sanitizer report is not.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/leer_bdl.h"
#include "platform/mensajes.h"

namespace {

// Thrown by the fatal callback that the entry point installs for Termadex, so a fatal report
// unwinds out of the reader and ends that variant's run.
struct FatalFuzz : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// These caps bound work that multiplies. With 12 words there are 19 object words and 19 keys, and
// Objetos tries up to 8 names for each, so one input can reach 19 x 8 x 19 = 2888 calls of Valores
// on cut objects.
constexpr std::size_t kMaxPalabras = 12;
constexpr int kMaxObjetos = 64;

// Words of the text: blank-separated tokens and the token before each "=".
std::vector<std::string> Palabras(std::string_view texto) {
    std::vector<std::string> palabras;
    // Keeps order of first appearance and drops empty, repeated and 64-character or longer tokens.
    auto anadir = [&](std::string_view p) {
        if (!p.empty() && p.size() < 64 && palabras.size() < kMaxPalabras &&
            std::find(palabras.begin(), palabras.end(), p) == palabras.end()) {
            palabras.emplace_back(p);
        }
    };
    std::size_t i = 0;
    // This pass stops at half the cap, leaving room for the names before "=" found below, however
    // many words the text opens with.
    while (i < texto.size() && palabras.size() < kMaxPalabras / 2) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\n' || texto[i] == '\r')) {
            ++i;
        }
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ' && texto[i] != '\n' && texto[i] != '\r') {
            ++i;
        }
        anadir(texto.substr(inicio, i - inicio));
    }
    // Walks back from each "=" over blanks and then over the token. In "X HEIGHT=3" the first pass
    // yields "X" and "HEIGHT=3", and this one adds "HEIGHT". An "=" at the start of the text gives
    // an empty token, which anadir drops.
    for (std::size_t igual = texto.find('='); igual != std::string_view::npos;
         igual = texto.find('=', igual + 1)) {
        std::size_t fin = igual;
        while (fin > 0 && texto[fin - 1] == ' ') {
            --fin;
        }
        std::size_t inicio = fin;
        while (inicio > 0 && texto[inicio - 1] != ' ' && texto[inicio - 1] != '\n') {
            --inicio;
        }
        anadir(texto.substr(inicio, fin - inicio));
        if (palabras.size() >= kMaxPalabras) {
            break;
        }
    }
    return palabras;
}

const char* const kClavesFijas[] = {"HEIGHT ", "TYPE", " TYPE ", "V1", "VALUES", "Z ", "TTL ="};
const char* const kPalabrasFijas[] = {"SPACE ",        "FLOOR ", "WINDOW ", "EXTERIOR-WALL",
                                      "INTERIOR-WALL", "ROOF",   "POLYGON "};

// Asks one key through each typed reader and discards the answers, since only a crash matters. The
// seed varies the sizes asked for: 1 to 24 reals and 1 to 4 coordinates.
void Valores(const LeerBDL& lector, const std::string& clave, std::size_t semilla) {
    int entero = 0;
    float real = 0.0F;
    std::string texto;
    lector.LeerEntero(clave, entero);
    lector.LeerReal(clave, real);
    lector.LeerTexto(clave, texto);
    std::vector<float> reales;
    std::vector<int> enteros;
    std::vector<std::string> textos;
    lector.LeerListaRealesFija(clave, 1 + static_cast<int>(semilla % 24), reales);
    lector.LeerListaReales(clave, reales);
    lector.LeerListaEnteros(clave, enteros);
    lector.LeerListaTextos(clave, textos);
    lector.LeerListaRealesContada(clave, reales);
    std::vector<float> y;
    lector.LeerCoordenadas(clave, 1 + static_cast<int>(semilla % 4), reales, y);
    // The modulus of size + 2 lets the position go past the end: a text of 10 bytes gets 0 to 11.
    // A reader without content uses 2, which avoids both the null pointer and a zero modulus.
    lector.BuscarClave(clave, semilla % (lector.Contenido() ? lector.Contenido()->size() + 2 : 2));
}

void Vertices(const LeerBDL& lector) {
    // The count comes from the input, so it is capped before it sizes the vector; a negative one
    // would otherwise become a huge unsigned size.
    const int n = std::min(lector.ContarVertices(), 4096);
    std::vector<VerticeBDL> puntos(static_cast<std::size_t>(std::max(n, 0)));
    lector.LeerVertices(puntos, n);
}

// Collects names with both walks over the objects, then looks those names up by every search and
// cut. The walks share the reader's cursor, so each begins with a rewind.
void Objetos(LeerBDL& lector, const std::string& palabra, const std::vector<std::string>& claves) {
    const int cuenta = lector.ContarClave(palabra);
    lector.ContarObjetosHasta(0, LeerBDL::npos, palabra);
    lector.Rebobinar();
    std::vector<std::string> nombres;
    // Asks once more than the count, so the answer after the last object is exercised too.
    for (int i = 0; i <= cuenta && i < kMaxObjetos; ++i) {
        nombres.push_back(lector.SiguienteObjeto(palabra));
    }
    lector.Rebobinar();
    std::string nombre;
    for (int i = 0; i < kMaxObjetos && lector.SiguienteNombreObjeto(palabra, nombre); ++i) {
        nombres.push_back(nombre);
        // Where the walk stands only speeds a cut up: the block is the one a cut from the start
        // of the text answers.
        bool encontrado = false;
        const auto enCamino = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
        // The second cut needs a rewind, so the cursor is saved and put back; otherwise this walk
        // would start again from the first object on every turn.
        const std::size_t cursor = lector.ObtenerCursor();
        lector.Rebobinar();
        const auto desdeElInicio = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
        lector.PonerCursor(cursor);
        // The first test settles that both contents are null or neither is, which makes the second
        // dereference valid. A difference traps, so the fuzzer records it as a crash.
        if ((enCamino->Contenido() == nullptr) != (desdeElInicio->Contenido() == nullptr) ||
            (enCamino->Contenido() != nullptr &&
             *enCamino->Contenido() != *desdeElInicio->Contenido())) {
            __builtin_trap();
        }
    }
    // The walks take the word with its trailing blank and the searches take it without, as "SPACE
    // " and "SPACE".
    std::string sinBlanco = palabra;
    while (!sinBlanco.empty() && sinBlanco.back() == ' ') {
        sinBlanco.pop_back();
    }
    for (std::size_t i = 0; i < nombres.size() && i < 8; ++i) {
        std::string sinComillas = nombres[i];
        QuitarComillas(sinComillas);
        std::size_t inicio = 0;
        std::size_t fin = 0;
        if (lector.BuscarObjeto(sinBlanco, sinComillas, inicio, fin)) {
            lector.ContarObjetosHasta(inicio, fin, "WINDOW ");
            // Starts a walk from the found block rather than from the beginning of the text.
            lector.PonerCursor(inicio);
            lector.SiguienteObjeto(palabra);
        }
        lector.BuscarObjetoHastaMuro(sinBlanco, sinComillas, inicio, fin);
        lector.BuscarObjetoHasta(sinBlanco, "ROOF", sinComillas, inicio, fin);
        lector.BuscarObjetoEntre(sinBlanco, "ROOF", "INTERIOR-WALL", sinComillas, inicio, fin);
        bool encontrado = false;
        auto objeto = LeerBDL::CrearDeObjeto(lector, palabra, nombres[i], encontrado);
        for (const auto& clave : claves) {
            Valores(*objeto, clave, i + clave.size());
        }
        Vertices(*objeto);
        // Cuts an object out of a block that is itself a cut, with the unquoted name this time.
        auto otro = LeerBDL::CrearDeObjeto(*objeto, palabra, sinComillas, encontrado);
        Valores(*otro, "HEIGHT ", i);
    }
}

// A file that lives only in memory, reachable by path, for the readers that open files.
class FicheroMemoria {
  public:
    FicheroMemoria() : fd_(memfd_create("leer_bdl_fuzz", 0)) {}
    // Truncating first keeps the tail of a longer earlier input out of this one. A short write
    // counts as failure, as does a descriptor that could not be created.
    bool Escribir(std::string_view bytes) {
        if (fd_ < 0 || ftruncate(fd_, 0) != 0) {
            return false;
        }
        return pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    }
    // On Linux, opening this path gives a fresh file position, so each reader starts at byte 0
    // whatever was read before.
    std::filesystem::path Ruta() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

// Walks the library entries of a fixed type and of the last word taken from the input. With a
// path, the first four entries are also fetched from the file by name, under "*" and under their
// own second field; a null path skips that.
void Libreria(LeerBDL& lector, const std::filesystem::path* fichero, const OpcionesLector& opciones,
              const std::vector<std::string>& palabras) {
    std::vector<std::string> tipos = {"GLASS-TYPE-CODE"};
    if (!palabras.empty()) {
        tipos.push_back(palabras.back());
    }
    for (const auto& tipo : tipos) {
        lector.ContarEntradasLibreria(tipo);
        lector.Rebobinar();
        std::string nombre, segundo, tercero;
        for (int i = 0;
             i < kMaxObjetos && lector.SiguienteEntradaLibreria(tipo, nombre, segundo, tercero);
             ++i) {
            if (fichero != nullptr && i < 4) {
                for (const std::string& s : {std::string("*"), segundo}) {
                    auto entrada =
                        LeerBDL::CrearDeEntradaLibreria(*fichero, tipo, s, nombre, opciones);
                    Valores(*entrada, "GLASS-CONDUCTANCE", static_cast<std::size_t>(i));
                }
            }
        }
    }
}

// Runs one input through the in-memory reader first and then through those that open files. A
// fatal error leaves by exception and skips whatever remains for this variant.
void Ejercitar(std::string_view bytes, const OpcionesLector& opciones) {
    auto lector = LeerBDL::CrearDeTexto(bytes, opciones);
    std::vector<std::string> palabras = Palabras(bytes);
    std::vector<std::string> claves(std::begin(kClavesFijas), std::end(kClavesFijas));
    claves.insert(claves.end(), palabras.begin(), palabras.end());

    for (std::size_t i = 0; i < claves.size(); ++i) {
        // The step of 7 gives each key different sizes. For 100 bytes, key 0 asks for 5 reals and
        // 1 coordinate, and key 1, with seed 107, for 12 and 4.
        Valores(*lector, claves[i], i * 7 + bytes.size());
        bool encontrado = false;
        auto bloque = LeerBDL::CrearDeBloque(*lector, claves[i], encontrado);
        Valores(*bloque, "ZONE ", i);
    }
    Vertices(*lector);

    std::vector<std::string> palabrasClave(std::begin(kPalabrasFijas), std::end(kPalabrasFijas));
    for (const auto& p : palabras) {
        // The added blank matches the form of most fixed words; Objetos strips it where a search
        // needs the bare word.
        palabrasClave.push_back(p + " ");
    }
    for (const auto& palabra : palabrasClave) {
        Objetos(*lector, palabra, claves);
    }

    // Static, so one descriptor serves both variants and all later inputs instead of a new one
    // being opened each time.
    static FicheroMemoria memoria;
    const bool enFichero = memoria.Escribir(bytes);
    const std::filesystem::path ruta = memoria.Ruta();
    Libreria(*lector, nullptr, opciones, palabras);
    if (enFichero) {
        auto literal = LeerBDL::CrearDeFicheroLiteral(ruta, opciones);
        Libreria(*literal, &ruta, opciones, palabras);
        LeerBDL desdeFichero(ruta, opciones);
        desdeFichero.ContarClave("SPACE ");
        auto dos = LeerBDL::CrearDeDosFicheros(ruta, ruta, opciones);
        // The last key is the last word of the input, or "TTL =" when the input gave none.
        Valores(*dos, claves.back(), bytes.size());
    }

    // The quote helpers change their argument, so they work on a copy and the file name helpers
    // still see the raw bytes.
    std::string texto(bytes);
    std::string copia = texto;
    QuitarComillas(copia);
    PonerComillas(copia);
    LimpiarCaracteresCD(copia);
    NombreDeFichero(texto);
    ExtensionDeFichero(texto);
    ExtraerEntre(texto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    plataforma::MensajesRegistrados mensajes;
    // The try block sits inside the loop, so a fatal error under Aerovia does not keep Termadex
    // from running on the same bytes.
    for (const auto variante : {VarianteLector::Aerovia, VarianteLector::Termadex}) {
        OpcionesLector opciones;
        opciones.variante = variante;
        opciones.mensajes = &mensajes;
        if (variante == VarianteLector::Termadex) {
            opciones.fatal = [](const std::string& mensaje) { throw FatalFuzz(mensaje); };
        }
        try {
            Ejercitar(bytes, opciones);
        } catch (const FatalFuzz&) {
        } catch (const LectorFatal&) {
        }
    }
    return 0;
}
