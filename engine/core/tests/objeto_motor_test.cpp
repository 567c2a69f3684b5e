/*
 * Checks how ObjetoBase answers searches by its three texts: a search returns the object itself
 * when the text matches exactly and null when it does not. The name comes from the constructor,
 * while the other texts are public fields that a test writes directly before searching. The last
 * test destroys a derived object through a base pointer.
 */
#include "engine/core/objeto_motor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using motor::ObjetoBase;

TEST(ObjetoMotor, NombreSeComparaExactamente) {
    ObjetoBase objeto("Excitacion");
    EXPECT_EQ(objeto.BuscarPorNombre("Excitacion"), &objeto);
    EXPECT_EQ(objeto.BuscarPorNombre("excitacion"), nullptr);
    EXPECT_EQ(objeto.BuscarPorNombre("Excitacion "), nullptr);
    EXPECT_EQ(objeto.BuscarPorNombre(""), nullptr);
}

TEST(ObjetoMotor, TextosVaciosTrasConstruir) {
    ObjetoBase objeto("Excitacion");
    // The full and second names start empty, so an empty search finds the object; the
    // constructor's name is not copied into them.
    EXPECT_EQ(objeto.BuscarPorNombreCompleto(""), &objeto);
    EXPECT_EQ(objeto.BuscarPorSegundoNombre(""), &objeto);
    EXPECT_EQ(objeto.BuscarPorNombreCompleto("Excitacion"), nullptr);
    EXPECT_EQ(objeto.marca, 0);
    EXPECT_EQ(objeto.numero, 0);
    EXPECT_EQ(objeto.marcaA, 0);
    EXPECT_EQ(objeto.marcaB, 0);
    EXPECT_TRUE(objeto.cuartoTexto.empty());
}

TEST(ObjetoMotor, SegundoNombreYNombreCompleto) {
    ObjetoBase objeto("A");
    objeto.segundoNombre = "B";
    objeto.nombreCompleto = "Nombre largo";
    EXPECT_EQ(objeto.BuscarPorSegundoNombre("B"), &objeto);
    EXPECT_EQ(objeto.BuscarPorSegundoNombre("A"), nullptr);
    EXPECT_EQ(objeto.BuscarPorNombreCompleto("Nombre largo"), &objeto);
    EXPECT_EQ(objeto.BuscarPorNombreCompleto("Nombre  largo"), nullptr);
}

// Derived objects are deleted through the root.
TEST(ObjetoMotor, DestruccionPorLaRaiz) {
    struct Derivado : ObjetoBase {
        explicit Derivado(bool& destruido) : ObjetoBase("D"), destruido_(destruido) {}
        ~Derivado() override { destruido_ = true; }
        bool& destruido_;
    };
    bool destruido = false;
    std::unique_ptr<ObjetoBase> objeto = std::make_unique<Derivado>(destruido);
    EXPECT_EQ(objeto->BuscarPorNombre("D"), objeto.get());
    // The derived destructor runs here because the root's is virtual; its flag lives outside the
    // object, so it can still be read afterwards.
    objeto.reset();
    EXPECT_TRUE(destruido);
}

}  // namespace
