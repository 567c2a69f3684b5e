/*
 * Goes round a space's outline side by side and closes the free ones, as a facade or as a
 * partition. Situar first places each corner on the floor's outline, so a side is classified by
 * comparing its two corners, without measuring the side itself. The occupied sides are read once
 * before the loop, and each new wall is created on the side last stored in "Contorno". BuscarSuelo
 * and BuscarTecho stand apart from this and only read the space's children.
 */
#include "enclosures/generar_muros.h"

#include <optional>
#include <vector>

#include "enclosures/cerramiento_tendido.h"
#include "enclosures/contorno_plano.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/fachada.h"
#include "enclosures/lado_de_origen.h"
#include "envelope/muro.h"
#include "library/grupos_construccion.h"
#include "model/espacio.h"

namespace {

// The floor-outline sides a space corner lies on: one side, or the two that meet at a floor
// corner.
struct VerticeSobrePlanta {
    bool sobreContorno = false;
    int a = -1;
    int b = -1;

    // Two corners off the outline both hold -1 and would count as sharing a side, so sobreContorno
    // has to be tested first.
    bool Comparte(const VerticeSobrePlanta& otro) const {
        return a == otro.a || a == otro.b || b == otro.a || b == otro.b;
    }
};

VerticeSobrePlanta Situar(const Poligono& planta, float x, float y) {
    VerticeSobrePlanta v;
    const int lado = planta.ComprobarLados(x, y);
    if (lado != -1) {
        v = {true, lado, lado};
    }
    // Near a floor corner the single side found above gives way to the two that meet there: corner
    // 2 gives sides 2 and 1, and corner 0 of a four-sided floor gives 0 and 3. The flag
    // sobreContorno still comes from the side search alone.
    int esquina = -1;
    if (planta.BuscarVerticeCercano(x, y, esquina) != nullptr) {
        v.a = esquina;
        v.b = esquina == 0 ? planta.NumeroVertices() - 1 : esquina - 1;
    }
    return v;
}

// The sides on which some enclosure of the space stands, whatever its kind.
std::vector<bool> LadosOcupados(const Espacio& espacio, int lados) {
    std::vector<bool> ocupados(static_cast<std::size_t>(lados), false);
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        const std::optional<int> lado =
            LadoDeOrigenCerramiento(TextoPropiedad(*espacio.ObtenerHijo(i), "Origen"), lados);
        // An enclosure whose "Origen" names no side, as a floor or a ceiling does, occupies none.
        if (lado) {
            ocupados[static_cast<std::size_t>(*lado)] = true;
        }
    }
    return ocupados;
}

}  // namespace

void GenerarMuros(Espacio& espacio, bool particiones) {
    const ContornosDeEspacio contornos = ContornosParaMuros(espacio);
    if (!contornos.planta || !contornos.espacio) {
        return;
    }
    const Poligono& planta = *contornos.planta;
    const Poligono& propio = *contornos.espacio;
    const int n = propio.NumeroVertices();
    std::vector<VerticeSobrePlanta> vertices;
    vertices.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        vertices.push_back(Situar(planta, propio.XVertice(i), propio.YVertice(i)));
    }
    // Each side gets its enclosures only on its own turn, so the sides taken before the first
    // are the ones to leave.
    const std::vector<bool> ocupados = LadosOcupados(espacio, n);
    for (int lado = 0; lado < n; ++lado) {
        const VerticeSobrePlanta& inicio = vertices[static_cast<std::size_t>(lado)];
        // The remainder joins the last side back to corner 0.
        const VerticeSobrePlanta& fin = vertices[static_cast<std::size_t>((lado + 1) % n)];
        if (ocupados[static_cast<std::size_t>(lado)]) {
            continue;
        }
        // A corner at floor corner 1 (sides 1 and 0) and one midway along side 1 share side 1,
        // which makes a facade. Corners midway along sides 0 and 2 are both on the outline but
        // share nothing, so the side between them crosses the floor and is a partition.
        if (inicio.sobreContorno && fin.sobreContorno && inicio.Comparte(fin)) {
            CerrarFachada(espacio, lado);
        } else if (particiones) {
            espacio.PonerEntero("Contorno", lado);
            if (Muro* particion = CrearCerramiento(espacio, "ParedInterior", 5)) {
                particion->CalcularGeometria3D();
                particion->PonerTexto("Grupo", grupos::kParticionVertical);
            }
        }
    }
}

// The wall's type is not tested: SueloSinPlantaInferior takes any answer but null as a floor that
// must stay.
Muro* BuscarSuelo(Espacio& espacio) {
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        auto* muro = dynamic_cast<Muro*>(espacio.ObtenerHijo(i));
        if (muro != nullptr && muro->EstaAlNivelDelSuelo() && EstaTendido(*muro)) {
            return muro;
        }
    }
    return nullptr;
}

Muro* BuscarTecho(Espacio& espacio) {
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        auto* muro = dynamic_cast<Muro*>(espacio.ObtenerHijo(i));
        if (muro != nullptr && muro->EstaAlNivelDelTecho() && EstaTendido(*muro)) {
            return muro;
        }
    }
    return nullptr;
}
