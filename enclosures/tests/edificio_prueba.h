/*
 * Builds small buildings for the generation tests and measures what comes out of them. SetUp
 * registers the kinds and installs the recording scene; then a test makes a floor with
 * NuevaPlanta, puts spaces on it with NuevoEspacio and reads the enclosures back through
 * Cerramientos and its filters. Outlines travel by name: each helper adds a polygon called after
 * the object plus _Contorno to the shared list, and the object computes its geometry from that.
 * The base class is a parameter, so plain and parameterised tests share the fixture.
 */
#pragma once
// A building for the generation tests: floors and spaces on outlines of the polygon list, their
// outlines computed in building coordinates, every kind registered with the factory, a recording
// scene and messages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_registrada.h"
#include "common/tests/prueba_modelo.h"
#include "common/tipos_comunes.h"
#include "envelope/muro.h"
#include "envelope/tipos_envolvente.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"
#include "model/tipos_modelo.h"

using Contorno = std::vector<std::pair<float, float>>;

// The order matters to callers: the first point is the lower corner, the third the opposite one,
// and the outline runs counterclockwise when x0 < x1 and y0 < y1.
inline Contorno Rectangulo(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The plan area of points, whatever way they run.
template <typename PuntoConXY>
double AreaPlana(const std::vector<PuntoConXY>& puntos) {
    // Sums the cross products of consecutive points, which gives twice the signed area. For a
    // rectangle of 4 x 2 at the origin the terms are 0, 8, 8 and 0, so the result is 8. An empty
    // list gives 0.
    double doble = 0.0;
    for (std::size_t i = 0, n = puntos.size(); i < n; ++i) {
        const PuntoConXY& p = puntos[i];
        const PuntoConXY& q = puntos[(i + 1) % n];
        doble += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::fabs(doble) / 2.0;
}

// The same points in the same cyclic order, from any start, each within 0.001.
template <typename PuntoA, typename PuntoB>
bool MismoContorno(const std::vector<PuntoA>& a, const std::vector<PuntoB>& b) {
    const std::size_t n = a.size();
    // Two empty outlines do not count as equal, so a comparison cannot pass because nothing was
    // drawn.
    if (n == 0 || b.size() != n) {
        return false;
    }
    // Tries each point of b as the partner of a's first one. The direction is fixed, so the same
    // outline run backwards does not match.
    for (std::size_t inicio = 0; inicio < n; ++inicio) {
        bool iguales = true;
        for (std::size_t i = 0; i < n && iguales; ++i) {
            const PuntoA& p = a[i];
            const PuntoB& q = b[(inicio + i) % n];
            iguales = std::fabs(p.x - q.x) < 1e-3F && std::fabs(p.y - q.y) < 1e-3F &&
                      std::fabs(p.z - q.z) < 1e-3F;
        }
        if (iguales) {
            return true;
        }
    }
    return false;
}

inline std::vector<Point3> Puntos(const Coordenadas& puntos) {
    std::vector<Point3> lista;
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        lista.emplace_back(puntos.X(i), puntos.Y(i), puntos.Z(i));
    }
    return lista;
}

template <typename Base>
class PruebaEdificioSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        RegistrarTiposComunes();
        RegistrarTiposModelo();
        RegistrarTiposEnvolvente();
        // Installed before a floor or space is built, so that their drawing is recorded in escena_
        // and tests can count the calls.
        PonerEscenaActual(&escena_);
    }

    Planta& NuevaPlanta(const std::string& nombre, const Contorno& contorno, float z = 0.0F,
                        float altura = 3.0F) {
        Edificio& edificio = ObtenerEdificio("Edificio");
        edificio.CrearHijoConNombre(nombre, 1, false);
        auto& planta = dynamic_cast<Planta&>(*edificio.BuscarPorNombre(nombre));
        // The outline has to be in the list under this name before the geometry is computed, since
        // the floor holds just the name.
        AnadirPoligono(nombre + "_Contorno", contorno);
        planta.PonerTexto("Poligono", nombre + "_Contorno");
        planta.PonerTexto("Z", std::to_string(z));
        planta.PonerTexto("AlturaEspacios", std::to_string(altura));
        planta.CalcularGeometria3D();
        return planta;
    }

    // The space's outline computed, as the import leaves it; `claves` adds SPACE keys.
    Espacio& NuevoEspacio(Planta& planta, const std::string& nombre, const Contorno& contorno,
                          float altura = 3.0F, const std::string& claves = "") {
        Espacio& espacio = EspacioEnPlanta(nombre, planta);
        AnadirPoligono(nombre + "_Contorno", contorno);
        // The extra keys come last in the block, after the outline and the height, and must be
        // written as BDL text with their own quotes.
        LeerEspacio(espacio, Bloque(nombre, "POLYGON = \"" + nombre + "_Contorno\"\nHEIGHT = " +
                                                std::to_string(altura) + "\n" + claves));
        espacio.CalcularGeometria3D();
        return espacio;
    }

    // Keeps the order of the children and skips those that are not walls. Tests that index the
    // result depend on the order in which the pieces were generated.
    static std::vector<Muro*> Cerramientos(const Espacio& espacio) {
        std::vector<Muro*> muros;
        for (int i = 0; i < espacio.NumeroHijos(); ++i) {
            if (auto* muro = dynamic_cast<Muro*>(espacio.ObtenerHijo(i))) {
                muros.push_back(muro);
            }
        }
        return muros;
    }

    static std::vector<Muro*> DeTipo(const Espacio& espacio, int tipo) {
        std::vector<Muro*> muros;
        for (Muro* muro : Cerramientos(espacio)) {
            if (muro->ObtenerTipo() == tipo) {
                muros.push_back(muro);
            }
        }
        return muros;
    }

    // Returns the first match in child order, or null. The place is compared as text, so TOP does
    // not match TECHO here.
    static Muro* EnOrigen(const Espacio& espacio, int tipo, const std::string& origen) {
        for (Muro* muro : DeTipo(espacio, tipo)) {
            if (TextoPropiedad(*muro, "Origen") == origen) {
                return muro;
            }
        }
        return nullptr;
    }

    static bool EnLista(const std::string& poligono) {
        return bdPoligonos::Instancia().BuscarPoligono(poligono) != nullptr;
    }

    // The plan area an enclosure covers: its own vertices, or the whole space when it is placed
    // by location on the space's top or floor.
    static double AreaCubierta(const Espacio& espacio, const Muro& muro) {
        // A whole piece has no outline of its own, so its area is that of the space's polygon,
        // which must still be in the list.
        if (TextoPropiedad(muro, "Poligono") == "Ninguno") {
            return bdPoligonos::Instancia()
                .BuscarPoligono(espacio.ObtenerNombrePoligono())
                ->ObtenerAreaPoligono();
        }
        return AreaPlana(muro.Vertices());
    }

    EscenaRegistrada escena_;
};

using PruebaEdificio = PruebaEdificioSobre<::testing::Test>;
template <typename Caso>
using PruebaEdificioCon = PruebaEdificioSobre<::testing::TestWithParam<Caso>>;
