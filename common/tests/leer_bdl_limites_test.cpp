// No fixed buffer limits the input: long values, names, lists and lines are read whole. And
// numbers keep their decimal point whatever locale the process runs under.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"
#include "platform/tests/locale_coma.h"

namespace {

using prueba_bdl::Lector;
using prueba_bdl::LectorValores;

// Builds BDL texts in memory, most of them far longer than hand-written ones, and reads them back
// with both reader variants. The long lists and blocks come from loops, so an expected entry can
// be computed from its index. Readers that count are checked against the number of entries,
// fixed-length and single-value readers against 0 for success. The last test holds a decimal-comma
// locale while it reads reals, integers, lists and a vertex.
constexpr VarianteLector kAmbas[] = {VarianteLector::Aerovia, VarianteLector::Termadex};

TEST(SinLimites, LongTextValue) {
    const std::string largo = "\"" + std::string(100000, 'x') + "\"";
    for (const auto variante : kAmbas) {
        std::string valor;
        ASSERT_EQ(LectorValores("NAME = " + largo + "\n", variante)->LeerTexto("NAME", valor), 0);
        EXPECT_EQ(valor, largo);
        // An unquoted value ends before the blank at the end of its line, so 5000 characters come
        // back, not 5001.
        ASSERT_EQ(LectorValores("NAME = " + std::string(5000, 'y') + " \n", variante)
                      ->LeerTexto("NAME", valor),
                  0);
        EXPECT_EQ(valor, std::string(5000, 'y'));
    }
}

TEST(SinLimites, LongNumberLists) {
    std::string lista = "L = ( ";
    for (int i = 0; i < 8760; ++i) {
        // Entry i holds i % 97, so a dropped or shifted entry shows: index 8759 must read 29,
        // index 4000 must read 23 and index 8000 must read 46.
        lista += std::to_string(i % 97) + (i + 1 < 8760 ? ", " : " )\n");
    }
    for (const auto variante : kAmbas) {
        const auto lector = LectorValores(lista, variante);
        std::vector<float> reales;
        ASSERT_EQ(lector->LeerListaReales("L", reales), 8760);
        ASSERT_EQ(reales.size(), 8760U);
        EXPECT_EQ(reales[8759], static_cast<float>(8759 % 97));
        ASSERT_EQ(lector->LeerListaRealesFija("L", 8760, reales), 0);
        EXPECT_EQ(reales[4000], static_cast<float>(4000 % 97));
        std::vector<int> enteros;
        ASSERT_EQ(lector->LeerListaEnteros("L", enteros), 8760);
        EXPECT_EQ(enteros[8000], 8000 % 97);
    }
}

TEST(SinLimites, LongTextLists) {
    std::string lista = "W = ( ";
    // Each entry is 302 characters with its quotes, which the reader keeps.
    const std::string entrada = "\"" + std::string(300, 'd') + "\"";
    for (int i = 0; i < 400; ++i) {
        lista += entrada + (i + 1 < 400 ? ", " : " )\n");
    }
    for (const auto variante : kAmbas) {
        std::vector<std::string> textos;
        ASSERT_EQ(LectorValores(lista, variante)->LeerListaTextos("W", textos), 400);
        ASSERT_EQ(textos.size(), 400U);
        EXPECT_EQ(textos[399], entrada);
    }
}

TEST(SinLimites, LongNamesAndBlocks) {
    const std::string nombre = "E-" + std::string(5000, 'n');
    std::string texto = "\"" + nombre + "\" = SPACE\n";
    for (int i = 0; i < 3000; ++i) {
        texto += "  K" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    }
    // HEIGHT comes after the 3000 keys, so reading it from the cut block shows that the cut
    // reaches the end of the object.
    texto += "  HEIGHT = 2.5\n  ..\n";
    for (const auto variante : kAmbas) {
        const auto lector = Lector(texto, variante);
        lector->Rebobinar();
        // Termadex answers names with their quotes, yet CrearDeObjeto below takes the bare name in
        // both variants.
        const std::string esperado =
            variante == VarianteLector::Termadex ? "\"" + nombre + "\"" : nombre;
        EXPECT_EQ(lector->SiguienteObjeto("SPACE "), esperado);
        bool encontrado = false;
        const auto espacio = LeerBDL::CrearDeObjeto(*lector, "SPACE ", nombre, encontrado);
        ASSERT_TRUE(encontrado);
        float altura = 0.0F;
        EXPECT_EQ(espacio->LeerReal("HEIGHT ", altura), 0);
        EXPECT_EQ(altura, 2.5F);
    }
}

TEST(LocaleComa, NumbersKeepTheirPoint) {
    // C conversions such as strtof follow the locale: with a decimal comma they would stop at the
    // point and turn 2.75 into 2.
    LocaleComa locale;
    if (!locale.Activa()) {
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    const char* texto = "$\n  X = 2.75\n  N = 12\n  L = ( 1.5, &D, 0.25 )\n  V1 = ( 0.5, 4.125 )\n";
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        const auto lector = Lector(texto, variante);
        float real = 0.0F;
        ASSERT_EQ(lector->LeerReal("X ", real), 0);
        EXPECT_EQ(real, 2.75F);
        int entero = 0;
        ASSERT_EQ(lector->LeerEntero("N ", entero), 0);
        EXPECT_EQ(entero, 12);
        std::vector<float> reales;
        ASSERT_EQ(lector->LeerListaRealesFija("L ", 3, reales), 0);
        EXPECT_EQ(reales, (std::vector<float>{1.5F, 1.5F, 0.25F}));
        // Only the last entry is compared, because a counted list gives the repeat mark as 1.5 in
        // Aerovia and as -1 in Termadex.
        ASSERT_EQ(lector->LeerListaReales("L ", reales), 3);
        EXPECT_EQ(reales[2], 0.25F);
        std::vector<VerticeBDL> puntos(1);
        lector->LeerVertices(puntos, 1);
        EXPECT_EQ(puntos[0].x, 0.5F);
        EXPECT_EQ(puntos[0].y, 4.125F);
    }
}

}  // namespace
