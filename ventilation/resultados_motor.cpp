/*
 * Pulls the building's monthly rows out of two results files that are read as a pair. Each file is
 * loaded whole into lines and wrapped in a Caso with its error texts; the zone blocks are stepped
 * over in both at once, then each looks forward for its building mark and the rows are taken at
 * fixed distances from it. Trouble from the building search onwards travels as an exception to one
 * catch, which shows its text and returns nothing.
 */
#include "ventilation/resultados_motor.h"

#include "common/mensajes_aerovia.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace {

constexpr char kMarcaEdificio[] = "RESULTADOS A NIVEL EDIFICIO";

struct FalloLectura {
    std::string mensaje;
};

// One results file in the walk, with the messages that name it.
struct Caso {
    fichero lector;
    std::string linea;
    // Shown when the lines run out; falloFichero is for a mark not found by the last line or a row
    // that does not parse.
    const char* falloLectura;
    const char* falloFichero;

    // A failed read inside the building block ends the walk.
    void Leer() {
        if (!lector.Siguiente(linea)) {
            throw FalloLectura{falloLectura};
        }
    }
    void Saltar(int lineas) {
        for (int i = 0; i < lineas; ++i) {
            Leer();
        }
    }
    // The line is tested before the end is checked, so a mark on the last line still counts.
    void BuscarEdificio() {
        do {
            Leer();
            if (linea.find(kMarcaEdificio) != std::string::npos) {
                return;
            }
        } while (!lector.AlFinal());
        throw FalloLectura{falloFichero};
    }
    std::array<float, 12> Fila() const {
        std::array<float, 12> fila{};
        const char* p = linea.c_str();
        for (std::size_t i = 0; i < fila.size(); ++i) {
            // Commas and blanks are skipped from the second number on, p being left after the
            // number just read; text after the twelfth is ignored.
            while (i > 0 && (*p == ',' || *p == ' ')) {
                ++p;
            }
            if (!plataforma::LeerRealC(p, fila[i], &p)) {
                throw FalloLectura{falloFichero};
            }
        }
        return fila;
    }
    int Entero() const {
        int valor = 0;
        plataforma::LeerEnteroC(linea.c_str(), valor);
        return valor;
    }
};

}  // namespace

fichero::fichero(const std::filesystem::path& nombre) {
    const std::optional<std::string> bytes = plataforma::LeerFichero(nombre);
    abierto_ = bytes.has_value();
    if (!abierto_) {
        return;
    }
    std::size_t inicio = 0;
    while (inicio < bytes->size()) {
        std::size_t fin = bytes->find('\n', inicio);
        if (fin == std::string::npos) {
            fin = bytes->size();
        }
        std::string linea = bytes->substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        lineas_.push_back(std::move(linea));
        // A last line without a line feed puts inicio past the end and stops the loop: "a\r\nb"
        // gives two lines, "a\n" only one.
        inicio = fin + 1;
    }
}

bool fichero::Siguiente(std::string& buffer) {
    if (AlFinal()) {
        return false;
    }
    buffer = lineas_[actual_++];
    return true;
}

std::optional<ResultadosDemanda> LeerResultadosMotor(const std::filesystem::path& convencional,
                                                     const std::filesystem::path& ventilacion) {
    const auto informar = [](const std::string& texto) {
        MensajesAerovia().Mostrar(texto, "Se ha producido un error", plataforma::Botones::Aceptar,
                                  plataforma::Icono::Error);
    };
    Caso objeto{fichero(convencional),
                {},
                "Fallo en lectura de resultados del edificio objeto",
                "Error en fichero de resultados"};
    Caso ozmira{fichero(ventilacion),
                {},
                "Fallo en lectura de resultados del edificio OZMIRA",
                "Error en fichero de resultados OZMIRA"};
    if (!objeto.lector.Abierto() || !ozmira.lector.Abierto()) {
        const auto& ruta = objeto.lector.Abierto() ? ventilacion : convencional;
        informar("Error al abrir fichero de lectura: " + ruta.string());
        return std::nullopt;
    }

    // The zone block: both files in step, its counts from the conventional one; a file that
    // ends here is reported by the building search.
    const auto paso = [&]() {
        objeto.lector.Siguiente(objeto.linea);
        ozmira.lector.Siguiente(ozmira.linea);
        return !objeto.lector.AlFinal();
    };
    paso();
    paso();
    const int zonas = objeto.Entero();
    for (int z = 0; z < zonas && paso(); ++z) {
        paso();
        paso();
        paso();
        paso();
        const int elementos = objeto.Entero();
        // An element takes 17 lines plus its rows: 15 down to the row count, one more, the rows,
        // and a closing one. With 2 rows that is 19.
        for (int e = 0; e < elementos && !objeto.lector.AlFinal(); ++e) {
            for (int i = 0; i < 15; ++i) {
                paso();
            }
            const int filas = objeto.Entero();
            paso();
            for (int i = 0; i < filas && paso(); ++i) {
            }
            paso();
        }
    }

    try {
        objeto.BuscarEdificio();
        ozmira.BuscarEdificio();
        ResultadosDemanda resultados;
        const auto ambos = [&](int lineas) {
            for (int i = 0; i < lineas; ++i) {
                objeto.Leer();
                ozmira.Leer();
            }
        };
        // Heating is on the 4th line after the mark, cooling on the 6th and the row count on the
        // 9th.
        ambos(4);
        resultados.calefaccionObjeto = objeto.Fila();
        resultados.calefaccionVentilacion = ozmira.Fila();
        ambos(2);
        resultados.refrigeracionObjeto = objeto.Fila();
        resultados.refrigeracionVentilacion = ozmira.Fila();
        ambos(3);
        const int filas = ozmira.Entero();
        ambos(1);
        // Nothing is kept from these lines; they are read so that a file cut short is refused.
        // With filas 2 they are 11.
        for (int bloque : {filas, 3, filas, 2, filas}) {
            ambos(bloque);
        }
        return resultados;
    } catch (const FalloLectura& fallo) {
        informar(fallo.mensaje);
        return std::nullopt;
    }
}
