/*
 * Builds the message shown when loading the building left values or spaces out, or an empty string
 * when nothing was left out. The values come first, and the text about spaces, made by a separate
 * check, is joined after them.
 */
#include "ventilation/valores_no_tomados_calculo.h"

#include <unordered_set>

#include "model/edificio.h"
#include "platform/codificacion.h"
#include "ventilation/preparacion.h"

namespace {

// Must stay the very end of the values message, because the joining code cuts off exactly this
// many characters.
constexpr std::string_view kNada = "No se ha calculado nada.";

}  // namespace

std::string ComprobarValoresNoTomados(const std::vector<ValorNoTomado>& valores) {
    std::unordered_set<std::string> vistas;
    std::string lista;
    for (const ValorNoTomado& valor : valores) {
        std::string linea =
            "\n" + (valor.elemento.empty() ? std::string() : valor.elemento + ": ") + valor.clave +
            " = " + (valor.valor.empty() ? std::string("(sin valor)") : valor.valor);
        // Duplicates are judged on the whole line, so one key with two different values is listed
        // twice.
        if (vistas.insert(linea).second) {
            lista += plataforma::Utf8DesdeCp1252(linea);
        }
    }
    if (lista.empty()) {
        return {};
    }
    return "Al cargar el proyecto no se tomaron como est\xC3\xA1n escritos estos valores del "
           "edificio (la lista de errores dice por qu\xC3\xA9); el c\xC3\xA1lculo los leer\xC3\xAD"
           "a tal cual:" +
           lista + "\nCorr\xC3\xADjalos en el proyecto. " + std::string(kNada);
}

std::string ComprobarCargaDelEdificio(const Edificio& edificio) {
    std::string valores = ComprobarValoresNoTomados(edificio.valoresNoTomados);
    const std::string espacios = ComprobarEspaciosNoLeidos(edificio.espaciosNoLeidos);
    if (valores.empty() || espacios.empty()) {
        return valores + espacios;
    }
    // One message for both, closed once.
    valores.resize(valores.size() - kNada.size());
    return valores + "\n" + espacios;
}
