#include "engine/checks/tabla_contornos.h"

#include <gtest/gtest.h>

#include <random>

namespace motor {
namespace {

ElementContour EnX(float desde, float hasta) {
    return ElementContour(Point3(desde, 0, 0), Point3(hasta, 0, 0));
}

struct Esperado {
    float desde, hasta;
    std::vector<int> ids;
};

void ComprobarTabla(const std::vector<ElementContour>& tabla,
                    const std::vector<Esperado>& esperado) {
    ASSERT_EQ(tabla.size(), esperado.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        EXPECT_NEAR(tabla[i].extremoInicial.x, esperado[i].desde, 1e-5) << i;
        EXPECT_NEAR(tabla[i].extremoFinal.x, esperado[i].hasta, 1e-5) << i;
        EXPECT_EQ(tabla[i].elementosContorno, esperado[i].ids) << i;
    }
}

// Every case runs through the plain insertion and through the indexed table.
void Insertar(std::vector<ElementContour>& plana, TablaContornos& indexada,
              const ElementContour& arista, int id) {
    InsertarContorno(plana, arista, id);
    indexada.InsertarContorno(arista, id);
}

struct CasoInsercion {
    const char* nombre;
    std::vector<std::pair<ElementContour, int>> aristas;
    std::vector<Esperado> esperado;
};

class InsercionContornos : public ::testing::TestWithParam<CasoInsercion> {};

TEST_P(InsercionContornos, DaLaTablaEsperada) {
    std::vector<ElementContour> plana;
    TablaContornos indexada;
    for (const auto& [arista, id] : GetParam().aristas) {
        Insertar(plana, indexada, arista, id);
    }
    ComprobarTabla(plana, GetParam().esperado);
    ComprobarTabla(indexada.Contornos(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InsercionContornos,
    ::testing::Values(CasoInsercion{"misma arista dos veces",
                                    {{EnX(0, 10), 0}, {EnX(10, 0), 1}},
                                    {{0, 10, {0, 1}}}},
                      CasoInsercion{"difiere 0.004 en un extremo",
                                    {{EnX(0, 10), 0}, {EnX(0, 10.004F), 1}},
                                    {{0, 10, {0, 1}}}},
                      CasoInsercion{"difiere 0.006 en un extremo",
                                    {{EnX(0, 10), 0}, {EnX(0, 10.006F), 1}},
                                    {{0, 10, {0, 1}}, {10, 10.006F, {1}}}},
                      CasoInsercion{"se tocan en un extremo",
                                    {{EnX(0, 5), 0}, {EnX(5, 10), 1}},
                                    {{0, 5, {0}}, {5, 10, {1}}}},
                      // The outer stretches of the stored contour keep the stored ids only.
                      CasoInsercion{"nueva dentro de una almacenada",
                                    {{EnX(0, 10), 0}, {EnX(2, 6), 1}},
                                    {{2, 6, {0, 1}}, {0, 2, {0}}, {6, 10, {0}}}},
                      CasoInsercion{"nueva sobre dos almacenadas",
                                    {{EnX(0, 5), 0}, {EnX(5, 10), 1}, {EnX(0, 10), 2}},
                                    {{0, 5, {0, 2}}, {5, 10, {1, 2}}}},
                      CasoInsercion{"solape parcial",
                                    {{EnX(0, 6), 0}, {EnX(4, 10), 1}},
                                    {{4, 6, {0, 1}}, {0, 4, {0}}, {6, 10, {1}}}},
                      CasoInsercion{"longitud nula",
                                    {{EnX(0, 10), 0}, {EnX(3, 3), 1}},
                                    {{0, 10, {0}}, {3, 3, {1}}}}),
    [](const auto& info) {
        std::string nombre = info.param.nombre;
        for (char& c : nombre) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return nombre;
    });

TEST(TablaContornos, SolapadosEnOrdenDeTabla) {
    TablaContornos tabla;
    tabla.InsertarContorno(EnX(0, 5), 0);
    tabla.InsertarContorno(ElementContour(Point3(0, 0, 0), Point3(0, 5, 0)), 1);
    tabla.InsertarContorno(EnX(5, 10), 2);
    tabla.InsertarContorno(EnX(20, 30), 3);
    EXPECT_EQ(tabla.Solapados(EnX(-1, 12)), (std::vector<int>{0, 2}));
    EXPECT_EQ(tabla.Solapados(EnX(10, 20)), (std::vector<int>{}));

    tabla.Quitar({true, false, false, false});
    ASSERT_EQ(tabla.Numero(), 3);
    EXPECT_EQ(tabla.Solapados(EnX(-1, 12)), (std::vector<int>{1}));
    EXPECT_EQ(tabla.Solapados(EnX(22, 23)), (std::vector<int>{2}));
}

// Edges on a coarse lattice, so that many of them share lines and stretches, with some slanted
// ones, a few off by less than the merge tolerance and a few of zero length.
std::vector<ElementContour> AristasAleatorias(unsigned semilla, int numero) {
    std::mt19937 rng(semilla);
    std::uniform_int_distribution<int> punto(0, 12);
    std::uniform_int_distribution<int> clase(0, 9);
    std::uniform_real_distribution<float> ruido(-0.004F, 0.004F);
    std::vector<ElementContour> aristas;
    for (int i = 0; i < numero; ++i) {
        const float fijo = static_cast<float>(punto(rng));
        const float z = static_cast<float>(punto(rng) % 3) * 3.0F;
        const float a = static_cast<float>(punto(rng)) * 0.5F;
        const float b = static_cast<float>(punto(rng)) * 0.5F;
        switch (clase(rng)) {
            case 0:
                aristas.emplace_back(Point3(a, b, z), Point3(b + 1, a + 2, z));
                break;
            case 1:
                aristas.emplace_back(Point3(a + ruido(rng), fijo, z), Point3(b, fijo, z));
                break;
            case 2:
                aristas.emplace_back(Point3(fijo, a, z), Point3(fijo, a, z));
                break;
            case 3:
                aristas.emplace_back(Point3(fijo, fijo, a), Point3(fijo, fijo, b));
                break;
            case 4:
            case 5:
            case 6:
                aristas.emplace_back(Point3(a, fijo, z), Point3(b, fijo, z));
                break;
            default:
                aristas.emplace_back(Point3(fijo, a, z), Point3(fijo, b, z));
                break;
        }
    }
    return aristas;
}

// The indexed table holds what the plain insertion holds, contour by contour, to the bit.
void ComprobarIguales(const std::vector<ElementContour>& plana,
                      const std::vector<ElementContour>& otra, unsigned semilla) {
    ASSERT_EQ(plana.size(), otra.size()) << semilla;
    for (std::size_t i = 0; i < plana.size(); ++i) {
        EXPECT_EQ(plana[i].extremoInicial.x, otra[i].extremoInicial.x);
        EXPECT_EQ(plana[i].extremoInicial.y, otra[i].extremoInicial.y);
        EXPECT_EQ(plana[i].extremoInicial.z, otra[i].extremoInicial.z);
        EXPECT_EQ(plana[i].extremoFinal.x, otra[i].extremoFinal.x);
        EXPECT_EQ(plana[i].extremoFinal.y, otra[i].extremoFinal.y);
        EXPECT_EQ(plana[i].extremoFinal.z, otra[i].extremoFinal.z);
        EXPECT_EQ(plana[i].elementosContorno, otra[i].elementosContorno);
    }
}

TEST(TablaContornos, IgualQueLaInsercionSimple) {
    for (unsigned semilla = 1; semilla <= 8; ++semilla) {
        const auto aristas = AristasAleatorias(semilla, 300);
        std::vector<ElementContour> plana;
        TablaContornos indexada(1.5F);
        for (std::size_t i = 0; i < aristas.size(); ++i) {
            Insertar(plana, indexada, aristas[i], static_cast<int>(i));
        }
        const auto& otra = indexada.Contornos();
        ComprobarIguales(plana, otra, semilla);
        // No two contours of the result share a stretch.
        for (std::size_t i = 0; i < plana.size(); ++i) {
            for (std::size_t j = i + 1; j < plana.size(); ++j) {
                EXPECT_FALSE(ElementContour::SeSolapan(plana[i], plana[j]) &&
                             ElementContour::SeSolapan(plana[j], plana[i]))
                    << semilla << " " << i << " " << j;
            }
        }
    }
}

// The same lattice with edges that run for kilometres and a block far from the origin: the
// index files each contour in at most eight cells, whatever its length and wherever it lies, and
// still agrees with the plain insertion.
TEST(TablaContornos, AristasLargasYLejanasIgualQueLaInsercionSimple) {
    for (unsigned semilla = 1; semilla <= 4; ++semilla) {
        auto aristas = AristasAleatorias(semilla, 200);
        std::mt19937 rng(semilla);
        std::uniform_int_distribution<int> cual(0, 199);
        for (int k = 0; k < 20; ++k) {
            const ElementContour& a = aristas[static_cast<std::size_t>(cual(rng))];
            // The same line stretched 100 km both ways, so that it overlaps the short ones.
            const Vector3 d = a.extremoFinal - a.extremoInicial;
            const double l = Modulo(d);
            if (l == 0.0) {
                continue;
            }
            const auto f = static_cast<float>(1.0e5 / l);
            aristas.emplace_back(Point3(a.extremoInicial.x - f * d.x, a.extremoInicial.y - f * d.y,
                                        a.extremoInicial.z - f * d.z),
                                 Point3(a.extremoFinal.x + f * d.x, a.extremoFinal.y + f * d.y,
                                        a.extremoFinal.z + f * d.z));
        }
        for (const float x : {500000.0F, 2147483648.0F}) {
            aristas.emplace_back(Point3(x, 0, 0), Point3(x + 6.0F, 0, 0));
            aristas.emplace_back(Point3(x + 3.0F, 0, 0), Point3(x + 9.0F, 0, 0));
        }
        std::vector<ElementContour> plana;
        TablaContornos indexada;
        for (std::size_t i = 0; i < aristas.size(); ++i) {
            Insertar(plana, indexada, aristas[i], static_cast<int>(i));
        }
        const auto& otra = indexada.Contornos();
        ComprobarIguales(plana, otra, semilla);
        EXPECT_LE(indexada.EntradasIndice(), 8U * otra.size()) << semilla;
    }
}

// A square of 100 km and one of 2^31 m: four edges, at most 32 cell entries, found again.
TEST(TablaContornos, IndiceAcotadoPorElNumeroDeAristas) {
    for (const float lado : {1.0e5F, 2147483648.0F}) {
        TablaContornos tabla;
        const Point3 esquinas[] = {Point3(0, 0, 0), Point3(lado, 0, 0), Point3(lado, lado, 0),
                                   Point3(0, lado, 0)};
        for (int i = 0; i < 4; ++i) {
            tabla.InsertarContorno(ElementContour(esquinas[i], esquinas[(i + 1) % 4]), i);
        }
        EXPECT_EQ(tabla.Numero(), 4);
        EXPECT_LE(tabla.EntradasIndice(), 32U);
        EXPECT_EQ(tabla.Solapados(ElementContour(Point3(1, 0, 0), Point3(2, 0, 0))),
                  (std::vector<int>{0}));
        EXPECT_EQ(tabla.Solapados(ElementContour(Point3(0, lado / 2, 0), Point3(0, 1, 0))),
                  (std::vector<int>{3}));
    }
}

}  // namespace
}  // namespace motor
