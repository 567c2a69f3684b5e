/*
 * Builds the project text of a larger building by repeating the dwelling of a sample text, or by
 * writing a row of strip rooms after a sample's definitions. For the repeated dwelling, the text
 * is cut into objects, each running from its header to the closing "..", and these are edited as
 * plain lines. Objects that place themselves are renamed and shifted for each copy, while the
 * rest, polygons among them, are written once and shared. The width and height measured from the
 * sample's floors give the step between copies. No state is kept between calls.
 */
#include "bench/generar_edificio.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace banco {
namespace {

// The objects that place themselves after the floor, space or wall before them: they are copied.
const std::set<std::string, std::less<>> kGeometria = {
    "FLOOR", "SPACE",  "EXTERIOR-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL",
    "ROOF",  "WINDOW", "DOOR",          "TROMBE-WALL"};

// The first entry of lineas is the header, so searches for a key start at index 1 and can count on
// that line being there. An object with no closing ".." holds every line to the end of the text.
struct Objeto {
    std::vector<std::string> previas;  // comments and blank lines before the object
    std::vector<std::string> lineas;   // from the header to the closing ".."
    std::string nombre;
    std::string clave;
};

// Returns a view of the caller's characters, not a copy, so the string behind it must outlive the
// result. A blank input gives an empty view, whose front() must not be read.
std::string_view Recortar(std::string_view s) {
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) {
        return {};
    }
    const auto fin = s.find_last_not_of(" \t\r\n");
    return s.substr(inicio, fin - inicio + 1);
}

// '"name" = KEYWORD' at the start of a line.
bool Cabecera(std::string_view linea, std::string& nombre, std::string& clave) {
    const std::string_view s = Recortar(linea);
    if (s.size() < 2 || s.front() != '"') {
        return false;
    }
    const auto cierre = s.find('"', 1);
    if (cierre == std::string_view::npos) {
        return false;
    }
    std::string_view resto = Recortar(s.substr(cierre + 1));
    if (resto.empty() || resto.front() != '=') {
        return false;
    }
    resto = Recortar(resto.substr(1));
    const auto finClave = resto.find_first_of(" \t");
    // Both outputs are written before the last test, so they count only when the result is true.
    nombre = std::string(s.substr(1, cierre - 1));
    clave = std::string(resto.substr(0, finClave));
    // Testing clave first keeps front() off an empty view when nothing follows the '='. A value
    // that starts with a quote or a bracket does not open an object.
    return !clave.empty() && resto.front() != '"' && resto.front() != '(';
}

struct Fuente {
    std::vector<Objeto> objetos;
    std::vector<std::string> finales;  // lines after the last object
    std::string finLinea = "\n";
};

// Lines outside an object wait in pendientes until the next header takes them as its previas, and
// those left over become finales, so no line of the text is lost.
Fuente Trocear(const std::string& texto) {
    Fuente f;
    // One CRLF anywhere selects CRLF for the whole output, so mixed endings come out uniform.
    if (texto.find("\r\n") != std::string::npos) {
        f.finLinea = "\r\n";
    }
    std::vector<std::string> lineas;
    std::istringstream entrada(texto);
    for (std::string linea; std::getline(entrada, linea);) {
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        lineas.push_back(std::move(linea));
    }
    std::vector<std::string> pendientes;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        Objeto o;
        if (!Cabecera(lineas[i], o.nombre, o.clave)) {
            pendientes.push_back(lineas[i]);
            continue;
        }
        o.previas = std::move(pendientes);
        pendientes.clear();
        // Starts on the header itself and stops with i on the closing "..", so the outer loop goes
        // on at the line after it.
        for (; i < lineas.size(); ++i) {
            o.lineas.push_back(lineas[i]);
            if (Recortar(lineas[i]) == "..") {
                break;
            }
        }
        f.objetos.push_back(std::move(o));
    }
    f.finales = std::move(pendientes);
    return f;
}

// The value of "KEY = number" on that line, if the line is one.
std::optional<double> ValorClave(std::string_view linea, std::string_view clave) {
    // The key is compared as a prefix and the '=' test then decides: for the key X, a line "X-REF
    // = 2" leaves "-REF = 2" and gives nullopt.
    std::string_view s = Recortar(linea);
    if (s.substr(0, clave.size()) != clave) {
        return std::nullopt;
    }
    s = Recortar(s.substr(clave.size()));
    if (s.empty() || s.front() != '=') {
        return std::nullopt;
    }
    s = Recortar(s.substr(1));
    double v = 0.0;
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the rest of the line: "Z = 3.0" gives 3, while "Z = 3.0 m" throws
    // rather than pass on a partly read value.
    if (error != std::errc() || fin != s.data() + s.size()) {
        throw std::runtime_error("valor no numérico en la línea: " + std::string(linea));
    }
    return v;
}

