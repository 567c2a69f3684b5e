#include "common/indice_hijos.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/objeto_base.h"

namespace {

TEST(IndiceHijos, CadaTextoGuardaSusHijosEnElOrdenDeLlegadaAunqueCambienDeTexto) {
    ObjetoBase a("a");
    ObjetoBase b("b");
    ObjetoBase c("c");
    std::vector<std::unique_ptr<ObjetoBase>> otros;
    for (std::size_t i = 0; i < IndiceHijos::kHijosSinIndice; ++i) {
        otros.push_back(std::make_unique<ObjetoBase>("r"));
    }
    const auto hijo = [&](std::size_t i) { return otros[i].get(); };
    const auto nombre = [](const ObjetoBase& o) { return o.ObtenerNombre(); };
    IndiceHijos indice;
    EXPECT_FALSE(indice.Responde(otros.size() - 1, hijo, nombre));
    indice.Anadir(&a, "x");
    EXPECT_EQ(indice.Primero("x"), nullptr) << "nothing is filed before the index is active";
    // A container of many children has them filed, in order, on its first look-up.
    EXPECT_TRUE(indice.Responde(otros.size(), hijo, nombre));
    EXPECT_EQ(indice.Todos("r").size(), otros.size());
    EXPECT_EQ(indice.Primero("r"), otros.front().get());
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
