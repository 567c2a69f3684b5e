/*
 * Builds the ventilation characterization text, stores it in the project XML and merges it into
 * the project's lines. TrozoCondiciones cuts the operating conditions chunk out of a template, and
 * ComprobarHorariosDefinidos tests that a chunk defines the schedules in use.
 * GuardarCaracterizacionXML saves the text and hands back what the file then holds. Localizar
 * finds the places for the merge; ComprobarCaracterizacion reports only its error, while
 * InsertarCaracterizacion goes on to build the new list. Texts are Windows-1252 in memory and
 * UTF-8 in the XML and in messages.
 */
#include "ventilation/caracterizacion.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/mensajes_aerovia.h"
#include "model/proyecto_xml.h"
#include "platform/codificacion.h"
#include "ventilation/archivo_en_memoria.h"

namespace {

constexpr char kNodoCaracterizacion[] = "OZMIRA_Datos_Caracterizacion";

bool Contiene(std::string_view linea, std::string_view texto) {
    return linea.find(texto) != std::string_view::npos;
}

std::string_view SinBlancos(std::string_view texto) {
    // A text of blanks alone must leave here, since the npos found would make substr throw.
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) {
        return {};
    }
    const auto fin = texto.find_last_not_of(" \t\r\n");
    return texto.substr(inicio, fin - inicio + 1);
}

// The first header line of each space's name.
using IndiceCabeceras = std::unordered_map<std::string_view, std::size_t>;

IndiceCabeceras Indice(const std::vector<std::string>& lineas) {
    IndiceCabeceras indice;
    for (const CabeceraEncontrada& cabecera : CabecerasEspacios(lineas)) {
        // emplace ignores a name already present, which is what keeps the first header. The keys
        // are views into lineas, so the index is valid only while those strings live unchanged.
        indice.emplace(cabecera.nombre, cabecera.linea);
    }
    return indice;
}

template <typename Predicado>
std::optional<std::size_t> BuscarLinea(const std::vector<std::string>& lineas, Predicado es) {
    const auto linea = std::find_if(lineas.begin(), lineas.end(), es);
    if (linea == lineas.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(linea - lineas.begin());
}

// Where the characterization goes: every line of both texts is looked at once.
struct Posiciones {
    IndiceCabeceras proyecto;
    IndiceCabeceras caracterizacion;
    // Index of the chunk's header line in the characterization; set only when every check passed,
    // in which case error is empty.
    std::optional<std::size_t> trozo;
    std::string error;
};

Posiciones Localizar(const std::vector<std::string>& proyecto,
                     const std::vector<std::string>& caracterizacion, const ListaTextos& espacios) {
    Posiciones p{Indice(proyecto), Indice(caracterizacion), std::nullopt, {}};
    for (const std::string& nombre : espacios) {
        // Each space needs a header in both texts: one says where its block goes, the other where
        // it comes from.
        if (!p.proyecto.contains(nombre) || !p.caracterizacion.contains(nombre)) {
            p.error = "No se encuentra el espacio \"" + plataforma::Utf8DesdeCp1252(nombre) +
                      "\" en el proyecto. No se ha calculado nada.";
            return p;
        }
    }
    if (!BuscarLinea(proyecto, [](std::string_view l) { return EsBannerCondiciones(l); })) {
        p.error = std::string("No se encuentra la línea \"") + kBannerCondiciones +
                  "\" en el proyecto. No se ha calculado nada.";
        return p;
    }
    p.trozo = BuscarLinea(caracterizacion,
                          [](std::string_view l) { return Contiene(l, kCabeceraTrozo); });
    if (!p.trozo) {
        p.error =
            "No se encuentran las condiciones operacionales de ventilación. No se ha calculado "
            "nada.";
    }
    return p;
}

// The characterization as the node holds it: its CDATA sections and the references between them,
// which stand for characters the file's encoding lacks.
std::string TextoCaracterizacion(pugi::xml_node bloque) {
    // Without the node, pugixml gives a null handle with no children, so the result is an empty
    // text.
    std::string texto;
    for (pugi::xml_node parte : bloque.child(kNodoCaracterizacion).children()) {
        if (parte.type() == pugi::node_cdata || parte.type() == pugi::node_pcdata) {
            texto += parte.value();
        }
    }
    return texto;
}

// The lines from desde on, up to the closing line fin, each handed to anadir.
template <typename Anadir>
void Copiar(const std::vector<std::string>& caracterizacion, std::size_t desde,
            std::string_view fin, Anadir anadir) {
    // The closing line is compared without its blanks and line end and is not handed over. If it
    // never comes, copying runs to the end of the text.
    for (std::size_t q = desde; q < caracterizacion.size() && SinBlancos(caracterizacion[q]) != fin;
         ++q) {
        anadir(caracterizacion[q]);
    }
}

}  // namespace

