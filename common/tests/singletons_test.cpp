#include "common/singletons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/contenedor.h"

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

// Made before main, so destroyed after every static that the program makes later: the order in
// which a container held by a long-lived object goes at the end of the process.
std::unique_ptr<Contenedor> contenedorAlFinal;

// The end of the process without a release of the singletons first, as a fatal exit takes it:
// the container's destruction resets the name counters after the singletons' statics are gone.
TEST(SingletonsDeathTest, UnContenedorDestruidoTrasLosSingletonsAlSalir) {
    EXPECT_EXIT(
        {
            singletons::RegistrarLiberacion(LiberarA);
            contenedorAlFinal = std::make_unique<Contenedor>("C");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
