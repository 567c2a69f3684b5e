#include "engine/core/malla_cielo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/excitacion.h"

namespace motor {
namespace {

using Nodos = std::vector<Point3>;

std::unique_ptr<PoliArea> Preparado(const Nodos& nodos) {
    auto contorno = std::make_unique<PLinea>(static_cast<int>(nodos.size()));
    for (int i = 0; i < static_cast<int>(nodos.size()); ++i) {
        contorno->PonerNodo(i, nodos[static_cast<std::size_t>(i)]);
    }
    auto p = std::make_unique<PoliArea>(1);
    p->PonerContorno(0, std::move(contorno));
    EXPECT_TRUE(p->Inicializar());
    return p;
}

// A 1 x 1 floor facing up at the origin.
Nodos Suelo() {
    return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
}
// A south-facing wall (normal −y), 4 wide and 3 high.
Nodos Fachada() {
    return {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
}
// A ceiling 1 m above the floor, facing down, covering y >= 2 only.
Nodos TechoLejano() {
    return {{-1000, 2, 1}, {-1000, 1000, 1}, {1000, 1000, 1}, {1000, 2, 1}};
}

// sin 15° + sin 30° + sin 45° + sin 60° + sin 75°.
double SumaSenos() {
    double s = 0.0;
    for (int k = 1; k <= 5; ++k) {
        s += std::sin(k * std::numbers::pi / 12.0);
    }
    return s;
}

TEST(IntegrarFactorCielo, CieloLibreSobreUnPlanoHorizontal) {
    const std::vector<float> unos(kCeldasCielo, 1.0F);
    const double f = IntegrarFactorCielo(unos, kColumnasCielo, kFilasCielo, Vector3(0, 0, 1));
    EXPECT_NEAR(f, (10.0 * SumaSenos() + 5.0) * (std::numbers::pi / 2.0) / 60.0, 1e-9);
    EXPECT_NEAR(f, 0.9943, 5e-5);
}

TEST(IntegrarFactorCielo, DireccionesRasantesCuentanLaMitad) {
    // A vertical normal: the zenith row grazes the plane and counts half; every other row is
    // seen at more than 0.06.
    const std::vector<float> unos(kCeldasCielo, 1.0F);
    const double f = IntegrarFactorCielo(unos, kColumnasCielo, kFilasCielo, Vector3(0, -1, 0));
    EXPECT_NEAR(f, (10.0 * SumaSenos() + 2.5) * (std::numbers::pi / 2.0) / 60.0, 1e-6);
    // A grid too small to integrate, or a short array, gives 0.
    EXPECT_EQ(IntegrarFactorCielo(unos, 1, 7, Vector3(0, 0, 1)), 0.0);
    EXPECT_EQ(IntegrarFactorCielo(std::vector<float>(10, 1.0F), 11, 7, Vector3(0, 0, 1)), 0.0);
}

TEST(BuscarImpacto, ElMasCercanoYAIgualDistanciaElPrimero) {
    auto a = Preparado({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});  // faces down
    auto b = Preparado({{-1, -1, 1}, {-1, 2, 1}, {2, 2, 1}, {2, -1, 1}});
    auto c = Preparado({{0, 0, 0.5F}, {0, 1, 0.5F}, {1, 1, 0.5F}, {1, 0, 0.5F}});
    const Rayo arriba({0.5F, 0.5F, 0}, {0, 0, 1});
    Point3 impacto;
    int indice = -1;
    std::vector<PoliArea*> lista = {a.get(), b.get()};
    ASSERT_TRUE(BuscarImpacto(lista, arriba, impacto, indice));
    EXPECT_EQ(indice, 0);
    lista = {b.get(), a.get()};
    ASSERT_TRUE(BuscarImpacto(lista, arriba, impacto, indice));
    EXPECT_EQ(indice, 0);
    lista = {a.get(), nullptr, b.get(), c.get()};
    ASSERT_TRUE(BuscarImpacto(lista, arriba, impacto, indice));
    EXPECT_EQ(indice, 3);
    EXPECT_NEAR(impacto.z, 0.5, 1e-6);
    // Seen from above, every one of them turns its back.
    EXPECT_FALSE(BuscarImpacto(lista, Rayo({0.5F, 0.5F, 2}, {0, 0, -1}), impacto, indice));
}

TEST(Mattrix, DireccionesDeLasCeldas) {
    auto suelo = Preparado(Suelo());
    auto fachada = Preparado(Fachada());
    std::vector<PoliArea*> lista = {suelo.get(), fachada.get()};
    Mattrix m;
    m.PonerSuperficies(lista);
    m.Dimensionar(kFilasCielo, kColumnasCielo, 1);
    Vector3 d;
    const double rasante = 0.15 * std::numbers::pi / 180.0;
    m.DameDireccion(d, 0, 0, 0);  // along U, just above the plane
    EXPECT_NEAR(d.x, std::cos(rasante), 1e-6);
    EXPECT_NEAR(d.z, std::sin(rasante), 1e-6);
    m.DameDireccion(d, 6, 3, 0);  // the normal, whatever the azimuth
    EXPECT_NEAR(d.z, 1.0, 1e-6);
    m.DameDireccion(d, 2, 5, 0);  // 30° up, toward −U
    EXPECT_NEAR(d.x, -std::cos(std::numbers::pi / 6.0), 1e-6);
    EXPECT_NEAR(d.y, 0.0, 1e-6);
    EXPECT_NEAR(d.z, 0.5, 1e-6);
    m.DameDireccion(d, 6, 0, 1);  // the wall's normal
    EXPECT_NEAR(d.y, -1.0, 1e-6);
}

TEST(Mattrix, SueloSinObstaculosVeTodoElCielo) {
    auto suelo = Preparado(Suelo());
    std::vector<PoliArea*> lista = {suelo.get()};
    Mattrix m;
    m.PonerSuperficies(lista);
    m.Dimensionar(kFilasCielo, kColumnasCielo, 0);
    for (float celda : m.Datos()) {
        EXPECT_EQ(celda, 1.0F);
    }
    EXPECT_EQ(m.DameVisibilidad(123.0, 90.0, 0), 1.0);
    EXPECT_EQ(m.DameVisibilidad(0.0, -30.0, 0), 0.0);  // below the horizon: behind the floor
}

TEST(Mattrix, TechoQueTapaParteDelCielo) {
    // From the floor's 81 sample points (y = 1/18 ... 17/18) a ray toward +y at elevation θ meets
    // the ceiling when y + sin φ / tan θ >= 2.
    auto suelo = Preparado(Suelo());
    auto techo = Preparado(TechoLejano());
    std::vector<PoliArea*> lista = {suelo.get(), techo.get()};
    Mattrix m;
    m.PonerSuperficies(lista);
    m.Dimensionar(kFilasCielo, kColumnasCielo, 0);
    ASSERT_EQ(m.Datos().size(), 77U);
    auto celda = [&](int r, int c) { return m.Datos()[static_cast<std::size_t>(r * 11 + c)]; };
    for (int c = 0; c < 11; ++c) {
        const bool haciaElTecho = c >= 1 && c <= 4;  // sin φ > 0.5
        EXPECT_EQ(celda(0, c), haciaElTecho ? 0.0F : 1.0F) << c;
        EXPECT_EQ(celda(1, c), haciaElTecho ? 0.0F : 1.0F) << c;
        // At 30°: φ = 72° and 108° reach y = 2 from y >= 0.353, six rows of samples out of nine.
        EXPECT_NEAR(celda(2, c), (c == 2 || c == 3) ? 1.0 / 3.0 : 1.0, 1e-6) << c;
        for (int r = 3; r < 7; ++r) {
            EXPECT_EQ(celda(r, c), 1.0F) << r << "," << c;
        }
    }
    // Absolute directions: azimuth 180° points along +y.
    EXPECT_NEAR(m.DameVisibilidad(180.0, 30.0, 0), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(m.DameVisibilidad(180.0, 15.0, 0), 0.0, 1e-6);
    EXPECT_NEAR(m.DameVisibilidad(180.0, 22.5, 0), 1.0 / 6.0, 1e-6);
    EXPECT_NEAR(m.DameVisibilidad(0.0, 20.0, 0), 1.0, 1e-6);
    EXPECT_NEAR(m.DameVisibilidad(180.0, 90.0, 0), 1.0, 1e-6);
    std::vector<float> g(kCeldasCielo, -1.0F);
    m.RellenarRejilla(g, kColumnasCielo, kFilasCielo, 0);
    EXPECT_NEAR(g[5 * 7 + 2], 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(g[5 * 7 + 1], 0.0, 1e-6);
    EXPECT_NEAR(g[0 * 7 + 1], 1.0, 1e-6);
}

TEST(Mattrix, SuperficieSinPuntosDeMuestraDaCeros) {
    // Every cell centre lies at u > 0.1, where this outline has no area.
    auto p = Preparado(
        {{0, 0, 0}, {0.1F, 0, 0}, {0.1F, 0.1F, 0}, {-10, 0.1F, 0}, {-10, -10, 0}, {0, -10, 0}});
    std::vector<PoliArea*> lista = {p.get()};
    Mattrix m;
    m.PonerSuperficies(lista);
    m.Dimensionar(kFilasCielo, kColumnasCielo, 0);
    ASSERT_EQ(m.Datos().size(), 77U);
    for (float celda : m.Datos()) {
        EXPECT_EQ(celda, 0.0F);
    }
}

TEST(Mattrix, IndicesFueraDeLaListaDanCeros) {
    auto suelo = Preparado(Suelo());
    std::vector<PoliArea*> lista = {suelo.get(), nullptr};
    Mattrix m;
    m.PonerSuperficies(lista);
    m.Dimensionar(kFilasCielo, kColumnasCielo, 1);
    for (float celda : m.Datos()) {
        EXPECT_EQ(celda, 0.0F);
    }
    EXPECT_EQ(m.DameVisibilidad(0, 45, 5), 0.0);
    m.Dimensionar(1, 11, 0);
    EXPECT_TRUE(m.Datos().empty());
    EXPECT_EQ(m.DameVisibilidad(0, 45, 0), 0.0);
}

TEST(FactoresForma, CuadradosEnfrentados) {
    auto suelo = Preparado(Suelo());  // area 1, centre (0.5, 0.5, 0)
    auto techo =
        Preparado({{-0.5F, -0.5F, 1}, {-0.5F, 1.5F, 1}, {1.5F, 1.5F, 1}, {1.5F, -0.5F, 1}});
    auto fachada = Preparado(Fachada());
    std::vector<PoliArea*> lista = {suelo.get(), techo.get(), fachada.get()};
    FactoresForma ff(lista);
    ff.Calcular();
    const std::vector<float> f = ff.DameMatriz();
    ASSERT_EQ(f.size(), 9U);
    EXPECT_NEAR(f[0 * 3 + 1], 4.0 / 3.1416, 1e-5);  // |a b| / (π d⁴) · A_techo, d = 1
    EXPECT_NEAR(f[1 * 3 + 0], 1.0 / 3.1416, 1e-5);  // reciprocity
    EXPECT_EQ(f[0], 0.0F);
    EXPECT_EQ(f[4], 0.0F);
    // The wall (normal −y, centre (2, 0, 1.5)) faces neither of them.
    EXPECT_EQ(f[0 * 3 + 2], 0.0F);
    EXPECT_EQ(f[2 * 3 + 0], 0.0F);
    EXPECT_EQ(f[1 * 3 + 2], 0.0F);
}

class Reflectante : public PropietarioSuperficie {
  public:
    explicit Reflectante(double rho) : rho_(rho) {}
    double Reflectancia() const override { return rho_; }

  private:
    double rho_;
};

TEST(Excitacion, EstadoInicialYMetodo) {
    Excitacion e("clima.bin", 1);
    EXPECT_EQ(e.Nombre, "Excitacion");
    EXPECT_EQ(e.BuscarPorNombre("Excitacion"), &e);
    EXPECT_EQ(e.DameMetodo(), 0);  // the value handed in is not taken
    EXPECT_EQ(e.CeldasCielo, 0);
    EXPECT_EQ(e.Altitud, 0.0F);
    EXPECT_EQ(e.ModoALTOPRISM, 0);
}

TEST(Excitacion, ClasificarElemento) {
    Excitacion e("", 1);
    const std::vector<int> ventanas = {2, 5, 9};
    const std::vector<int> muros = {3, 7};
    e.PonerSuperficies({}, ventanas, muros, 0);
    struct Caso {
        int cara0, cara1, clase;
    };
    for (const Caso& c :
         {Caso{-1, -1, 1}, Caso{-3, -7, 1}, Caso{-1, 5, 4}, Caso{5, -1, 4}, Caso{2, 9, 4},
          Caso{3, -1, 2}, Caso{-2, 7, 2}, Caso{4, 5, 0}, Caso{10, -1, 0}, Caso{0, 0, 0}}) {
        EXPECT_EQ(e.ClasificarElemento(0, c.cara0, c.cara1), c.clase) << c.cara0 << "," << c.cara1;
    }
    // The search stops at the first entry not below the index.
    e.ClasificarElemento(0, 6, -1);  // not a window (stops at 9), not a wall (stops at 7)
    EXPECT_EQ(e.PosicionBusqueda, 1);
    e.ClasificarElemento(0, 9, -1);
    EXPECT_EQ(e.PosicionBusqueda, 2);
    e.ClasificarElemento(0, 12, -1);
    EXPECT_EQ(e.PosicionBusqueda, 2);  // end of the wall table
}

TEST(Excitacion, EnModoDemandaSinMetodoDirectoNoCalculaNada) {
    auto suelo = Preparado(Suelo());
    std::vector<PoliArea*> lista = {suelo.get()};
    for (const char* modo : {"DEMANDA", "Altoprism", "ALTOPRISM "}) {
        Excitacion e("", 1);
        e.PonerSuperficies(lista, {}, {}, 0);
        e.ModoALTOPRISM = 7;
        e.CalcularFactoresCielo(modo);
        EXPECT_EQ(e.ModoALTOPRISM, 0) << modo;
        EXPECT_TRUE(e.FactorCielo.empty()) << modo;
        EXPECT_TRUE(e.RejillaCielo.empty()) << modo;
    }
}

TEST(Excitacion, MetodoDirectoSueloLibre) {
    auto suelo = Preparado(Suelo());
    auto fachada = Preparado({{10, 0, 0}, {14, 0, 0}, {14, 0, 3}, {10, 0, 3}});
    std::vector<PoliArea*> lista = {suelo.get(), nullptr, fachada.get()};
    Excitacion e("", 1);
    e.Metodo = 1;
    e.PonerSuperficies(lista, {}, {}, 0);
    e.CalcularFactoresCielo("DEMANDA");
    EXPECT_EQ(e.ModoALTOPRISM, 0);
    EXPECT_EQ(e.NumeroSuperficies, 3);
    ASSERT_EQ(e.FactorCielo.size(), 3U);
    for (float celda : e.RejillaCielo[0]) {
        EXPECT_EQ(celda, 1.0F);
    }
    EXPECT_NEAR(e.FactorCielo[0], 0.9943, 5e-5);
    EXPECT_EQ(e.FactorCielo[1], 0.0F);  // an unfilled entry
    // The wall sees the sky in front of it (cos az > 0) and along its plane at the zenith; the
    // floor lies below its plane's horizon and never blocks it.
    for (int m = 0; m < 11; ++m) {
        const bool delante = std::cos(m * 36.0 * std::numbers::pi / 180.0) > 0.0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(e.RejillaCielo[2][static_cast<std::size_t>(m * 7 + k)], delante ? 1.0 : 0.0,
                        1e-6)
                << m << "," << k;
        }
        EXPECT_NEAR(e.RejillaCielo[2][static_cast<std::size_t>(m * 7 + 6)], 1.0, 1e-6) << m;
    }
    EXPECT_NEAR(e.FactorCielo[2], (5.0 * SumaSenos() + 2.5) * (std::numbers::pi / 2.0) / 60.0,
                1e-5);
}

TEST(Excitacion, Altoprism) {
    auto suelo = Preparado(Suelo());
    auto techo =
        Preparado({{-0.5F, -0.5F, 1}, {-0.5F, 1.5F, 1}, {1.5F, 1.5F, 1}, {1.5F, -0.5F, 1}});
    auto fachada = Preparado({{10, 0, 0}, {14, 0, 0}, {14, 0, 3}, {10, 0, 3}});
    const Reflectante mitad(0.5);
    techo->Propietario = &mitad;
    std::vector<PoliArea*> lista = {suelo.get(), techo.get(), fachada.get()};
    Excitacion e("", 1);
    e.Metodo = 1;
    e.PonerSuperficies(lista, {}, {}, 0);
    e.CalcularFactoresCielo("altoprism");
    EXPECT_EQ(e.ModoALTOPRISM, 1);
    ASSERT_EQ(e.FactorCielo.size(), 3U);
    // The wall without the half weight at the zenith: five free azimuths (0°, 36°, 72°, 288°,
    // 324°) in rows 1 to 5, all ten at the zenith.
    EXPECT_NEAR(e.FactorCielo[2], (5.0 * SumaSenos() + 5.0) * (std::numbers::pi / 2.0) / 60.0,
                1e-5);
    // Axis grids of the wall: |N| = (0, 1, 0).
    for (std::size_t c = 0; c < 77; ++c) {
        EXPECT_EQ(e.RejillasEjes[2][0][c], 0.0F);
        EXPECT_EQ(e.RejillasEjes[2][1][c], e.RejillaCielo[2][c]);
        EXPECT_EQ(e.RejillasEjes[2][2][c], 0.0F);
    }
    // M = I − diag(ρ) F with ρ = (0, 0.5, 0) and F(techo, suelo) = 1/π: its inverse.
    ASSERT_EQ(e.MatrizIntercambio.size(), 9U);
    const double x = 0.5 / 3.1416;
    const std::vector<double> esperada = {1, 0, 0, x, 1, 0, 0, 0, 1};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(e.MatrizIntercambio[i], esperada[i], 1e-6) << i;
    }
    ASSERT_EQ(e.FactorCieloReflejado.size(), 3U);
    EXPECT_NEAR(e.FactorCieloReflejado[1], e.FactorCielo[1] + x * e.FactorCielo[0], 1e-6);
    EXPECT_NEAR(e.FactorCieloReflejado[0], e.FactorCielo[0], 1e-6);
    EXPECT_NEAR(e.RejillasReflejadas[1][2][10],
                e.RejillasEjes[1][2][10] + x * e.RejillasEjes[0][2][10], 1e-6);
}

}  // namespace
}  // namespace motor