std::string TrozoCondiciones(const std::vector<std::string>& lineasFichero,
                             const ListaTextos& horarios) {
    std::string trozo = std::string(kCabeceraTrozo) + "\n";
    bool copiar = true;
    for (const std::string& linea : lineasFichero) {
        // The closing tag does not match this test because of its slash. Lines holding either tag
        // are dropped; an opening line turns copying on only if it contains one of the schedule
        // names, so an empty list leaves out every conditional section.
        if (Contiene(linea, "<copiar_si")) {
            copiar = std::any_of(horarios.begin(), horarios.end(),
                                 [&](const std::string& h) { return Contiene(linea, h); });
        } else if (Contiene(linea, "</copiar_si>")) {
            // Copying resumes whatever the opening line decided; there is no stack, so sections do
            // not nest.
            copiar = true;
        } else if (copiar) {
            trozo += linea;
        }
    }
    return trozo + kFinTrozo + "\n";
}

std::string ComprobarHorariosDefinidos(const std::string& trozo, const ListaTextos& horarios,
                                       const std::filesystem::path& fichero) {
    std::istringstream lineas(trozo);
    std::unordered_set<std::string> definidos;
    for (std::string linea; std::getline(lineas, linea);) {
        const std::string_view texto = SinBlancos(linea);
        // The search starts at 1 to pass over the opening quote. The line "H1" = X defines H1,
        // while a quoted text with no equals sign after it defines nothing.
        const std::size_t cierre = texto.find('"', 1);
        if (texto.starts_with('"') && cierre != std::string_view::npos &&
            SinBlancos(texto.substr(cierre + 1)).starts_with('=')) {
            // The set owns its strings because linea is overwritten on the next turn.
            definidos.emplace(texto.substr(1, cierre - 1));
        }
    }
    std::string faltan;
    for (const std::string& horario : horarios) {
        if (!definidos.contains(horario)) {
            // Missing A and B are listed as "A", "B", in the order of horarios.
            faltan += (faltan.empty() ? "" : ", ") + ("\"" + horario + "\"");
        }
    }
    if (faltan.empty()) {
        return {};
    }
    return "El archivo " + fichero.string() + " no define los horarios de ventilación " +
           plataforma::Utf8DesdeCp1252(faltan) + ". No se ha calculado nada.";
}

bool GuardarCaracterizacionXML(const std::filesystem::path& rutaXML, const std::string& texto,
                               std::string& leido) {
    const std::string utf8 = plataforma::Utf8DesdeCp1252(texto);
    const auto guardar = [&](pugi::xml_node bloque) {
        pugi::xml_node nodo = bloque.child(kNodoCaracterizacion);
        if (!nodo) {
            nodo = bloque.append_child(kNodoCaracterizacion);
        }
        // Every piece of the old text goes; anything else the host keeps there stays.
        for (pugi::xml_node parte = nodo.first_child(); parte;) {
            // The sibling is fetched before the removal, which would leave parte without a valid
            // successor.
            const pugi::xml_node siguiente = parte.next_sibling();
            if (parte.type() == pugi::node_cdata || parte.type() == pugi::node_pcdata) {
                nodo.remove_child(parte);
            }
            parte = siguiente;
        }
        // set_value takes a C string, so a zero byte would cut the text short. The comparison in
        // comprobar uses the whole utf8 string and rejects that case.
        nodo.prepend_child(pugi::node_cdata).set_value(utf8.c_str());
    };
    // Before anything is written: the file must give back the very text the engine will get.
    const auto comprobar = [&](pugi::xml_node bloque) {
        if (TextoCaracterizacion(bloque) == utf8) {
            return true;
        }
        MensajesAerovia().Mostrar(
            "La caracterización del cálculo no se puede guardar tal cual en el fichero " +
                rutaXML.string() + ". No se ha calculado nada.",
            "Error", plataforma::Botones::Aceptar, plataforma::Icono::Error);
        return false;
    };
    if (ModificarBloqueProyecto(rutaXML, guardar, comprobar) != EstadoXML::Correcto) {
        return false;
    }
    // The text is read back from the file so that leido carries what was stored rather than what
    // was meant to be. On any failure leido keeps its old value.
    std::string vuelta;
    const auto leer = [&](pugi::xml_node bloque) { vuelta = TextoCaracterizacion(bloque); };
    if (LeerBloqueProyecto(rutaXML, leer) != EstadoXML::Correcto) {
        return false;
    }
    leido = plataforma::Cp1252DesdeUtf8(vuelta);
    return true;
}

bool EsBannerCondiciones(std::string_view linea) {
    std::string_view resto = SinBlancos(linea);
    if (!resto.starts_with('$')) {
        return false;
    }
    resto.remove_prefix(1);
    // Frame bars and blanks around the title are skipped: "$ | CONDICIONES OPERACIONALES |"
    // matches, while a line of bars alone leaves inicio at npos and is refused before substr runs.
    const auto inicio = resto.find_first_not_of(" \t|");
    const auto fin = resto.find_last_not_of(" \t|\r\n");
    return inicio != std::string_view::npos &&
           resto.substr(inicio, fin - inicio + 1) == "CONDICIONES OPERACIONALES";
}

