#include "common/singletons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string orden;
void LiberarA() {
    orden += "A";
}
void LiberarB() {
    orden += "B";
}

TEST(Singletons, LiberaLosRegistradosUnaVezCadaUnoDelUltimoAlPrimero) {
    orden.clear();
    singletons::RegistrarLiberacion(LiberarA);
    singletons::RegistrarLiberacion(LiberarB);
    singletons::RegistrarLiberacion(LiberarA);
    singletons::LiberarTodos();
    EXPECT_EQ(orden, "BA");
    singletons::LiberarTodos();
    EXPECT_EQ(orden, "BABA");
}

}  // namespace
