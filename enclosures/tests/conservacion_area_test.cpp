// Whatever the layout, the pieces generated under and over a space cover exactly its area: no
// piece lost, none counted twice where a region has a hole.

#include <random>
#include <set>

#include "enclosures/generar_suelos.h"
#include "enclosures/generar_techos.h"
#include "enclosures/tests/edificio_prueba.h"

namespace {

// In square metres, on the sum of a space's pieces rather than on each piece.
constexpr double kErrorRejilla = 1e-3;

// Cut points on a half-metre grid from 0 to `largo`, at least one metre apart.
std::vector<float> Cortes(std::mt19937& azar, float largo) {
    // The half-metre grid, which the shift between floors also keeps to, means that two spaces
    // that overlap do so over at least 0.5 x 0.5 = 0.25 square metres. Finer cuts could produce
    // slivers small enough for the generation to drop, and the areas would no longer add up.
    std::vector<float> cortes{0.0F};
    std::uniform_int_distribution<int> paso(2, 8);
    // The cap at largo - 1 keeps the last strip at least a metre wide. For largo 8 and steps of 8
    // and then 7 halves, the cuts run 0, 4, then min(7, 7.5) = 7, where the loop stops because 7 +
    // 2 is past the end, and 8 closes the list.
    while (cortes.back() + 2.0F < largo) {
        cortes.push_back(
            std::min(largo - 1.0F, cortes.back() + 0.5F * static_cast<float>(paso(azar))));
    }
    cortes.push_back(largo);
    return cortes;
}

class ConservacionArea : public PruebaEdificioCon<unsigned> {
  protected:
    // A floor cut into a grid of spaces, its origin at (x0, y0).
    std::vector<Espacio*> Rejilla(Planta& planta, const std::string& prefijo, float x0, float y0,
                                  float ancho, float fondo) {
        std::vector<Espacio*> espacios;
        const std::vector<float> xs = Cortes(azar_, ancho);
        const std::vector<float> ys = Cortes(azar_, fondo);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                // Neighbours take their common side from the same cut value, so the grid has
                // neither gaps nor overlaps between its spaces.
                espacios.push_back(&NuevoEspacio(
                    planta, prefijo + std::to_string(i) + "_" + std::to_string(j),
                    Rectangulo(x0 + xs[i], y0 + ys[j], x0 + xs[i + 1], y0 + ys[j + 1])));
            }
        }
        return espacios;
    }

    // One space of 1 x 1 strictly inside the largest space of the list, when that is big enough.
    void Isla(Planta& planta, const std::string& nombre, const std::vector<Espacio*>& espacios) {
        const Coordenadas* mayor = nullptr;
        float areaMayor = 0.0F;
        for (const Espacio* e : espacios) {
            const float area = e->ObtenerArea();
            if (area > areaMayor) {
                areaMayor = area;
                mayor = e->ObtenerCoordenadas();
            }
        }
        ASSERT_NE(mayor, nullptr);
        // Relies on the point order of Rectangulo: point 0 is the lower corner and point 2 the
        // opposite one.
        const float x = mayor->X(0);
        const float y = mayor->Y(0);
        const float ancho = mayor->X(2) - x;
        const float fondo = mayor->Y(2) - y;
        // The island runs from 0.5 to 1.5 on each axis, so a side of 2 metres leaves at least half
        // a metre round it. That margin is what makes the remaining region one with a hole.
        if (ancho >= 2.0F && fondo >= 2.0F) {
            NuevoEspacio(planta, nombre, Rectangulo(x + 0.5F, y + 0.5F, x + 1.5F, y + 1.5F));
        }
    }

    // The enclosures the generation adds to the space, and their plan area.
    template <typename Generar>
    double AreaGenerada(Espacio& espacio, Generar generar) {
        // The enclosures present beforehand are left out of the sum, so the floors made for a
        // space are not counted again when its tops are measured.
        std::set<ObjetoBase*> antes;
        for (Muro* muro : Cerramientos(espacio)) {
            antes.insert(muro);
        }
        generar(espacio);
        double area = 0.0;
        for (Muro* muro : Cerramientos(espacio)) {
            if (!antes.contains(muro)) {
                area += AreaCubierta(espacio, *muro);
            }
        }
        return area;
    }

    // Seeded from the test parameter, so a failing layout can be repeated by running its Semilla
    // number alone.
    std::mt19937 azar_{GetParam()};
};

TEST_P(ConservacionArea, LasPiezasDeSueloYTechoCubrenElAreaDelEspacio) {
    // Counted in half metres: sides of 8 to 14 metres, and a shift of up to 3 metres either way.
    std::uniform_int_distribution<int> medio(16, 28);
    std::uniform_int_distribution<int> desplazamiento(-6, 6);
    const float ancho = 0.5F * static_cast<float>(medio(azar_));
    const float fondo = 0.5F * static_cast<float>(medio(azar_));
    const float dx = 0.5F * static_cast<float>(desplazamiento(azar_));
    const float dy = 0.5F * static_cast<float>(desplazamiento(azar_));

    // The lowest and highest floors have outlines that reach well past the grids, so an island
    // fits wherever the shift puts it. The heights step by 3, the default height of a space, so
    // ceilings and floors meet.
    Planta& sotano = NuevaPlanta("PB", Rectangulo(-20, -20, 40, 40), -3.0F);
    Planta& baja = NuevaPlanta("P0", Rectangulo(0, 0, ancho, fondo), 0.0F);
    Planta& alta = NuevaPlanta("P1", Rectangulo(dx, dy, dx + ancho, dy + fondo), 3.0F);
    Planta& atico = NuevaPlanta("P2", Rectangulo(-20, -20, 40, 40), 6.0F);
    const std::vector<Espacio*> abajo = Rejilla(baja, "B", 0.0F, 0.0F, ancho, fondo);
    const std::vector<Espacio*> arriba = Rejilla(alta, "A", dx, dy, ancho, fondo);
    Isla(sotano, "IslaBajo", abajo);
    Isla(atico, "IslaAlto", arriba);

    // The upper spaces rest on a shifted grid, so one floor may be split over several spaces and
    // partly overhang. Their tops meet an attic that is empty except for the island.
    for (Espacio* espacio : arriba) {
        const double area = espacio->ObtenerArea();
        EXPECT_NEAR(AreaGenerada(*espacio, [](Espacio& e) { GenerarSuelos(e, "P0"); }), area,
                    kErrorRejilla)
            << "suelo de " << espacio->ObtenerNombre();
        EXPECT_NEAR(AreaGenerada(*espacio, [](Espacio& e) { GenerarTechos(e, "P2"); }), area,
                    kErrorRejilla)
            << "techo de " << espacio->ObtenerNombre();
    }
    for (Espacio* espacio : abajo) {
        const double area = espacio->ObtenerArea();
        EXPECT_NEAR(AreaGenerada(*espacio, [](Espacio& e) { GenerarTechos(e, "P1"); }), area,
                    kErrorRejilla)
            << "techo de " << espacio->ObtenerNombre();
        EXPECT_NEAR(AreaGenerada(*espacio, [](Espacio& e) { GenerarSuelos(e, "PB"); }), area,
                    kErrorRejilla)
            << "suelo de " << espacio->ObtenerNombre();
    }
}

// The end of the range is exclusive, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Distribuciones, ConservacionArea, ::testing::Range(1U, 13U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Semilla" + std::to_string(info.param);
                         });

}  // namespace
