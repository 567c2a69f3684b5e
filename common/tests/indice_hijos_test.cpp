#include "common/indice_hijos.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/objeto_base.h"

namespace {

TEST(IndiceHijos, CadaTextoGuardaSusHijosEnElOrdenDeLlegadaAunqueCambienDeTexto) {
    ObjetoBase a("a");
    ObjetoBase b("b");
    ObjetoBase c("c");
    IndiceHijos indice;
    indice.Anadir(&a, "x");
    EXPECT_EQ(indice.Primero("x"), nullptr) << "nothing is filed before the index is active";
    indice.Activar();
    indice.Anadir(&a, "x");
    indice.Anadir(&b, "y");
    indice.Anadir(&c, "x");
    EXPECT_EQ(indice.Todos("x"), (std::vector<ObjetoBase*>{&a, &c}));

    // b came between a and c, and keeps that place under its new text.
    indice.Cambiar(&b, "x");
    EXPECT_EQ(indice.Todos("x"), (std::vector<ObjetoBase*>{&a, &b, &c}));
    EXPECT_EQ(indice.Primero("y"), nullptr);
    EXPECT_EQ(*indice.ClaveDe(&b), "x");

    indice.Cambiar(&a, "z");
    EXPECT_EQ(indice.Primero("x"), &b);
    indice.Quitar(&b);
    EXPECT_EQ(indice.Primero("x"), &c);
    EXPECT_EQ(indice.ClaveDe(&b), nullptr);

    // What is not filed changes nothing.
    indice.Quitar(&b);
    indice.Cambiar(&b, "z");
    EXPECT_EQ(indice.Todos("z"), (std::vector<ObjetoBase*>{&a}));
    EXPECT_TRUE(indice.Todos("").empty());
}

}  // namespace
