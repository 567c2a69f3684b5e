#include "model/empalme_bloque.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "model/tramos_xml.h"

namespace {

const std::vector<std::string_view> kRutaBloque = {"CTE-HE-XML", "Tramontel", "Aerovia"};

// The blanks before pos when nothing else stands between the line's start and pos.
std::optional<std::string> SangriaDeLinea(std::string_view texto, std::size_t pos) {
    std::size_t inicio = pos;
    while (inicio > 0 && (texto[inicio - 1] == ' ' || texto[inicio - 1] == '\t')) {
        --inicio;
    }
    if (inicio > 0 && texto[inicio - 1] != '\n') {
        return std::nullopt;
    }
    return std::string(texto.substr(inicio, pos - inicio));
}

// The new text of a piece of the file, laid out as the file is: on one line in a file without
// line ends, else indented below its first line with the file's line end and indentation step.
class Maquetacion {
  public:
    explicit Maquetacion(const FicheroAnfitrion& fichero)
        : fin_(fichero.finDeLinea), unidad_(fin_.empty() ? "" : Paso(fichero.texto)) {}

    std::string Texto(pugi::xml_node nodo, const std::string& sangria) const {
        if (fin_.empty()) {
            std::ostringstream salida;
            nodo.print(salida, "", pugi::format_raw, pugi::encoding_utf8);
            return salida.str();
        }
        // Each step of the serialiser's indentation is a character no XML text holds, so that
        // the line ends of the layout are told from those inside texts, which stay as they are
        // (in the file's line ends: a parser reads both as one).
        std::ostringstream salida;
        nodo.print(salida, "\x01", pugi::format_indent, pugi::encoding_utf8, 1);
        const std::string texto = salida.str();
        std::string resultado;
        std::size_t i = texto.find_first_not_of('\x01');
        for (; i < texto.size(); ++i) {
            if (texto[i] != '\n') {
                resultado += texto[i];
                continue;
            }
            resultado += fin_;
            const std::size_t pasos =
                std::min(texto.find_first_not_of('\x01', i + 1), texto.size()) - (i + 1);
            if (pasos > 0) {
                resultado += sangria;
                for (std::size_t k = 1; k < pasos; ++k) {
                    resultado += unidad_;
                }
            }
            i += pasos;
        }
        while (resultado.ends_with(fin_)) {
            resultado.resize(resultado.size() - fin_.size());
        }
        return resultado;
    }

    const std::string& Unidad() const { return unidad_; }
    const std::string& Fin() const { return fin_; }

  private:
    // The indentation of the file's first indented line: a tab, or its blanks.
    static std::string Paso(std::string_view texto) {
        for (std::size_t i = texto.find('\n'); i != std::string_view::npos;
             i = texto.find('\n', i + 1)) {
            const std::size_t marca = texto.find_first_not_of(" \t", i + 1);
            if (marca != std::string_view::npos && marca > i + 1 && texto[marca] == '<') {
                return texto[i + 1] == '\t' ? "\t" : std::string(marca - i - 1, ' ');
            }
        }
        return "  ";
    }

    std::string fin_;
    std::string unidad_;
};

// The node as the padre's last child.
EmpalmeBloque AnadirAlFinal(std::string_view texto, const TramoXML& padre,
                            std::string_view nombrePadre, pugi::xml_node nodo,
                            const Maquetacion& maquetacion) {
    const std::string& fin = maquetacion.Fin();
    if (padre.vacio) {
        const std::string sangria = SangriaDeLinea(texto, padre.inicio).value_or("");
        const std::string dentro = sangria + maquetacion.Unidad();
        const std::size_t barra = texto.rfind('/', padre.fin);
        return {barra, padre.fin,
                ">" + fin + dentro + maquetacion.Texto(nodo, dentro) + fin + sangria + "</" +
                    std::string(nombrePadre) + ">"};
    }
    if (const auto sangria = SangriaDeLinea(texto, padre.inicioCierre); sangria && !fin.empty()) {
        const std::size_t linea = padre.inicioCierre - sangria->size();
        const std::string dentro = *sangria + maquetacion.Unidad();
        return {linea, linea, dentro + maquetacion.Texto(nodo, dentro) + fin};
    }
    const std::string sangria = SangriaDeLinea(texto, padre.inicio).value_or("");
    const std::string dentro = sangria + maquetacion.Unidad();
    return {padre.inicioCierre, padre.inicioCierre,
            fin.empty() ? maquetacion.Texto(nodo, dentro)
                        : fin + dentro + maquetacion.Texto(nodo, dentro) + fin + sangria};
}

}  // namespace

EmpalmeBloque EmpalmeDelBloque(const FicheroAnfitrion& fichero, pugi::xml_node tramontel) {
    const std::string& texto = fichero.texto;
    const Maquetacion maquetacion(fichero);
    const auto tramos = BuscarRutaXML(texto, kRutaBloque);
    if (const auto& aerovia = tramos[2]) {
        return {aerovia->inicio, aerovia->fin,
                maquetacion.Texto(tramontel.child("Aerovia"),
                                  SangriaDeLinea(texto, aerovia->inicio).value_or(""))};
    }
    if (tramos[1]) {
        return AnadirAlFinal(texto, *tramos[1], "Tramontel", tramontel.child("Aerovia"),
                             maquetacion);
    }
    return AnadirAlFinal(texto, *tramos[0], "CTE-HE-XML", tramontel, maquetacion);
}
