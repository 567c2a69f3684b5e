#include "ventilation/caracterizacion.h"

#include <algorithm>
#include <optional>

#include "model/proyecto_xml.h"
#include "platform/codificacion.h"
#include "ventilation/archivo_en_memoria.h"

namespace {

constexpr char kNodoCaracterizacion[] = "OZMIRA_Datos_Caracterizacion";

bool Contiene(std::string_view linea, std::string_view texto) {
    return linea.find(texto) != std::string_view::npos;
}

std::string_view SinBlancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) {
        return {};
    }
    const auto fin = texto.find_last_not_of(" \t\r\n");
    return texto.substr(inicio, fin - inicio + 1);
}

template <typename Predicado>
std::optional<std::size_t> BuscarLinea(const std::vector<std::string>& lineas, Predicado es) {
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (es(lineas[i])) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> BuscarCabecera(const std::vector<std::string>& lineas,
                                          std::string_view nombre) {
    return BuscarLinea(lineas, [&](std::string_view l) { return EsCabeceraEspacio(l, nombre); });
}

std::optional<std::size_t> BuscarBanner(const std::vector<std::string>& lineas) {
    return BuscarLinea(lineas, EsBannerCondiciones);
}

std::optional<std::size_t> BuscarCabeceraTrozo(const std::vector<std::string>& lineas) {
    return BuscarLinea(lineas, [](std::string_view l) { return Contiene(l, kCabeceraTrozo); });
}

// Inserts the lines from desde on, up to the closing line fin, before line p.
void Copiar(TarchivoEnMemoria& proyecto, std::size_t p,
            const std::vector<std::string>& caracterizacion, std::size_t desde,
            std::string_view fin) {
    for (std::size_t q = desde; q < caracterizacion.size() && SinBlancos(caracterizacion[q]) != fin;
         ++q) {
        proyecto.InsertarLinea(static_cast<int>(p++), caracterizacion[q]);
    }
}

}  // namespace

std::string TrozoCondiciones(const std::vector<std::string>& lineasFichero,
                             const ListaTextos& horarios) {
    std::string trozo = std::string(kCabeceraTrozo) + "\n";
    bool copiar = true;
    for (const std::string& linea : lineasFichero) {
        if (Contiene(linea, "<copiar_si")) {
            copiar = std::any_of(horarios.begin(), horarios.end(),
                                 [&](const std::string& h) { return Contiene(linea, h); });
        } else if (Contiene(linea, "</copiar_si>")) {
            copiar = true;
        } else if (copiar) {
            trozo += linea;
        }
    }
    return trozo + kFinTrozo + "\n";
}

bool GuardarCaracterizacionXML(const std::filesystem::path& rutaXML, const std::string& texto,
                               std::string& leido) {
    const std::string utf8 = plataforma::Utf8DesdeCp1252(texto);
    const auto guardar = [&](pugi::xml_node bloque) {
        pugi::xml_node nodo = bloque.child(kNodoCaracterizacion);
        if (!nodo) {
            nodo = bloque.append_child(kNodoCaracterizacion);
            nodo.append_child("cdata");
        }
        const pugi::xml_node viejo = nodo.first_child();
        pugi::xml_node cdata = viejo ? nodo.insert_child_before(pugi::node_cdata, viejo)
                                     : nodo.append_child(pugi::node_cdata);
        cdata.set_value(utf8.c_str());
        nodo.remove_child(viejo);
    };
    if (ModificarBloqueProyecto(rutaXML, guardar) != EstadoXML::Correcto) {
        return false;
    }
    std::string vuelta;
    const auto leer = [&](pugi::xml_node bloque) {
        vuelta = bloque.child(kNodoCaracterizacion).first_child().value();
    };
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
    const auto inicio = resto.find_first_not_of(" \t|");
    const auto fin = resto.find_last_not_of(" \t|\r\n");
    return inicio != std::string_view::npos &&
           resto.substr(inicio, fin - inicio + 1) == "CONDICIONES OPERACIONALES";
}

bool EsCabeceraEspacio(std::string_view linea, std::string_view nombre) {
    std::string_view resto = SinBlancos(linea);
    const std::string comillas = "\"" + std::string(nombre) + "\"";
    if (!resto.starts_with(comillas)) {
        return false;
    }
    resto = SinBlancos(resto.substr(comillas.size()));
    if (!resto.starts_with('=')) {
        return false;
    }
    return SinBlancos(resto.substr(1)) == "SPACE";
}

std::string InsertarCaracterizacion(TarchivoEnMemoria& proyecto,
                                    const std::vector<std::string>& caracterizacion,
                                    const ListaTextos& espacios) {
    for (const std::string& nombre : espacios) {
        if (!BuscarCabecera(proyecto.Lineas(), nombre) ||
            !BuscarCabecera(caracterizacion, nombre)) {
            return "No se encuentra el espacio \"" + plataforma::Utf8DesdeCp1252(nombre) +
                   "\" en el proyecto. No se ha calculado nada.";
        }
    }
    if (!BuscarBanner(proyecto.Lineas())) {
        return std::string("No se encuentra la línea \"") + kBannerCondiciones +
               "\" en el proyecto. No se ha calculado nada.";
    }
    if (!BuscarCabeceraTrozo(caracterizacion)) {
        return "No se encuentran las condiciones operacionales de ventilación. No se ha "
               "calculado nada.";
    }
    for (const std::string& nombre : espacios) {
        Copiar(proyecto, *BuscarCabecera(proyecto.Lineas(), nombre) + 1, caracterizacion,
               *BuscarCabecera(caracterizacion, nombre) + 1, "..");
    }
    Copiar(proyecto, *BuscarBanner(proyecto.Lineas()) + 3, caracterizacion,
           *BuscarCabeceraTrozo(caracterizacion) + 1, kFinTrozo);
    return {};
}
