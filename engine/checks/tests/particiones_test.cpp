#include "engine/checks/particiones.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/checks/muro_unidimensional.h"
#include "engine/checks/tests/elementos_prueba.h"
#include "engine/core/error_fatal.h"
#include "platform/ficheros.h"

namespace motor {
namespace {

using namespace prueba;

// The partitions of the tests: the engine's own partition wall, numbered from 1.
FabricaParticion Fabrica() {
    auto numero = std::make_shared<int>(0);
    return [numero](const std::vector<float>& medidas, const std::vector<int>& idCaras) {
        return std::make_unique<Muro1D>(++*numero, 2, medidas, idCaras, DefectosMuro{},
                                        DefectosElemento{});
    };
}

// Two spaces side by side on one storey: S01 over x 0..4, S02 over x 4..8, y 0..5, heights 3
// and 2.5, with an interior wall of the input on the shared edge x = 4.
struct DosEspacios {
    TablaElementos elementos;
    std::vector<std::string> nombres = {"\"S01\"", "\"S02\""};
    std::vector<std::string> plantas = {"\"P01\"", "\"P01\""};
    std::vector<float> alturas = {3.0F, 2.5F};
    ZonasParticion Zonas() const { return {nombres, plantas, alturas, {}, {}}; }

    explicit DosEspacios(bool conMuroNorteS02 = true) {
        int s = 0;
        elementos.push_back(Muro("S1-SUR", s++, -1, Pared(0, 0, 4, 0, 0, 3)));
        elementos.push_back(Muro("S1-NORTE", s++, -1, Pared(4, 5, 0, 5, 0, 3)));
        elementos.push_back(Muro("S1-OESTE", s++, -1, Pared(0, 5, 0, 0, 0, 3)));
        elementos.push_back(Muro("S1-ENTRE", -2, -1, Pared(4, 0, 4, 5, 0, 3)));
        elementos.push_back(Terreno("S1-SUELO", s++, -1, Losa(0, 0, 4, 5, 0, true)));
        elementos.push_back(Muro("S1-CUBIERTA", s++, -1, Losa(0, 0, 4, 5, 3, false)));
        elementos.push_back(Muro("S2-SUR", s++, -2, Pared(4, 0, 8, 0, 0, 2.5F)));
        elementos.push_back(Muro("S2-ESTE", s++, -2, Pared(8, 0, 8, 5, 0, 2.5F)));
        if (conMuroNorteS02) {
            elementos.push_back(Muro("S2-NORTE", s++, -2, Pared(8, 5, 4, 5, 0, 2.5F)));
        }
        elementos.push_back(Terreno("S2-SUELO", s++, -2, Losa(4, 0, 8, 5, 0, true)));
    }
};

TEST(Particiones, QuitaLosMurosInterioresVerticalesSalvoMedianeras) {
    TablaElementos elementos;
    elementos.push_back(Muro("EXT", 0, -1, Pared(0, 0, 4, 0, 0, 3)));
    elementos.push_back(Muro("INT", -2, -1, Pared(4, 0, 4, 5, 0, 3)));
    elementos.push_back(Muro("FORJADO", -2, -1, Losa(0, 0, 4, 5, 3, false)));
    elementos.push_back(Muro("MEDIANERA", -2, -1, Pared(0, 5, 0, 0, 0, 3), "PARTY-WALL"));
    const auto retirados = QuitarParticionesInteriores(elementos);
    ASSERT_EQ(retirados.size(), 1U);
    EXPECT_EQ(retirados[0]->nombre, "INT");
    ASSERT_EQ(elementos.size(), 3U);
    EXPECT_EQ(elementos[0]->nombre, "EXT");
    EXPECT_EQ(elementos[1]->nombre, "FORJADO");
    EXPECT_EQ(elementos[2]->nombre, "MEDIANERA");
}

// A slab 4 m wide rising `grados` from level over 5 m of plan, at z 3; face 1 looks up.
std::vector<Point3> LosaInclinada(float grados) {
    const float subida = 5.0F * std::tan(grados * 0.017453292F);
    return {Point3(0, 0, 3), Point3(4, 0, 3), Point3(4, 5, 3 + subida), Point3(0, 5, 3 + subida)};
}

// Toward a non-habitable zone (zone 1 here) an element less than 60 degrees from level stays,
// however it is tilted and whichever face the zone is on: the code judges it as a roof or a
// floor. Toward habitable zones, or upright, it leaves as before.
TEST(Particiones, LosaHaciaZonaNoHabitableSeQuedaSiEstaAMenosDe60GradosDelNivel) {
    struct Caso {
        const char* que;
        std::vector<Point3> cara1;
        int id1, id2;
        bool queda;
    };
    const Caso casos[] = {
        {"level", LosaInclinada(0), -2, -1, true},
        {"10 degrees, non-habitable above", LosaInclinada(10), -2, -1, true},
        {"10 degrees, non-habitable below", LosaInclinada(10), -1, -2, true},
        {"55 degrees", LosaInclinada(55), -2, -1, true},
        {"65 degrees", LosaInclinada(65), -2, -1, false},
        {"upright", Pared(4, 0, 4, 5, 0, 3), -2, -1, false},
        {"10 degrees between habitable zones", LosaInclinada(10), -3, -1, false},
    };
    const bool habitables[] = {true, false, true};
    for (const Caso& c : casos) {
        TablaElementos elementos;
        elementos.push_back(Muro("E", c.id1, c.id2, c.cara1));
        const auto retirados = QuitarParticionesInteriores(elementos, habitables);
        EXPECT_EQ(c.queda, elementos.size() == 1U) << c.que;
        EXPECT_EQ(c.queda, retirados.empty()) << c.que;
    }
}

TEST(Particiones, DosEspaciosContiguosUnaParticionEnLaAristaComun) {
    DosEspacios modelo;
    const auto resultado =
        GenerarParticiones(modelo.elementos, modelo.Zonas(), Fabrica(), 0.005F, 4);

    ASSERT_EQ(resultado.retirados.size(), 1U);
    EXPECT_EQ(resultado.retirados[0]->nombre, "S1-ENTRE");
    ASSERT_EQ(resultado.numParticiones, 1);
    const Elemento& particion = *modelo.elementos.back();
    EXPECT_EQ(particion.nombre, "PARTICION-001-E000-E001");
    EXPECT_EQ(particion.idCaras, (std::vector<int>{-1, -2}));
    // On the edge x = 4 from y 5 to 0 (the first floor's edge), (3 + 2.5) / 2 high.
    EXPECT_FLOAT_EQ(particion.medidas[0], 5.0F * 2.75F);
    EXPECT_FLOAT_EQ(particion.medidas[1], 2.0F * (5.0F + 2.75F));
    EXPECT_EQ(resultado.particio,
              "PARTICION-001-E000-E001*\"P01\"*\"S01\"*4 0 4 "
              "4.000000 5.000000 0.000000 4.000000 5.000000 2.750000 "
              "4.000000 0.000000 2.750000 4.000000 0.000000 0.000000 \n"
              "\n1");
}

TEST(Particiones, AristaSinVecinoNiMuroDaParticionConLaMismaZona) {
    DosEspacios modelo(false);
    const auto resultado =
        GenerarParticiones(modelo.elementos, modelo.Zonas(), Fabrica(), 0.005F, 4);
    ASSERT_EQ(resultado.numParticiones, 2);
    const auto n = modelo.elementos.size();
    EXPECT_EQ(modelo.elementos[n - 2]->nombre, "PARTICION-001-E000-E001");
    EXPECT_EQ(modelo.elementos[n - 1]->nombre, "PARTICION-002-E001-E001");
    EXPECT_FLOAT_EQ(modelo.elementos[n - 1]->medidas[0], 4.0F * 2.5F);
}

// Two storeys with offset outlines: S01 below over x 0..6; above it S02 over x 2..5 and S03
// over x 5..8, the part of S03 beyond x = 6 over the outside. The floors of S02 and S03 meet at
// x = 5: one partition there. At x = 6 both floors belong to S03: none.
TEST(Particiones, DosPlantasDesplazadas) {
    TablaElementos elementos;
    int s = 0;
    for (const auto& cara : {Pared(0, 0, 6, 0, 0, 3), Pared(6, 0, 6, 4, 0, 3),
                             Pared(6, 4, 0, 4, 0, 3), Pared(0, 4, 0, 0, 0, 3)}) {
        elementos.push_back(Muro("S1-MURO", s++, -1, cara));
    }
    elementos.push_back(Terreno("S1-SUELO", s++, -1, Losa(0, 0, 6, 4, 0, true)));
    elementos.push_back(Muro("S1-CUBIERTA", s++, -1, Losa(0, 0, 2, 4, 3, false)));
    for (const auto& cara :
         {Pared(2, 0, 5, 0, 3, 3), Pared(5, 4, 2, 4, 3, 3), Pared(2, 4, 2, 0, 3, 3)}) {
        elementos.push_back(Muro("S2-MURO", s++, -2, cara));
    }
    for (const auto& cara :
         {Pared(5, 0, 8, 0, 3, 2.5F), Pared(8, 0, 8, 4, 3, 2.5F), Pared(8, 4, 5, 4, 3, 2.5F)}) {
        elementos.push_back(Muro("S3-MURO", s++, -3, cara));
    }
    elementos.push_back(Muro("S2-S3", -3, -2, Pared(5, 0, 5, 4, 3, 3)));
    elementos.push_back(Muro("S1-S2", -1, -2, Losa(2, 0, 5, 4, 3, true)));
    elementos.push_back(Muro("S1-S3", -1, -3, Losa(5, 0, 6, 4, 3, true)));
    elementos.push_back(Muro("S3-VUELO", s++, -3, Losa(6, 0, 8, 4, 3, true)));

    const std::vector<std::string> nombres = {"\"S01\"", "\"S02\"", "\"S03\""};
    const std::vector<std::string> plantas = {"\"P00\"", "\"P01\"", "\"P01\""};
    const std::vector<float> alturas = {3.0F, 3.0F, 2.5F};
    const auto resultado =
        GenerarParticiones(elementos, {nombres, plantas, alturas, {}, {}}, Fabrica(), 0.005F, 4);

    ASSERT_EQ(resultado.retirados.size(), 1U);
    EXPECT_EQ(resultado.retirados[0]->nombre, "S2-S3");
    ASSERT_EQ(resultado.numParticiones, 1);
    EXPECT_EQ(elementos.back()->nombre, "PARTICION-001-E001-E002");
    EXPECT_EQ(resultado.particio,
              "PARTICION-001-E001-E002*\"P01\"*\"S02\"*4 0 4 "
              "5.000000 4.000000 3.000000 5.000000 4.000000 5.750000 "
              "5.000000 0.000000 5.750000 5.000000 0.000000 3.000000 \n"
              "\n1");
}

TEST(Particiones, SegmentosYSusZonas) {
    DosEspacios modelo;
    QuitarParticionesInteriores(modelo.elementos);
    TablaContornos segmentos = BuscarSegmentosParticion(modelo.elementos, 0.005F);
    ASSERT_EQ(segmentos.Numero(), 1);
    ZonasDeSegmento(segmentos[0], modelo.elementos);
    EXPECT_EQ(segmentos[0].zonasSegmento, (std::vector<int>{0, 1}));
    EXPECT_EQ(segmentos[0].NumeroElementos(), 2);
}

TEST(Particiones, CuentaSegunLasZonas) {
    const auto segmento = [](std::vector<int> zonas, bool cubierto = false) {
        ElementContour s(Point3(0, 0, 0), Point3(1, 0, 0));
        s.PonerZonas(zonas);
        s.cubierto = cubierto;
        return s;
    };
    EXPECT_EQ(ContarParticiones({segmento({}), segmento({3}), segmento({1, 2}), segmento({2, 2}),
                                 segmento({1, 2}, true)}),
              2);
    EXPECT_THROW(ContarParticiones({segmento({1}), segmento({0, 1, 2})}), ErrorFatal);
}

// A third space's floor drawn over the second's, on the edge the first two share: the edge
// touches three spaces, and the refusal names the elements it belongs to.
TEST(Particiones, UnBordeDeTresEspaciosNombraSusElementos) {
    DosEspacios modelo;
    modelo.elementos.push_back(Terreno("S3-SUELO", 20, -3, Losa(4, 0, 6, 5, 0, true)));
    modelo.nombres.push_back("\"S03\"");
    modelo.plantas.push_back("\"P01\"");
    modelo.alturas.push_back(2.5F);
    try {
        GenerarParticiones(modelo.elementos, modelo.Zonas(), Fabrica(), 0.005F, 4);
        FAIL() << "no error";
    } catch (const ErrorFatal& e) {
        const std::string mensaje = e.what();
        EXPECT_TRUE(
            mensaje.starts_with("Error Grave de Definici\xF3n Geom\xE9trica. Provoca que: "
                                "el numero de zonas que separa el segmento-particion es "
                                "tres o mas. El borde es de los elementos "))
            << mensaje;
        for (const char* nombre : {"\"S1-SUELO\"", "\"S2-SUELO\"", "\"S3-SUELO\""}) {
            EXPECT_NE(mensaje.find(nombre), std::string::npos) << mensaje;
        }
    }
}

TEST(Particiones, SinParticionesElFicheroSoloLleva0) {
    TablaElementos elementos;
    elementos.push_back(Muro("EXT", 0, -1, Pared(0, 0, 4, 0, 0, 3)));
    const std::vector<std::string> nombres = {"\"S01\""};
    const std::vector<float> alturas = {3.0F};
    const auto resultado =
        GenerarParticiones(elementos, {nombres, nombres, alturas, {}, {}}, Fabrica(), 0.005F, 4);
    EXPECT_EQ(resultado.numParticiones, 0);
    EXPECT_EQ(resultado.particio, "\n0");
}

TEST(Particiones, FicheroEnWindows1252ConCrLf) {
    DosEspacios modelo;
    modelo.nombres[0] = "\"SAL\xD3N\"";  // Windows-1252 bytes pass through unchanged
    const auto resultado =
        GenerarParticiones(modelo.elementos, modelo.Zonas(), Fabrica(), 0.005F, 4);
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("particiones_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const auto ruta = carpeta / "Particio.dat";
    EscribirParticio(ruta.string(), resultado.particio);
    const auto bytes = plataforma::LeerFichero(ruta);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes,
              "PARTICION-001-E000-E001*\"P01\"*\"SAL\xD3N\"*4 0 4 "
              "4.000000 5.000000 0.000000 4.000000 5.000000 2.750000 "
              "4.000000 0.000000 2.750000 4.000000 0.000000 0.000000 \r\n"
              "\r\n1");
    std::filesystem::remove_all(carpeta);

    EXPECT_THROW(EscribirParticio((carpeta / "no" / "Particio.dat").string(), "x"), ErrorFatal);
}

TEST(Particiones, OrdenPorZonaYNumeracion) {
    TablaElementos elementos;
    elementos.push_back(Terreno("T1", 0, -1, Losa(0, 0, 4, 5, 0, true)));
    elementos.push_back(Muro("M2", 1, -2, Pared(4, 0, 8, 0, 0, 3)));
    elementos.push_back(Muro("M1", 2, -1, Pared(0, 0, 4, 0, 0, 3)));
    elementos.push_back(Muro("M3", 3, -3, Pared(0, 0, 4, 0, 0, 3)));  // multiplied space
    elementos.push_back(Muro("P12", -2, -1, Pared(4, 0, 4, 5, 0, 3)));
    auto ventana = Muro("V1", 4, -1, Pared(1, 0, 2, 0, 1, 1));
    ventana->tipo = TiposElemento::kVentana;
    elementos.push_back(std::move(ventana));

    const std::vector<int> multiplicado = {0, 0, 1};
    OrdenarElementosPorZona(elementos, multiplicado);
    std::vector<std::string> orden;
    for (const auto& e : elementos) {
        orden.push_back(e->nombre);
    }
    // Zone 0: M1, P12, V1, then its ground element T1; zone 1: M2; the rest keeps its place last.
    EXPECT_EQ(orden, (std::vector<std::string>{"M1", "P12", "V1", "T1", "M2", "M3"}));

    NumerarMuros(elementos);
    std::vector<int> numeros;
    for (const auto& e : elementos) {
        numeros.push_back(e->DameNumeroCerramiento());
    }
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 0, 3, 4, 5}));
}

