// The index of a floor's spaces by box: it hands back exactly the spaces whose box meets the one
// asked about, in child order, with the count of outlines before each and the box of each one's
// outline, whatever the layout and wherever the building stands.

#include "enclosures/indice_horizontal.h"

#include <random>
#include <string>
#include <vector>

#include "enclosures/tests/edificio_prueba.h"

namespace {

struct CasoIndice {
    const char* nombre;
    float x;  // where the floor is drawn
    float y;
    int espacios;
    float lado;   // of the floor's square, in metres
    bool grande;  // one more space over the whole floor
    unsigned semilla;
};

class Indice : public PruebaEdificioSobre<::testing::TestWithParam<CasoIndice>> {};

// Every space's own box and boxes drawn anywhere over and around the floor, against a plain walk
// over the floor's spaces.
TEST_P(Indice, FindsExactlyTheSpacesWhoseBoxMeets) {
    const CasoIndice& caso = GetParam();
    std::mt19937 azar(caso.semilla);
    std::uniform_real_distribution<float> donde(0.0F, caso.lado);
    std::uniform_real_distribution<float> medida(0.5F, 8.0F);
    Planta& planta =
        NuevaPlanta("P0", Rectangulo(caso.x, caso.y, caso.x + caso.lado, caso.y + caso.lado));
    for (int i = 0; i < caso.espacios; ++i) {
        const float x0 = caso.x + donde(azar);
        const float y0 = caso.y + donde(azar);
        NuevoEspacio(planta, "S" + std::to_string(i),
                     Rectangulo(x0, y0, x0 + medida(azar), y0 + medida(azar)));
    }
    if (caso.grande) {
        NuevoEspacio(planta, "Todo",
                     Rectangulo(caso.x, caso.y, caso.x + caso.lado, caso.y + caso.lado));
    }
    // A space whose outline was never computed stands in the child order without one.
    EspacioEnPlanta("SinContorno", planta);
    const IndiceHorizontal indice(ObtenerEdificio("Edificio"));

    std::vector<const Espacio*> espacios;
    std::vector<int> antes;
    int conContorno = 0;
    for (int i = 0; i < planta.NumeroHijos(); ++i) {
        const auto* espacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(i));
        espacios.push_back(espacio);
        antes.push_back(conContorno);
        conContorno += espacio->ObtenerCoordenadas()->ObtenerContorno() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(indice.ConContorno(planta), conContorno);

    std::vector<CajaRejilla> cajas;
    for (const Espacio* espacio : espacios) {
        cajas.push_back(CajaDeEspacio(*espacio));
    }
    std::vector<CajaRejilla> consultas = cajas;
    std::uniform_real_distribution<float> fuera(-10.0F, caso.lado + 10.0F);
    for (int i = 0; i < 200; ++i) {
        const float x0 = caso.x + fuera(azar);
        const float y0 = caso.y + fuera(azar);
        const float ancho = i % 10 == 0 ? 0.0F : medida(azar);  // a point now and then
        CajaRejilla caja;
        caja.Anadir({plataforma::PuntoEnRejilla(x0, y0),
                     plataforma::PuntoEnRejilla(x0 + ancho, y0 + ancho)});
        consultas.push_back(caja);
    }
    int halladas = 0;
    for (const CajaRejilla& consulta : consultas) {
        std::vector<const Espacio*> esperados;
        std::vector<int> esperadosAntes;
        for (std::size_t i = 0; i < espacios.size(); ++i) {
            if (!cajas[i].Separada(consulta)) {
                esperados.push_back(espacios[i]);
                esperadosAntes.push_back(antes[i]);
            }
        }
        std::vector<const Espacio*> hallados;
        std::vector<int> halladosAntes;
        for (const IndiceHorizontal::Cercano& cerca : indice.Cerca(planta, consulta)) {
            hallados.push_back(cerca.espacio);
            halladosAntes.push_back(cerca.conContornoAntes);
            const plataforma::RegionPlano* contorno =
                cerca.espacio->ObtenerCoordenadas()->ObtenerContorno();
            const CajaRejilla plano = contorno != nullptr ? CajaDeRegion(*contorno) : CajaRejilla{};
            ASSERT_TRUE(cerca.plano.xMin == plano.xMin && cerca.plano.yMin == plano.yMin &&
                        cerca.plano.xMax == plano.xMax && cerca.plano.yMax == plano.yMax)
                << cerca.espacio->ObtenerNombre();
        }
        ASSERT_EQ(hallados, esperados);
        ASSERT_EQ(halladosAntes, esperadosAntes);
        halladas += static_cast<int>(hallados.size());
    }
    EXPECT_GT(halladas, caso.espacios);  // the case asks about something
    // A floor the index does not hold and an empty box give nothing.
    EXPECT_TRUE(indice.Cerca(planta, CajaRejilla{}).empty());
    EXPECT_TRUE(indice.Cerca(ObtenerEdificio("Edificio"), consultas.front()).empty());
}

// Spaces beside a plan touch its box, and those drawn over part of it share area with it: only
// these can hold part of the plan, in site coordinates as near the origin.
TEST_P(Indice, SolapanOnlyTheSpacesSharingArea) {
    const CasoIndice& caso = GetParam();
    const auto Rect = [&caso](float x0, float y0, float x1, float y1) {
        return Rectangulo(caso.x + x0, caso.y + y0, caso.x + x1, caso.y + y1);
    };
    Planta& planta = NuevaPlanta("P0", Rect(-10.0F, -10.0F, 20.0F, 20.0F));
    const Espacio& propio = NuevoEspacio(planta, "Propio", Rect(0.0F, 0.0F, 4.0F, 4.0F));
    NuevoEspacio(planta, "AlLado", Rect(4.0F, 0.0F, 8.0F, 4.0F));
    NuevoEspacio(planta, "Encima", Rect(3.0F, 1.0F, 6.0F, 2.0F));
    NuevoEspacio(planta, "EnLaEsquina", Rect(-4.0F, -4.0F, 0.0F, 0.0F));
    const IndiceHorizontal indice(ObtenerEdificio("Edificio"));
    const CajaRejilla caja = CajaDeRegion(*propio.ObtenerCoordenadas()->ObtenerContorno());

    const auto Nombres = [](const std::vector<IndiceHorizontal::Cercano>& cercanos) {
        std::vector<std::string> nombres;
        for (const IndiceHorizontal::Cercano& cerca : cercanos) {
            nombres.push_back(cerca.espacio->ObtenerNombre());
        }
        return nombres;
    };
    EXPECT_EQ(Nombres(indice.Cerca(planta, caja)),
              (std::vector<std::string>{"Propio", "AlLado", "Encima", "EnLaEsquina"}));
    EXPECT_EQ(Nombres(indice.Solapan(planta, caja)),
              (std::vector<std::string>{"Propio", "Encima"}));
}

const CasoIndice kCasosIndice[] = {
    {"FewRooms", 0.0F, 0.0F, 5, 20.0F, false, 1},
    {"ManyRooms", 0.0F, 0.0F, 400, 100.0F, false, 2},
    {"ManyRoomsUnderOneOverAll", 0.0F, 0.0F, 400, 100.0F, true, 3},
    {"CrowdedOverlappingRooms", 0.0F, 0.0F, 300, 10.0F, false, 4},
    {"InSiteCoordinates", 440000.0F, 4474000.0F, 300, 100.0F, true, 5},
    {"NegativeCoordinates", -250.0F, -80.0F, 200, 60.0F, false, 6},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Indice, ::testing::ValuesIn(kCasosIndice),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
