#include "model/tramos_xml.h"

namespace {

// Past the end of what starts with "<" at i and is no element tag: a declaration, processing
// instruction, comment, CDATA section or document type (with its internal subset).
std::size_t SaltarEspecial(std::string_view texto, std::size_t i) {
    const auto hasta = [&](std::string_view fin) {
        const std::size_t p = texto.find(fin, i);
        return p == std::string_view::npos ? texto.size() : p + fin.size();
    };
    if (texto.substr(i).starts_with("<?")) {
        return hasta("?>");
    }
    if (texto.substr(i).starts_with("<!--")) {
        return hasta("-->");
    }
    if (texto.substr(i).starts_with("<![CDATA[")) {
        return hasta("]]>");
    }
    int corchetes = 0;
    char comilla = 0;
    for (std::size_t k = i + 2; k < texto.size(); ++k) {
        const char c = texto[k];
        if (comilla != 0) {
            comilla = c == comilla ? 0 : comilla;
        } else if (c == '"' || c == '\'') {
            comilla = c;
        } else if (c == '[') {
            ++corchetes;
        } else if (c == ']') {
            --corchetes;
        } else if (c == '>' && corchetes <= 0) {
            return k + 1;
        }
    }
    return texto.size();
}

// Past the ">" of the tag that starts at i, quoted attribute values skipped.
std::size_t FinEtiqueta(std::string_view texto, std::size_t i) {
    char comilla = 0;
    for (std::size_t k = i + 1; k < texto.size(); ++k) {
        const char c = texto[k];
        if (comilla != 0) {
            comilla = c == comilla ? 0 : comilla;
        } else if (c == '"' || c == '\'') {
            comilla = c;
        } else if (c == '>') {
            return k + 1;
        }
    }
    return texto.size();
}

std::string_view NombreEtiqueta(std::string_view texto, std::size_t desde) {
    const std::size_t fin = texto.find_first_of(" \t\r\n/>", desde);
    return texto.substr(desde, (fin == std::string_view::npos ? texto.size() : fin) - desde);
}

struct Abierto {
    int nivel = -1;  // the path's level it was found as; -1 when it is off the path
};

}  // namespace

std::vector<std::optional<TramoXML>> BuscarRutaXML(std::string_view texto,
                                                   const std::vector<std::string_view>& ruta) {
    std::vector<std::optional<TramoXML>> tramos(ruta.size());
    std::vector<Abierto> abiertos;
    bool raizVista = false;
    std::size_t i = texto.find('<');
    while (i != std::string_view::npos && i < texto.size()) {
        std::size_t siguiente = 0;
        if (texto.substr(i).starts_with("<?") || texto.substr(i).starts_with("<!")) {
            siguiente = SaltarEspecial(texto, i);
        } else if (texto.substr(i).starts_with("</")) {
            siguiente = FinEtiqueta(texto, i);
            if (!abiertos.empty()) {
                if (const int nivel = abiertos.back().nivel; nivel >= 0) {
                    tramos[nivel]->inicioCierre = i;
                    tramos[nivel]->fin = siguiente;
                }
                abiertos.pop_back();
            }
        } else {
            siguiente = FinEtiqueta(texto, i);
            const std::string_view nombre = NombreEtiqueta(texto, i + 1);
            const bool vacio = siguiente >= 2 && texto[siguiente - 2] == '/';
            // The level this element would be found as: the root, or the next level below its
            // parent when the parent is on the path.
            int nivel = -1;
            if (abiertos.empty()) {
                nivel = raizVista ? -1 : 0;
                raizVista = true;
            } else if (const int padre = abiertos.back().nivel;
                       padre >= 0 && static_cast<std::size_t>(padre + 1) < ruta.size()) {
                nivel = padre + 1;
            }
            if (nivel >= 0 && (nombre != ruta[nivel] || tramos[nivel])) {
                nivel = -1;
            }
            if (nivel >= 0) {
                tramos[nivel] = TramoXML{i, siguiente, siguiente, siguiente, vacio};
            }
            if (!vacio) {
                abiertos.push_back({nivel});
            }
        }
        i = texto.find('<', siguiente);
    }
    // A level whose parent was not found is not on the path.
    for (std::size_t n = 1; n < tramos.size(); ++n) {
        if (!tramos[n - 1]) {
            tramos[n].reset();
        }
    }
    return tramos;
}
