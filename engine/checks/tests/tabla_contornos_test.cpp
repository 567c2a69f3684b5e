#include "engine/checks/tabla_contornos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include <unistd.h>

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

// What must end gets a deadline: past it the test binary stops instead of hanging the suite.
class Plazo {
  public:
    explicit Plazo(unsigned segundos) {
        std::signal(SIGALRM, [](int) {
            static const char mensaje[] = "\nLa tabla de contornos no termina.\n";
            (void)!::write(STDERR_FILENO, mensaje, sizeof mensaje - 1);
            ::_exit(1);
        });
        ::alarm(segundos);
    }
    ~Plazo() { ::alarm(0); }
    Plazo(const Plazo&) = delete;
    Plazo& operator=(const Plazo&) = delete;
};

// The outlines of rooms as the engine gives them for a box: floor, four walls and roof, each
// counter-clockwise seen from outside, or each reversed.
using Contorno = std::vector<Point3>;

void AnadirSala(std::vector<Contorno>& contornos, float x0, float y0, float x1, float y1, float z0,
                float z1) {
    const Point3 suelo[4] = {Point3(x0, y0, z0), Point3(x1, y0, z0), Point3(x1, y1, z0),
                             Point3(x0, y1, z0)};
    contornos.push_back({suelo[3], suelo[2], suelo[1], suelo[0]});
    for (int i = 0; i < 4; ++i) {
        const Point3 a = suelo[i];
        const Point3 b = suelo[(i + 1) % 4];
        contornos.push_back({a, b, Point3(b.x, b.y, z1), Point3(a.x, a.y, z1)});
    }
    contornos.push_back(
        {Point3(x0, y0, z1), Point3(x1, y0, z1), Point3(x1, y1, z1), Point3(x0, y1, z1)});
}

// Every edge of every outline, closed, under the outline's index, into both tables.
void InsertarContornos(const std::vector<Contorno>& contornos, bool invertidos,
                       std::vector<ElementContour>& plana, TablaContornos& indexada) {
    for (std::size_t e = 0; e < contornos.size(); ++e) {
        Contorno c = contornos[e];
        if (invertidos) {
            std::reverse(c.begin(), c.end());
        }
        for (std::size_t i = 0; i < c.size(); ++i) {
            const ElementContour arista(c[i], c[(i + 1) % c.size()]);
            InsertarContorno(plana, arista, static_cast<int>(e));
            indexada.InsertarContorno(arista, static_cast<int>(e));
        }
    }
}

// Two rooms stacked, 6 x 3 m and 3 m high under 2.6 m, where the upper one is drawn the offset
// off: its north wall short of the lower one's (the case found running forever at 5 mm), the
// whole room moved south, east, or both; and the sample house's four rooms with the bathroom
// moved south over the garage.
struct FormaApilada {
    const char* nombre;
    std::function<void(std::vector<Contorno>&, float)> salas;
};

const FormaApilada kFormasApiladas[] = {
    {"arriba mas corta",
     [](auto& c, float d) {
         AnadirSala(c, 0, 0, 6, 3, 0, 3);
         AnadirSala(c, 0, 0, 6, 3 - d, 3, 5.6F);
     }},
    {"arriba al sur",
     [](auto& c, float d) {
         AnadirSala(c, 0, 0, 6, 3, 0, 3);
         AnadirSala(c, 0, -d, 6, 3 - d, 3, 5.6F);
     }},
    {"arriba al este",
     [](auto& c, float d) {
         AnadirSala(c, 0, 0, 6, 3, 0, 3);
         AnadirSala(c, d, 0, 6 + d, 3, 3, 5.6F);
     }},
    {"arriba en diagonal",
     [](auto& c, float d) {
         AnadirSala(c, 0, 0, 6, 3, 0, 3);
         AnadirSala(c, d, -d, 6 + d, 3 - d, 3, 5.6F);
     }},
    {"bano al sur",
     [](auto& c, float d) {
         AnadirSala(c, 0, 0, 6, 6, 0, 3);
         AnadirSala(c, 0, 6, 6, 9, 0, 3);
         AnadirSala(c, 0, 0, 6, 6, 3, 5.6F);
         AnadirSala(c, 0, 6 - d, 6, 9 - d, 3, 5.6F);
     }},
};

// The offset swept from 0 to 3 cm in steps of 0.5 mm, with the outlines either way round: every
// insertion ends, both tables agree, no two contours share a stretch and every element keeps
// its edges.
TEST(TablaContornos, SalasApiladasCasiAlineadasTerminan) {
    const Plazo plazo(120);
    for (const FormaApilada& forma : kFormasApiladas) {
        for (int paso = 0; paso <= 60; ++paso) {
            const float d = static_cast<float>(paso) * 0.0005F;
            std::vector<Contorno> contornos;
            forma.salas(contornos, d);
            for (const bool invertidos : {false, true}) {
                std::vector<ElementContour> plana;
                TablaContornos indexada;
                InsertarContornos(contornos, invertidos, plana, indexada);
                const std::string que = std::string(forma.nombre) + " a " + std::to_string(d) +
                                        (invertidos ? " invertidos" : "");
                SCOPED_TRACE(que);
                ComprobarIguales(plana, indexada.Contornos(), static_cast<unsigned>(paso));
                std::vector<bool> conAristas(contornos.size(), false);
                for (std::size_t i = 0; i < plana.size(); ++i) {
                    for (const int e : plana[i].elementosContorno) {
                        conAristas[static_cast<std::size_t>(e)] = true;
                    }
                    for (std::size_t j = i + 1; j < plana.size(); ++j) {
                        EXPECT_FALSE(ElementContour::SeSolapan(plana[i], plana[j]))
                            << i << " " << j;
                        EXPECT_FALSE(ElementContour::SeSolapan(plana[j], plana[i]))
                            << j << " " << i;
                    }
                }
                EXPECT_EQ(std::count(conAristas.begin(), conAristas.end(), false), 0);
            }
        }
    }
}

// The pair that never ended: the lower corner's vertical edge and the upper one's, 5 mm beside
// it. Both stay as they are, each on its own element, inserted in either order.
TEST(TablaContornos, BordesDeEsquinaDeLadoQuedanComoSon) {
    const Plazo plazo(20);
    const ElementContour abajo(Point3(6, 3, 0), Point3(6, 3, 3));
    const ElementContour arriba(Point3(6, 2.995F, 3), Point3(6, 2.995F, 5.6F));
    for (const auto& [primera, segunda] : {std::pair{abajo, arriba}, std::pair{arriba, abajo}}) {
        std::vector<ElementContour> plana;
        TablaContornos indexada;
        Insertar(plana, indexada, primera, 0);
        Insertar(plana, indexada, segunda, 1);
        for (const auto* tabla : {&plana, &indexada.Contornos()}) {
            ASSERT_EQ(tabla->size(), 2U);
            for (int i = 0; i < 2; ++i) {
                const ElementContour& c = (*tabla)[static_cast<std::size_t>(i)];
                const ElementContour& esperada = i == 0 ? primera : segunda;
                EXPECT_EQ(c.extremoInicial.y, esperada.extremoInicial.y);
                EXPECT_EQ(c.extremoInicial.z, esperada.extremoInicial.z);
                EXPECT_EQ(c.extremoFinal.z, esperada.extremoFinal.z);
                EXPECT_EQ(c.elementosContorno, std::vector<int>{i});
            }
        }
    }
}

}  // namespace
}  // namespace motor
