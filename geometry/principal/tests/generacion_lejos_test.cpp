// A building drawn in site coordinates (eastings near 440,000 m, northings near 4,474,000 m),
// turned by an azimuth that is no multiple of 90 degrees, against the same building drawn at the
// origin: the wall and slab generation give both the same enclosures (kinds, neighbours, areas
// to 0.1 %), and every floor gets a floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/coordenadas.h"
#include "common/escena_registrada.h"
#include "envelope/muro.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

using prueba_importacion::Bloque;

struct Lugar {
    double x;
    double y;
};

constexpr Lugar kLejos{440012.37, 4474012.37};

// Two floors of two dwellings of two rooms each, 5.12 m deep and of widths with centimetres; the
// upper floor's rooms are cut differently, so that its floors lie over two rooms below. The far
// place and the sizes have centimetres, which single precision cannot hold at these magnitudes
// (its step there is 0.5 m north and 3 cm east).
std::string Proyecto(const Lugar& lugar) {
    constexpr double kFondo = 5.12;
    constexpr double kLargo = 20.11;
    const auto Rect = [&](const std::string& nombre, double x0, double y0, double x1, double y1) {
        return proyecto_generacion::Rectangulo(nombre, lugar.x + x0, lugar.y + y0, lugar.x + x1,
                                               lugar.y + y1);
    };
    std::string texto = Bloque("Edificio", "BUILD-PARAMETERS", "AZIMUTH = 23") +
                        Rect("Planta", 0, 0, kLargo, kFondo);
    const std::vector<std::tuple<const char*, double, double>> bajas{
        {"V1-Estar", 0, 4.13},
        {"V1-Dormitorio", 4.13, 10.06},
        {"V2-Estar", 10.06, 14.21},
        {"V2-Dormitorio", 14.21, kLargo}};
    const std::vector<std::tuple<const char*, double, double>> altas{
        {"V3-Estar", 0, 6.08},
        {"V3-Dormitorio", 6.08, 10.06},
        {"V4-Estar", 10.06, 16.33},
        {"V4-Dormitorio", 16.33, kLargo}};
    for (const auto& [nombre, x0, x1] : bajas) {
        texto += Rect(std::string("C-") + nombre, x0, 0, x1, kFondo);
    }
    for (const auto& [nombre, x0, x1] : altas) {
        texto += Rect(std::string("C-") + nombre, x0, 0, x1, kFondo);
    }
    texto += proyecto_generacion::Planta("P0", "Planta");
    for (const auto& [nombre, x0, x1] : bajas) {
        texto += proyecto_generacion::Espacio(nombre, std::string("C-") + nombre);
    }
    texto += proyecto_generacion::Planta("P1", "Planta", "\n Z = 3\n PREVIOUS = \"P0\"");
    for (const auto& [nombre, x0, x1] : altas) {
        texto += proyecto_generacion::Espacio(nombre, std::string("C-") + nombre);
    }
    return texto;
}

// The area of each space's enclosures by kind and neighbour ("P1/V3-Estar 5>V3-Dormitorio").
// Names are left out: the pieces under 0.1 in area that the grid's rounding leaves along shared
// sides come and go with the turn, and each takes a number from the factory.
using Resumen = std::map<std::string, double>;