// Looks for the key without reading its value, so a word as in "LOCATION = TOP" does not throw as
// it would in ValorClave.
bool TieneClave(const Objeto& o, std::string_view clave) {
    return std::any_of(o.lineas.begin() + 1, o.lineas.end(), [&](const std::string& l) {
        const std::string_view s = Recortar(l);
        if (s.substr(0, clave.size()) != clave) {
            return false;
        }
        const std::string_view resto = Recortar(s.substr(clave.size()));
        return !resto.empty() && resto.front() == '=';
    });
}

// The text after "KEY =" on the object's first line with that key, blanks trimmed.
std::string_view TextoClave(const Objeto& o, std::string_view clave) {
    // The view returned points into the object's own line and is good only while that line is
    // unchanged.
    for (std::size_t i = 1; i < o.lineas.size(); ++i) {
        const std::string_view s = Recortar(o.lineas[i]);
        if (s.substr(0, clave.size()) != clave) {
            continue;
        }
        const std::string_view resto = Recortar(s.substr(clave.size()));
        if (!resto.empty() && resto.front() == '=') {
            return Recortar(resto.substr(1));
        }
    }
    return {};
}

std::optional<double> LeerClave(const Objeto& o, std::string_view clave) {
    for (std::size_t i = 1; i < o.lineas.size(); ++i) {
        if (auto v = ValorClave(o.lineas[i], clave)) {
            return v;
        }
    }
    return std::nullopt;
}

// Tiny remainders of sums, and minus zero, become a plain 0. Without a precision, to_chars writes
// the shortest digits that read back as the same double, whatever the locale.
std::string Numero(double v) {
    if (std::fabs(v) < 1e-9) {
        v = 0.0;
    }
    char b[64];
    const auto [fin, error] = std::to_chars(b, b + sizeof b, v);
    return std::string(b, fin);
}

// Adds d to "KEY = value", or writes "KEY = d" after the header when the key is absent.
void Desplazar(Objeto& o, std::string_view clave, double d) {
    for (std::size_t i = 1; i < o.lineas.size(); ++i) {
        if (auto v = ValorClave(o.lineas[i], clave)) {
            // Only the first line with the key changes, and it keeps its indentation: "   X = 3"
            // with d = 8 becomes "   X = 11".
            const auto sangria = o.lineas[i].find_first_not_of(" \t");
            o.lineas[i] =
                o.lineas[i].substr(0, sangria) + std::string(clave) + " = " + Numero(*v + d);
            return;
        }
    }
    // An absent key is taken as 0, so the new value is d itself and a zero shift needs no line.
    if (d != 0.0) {
        o.lineas.insert(o.lineas.begin() + 1, "   " + std::string(clave) + " = " + Numero(d));
    }
}

// Every quoted name of the set gets the suffix.
std::string Renombrar(const std::string& linea, const std::set<std::string, std::less<>>& nombres,
                      const std::string& sufijo) {
    if (Recortar(linea).substr(0, 1) == "$") {
        return linea;
    }
    std::string r;
    std::size_t p = 0;
    while (true) {
        const auto a = linea.find('"', p);
        // Without the test, npos + 1 would wrap to 0 and search again from the start of the line.
        // A quote with no partner leaves b at npos, and the rest is copied as it is.
        const auto b = a == std::string::npos ? a : linea.find('"', a + 1);
        if (b == std::string::npos) {
            r.append(linea, p, std::string::npos);
            return r;
        }
        const std::string_view nombre(linea.data() + a + 1, b - a - 1);
        // Copies up to the closing quote but not the quote, so the suffix lands inside the name:
        // with "-C2", "P1" becomes "P1-C2".
        r.append(linea, p, b - p);
        if (nombres.count(nombre) != 0) {
            r += sufijo;
        }
        r += '"';
        p = b + 1;
    }
}

