/*
 * Tests how VistasAplicacion routes its requests, with fake dialogs in place of the Qt ones. Four
 * factories go in, each labelled with a name, and four edit requests follow in the same order. A
 * fake writes its name to a shared list when it is run and keeps a shared count of living dialogs.
 * The list therefore shows which factory answered, and the count shows whether a dialog was left
 * alive.
 */
#include "app/vistas_aplicacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/prueba_vistas.h"
#include "envelope/pared_exterior.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

class VistasAplicacionTest : public PruebaVistas {};

// Each request makes the element's view, shows its dialog once and destroys both.
TEST_F(VistasAplicacionTest, CadaPeticionMuestraLaVistaDeSuElementoUnaVez) {
    std::vector<std::string> mostradas;
    int vivas = 0;
    const auto fabrica = [&](const char* nombre) {
        // The auto parameter lets one closure serve the four factory signatures, whose view types
        // differ.
        return [&mostradas, &vivas, nombre](auto& vista) -> std::unique_ptr<DialogoVista> {
            struct Dialogo : DialogoVista {
                Dialogo(std::vector<std::string>& m, int& v, const char* n)
                    : mostradas(m), vivas(v), nombre(n) {
                    ++vivas;
                }
                ~Dialogo() override { --vivas; }
                int MostrarModal() override {
                    mostradas.push_back(nombre);
                    return 1;
                }
                std::vector<std::string>& mostradas;
                int& vivas;
                const char* nombre;
            };
            (void)vista;
            return std::make_unique<Dialogo>(mostradas, vivas, nombre);
        };
    };
    VistasAplicacion vistas(
        {fabrica("edificio"), fabrica("planta"), fabrica("espacio"), fabrica("muro")});
    Planta planta("P01");
    Espacio espacio("E1");
    ParedExterior muro("M1");
    vistas.EditarEdificio(ElEdificio());
    vistas.EditarPlanta(planta);
    vistas.EditarEspacio(espacio);
    vistas.EditarMuro(muro);
    EXPECT_EQ(mostradas, (std::vector<std::string>{"edificio", "planta", "espacio", "muro"}));
    // Four constructions and four destructions bring the count back to 0.
    EXPECT_EQ(vivas, 0);
}

}  // namespace
