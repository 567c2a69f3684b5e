// The rest of a space's plan, with the regions apart from it left out of the clipper, is the very
// region that taking every region away through the clipper gives: the same contours in the same
// order, each from the same first point.

#include "enclosures/resto_contorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using plataforma::OperarRegiones;
using plataforma::PuntoRejilla;
using plataforma::RegionPlano;

// Every region taken away in turn through the clipper.
std::unique_ptr<RegionPlano> UnaAUna(const RegionPlano& contorno,
                                     const std::vector<RegionPlano>& otras) {
    // Null stands for nothing taken away yet, so the first turn reads the caller's outline and
    // later turns read the previous result.
    std::unique_ptr<RegionPlano> resto;
    for (const RegionPlano& otra : otras) {
        plataforma::ResultadoRegion menos =
            OperarRegiones(resto ? *resto : contorno, otra, plataforma::kDiferenciaRegiones);
        // A missing region is replaced by an empty one. Left null, it would read as nothing taken
        // away yet, and the next turn would start again from the whole outline.
        resto = menos.region ? std::move(menos.region) : std::make_unique<RegionPlano>();
    }
    // With no regions to take away this is a plain copy that never went through the clipper, so
    // the points keep their order and first point.
    return resto ? std::move(resto) : std::make_unique<RegionPlano>(contorno);
}