class GeneracionLejosDelOrigen : public PruebaGeneracionSobre<::testing::Test> {
  protected:
    Resumen Generar(const Lugar& lugar, EscenaRegistrada& escena) {
        PonerEscenaActual(&escena);
        Importar(Proyecto(lugar));
        for (const char* planta : {"P0", "P1"}) {
            estado_->plantaActual = planta;
            const invariantes::Captura antes(*estado_, escena);
            btnCrearMurosClick(*estado_);
            EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena));
        }
        // A roof piece under 0.1 in area leaves its outline in the polygon list, as the roof
        // generation does: the polygons are not checked after the slabs.
        btnForjadosClick(*estado_);
        EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena));
        EXPECT_TRUE(invariantes::ComprobarArbol(*estado_));
        EXPECT_TRUE(invariantes::ComprobarLugares(*estado_));
        EXPECT_TRUE(MensajesDeLaLista().empty()) << ::testing::PrintToString(MensajesDeLaLista());

        Resumen resumen;
        for (const ObjetoBase* planta : Hijos(ElEdificio())) {
            for (const ObjetoBase* espacio : Hijos(*planta)) {
                for (ObjetoBase* hijo : Hijos(*espacio)) {
                    auto& muro = dynamic_cast<Muro&>(*hijo);
                    Coordenadas puntos;
                    const Coordenadas& suyos = *muro.ObtenerCoordenadas();
                    puntos.CopiarDe(suyos.NumeroPuntos());
                    for (int i = 0; i < suyos.NumeroPuntos(); ++i) {
                        const Vec3d p = suyos.Punto(i);
                        puntos.PonerPunto(i, p.x, p.y, p.z);
                    }
                    resumen[planta->ObtenerNombre() + "/" + espacio->ObtenerNombre() + " " +
                            std::to_string(muro.ObtenerTipo()) + ">" +
                            TextoPropiedad(muro, "Vecino")] += puntos.Area();
                }
            }
        }
        return resumen;
    }
};

TEST_F(GeneracionLejosDelOrigen, DaLosMismosCerramientosQueEnElOrigen) {
    const Resumen enElOrigen = Generar({0, 0}, escena_);
    TearDown();
    SetUp();
    EscenaRegistrada otraEscena;
    const Resumen lejos = Generar(kLejos, otraEscena);

    std::vector<std::string> claves;
    std::vector<std::string> clavesLejos;
    for (const auto& [clave, area] : enElOrigen) {
        claves.push_back(clave);
    }
    for (const auto& [clave, area] : lejos) {
        clavesLejos.push_back(clave);
    }
    ASSERT_EQ(clavesLejos, claves);
    for (const auto& [clave, area] : enElOrigen) {
        EXPECT_NEAR(lejos.at(clave), area, area * 0.001) << clave;
    }
    const auto particiones = std::count_if(claves.begin(), claves.end(), [](const std::string& c) {
        return c.find(" 5>") != std::string::npos && c.find(">Ninguno") == std::string::npos;
    });
    EXPECT_GE(particiones, 6) << ::testing::PrintToString(claves);
}

// Each room's corners are corners of its floor's outline; the floor and the rooms must be turned
// by the building alike, or in site coordinates the rooms stand apart from their floor.
TEST_F(GeneracionLejosDelOrigen, LasEsquinasDeCadaEspacioSonEsquinasDeSuPlanta) {
    Importar(Proyecto(kLejos));
    for (const ObjetoBase* hijo : Hijos(ElEdificio())) {
        const auto& planta = dynamic_cast<const Planta&>(*hijo);
        const Coordenadas& contorno = planta.ObtenerContorno();
        ASSERT_GT(contorno.NumeroPuntos(), 0) << planta.ObtenerNombre();
        for (const ObjetoBase* espacio : Hijos(planta)) {
            const Coordenadas& suyos = *espacio->ObtenerCoordenadas();
            for (int i = 0; i < suyos.NumeroPuntos(); ++i) {
                const Vec3d p = suyos.Punto(i);
                double cercana = 1e300;
                for (int j = 0; j < contorno.NumeroPuntos(); ++j) {
                    const Vec3d q = contorno.Punto(j);
                    cercana = std::min(cercana, std::hypot(p.x - q.x, p.y - q.y));
                }
                // The rooms' inner corners lie on the floor's long sides, 4 m or more from a
                // floor corner; an outer corner must meet one within a millimetre.
                if (cercana < 1.0) {
                    EXPECT_LT(cercana, 0.001) << espacio->ObtenerNombre() << " vertex " << i;
                }
            }
        }
    }
}

}  // namespace