// Vertices "Vn = ( x, y )" of a polygon: the x extent.
std::pair<double, double> ExtensionX(const Objeto& poligono) {
    // With no readable vertex the extent stays (inf, -inf), a width of minus infinity, which can't
    // win the maximum in Anchura.
    double minimo = INFINITY, maximo = -INFINITY;
    for (std::size_t i = 1; i < poligono.lineas.size(); ++i) {
        const std::string_view s = Recortar(poligono.lineas[i]);
        const auto abre = s.find('(');
        if (s.empty() || s.front() != 'V' || abre == std::string_view::npos) {
            continue;
        }
        std::string_view resto = Recortar(s.substr(abre + 1));
        double x = 0.0;
        // from_chars does not skip blanks, hence the trim before it, and it stops at the comma:
        // "V2 = ( 8, 0 )" gives 8.
        const auto [fin, error] = std::from_chars(resto.data(), resto.data() + resto.size(), x);
        if (error == std::errc()) {
            minimo = std::min(minimo, x);
            maximo = std::max(maximo, x);
        }
    }
    return {minimo, maximo};
}

std::string Referencia(const Objeto& o, std::string_view clave) {
    for (std::size_t i = 1; i < o.lineas.size(); ++i) {
        const std::string_view s = Recortar(o.lineas[i]);
        if (s.substr(0, clave.size()) != clave) {
            continue;
        }
        const auto a = s.find('"');
        const auto b = a == std::string_view::npos ? a : s.find('"', a + 1);
        if (b != std::string_view::npos) {
            return std::string(s.substr(a + 1, b - a - 1));
        }
    }
    return {};
}

// Width of the dwelling along x: the widest floor outline.
double Anchura(const std::vector<Objeto>& objetos) {
    // Holds pointers into objetos, so the vector must not change while the map is in use. Of two
    // polygons with one name, the last is kept.
    std::map<std::string, const Objeto*, std::less<>> poligonos;
    for (const auto& o : objetos) {
        if (o.clave == "POLYGON") {
            poligonos[o.nombre] = &o;
        }
    }
    double ancho = 0.0;
    for (const auto& o : objetos) {
        if (o.clave != "FLOOR") {
            continue;
        }
        const auto p = poligonos.find(Referencia(o, "POLYGON"));
        if (p != poligonos.end()) {
            const auto [minimo, maximo] = ExtensionX(*p->second);
            ancho = std::max(ancho, maximo - minimo);
        }
    }
    // Also reached when no floor's polygon is found. A zero width would put the copies of a row on
    // top of each other.
    if (ancho <= 0.0) {
        throw std::runtime_error("no se encuentra el contorno de ninguna planta");
    }
    return ancho;
}

// Height of the dwelling: from its lowest floor to one storey above its highest.
double Altura(const std::vector<Objeto>& objetos) {
    std::vector<double> cotas;
    double alturaUltima = 0.0;
    for (const auto& o : objetos) {
        if (o.clave == "FLOOR") {
            cotas.push_back(LeerClave(o, "Z").value_or(0.0));
            // Despite its name, this is the largest SPACE-HEIGHT of all the floors, not that of
            // the top one.
            alturaUltima = std::max(alturaUltima, LeerClave(o, "SPACE-HEIGHT").value_or(0.0));
        }
    }
    // unique removes only equal neighbours, hence the sort. Two floors sharing the top level would
    // otherwise give a step of 0 below.
    std::sort(cotas.begin(), cotas.end());
    cotas.erase(std::unique(cotas.begin(), cotas.end()), cotas.end());
    if (cotas.empty()) {
        throw std::runtime_error("el edificio no tiene plantas");
    }
    // Floors at 0 and 3 with a SPACE-HEIGHT of 2.7 give 3 - 0 + max(3, 2.7) = 6. A single level
    // has no step, so the room height alone counts.
    const double paso = cotas.size() > 1 ? cotas.back() - cotas[cotas.size() - 2] : 0.0;
    return cotas.back() - cotas.front() + std::max(paso, alturaUltima);
}

}  // namespace