// Points are written in stored order, one contour to a line, so two texts are equal only if
// contour order, first point, direction and hole flag all agree. A rectangle from 0,0 to 4,3
// metres lists 0,0 4000,0 4000,3000 0,3000.
std::string Texto(const RegionPlano& region) {
    std::string texto;
    for (const plataforma::ContornoRegion& c : region.Contornos()) {
        texto += c.hueco ? "hueco" : "borde";
        for (const PuntoRejilla& p : c.puntos) {
            texto += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
        texto += "\n";
    }
    return texto;
}

// A rectangle in whole metres, its points from a chosen corner and either way round.
RegionPlano Rectangulo(int x0, int y0, int x1, int y1, int primero, bool horario) {
    std::vector<PuntoRejilla> puntos{{x0 * 1000, y0 * 1000},
                                     {x1 * 1000, y0 * 1000},
                                     {x1 * 1000, y1 * 1000},
                                     {x0 * 1000, y1 * 1000}};
    // Reversing comes before rotating, so primero indexes the reversed list. For 0,0 to 4,3 with
    // primero 2 and horario set, the reversed points start at 0,3 and the rotation brings 4,0 to
    // the front. primero must stay within 0 to 3.
    if (horario) {
        std::reverse(puntos.begin(), puntos.end());
    }
    std::rotate(puntos.begin(), puntos.begin() + primero, puntos.end());
    RegionPlano region;
    region.AnadirContorno(std::move(puntos));
    return region;
}

// Rectangles drawn at random, each from a random corner and either way round: the space at
// 10..20 x 10..20 and others inside, across, touching and far away from it.
class Sorteo {
  public:
    // The seed fixes the sequence of draws, so a failing case can be repeated from the seed in the
    // test's name and the round in its message.
    explicit Sorteo(unsigned semilla) : azar_(semilla) {}

    RegionPlano Girado(int x0, int y0, int x1, int y1) {
        return Rectangulo(x0, y0, x1, y1, esquina_(azar_), sentido_(azar_) == 1);
    }
    RegionPlano Contorno() { return Girado(10, 10, 20, 20); }
    // At least `minimo` of them, at most 24.
    std::vector<RegionPlano> Otras(int minimo) {
        std::vector<RegionPlano> otras;
        // The count is drawn once, in the initialiser, and then runs down to zero. minimo must not
        // exceed 24, the upper bound of the distribution.
        for (int i = std::uniform_int_distribution<int>(minimo, 24)(azar_); i > 0; --i) {
            // Corners fall on whole metres from 0 to 30 and sides measure 1 to 6, so exact contact
            // with the space is common: x = 4 with width 6 ends on its side x = 10, while x = 25
            // lies clear of it.
            const int x = posicion_(azar_);
            const int y = posicion_(azar_);
            const int ancho = lado_(azar_);
            otras.push_back(Girado(x, y, x + ancho, y + lado_(azar_)));
        }
        return otras;
    }
    // Handed out by reference so that a test's own draws advance the same sequence. A copy would
    // repeat numbers the rectangles are about to use.
    std::mt19937& Azar() { return azar_; }

  private:
    std::mt19937 azar_;
    std::uniform_int_distribution<int> esquina_{0, 3};
    std::uniform_int_distribution<int> sentido_{0, 1};
    std::uniform_int_distribution<int> lado_{1, 6};
    std::uniform_int_distribution<int> posicion_{0, 30};
};

class RestoAlAzar : public ::testing::TestWithParam<unsigned> {};

TEST_P(RestoAlAzar, IgualQueQuitarUnaAUnaConElRecortador) {
    Sorteo sorteo(GetParam());
    for (int ronda = 0; ronda < 20; ++ronda) {
        const RegionPlano contorno = sorteo.Contorno();
        const std::vector<RegionPlano> otras = sorteo.Otras(0);
        // The outline has to outlive this object, because Region() can hand back the outline
        // itself when nothing was taken away.
        RestoContorno resto(contorno);
        for (const RegionPlano& otra : otras) {
            resto.Quitar(otra, CajaDeRegion(otra));
        }
        // The comparison comes after the whole list has been taken away, so the two ways are
        // compared by their final region, not step by step.
        ASSERT_EQ(Texto(resto.Region()), Texto(*UnaAUna(contorno, otras))) << "ronda " << ronda;
    }
}

// Range leaves out its end, so the seeds are 1 to 10, and with 20 rounds each the test compares
// 200 layouts.
INSTANTIATE_TEST_SUITE_P(Semillas, RestoAlAzar, ::testing::Range(1U, 11U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Semilla" + std::to_string(info.param);
                         });

// Once a region covers the space, what comes after it (inside, across, touching, apart) leaves
// the rest as empty as the clipper does.
class RestoCubiertoAlAzar : public ::testing::TestWithParam<unsigned> {};

TEST_P(RestoCubiertoAlAzar, IgualQueQuitarUnaAUnaConElRecortador) {
    Sorteo sorteo(GetParam());
    std::mt19937& azar = sorteo.Azar();
    for (int ronda = 0; ronda < 20; ++ronda) {
        const RegionPlano contorno = sorteo.Contorno();
        std::vector<RegionPlano> otras = sorteo.Otras(1);
        // The upper bound is otras.size() itself, a valid place to insert, so the covering
        // rectangle may come first, last or between two others.
        const auto donde = std::uniform_int_distribution<std::size_t>(0, otras.size())(azar);
        // Margin 0 makes the cover coincide with the space side for side, and margin 2 makes it
        // run from 8 to 22 around the space's 10 to 20.
        const int margen = std::uniform_int_distribution<int>(0, 2)(azar);
        otras.insert(otras.begin() + static_cast<std::ptrdiff_t>(donde),
                     sorteo.Girado(10 - margen, 10 - margen, 20 + margen, 20 + margen));
        RestoContorno resto(contorno);
        for (const RegionPlano& otra : otras) {
            resto.Quitar(otra, CajaDeRegion(otra));
        }
        const std::unique_ptr<RegionPlano> esperado = UnaAUna(contorno, otras);
        // Confirms that the clipper really left nothing. Without this, a cover that failed to
        // cover could still pass if both ways agreed on some remainder.
        ASSERT_TRUE(esperado->Vacia()) << "ronda " << ronda;
        ASSERT_EQ(Texto(resto.Region()), Texto(*esperado)) << "ronda " << ronda;
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, RestoCubiertoAlAzar, ::testing::Range(1U, 11U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Semilla" + std::to_string(info.param);
                         });

struct CasoApartadas {
    const char* nombre;
    std::vector<RegionPlano> otras;
    bool soloApartadas;
};

class Apartadas : public ::testing::TestWithParam<CasoApartadas> {};

// Told only while what was taken away left the outline whole, in or out of its box's reach.
TEST_P(Apartadas, SoloCuandoNadaTocaElContorno) {
    const RegionPlano contorno = Rectangulo(0, 0, 4, 3, 1, false);
    RestoContorno resto(contorno);
    for (const RegionPlano& otra : GetParam().otras) {
        resto.Quitar(otra, CajaDeRegion(otra));
    }
    // Regions known only by their number are reported here, after the ones passed with their
    // shape. Two more of them must not turn a touched outline back into an untouched one.
    resto.QuitarApartadas(2);
    // Read once before Region() and again after it, so that asking for the region cannot change
    // the answer unnoticed.
    const bool antes = resto.SoloApartadas();
    const std::string region = Texto(resto.Region());
    EXPECT_EQ(antes, GetParam().soloApartadas);
    EXPECT_EQ(resto.SoloApartadas(), GetParam().soloApartadas);
    if (GetParam().soloApartadas) {
        // Taking an empty region away passes the outline through the clipper once without removing
        // anything, which gives the expected form even for the row with no regions, where just the
        // two counted ones were reported.
        EXPECT_EQ(region, Texto(*UnaAUna(contorno, {RegionPlano()})));
    }
}

// LadoComun removes no area from the 4 by 3 outline, as it only shares the side x = 4, yet it
// expects false: contact is enough for a region not to count as apart.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Apartadas,
    ::testing::Values(CasoApartadas{"Nada", {}, true},
                      CasoApartadas{"Lejos", {Rectangulo(9, 9, 10, 10, 0, false)}, true},
                      CasoApartadas{"LadoComun", {Rectangulo(4, 0, 6, 3, 0, false)}, false},
                      CasoApartadas{"Dentro", {Rectangulo(1, 1, 2, 2, 0, false)}, false},
                      CasoApartadas{"Encima", {Rectangulo(-1, -1, 5, 4, 2, true)}, false}),
    [](const ::testing::TestParamInfo<CasoApartadas>& info) {
        return std::string(info.param.nombre);
    });

TEST(RestoContorno, SinNadaQueQuitarEsElContornoTalCual) {
    const RegionPlano contorno = Rectangulo(0, 0, 4, 3, 2, true);
    RestoContorno resto(contorno);
    // Compares addresses, not contents: with nothing taken away the outline must come back as the
    // same object, without a copy or a clipper pass.
    EXPECT_EQ(&resto.Region(), &contorno);
}

TEST(RestoContorno, SoloRegionesApartadasDejanElContornoEnLaFormaDelRecortador) {
    const RegionPlano contorno = Rectangulo(0, 0, 4, 3, 2, true);
    // In x these span 10 to 11 and -9 to -5, both clear of the outline's 0 to 4.
    const std::vector<RegionPlano> lejos{Rectangulo(10, 10, 11, 11, 0, false),
                                         Rectangulo(-9, 0, -5, 3, 1, false)};
    RestoContorno resto(contorno);
    for (const RegionPlano& otra : lejos) {
        resto.Quitar(otra, CajaDeRegion(otra));
    }
    EXPECT_EQ(Texto(resto.Region()), Texto(*UnaAUna(contorno, lejos)));
    // The area does not depend on where a contour starts, so it checks the region independently of
    // the text comparison.
    EXPECT_DOUBLE_EQ(resto.Region().Area(), contorno.Area());
}

TEST(RestoContorno, TodoCubiertoDejaUnaRegionVacia) {
    const RegionPlano contorno = Rectangulo(0, 0, 4, 3, 0, false);
    const RegionPlano encima = Rectangulo(-1, -1, 5, 4, 0, false);
    const RegionPlano lejos = Rectangulo(10, 10, 11, 11, 0, false);
    RestoContorno resto(contorno);
    resto.Quitar(encima, CajaDeRegion(encima));
    // Taken away after the cover on purpose: a later region that lies apart must not bring the
    // outline back.
    resto.Quitar(lejos, CajaDeRegion(lejos));
    EXPECT_TRUE(resto.Region().Vacia());
}

}  // namespace