std::optional<std::string_view> NombreCabeceraEspacio(std::string_view linea) {
    // Read from the end: whatever the name holds, the header closes with `" = SPACE`.
    std::string_view resto = SinBlancos(linea);
    constexpr std::string_view kSpace = "SPACE";
    if (!resto.starts_with('"') || !resto.ends_with(kSpace)) {
        return std::nullopt;
    }
    // Example: "E1" = SPACE loses the keyword, then the equals sign, then its outer quotes, giving
    // E1. A name such as a" = b survives whole, as inner quotes are never searched for.
    resto = SinBlancos(resto.substr(0, resto.size() - kSpace.size()));
    if (!resto.ends_with('=')) {
        return std::nullopt;
    }
    resto = SinBlancos(resto.substr(0, resto.size() - 1));
    // A lone quote both starts and ends the text, so the size test is what tells it from a quoted
    // name.
    if (resto.size() < 2 || !resto.ends_with('"')) {
        return std::nullopt;
    }
    // The result is a view into linea and must not outlive it. An empty quoted name gives an empty
    // view, not nullopt.
    return resto.substr(1, resto.size() - 2);
}

bool EsCabeceraEspacio(std::string_view linea, std::string_view nombre) {
    // An optional without a value equals no view, so a line that is no header fails even against
    // an empty name.
    return NombreCabeceraEspacio(linea) == nombre;
}

std::vector<CabeceraEncontrada> CabecerasEspacios(const std::vector<std::string>& lineas) {
    std::vector<CabeceraEncontrada> cabeceras;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        // Repeated names are kept, in line order; Indice relies on that order to pick the first.
        if (const auto nombre = NombreCabeceraEspacio(lineas[i])) {
            cabeceras.push_back({*nombre, i});
        }
    }
    return cabeceras;
}

std::string ComprobarCaracterizacion(const std::vector<std::string>& proyecto,
                                     const std::vector<std::string>& caracterizacion,
                                     const ListaTextos& espacios) {
    return Localizar(proyecto, caracterizacion, espacios).error;
}

std::string InsertarCaracterizacion(TarchivoEnMemoria& proyecto,
                                    const std::vector<std::string>& caracterizacion,
                                    const ListaTextos& espacios) {
    const std::vector<std::string>& lineas = proyecto.Lineas();
    Posiciones p = Localizar(lineas, caracterizacion, espacios);
    if (!p.error.empty()) {
        return p.error;
    }
    // (header line, first line of the block). Two spaces of one name share a header: the later
    // one's lines come first, as when each block goes right after the header.
    std::vector<std::pair<std::size_t, std::size_t>> bloques;
    bloques.reserve(espacios.size());
    for (auto nombre = espacios.rbegin(); nombre != espacios.rend(); ++nombre) {
        // at cannot throw here, because Localizar has confirmed every name in both indexes. The 1
        // skips the header, which the project already has.
        bloques.emplace_back(p.proyecto.at(*nombre), p.caracterizacion.at(*nombre) + 1);
    }
    // Sorting by project line lets the walk below use one iterator that only advances: headers at
    // 40 and 12 are served as 12, then 40. Stability keeps the reversed order between equal
    // headers.
    std::stable_sort(bloques.begin(), bloques.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::string> nuevas;
    nuevas.reserve(lineas.size() + caracterizacion.size());
    std::optional<std::size_t> banner;
    const auto anadir = [&](const std::string& linea) {
        if (!banner && EsBannerCondiciones(linea)) {
            // The position is taken in the new list, so lines inserted earlier are counted: a
            // banner at 100 with 20 lines added before it is recorded as 120.
            banner = nuevas.size();
        }
        nuevas.push_back(linea);
    };
    auto bloque = bloques.begin();
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        anadir(lineas[i]);
        for (; bloque != bloques.end() && bloque->first == i; ++bloque) {
            Copiar(caracterizacion, bloque->second, "..", anadir);
        }
    }
    std::vector<std::string> trozo;
    Copiar(caracterizacion, *p.trozo + 1, kFinTrozo,
           [&](const std::string& linea) { trozo.push_back(linea); });
    // The banner and the two lines after it stay above the chunk: with the banner at 120, the
    // chunk starts at 123. The minimum covers a text that ends sooner. banner is set, since
    // Localizar found one among the project lines and they all pass through anadir.
    const std::size_t despues = std::min(*banner + 3, nuevas.size());
    nuevas.insert(nuevas.begin() + static_cast<std::ptrdiff_t>(despues),
                  std::make_move_iterator(trozo.begin()), std::make_move_iterator(trozo.end()));
    // This comes last because lineas and the views in p refer to the list being replaced. A return
    // with an error leaves the project as it was.
    proyecto.ReemplazarLineas(std::move(nuevas));
    return {};
}