// copias counts the dwellings of one block, so the text holds copias * bloques of them. A block is
// an upright grid, with columns along x and levels along z.
EdificioGenerado GenerarEdificio(const std::string& muestra, int copias,
                                 const Emplazamiento& emplazamiento) {
    if (copias < 1 || emplazamiento.bloques < 1) {
        throw std::invalid_argument("copias < 1 o bloques < 1");
    }
    const Fuente f = Trocear(muestra);
    std::set<std::string, std::less<>> todos;
    std::set<std::string, std::less<>> copiados;
    int espaciosPorCopia = 0;
    for (const auto& o : f.objetos) {
        todos.insert(o.nombre);
        if (kGeometria.count(o.clave) != 0) {
            copiados.insert(o.nombre);
            espaciosPorCopia += o.clave == "SPACE" ? 1 : 0;
        }
    }
    const double ancho = Anchura(f.objetos);
    const double alto = Altura(f.objetos);

    EdificioGenerado r;
    const int total = copias * emplazamiento.bloques;
    r.copias = total;
    r.espacios = espaciosPorCopia * total;
    // For copias = 10 this gives ceil(3.16) = 4 per row and (10 + 3) / 4 = 3 levels, filled with
    // 4, 4 and 2 dwellings from the bottom up.
    r.porFila = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copias))));
    r.alturas = (copias + r.porFila - 1) / r.porFila;

    std::vector<std::string> salida;
    // Shared objects go ahead of every copy, so definitions come before the dwellings that name
    // them.
    for (const auto& o : f.objetos) {
        if (kGeometria.count(o.clave) == 0) {
            salida.insert(salida.end(), o.previas.begin(), o.previas.end());
            salida.insert(salida.end(), o.lineas.begin(), o.lineas.end());
        }
    }
    for (int c = 0; c < total; ++c) {
        const std::string sufijo = c == 0 ? "" : "-C" + std::to_string(c + 1);
        // The first copy keeps the sample's names. A sample with both "P1" and "P1-C2" would end
        // up with two objects of one name at the second copy, so it is refused.
        for (const auto& nombre : copiados) {
            if (c != 0 && todos.count(nombre + sufijo) != 0) {
                throw std::runtime_error("el nombre " + nombre + sufijo + " ya existe");
            }
        }
        const int bloque = c / copias;
        const int enBloque = c % copias;
        // With copias = 4, ancho = 8, alto = 6 and c = 7, the dwelling is in block 1, column 1,
        // level 1: dx is x + separacion + 8 and dz is 6.
        const double dx =
            emplazamiento.x + bloque * emplazamiento.separacion + (enBloque % r.porFila) * ancho;
        const double dz = (enBloque / r.porFila) * alto;
        if (c != 0) {
            salida.push_back("$");
            salida.push_back("$ Vivienda " + std::to_string(c + 1) + " de " +
                             std::to_string(total));
        }
        // A dwelling stacked on another has the roof below for its floor: a ground slab
        // written as well would be that slab written twice.
        const bool encima = enBloque >= r.porFila;
        // Taken by value because renaming and shifting edit the lines, and the next copy must
        // start from the sample's own. The sample's order is kept, since these objects are placed
        // after the ones before them.
        for (Objeto o : f.objetos) {
            if (kGeometria.count(o.clave) == 0 || (encima && o.clave == "UNDERGROUND-WALL" &&
                                                   TextoClave(o, "LOCATION") == "BOTTOM")) {
                continue;
            }
            if (c != 0) {
                for (auto& l : o.lineas) {
                    l = Renombrar(l, copiados, sufijo);
                }
            }
            // Desplazar rewrites the number even for a zero shift, so an unmoved dwelling skips it
            // and keeps its lines as written.
            if (dx != 0.0 || dz != 0.0) {
                if (o.clave == "FLOOR") {
                    Desplazar(o, "Z", dz);
                    Desplazar(o, "X", dx);
                } else if (o.clave == "SPACE" && !TieneClave(o, "LOCATION")) {
                    // A space at a floor vertex moves with the floor's X; any other is placed by
                    // its own.
                    Desplazar(o, "X", dx);
                }
            }
            // The sample's comments go with the first dwelling only; later ones have the heading
            // written above.
            if (c == 0) {
                salida.insert(salida.end(), o.previas.begin(), o.previas.end());
            }
            salida.insert(salida.end(), o.lineas.begin(), o.lineas.end());
        }
    }
    salida.insert(salida.end(), f.finales.begin(), f.finales.end());
    for (const auto& l : salida) {
        r.texto += l;
        r.texto += f.finLinea;
    }
    return r;
}

