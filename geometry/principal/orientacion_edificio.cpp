/*
 * Moves the building's angle between the model and the text field, and formats coordinates for
 * display. FormShow fills the field and then runs edOrientacionEdiExit on it, so a stored angle
 * passes the same reading and folding as a typed one.
 */
#include "geometry/principal/orientacion_edificio.h"

#include <cmath>

#include "common/mensajes_aerovia.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/construcciones_por_defecto.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "model/edificio.h"
#include "platform/numeros_usuario.h"

std::optional<double> PlegarOrientacion(double grados) {
    // NaN needs the finite test because it compares false with the limit. The limit also keeps the
    // loops to two turns at most: 1000 becomes 640, then 280.
    if (!std::isfinite(grados) || std::fabs(grados) > 1000.0) {
        return std::nullopt;
    }
    while (grados > 360.0) {
        grados -= 360.0;
    }
    while (grados < -360.0) {
        grados += 360.0;
    }
    return grados;
}

std::optional<double> edOrientacionEdiExit(EstadoVentanaPrincipal& estado, std::string& texto) {
    if (estado.edificio == nullptr) {
        return std::nullopt;
    }
    double leido = 0.0;
    // Unreadable text and an angle out of range both end as an empty value and share the error
    // path below.
    const std::optional<double> angulo =
        plataforma::LeerRealUsuario(texto, leido) ? PlegarOrientacion(leido) : std::nullopt;
    if (!angulo) {
        float actual = 0.0F;
        estado.edificio->ObtenerReal("Ángulo", actual);
        texto = plataforma::FormatoNumero(actual, "0");
        MensajesAerovia().Mostrar("El ángulo introducido no es válido", "Error",
                                  plataforma::Botones::Aceptar);
        return std::nullopt;
    }
    estado.edificio->PonerReal("Ángulo", static_cast<float>(*angulo));
    return angulo;
}

void FormShow(EstadoVentanaPrincipal& estado, std::string& textoOrientacion) {
    if (estado.edificio == nullptr) {
        return;
    }
    RellenarArbol(estado);
    AsignarConstruccionesPorDefecto(estado);
    float angulo = 0.0F;
    estado.edificio->ObtenerReal("Ángulo", angulo);
    textoOrientacion = plataforma::FormatoNumero(angulo, "0");
    edOrientacionEdiExit(estado, textoOrientacion);
}

std::string LecturaCoordenada(double valor) {
    return plataforma::FormatoNumero(valor, "0.00");
}

std::string LecturaAltura(double z) {
    const std::string texto = LecturaCoordenada(z);
    // Index 2 is the separator, so "-0,01" becomes "0,00" and keeps the user's comma.
    if (texto == "-0.01" || texto == "-0,01") {
        return std::string("0") + texto[2] + "00";
    }
    return texto;
}
