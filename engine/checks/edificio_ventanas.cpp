/*
 * Creates one window or door of the wall being built and enters it in the model. Its size and
 * position are read and tested against the wall's outline, then its corners are placed in the
 * wall, in the space and in the building. Two pairs of faces come out of this, one in the space's
 * frame and one in the building's. The current floor, space and indiceEspacio must already be set,
 * and numSuperficies gives the window its surface number.
 */
#include <memory>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "engine/checks/creacion_muros.h"
#include "engine/checks/edificio.h"
#include "engine/checks/hueco.h"
#include "engine/checks/sentido_contorno.h"
#include "engine/checks/ventana.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/poliarea.h"

namespace motor {

namespace {

// The accented letters are written as single-byte escapes. A hex escape swallows any hex digits
// after it, so the next character must not be one; here it is a space or a g.
std::string MensajeHuecoFuera(const std::string& nombre, const MuroDeVentanas& muro, float x,
                              float y, float ancho, float alto) {
    std::string m = "El hueco " + nombre + " no est\xE1 dentro de su cerramiento " +
                    muro.nombreMuro + ": X = " + FormatoValor(x) + ", Y = " + FormatoValor(y) +
                    ", WIDTH = " + FormatoValor(ancho) + ", HEIGHT = " + FormatoValor(alto);
    if (muro.rectangular && muro.contornoHuecos.size() == 4) {
        m += " en un cerramiento de " + FormatoValor(muro.contornoHuecos[2].x) + " x " +
             FormatoValor(muro.contornoHuecos[2].y) + " m";
    } else {
        m += " fuera del pol\xEDgono " + muro.poligono;
    }
    return m;
}

}  // namespace

Elemento* Edificio::CrearVentana(const std::string& nombre, const MuroDeVentanas& muro) {
    const LeerBDL* entrada = LectorEntradaMotor();
    ComprobarFatal(entrada != nullptr, "No se encuentra: " + nombre);
    const auto bloque = ObjetoRequerido(*entrada, "WINDOW", nombre);

    float x = 0.0F;
    float y = 0.0F;
    float alto = 0.0F;
    float ancho = 0.0F;
    bloque->LeerReal("X", x);
    bloque->LeerReal("Y ", y);
    // The size is read with the window's own keys, so that placement and window agree. Without
    // it the window reads itself first and stops with its own message, in its own order.
    const bool conAncho = bloque->LeerReal(" WIDTH", ancho) == 0;
    const bool conAlto = bloque->LeerReal("HEIGHT", alto) == 0;
    // Written as !(x > 0) so that a NaN size is caught as well as zero and negatives.
    if (!conAncho || !conAlto || !(ancho > 0.0F) || !(alto > 0.0F)) {
        const std::vector<float> sinMedidas = {0.0F, 0.0F};
        const std::vector<int> sinCaras = {numSuperficies, -1 - indiceEspacio};
        [[maybe_unused]] const Ventana lectura(0, nombre, 2, sinMedidas, sinCaras, entrada);
    }
    ComprobarMedidasVentana(nombre, conAncho, ancho, conAlto, alto);
    // A window standing past its wall would still take its area off the wall and pass.
    ComprobarFatal(HuecoDentroDeContorno(muro.contornoHuecos, x, y, ancho, alto),
                   MensajeHuecoFuera(nombre, muro, x, y, ancho, alto));

    BaseMuroHueco base;
    base.ox = muro.p1.x;
    base.oy = muro.p1.y;
    base.vx = muro.d.x;
    base.vy = muro.d.y;
    base.inclinacion = muro.inclinacion;
    base.z0 = muro.zBase;
    // The outline test above takes X as written; only the placement needs it converted when the
    // wall is mirrored.
    const float xEnMuro = muro.reflejado ? XDesdeElOtroExtremo(x, ancho, muro.longitud) : x;
    const auto esquinas = EsquinasHueco(base, xEnMuro, y, ancho, alto);
    std::vector<Point3> locales(esquinas.begin(), esquinas.end());
    // Must come before the copy below, so that both sets of corners include the turn of the wall's
    // own polygon.
    if (muro.conPoligono) {
        SituarPoligonoPropio(muro, locales);
    }
    std::vector<Point3> globales = locales;
    SituarPuntosEspacio(globales);
    std::unique_ptr<PoliArea> local1, local2, cara1, cara2;
    CrearContornos(muro.situacion, locales, local1, local2, nombre);
    CrearContornos(muro.situacion, globales, cara1, cara2, nombre);

    const int superficie = numSuperficies;
    // Area and perimeter are measured on the placed face, not taken from WIDTH and HEIGHT.
    const std::vector<float> medidas = {static_cast<float>(cara1->DameArea()),
                                        static_cast<float>(cara1->DamePerimetro())};
    // Spaces are coded as -1 - index to keep them apart from surface numbers, which are not
    // negative: space 0 is -1 and space 3 is -4.
    std::vector<int> idCaras = {superficie, -1 - indiceEspacio};
    if (muro.clase == kMuroInterior) {
        // An unknown neighbour has to stop here: its -1 would be coded as -1 - (-1) = 0 and pass
        // for surface 0.
        const int vecino = BuscarEspacio(muro.vecino);
        ComprobarFatal(vecino >= 0, "El cerramiento " + nombre +
                                        " est\xE1 mal definido. No se encuentra la zona " +
                                        muro.vecino);
        idCaras[0] = -1 - vecino;
    }

    Global2* g = Global2Motor();
    const int numero = g != nullptr ? g->SiguienteNumeroVentana() : 0;
    auto ventana = std::make_unique<Ventana>(numero, nombre, 2, medidas, idCaras, entrada);
    ventana->PonerSuperficies(*cara1, *cara2);
    ventana->PonerSuperficiesLocales(*local1, *local2);

    auto& recinto = recintoEdificio.superficies;
    if (recinto.size() <= static_cast<std::size_t>(superficie)) {
        recinto.resize(static_cast<std::size_t>(superficie) + 1, nullptr);
    }
    // The table borrows the face. Moving the unique_ptr into elementos below does not move the
    // window itself, so the pointer stays good while the window lives.
    recinto[static_cast<std::size_t>(superficie)] = ventana->superficies[Elemento::kCara1].get();
    ventanas.push_back(superficie);
    // Advanced only once the window is registered, so the next element gets a fresh number.
    ++numSuperficies;
    elementos.push_back(std::move(ventana));
    return elementos.back().get();
}

}  // namespace motor