// Keeps the sample up to its first floor and adds one floor of rooms 1 m wide and 20 m deep, side
// by side along x. Constructions and conditions are only named here, so the part kept must define
// them.
EdificioGenerado GenerarTiras(const std::string& muestra, int espacios) {
    constexpr double kAncho = 1.0;
    constexpr double kLargo = 20.0;
    const std::size_t planta = muestra.find("\" = FLOOR");
    // With no floor, planta is npos and rfind searches from the end, so both results can be tested
    // together afterwards. A floor header on the very first line throws too.
    const std::size_t cabecera = muestra.rfind('\n', planta);
    if (planta == std::string::npos || cabecera == std::string::npos) {
        throw std::runtime_error("la muestra no tiene plantas");
    }
    EdificioGenerado r;
    r.texto = muestra.substr(0, cabecera + 1);
    const auto poligono = [&](const std::string& nombre, double x, double y) {
        r.texto += "\"" + nombre + "\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( " + Numero(x) +
                   ", 0 )\n   V3 = ( " + Numero(x) + ", " + Numero(y) + " )\n   V4 = ( 0, " +
                   Numero(y) + " )\n   ..\n";
    };
    // extra is inserted as whole lines, so it must bring its own line break.
    const auto cerramiento = [&](const std::string& nombre, const char* clave, const char* lado,
                                 const char* construccion, const std::string& extra = {}) {
        r.texto += "\"" + nombre + "\" = " + clave + "\n   LOCATION = " + lado + "\n" + extra +
                   "   CONSTRUCTION = \"" + construccion + "\"\n   ..\n";
    };
    poligono("Poligono-Tira", kAncho, kLargo);
    poligono("Poligono-Tiras", kAncho * espacios, kLargo);
    r.texto +=
        "\"Planta-Tiras\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 3.0\n"
        "   POLYGON = \"Poligono-Tiras\"\n   ..\n";
    for (int k = 0; k < espacios; ++k) {
        const std::string s = "Tira-" + std::to_string(k);
        r.texto += "\"" + s +
                   "\" = SPACE\n   POLYGON = \"Poligono-Tira\"\n   X = " + Numero(kAncho * k) +
                   "\n   Y = 0\n   SPACE-CONDITIONS = \"Residencial\"\n"
                   "   SYSTEM-CONDITIONS = \"Calefaccion\"\n   ..\n";
        cerramiento(s + "-S", "EXTERIOR-WALL", "SPACE-V1", "Fachada-LP-PUR");
        // Each partition is written once, by the room on its lower x side. With espacios = 3,
        // rooms 0 and 1 get partitions to rooms 1 and 2, and room 2 gets an exterior wall.
        if (k + 1 < espacios) {
            cerramiento(s + "-E", "INTERIOR-WALL", "SPACE-V2", "Tabique-LH",
                        "   NEXT-TO = \"Tira-" + std::to_string(k + 1) + "\"\n");
        } else {
            cerramiento(s + "-E", "EXTERIOR-WALL", "SPACE-V2", "Fachada-LP-PUR");
        }
        cerramiento(s + "-N", "EXTERIOR-WALL", "SPACE-V3", "Fachada-LP-PUR");
        // For later rooms this side is already the partition written by the room before.
        if (k == 0) {
            cerramiento(s + "-O", "EXTERIOR-WALL", "SPACE-V4", "Fachada-LP-PUR");
        }
        cerramiento(s + "-T", "ROOF", "TOP", "Cubierta-Plana-XPS");
        cerramiento(s + "-B", "EXTERIOR-WALL", "BOTTOM", "Cubierta-Plana-XPS");
    }
    r.copias = 1;
    r.espacios = espacios;
    r.porFila = espacios;
    r.alturas = 1;
    return r;
}

EdificioGenerado EscribirEdificio(const std::filesystem::path& muestra, int copias,
                                  const std::filesystem::path& destino,
                                  const Emplazamiento& emplazamiento) {
    // Binary mode, here and for the output, stops the platform from translating line ends, which
    // are detected and written back by the generator.
    std::ifstream entrada(muestra, std::ios::binary);
    if (!entrada) {
        throw std::runtime_error("no se puede leer " + muestra.string());
    }
    const std::string texto{std::istreambuf_iterator<char>(entrada),
                            std::istreambuf_iterator<char>()};
    // The text is complete before destino is opened, so an error while generating leaves an
    // existing file there untouched.
    EdificioGenerado r = GenerarEdificio(texto, copias, emplazamiento);
    std::ofstream salida(destino, std::ios::binary | std::ios::trunc);
    salida << r.texto;
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers both.
    if (!salida.flush()) {
        throw std::runtime_error("no se puede escribir " + destino.string());
    }
    return r;
}

}  // namespace banco
