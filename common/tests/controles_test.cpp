/*
 * Drives the marked list and the drop-down through their public fields: each test fills a control,
 * changes its marks or selection, and reads back the result. Marks and the selected index are
 * separate state, so both are checked; -1 means nothing is selected.
 */
#include "common/controles.h"

#include <gtest/gtest.h>

namespace {

TEST(ListaMarcas, MarcarSoloDejaUnaMarcaYLaSeleccion) {
    ListaMarcas lista;
    lista.Llenar({"a", "b", "c"});
    lista.marcas = {true, false, true};
    lista.MarcarSolo(1);
    EXPECT_EQ(lista.marcas, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(lista.Texto(), "b");
    // Index 7 is past the last element, 2: the old mark and selection go and nothing replaces
    // them.
    lista.MarcarSolo(7);
    EXPECT_EQ(lista.Marcados(), 0);
    EXPECT_EQ(lista.actual, -1);
}

TEST(ListaMarcas, BuscaElPrimeroExactoSinIgnorarMayusculas) {
    ListaMarcas lista;
    lista.Llenar({"Dormitorio 1", "dormitorio 10", "Dormitorio 10", "Dormitorio 10"});
    EXPECT_EQ(lista.Buscar("Dormitorio 10"), 2);
    EXPECT_EQ(lista.Buscar("Dormitorio"), -1);
    EXPECT_FALSE(lista.MarcarYSeleccionar("DORMITORIO 1"));
    EXPECT_EQ(lista.Marcados(), 0);
    EXPECT_TRUE(lista.MarcarYSeleccionar("Dormitorio 10"));
    EXPECT_EQ(lista.actual, 2);
    EXPECT_EQ(lista.Marcados(), 1);
}

TEST(ListaMarcas, QuitarMantieneLaSeleccionEnSuElemento) {
    ListaMarcas lista;
    lista.Llenar({"1", "2", "3"});
    lista.MarcarSolo(2);
    // Dropping element 0 moves the selected "3" from index 2 to 1, and its mark moves with it.
    lista.Quitar(0);
    EXPECT_EQ(lista.Texto(), "3");
    EXPECT_EQ(lista.marcas, (std::vector<bool>{false, true}));
    lista.Quitar(1);
    EXPECT_EQ(lista.actual, -1);
    EXPECT_EQ(lista.elementos, (ListaTextos{"2"}));
    lista.Quitar(5);
    EXPECT_EQ(lista.elementos.size(), 1U);
}

TEST(Desplegable, SeleccionarUnTextoAusenteNoMuestraNada) {
    Desplegable d;
    d.Llenar({"Ninguno", "Cocina"});
    d.Seleccionar("Cocina");
    EXPECT_EQ(d.actual, 1);
    EXPECT_EQ(d.texto, "Cocina");
    d.Seleccionar("Garaje");
    EXPECT_EQ(d.actual, -1);
    EXPECT_EQ(d.texto, "");
}

}  // namespace