// Zone by zone as the order reads, with each element's faces taken one by one: the elements of
// a zone that is not multiplied and not yet placed, first those above ground, then the ground
// ones; what is left after the last zone keeps its order at the end.
std::vector<std::string> OrdenZonaAZona(const TablaElementos& elementos,
                                        const std::vector<int>& multiplicado) {
    std::vector<std::string> orden;
    std::vector<bool> colocado(elementos.size(), false);
    for (std::size_t z = 0; z < multiplicado.size(); ++z) {
        for (const bool terreno : {false, true}) {
            for (std::size_t i = 0; i < elementos.size(); ++i) {
                const Elemento& e = *elementos[i];
                const bool enZona = std::find(e.idCaras.begin(), e.idCaras.end(),
                                              -1 - static_cast<int>(z)) != e.idCaras.end();
                if (multiplicado[z] == 0 && !colocado[i] && enZona &&
                    (e.tipo == TiposElemento::kUnderground) == terreno) {
                    colocado[i] = true;
                    orden.push_back(e.nombre);
                }
            }
        }
    }
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        if (!colocado[i]) {
            orden.push_back(elementos[i]->nombre);
        }
    }
    return orden;
}

// Every pairing of faces among four spaces (the third multiplied), outside faces and a space
// that does not exist, for walls and ground elements mixed through the table.
TEST(Particiones, OrdenPorZonaComoZonaAZona) {
    const std::vector<int> multiplicado = {0, 0, 1, 0};
    const int caras[] = {-1, -2, -3, -4, -7, 0, 5};
    TablaElementos elementos;
    int n = 0;
    for (const int a : caras) {
        for (const int b : caras) {
            const std::string nombre = "E" + std::to_string(n++);
            elementos.push_back(n % 3 == 0 ? Terreno(nombre, a, b, Losa(0, 0, 4, 5, 0, true))
                                           : Muro(nombre, a, b, Pared(0, 0, 4, 0, 0, 3)));
        }
    }
    const std::vector<std::string> esperado = OrdenZonaAZona(elementos, multiplicado);
    OrdenarElementosPorZona(elementos, multiplicado);
    std::vector<std::string> orden;
    for (const auto& e : elementos) {
        orden.push_back(e->nombre);
    }
    EXPECT_EQ(orden, esperado);
}

}  // namespace
}  // namespace motor
