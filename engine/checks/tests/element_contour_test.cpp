#include "engine/checks/element_contour.h"

#include <gtest/gtest.h>

#include <utility>

namespace motor {
namespace {

ElementContour Arista(float x0, float y0, float z0, float x1, float y1, float z1) {
    return ElementContour(Point3(x0, y0, z0), Point3(x1, y1, z1));
}

ElementContour EnX(float desde, float hasta) {
    return Arista(desde, 0, 0, hasta, 0, 0);
}

TEST(ElementContour, CreadoVacioOConExtremos) {
    ElementContour vacio;
    EXPECT_TRUE(vacio.EstaVacio());
    EXPECT_EQ(vacio.tipoPuente, -1);
    EXPECT_EQ(vacio.nombrePuente, "default");
    EXPECT_EQ(vacio.DameElemento(0), -1);

    ElementContour c = Arista(1, 2, 3, 4, 6, 3);
    EXPECT_FALSE(c.EstaVacio());
    EXPECT_FLOAT_EQ(c.DameLongitud(), 5.0F);
    Vector3 d(9, 9, 9);
    c.DameDireccion(d);  // from the second end towards the first
    EXPECT_FLOAT_EQ(d.x, -0.6F);
    EXPECT_FLOAT_EQ(d.y, -0.8F);
    EXPECT_FLOAT_EQ(d.z, 0.0F);

    Vector3 sinCambio(9, 9, 9);
    Arista(1, 1, 1, 1, 1, 1).DameDireccion(sinCambio);
    EXPECT_EQ(sinCambio.x, 9.0F);
}

TEST(ElementContour, ListasDeElementosYZonas) {
    ElementContour c = EnX(0, 1);
    c.AnadirElemento(4);
    c.AnadirElemento(7);
    EXPECT_EQ(c.NumeroElementos(), 2);
    EXPECT_EQ(c.DameElemento(1), 7);
    EXPECT_EQ(c.DameElemento(2), -1);

    const int puente[] = {3, 3};
    c.PonerElementosPuente(puente);
    EXPECT_EQ(c.NumeroElementosPuente(), 2);
    EXPECT_EQ(c.DameElementoPuente(-1), -1);

    const int mismas[] = {2, 2};
    const int distintas[] = {2, 5};
    const int tres[] = {2, 2, 2};
    c.PonerZonas(mismas);
    EXPECT_TRUE(c.SeparaMismaZona());
    c.PonerZonas(distintas);
    EXPECT_FALSE(c.SeparaMismaZona());
    c.PonerZonas(tres);
    EXPECT_FALSE(c.SeparaMismaZona());
}

TEST(ElementContour, Cercania) {
    EXPECT_TRUE(ElementContour::EstaCerca(1.0F, 1.0009F, 0.001F));
    EXPECT_FALSE(ElementContour::EstaCerca(1.0F, 1.0011F, 0.001F));
    EXPECT_FALSE(ElementContour::EstaCerca(0.0F, 0.5F, 0.5F));  // strict on both sides
    EXPECT_TRUE(ElementContour::EsMismoSegmento(EnX(0, 10), EnX(10, 0)));
    EXPECT_TRUE(ElementContour::EsMismoSegmento(EnX(0, 10), EnX(0.0009F, 10)));
    EXPECT_FALSE(ElementContour::EsMismoSegmento(EnX(0, 10), EnX(0.002F, 10)));
}

TEST(ElementContour, Colinealidad) {
    struct Caso {
        ElementContour a, b;
        bool colineales;
        const char* nombre;
    };
    const Caso casos[] = {
        {EnX(0, 10), EnX(2, 6), true, "contenida"},
        {EnX(0, 10), EnX(12, 20), true, "misma recta, separadas"},
        {EnX(0, 10), EnX(6, 2), true, "sentido opuesto"},
        // The cosine through the far end passes at 0.01 apart, not at 0.1.
        {EnX(0, 10), Arista(0, 0.01F, 0, 10, 0.01F, 0), true, "paralelas a 0.01"},
        {EnX(0, 10), Arista(0, 0.1F, 0, 10, 0.1F, 0), false, "paralelas a 0.1"},
        {EnX(0, 10), Arista(0, 0, 0, 0, 10, 0), false, "perpendiculares"},
        {EnX(0, 10), Arista(5, 0, 0, 5, 0, 0), false, "longitud nula"},
        {Arista(5, 0, 0, 5, 0, 0), EnX(0, 10), false, "longitud nula primero"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ElementContour::SonColineales(c.a, c.b), c.colineales) << c.nombre;
    }
}

TEST(ElementContour, Solape) {
    struct Caso {
        ElementContour a, b;
        bool solapan;
        const char* nombre;
    };
    const Caso casos[] = {
        {EnX(0, 10), EnX(10, 0), true, "mismo segmento"},
        {EnX(0, 10), EnX(2, 6), true, "contenida"},
        {EnX(2, 6), EnX(0, 10), true, "contenedora"},
        {EnX(0, 5), EnX(5, 10), false, "se tocan en un extremo"},
        {EnX(0, 5), EnX(4.996F, 10), false, "tramo comun corto"},
        {EnX(0, 5), EnX(4.99F, 10), true, "tramo comun de 0.01"},
        {EnX(0, 5), EnX(6, 10), false, "separadas"},
        {EnX(0, 10), Arista(0, 0.01F, 0, 10, 0.01F, 0), true, "paralelas a 0.01"},
        {EnX(0, 10), Arista(0, 0.1F, 0, 10, 0.1F, 0), false, "paralelas a 0.1"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ElementContour::SeSolapan(c.a, c.b), c.solapan) << c.nombre;
    }
}

// Two rooms stacked with the upper one a few millimetres off: the lower corner's edge runs up to
// z 3 and the upper corner's edge on from there, beside it. Measured from either end, the other
// edge's near end lies that far off; along the line they share nothing. Judged overlapping, the
// split gave the two slanted edges between them, which split into these two again, without end.
TEST(ElementContour, BordesQueSoloSeTocanDeLadoNoSolapan) {
    struct Caso {
        ElementContour a, b;
        bool solapan;
        const char* nombre;
    };
    const auto abajo = Arista(6, 3, 0, 6, 3, 3);
    const auto arriba = [](float lado, float z0) {
        return Arista(6, 3 - lado, z0, 6, 3 - lado, 5.6F);
    };
    const auto invertida = [](const ElementContour& c) {
        return ElementContour(c.extremoFinal, c.extremoInicial);
    };
    const Caso casos[] = {
        {abajo, arriba(0.005F, 3), false, "de lado a 0.005"},
        {abajo, arriba(0.008F, 3), false, "de lado a 0.008"},
        {abajo, arriba(0.011F, 3), false, "de lado a 0.011"},
        {abajo, arriba(0.004F, 3), false, "de lado a 0.004"},
        // A stretch along the line shorter than the tolerance is none, however far apart.
        {abajo, arriba(0.005F, 2.996F), false, "tramo de 0.004 a 0.005 de lado"},
        {abajo, arriba(0.001F, 2.9951F), false, "tramo de 0.0049 a 0.001 de lado"},
        // A real shared stretch still is one, with the same lines a few millimetres apart.
        {abajo, arriba(0.005F, 2.99F), true, "tramo de 0.01 a 0.005 de lado"},
        {abajo, arriba(0.0F, 2.99F), true, "tramo de 0.01 en la misma recta"},
    };
    for (const auto& c : casos) {
        for (const auto& [a, b] :
             {std::pair{c.a, c.b}, std::pair{c.b, c.a}, std::pair{invertida(c.a), c.b},
              std::pair{c.a, invertida(c.b)}}) {
            EXPECT_EQ(ElementContour::SeSolapan(a, b), c.solapan) << c.nombre;
            ElementContour primero;
            ElementContour ultimo;
            ElementContour medio;
            EXPECT_EQ(ElementContour::Dividir(a, b, primero, ultimo, medio), c.solapan) << c.nombre;
            if (!c.solapan) {
                EXPECT_TRUE(medio.EstaVacio()) << c.nombre;
            }
        }
    }
}

TEST(ElementContour, DividirDaLosTramosEnElSentidoDeLaPrimera) {
    ElementContour primero;
    ElementContour ultimo;
    ElementContour medio;
    bool primeroDeA = true;
    bool ultimoDeA = true;
    // New 2-6 over a stored 0-10: the outer pieces lie on the stored contour.
    ASSERT_TRUE(ElementContour::Dividir(EnX(2, 6), EnX(0, 10), primero, ultimo, medio, &primeroDeA,
                                        &ultimoDeA));
    EXPECT_FLOAT_EQ(medio.extremoInicial.x, 2.0F);
    EXPECT_FLOAT_EQ(medio.extremoFinal.x, 6.0F);
    EXPECT_FLOAT_EQ(primero.extremoInicial.x, 0.0F);
    EXPECT_FLOAT_EQ(primero.extremoFinal.x, 2.0F);
    EXPECT_FLOAT_EQ(ultimo.extremoInicial.x, 6.0F);
    EXPECT_FLOAT_EQ(ultimo.extremoFinal.x, 10.0F);
    EXPECT_FALSE(primeroDeA);
    EXPECT_FALSE(ultimoDeA);

    // Running the other way, the pieces follow the first contour's direction.
    ElementContour p2, u2, m2;
    ASSERT_TRUE(ElementContour::Dividir(EnX(8, 3), EnX(0, 5), p2, u2, m2, &primeroDeA, &ultimoDeA));
    EXPECT_FLOAT_EQ(p2.extremoInicial.x, 8.0F);
    EXPECT_FLOAT_EQ(p2.extremoFinal.x, 5.0F);
    EXPECT_TRUE(primeroDeA);
    EXPECT_FLOAT_EQ(m2.extremoInicial.x, 5.0F);
    EXPECT_FLOAT_EQ(m2.extremoFinal.x, 3.0F);
    EXPECT_FLOAT_EQ(u2.extremoInicial.x, 3.0F);
    EXPECT_FLOAT_EQ(u2.extremoFinal.x, 0.0F);
    EXPECT_FALSE(ultimoDeA);

    // Ends within 0.005 give no piece; the same segment leaves the outputs alone.
    ElementContour p3, u3, m3;
    ASSERT_TRUE(ElementContour::Dividir(EnX(0, 10.004F), EnX(0, 10), p3, u3, m3));
    EXPECT_TRUE(p3.EstaVacio());
    EXPECT_TRUE(u3.EstaVacio());
    ElementContour p4, u4, m4;
    ASSERT_TRUE(ElementContour::Dividir(EnX(0, 10), EnX(10, 0), p4, u4, m4));
    EXPECT_TRUE(p4.EstaVacio());
    EXPECT_TRUE(u4.EstaVacio());
    EXPECT_TRUE(m4.EstaVacio());
}

}  // namespace
}  // namespace motor
