// Emptying the model: drawings removed, elements destroyed, outlines kept while still used.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/escena_registrada.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/tests/espacio_fijo.h"
#include "model/tests/poligonos_prueba.h"

namespace {

// An outline that says when it is destroyed.
class PoligonoVigilado : public Poligono {
  public:
    // Keeps a reference to the event list, so the list must outlive the outline.
    PoligonoVigilado(std::string nombre, std::vector<std::string>& sucesos)
        : Poligono(std::move(nombre)), sucesos_(sucesos) {}
    // Nombre can still be read, as a derived destructor's body runs before the base class is taken
    // down.
    ~PoligonoVigilado() override { sucesos_.push_back("destruido " + Nombre); }

  private:
    std::vector<std::string>& sucesos_;
};

// An enclosure or window that says when it loses its drawing and when it is destroyed.
class Vigilado : public Contenedor {
  public:
    Vigilado(std::string nombre, std::string poligono, std::vector<std::string>& sucesos)
        : Contenedor(std::move(nombre)), poligono_(std::move(poligono)), sucesos_(sucesos) {}
    // Reports before the children held by the base would go, so an element destroyed together with
    // its contents appears ahead of them in the list.
    ~Vigilado() override { sucesos_.push_back("destruido " + Nombre); }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "Poligono") {
            valor = poligono_;
        }
    }
    // Records its own call and passes nothing on to its children, so an entry for a window means
    // that the window itself was asked.
    void QuitarDibujo() override { sucesos_.push_back("sin dibujo " + Nombre); }

  private:
    std::string poligono_;
    std::vector<std::string>& sucesos_;
};

// Gives each test a recording scene, four outlines in the library and one list in which their
// events are kept in order.
class EliminarModelo : public PruebaModelo {
  protected:
    // The base is set up first. The scene must be in place before a floor works out its geometry,
    // because that is when it is drawn.
    void SetUp() override {
        PruebaModelo::SetUp();
        PonerEscenaActual(&escena_);
        for (const char* nombre : {"C1", "C2", "C3", "C4"}) {
            AnadirPoligono<PoligonoVigilado>(nombre, {{0, 0}, {1, 0}, {1, 1}}, sucesos_);
        }
    }

    // The outline is named before the geometry is worked out, and the floor is already in the
    // building by then. A name that is not in the library gives a floor without a drawing.
    Planta& NuevaPlanta(const std::string& nombre, const std::string& poligono) {
        auto planta = std::make_unique<Planta>(nombre);
        planta->PonerTexto("Poligono", poligono);
        Planta& p = *planta;
        ObtenerEdificio("Edificio").AnadirHijo(std::move(planta));
        p.CalcularGeometria3D();
        return p;
    }

    EscenaRegistrada escena_;
    std::vector<std::string> sucesos_;
};

// C1 is used by both floor P1 and space E1, C2 by space E2 alone, C4 by wall M1, and C3 by
// nothing.
TEST_F(EliminarModelo, UnPoligonoCompartidoSobreviveAlEspacioYSeVaConLaPlanta) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerTexto("Meteorologico", "Burgos");
    e.PonerTexto("Zona", "E1");
    e.FijarAsignacionGrupo("A>>>Simple nivel<<<Convencional");
    Planta& p1 = NuevaPlanta("P1", "C1");
    auto e1 = std::make_unique<EspacioFijo>("E1", 0.0F, "Acondicionado", 1, "C1");
    auto muro = std::make_unique<Vigilado>("M1", "C4", sucesos_);
    muro->AnadirHijo(std::make_unique<Vigilado>("V1", "", sucesos_));
    e1->AnadirHijo(std::move(muro));
    p1.AnadirHijo(std::move(e1));
    p1.AnadirHijo(std::make_unique<EspacioFijo>("E2", 0.0F, "Acondicionado", 1, "C2"));
    NuevaPlanta("P2", "Ausente");
    // P2 names an outline that doesn't exist, so the one drawing belongs to P1.
    ASSERT_EQ(escena_.Dibujos().size(), 1U);

    e.EliminarModelo();

    // Drawings go before anything is destroyed, and V1 goes before M1, so the window is removed
    // from its wall first. C2 leaves with its space, while C1 outlives E1 and leaves with P1. C4
    // is not released with its wall: it goes with the unused C3 when the library is emptied.
    EXPECT_EQ(sucesos_, (std::vector<std::string>{"sin dibujo M1", "sin dibujo V1", "destruido V1",
                                                  "destruido M1", "destruido C2", "destruido C1",
                                                  "destruido C3", "destruido C4"}));
    EXPECT_TRUE(escena_.Dibujos().empty());
    EXPECT_EQ(e.NumeroHijos(), 0);
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);
    std::string texto;
    e.ObtenerTexto("Localidad", texto);
    EXPECT_EQ(texto, "Ninguna");
    e.ObtenerTexto("Zona", texto);
    // The zone returns to the text for all zones and to green, but the group assignment is not
    // cleared with it.
    EXPECT_EQ(texto, "-- Todas --");
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Zona", color);
    EXPECT_EQ(color, kColorVerde);
    EXPECT_EQ(e.listaAsignacionesGrupos.size(), 1U);
}

// With no floors to release outlines early, the library drops them in the order they were added.
TEST_F(EliminarModelo, SinPlantasLiberaLaBibliotecaYReiniciaElLugar) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerTexto("Meteorologico", "Burgos");
    e.EliminarModelo();
    EXPECT_EQ(sucesos_, (std::vector<std::string>{"destruido C1", "destruido C2", "destruido C3",
                                                  "destruido C4"}));
    std::string texto;
    e.ObtenerTexto("Localidad", texto);
    EXPECT_EQ(texto, "Ninguna");
}

// Emptying the library alone would start with C1, so C3 at the front shows that it went with the
// floors. Four events for four outlines show that sharing didn't destroy it twice.
TEST_F(EliminarModelo, DosPlantasConElMismoPoligonoLoDejanHastaLaUltima) {
    NuevaPlanta("P1", "C3");
    NuevaPlanta("P1", "C3");
    ObtenerEdificio("Edificio").EliminarModelo();
    EXPECT_EQ(sucesos_.front(), "destruido C3");
    EXPECT_EQ(sucesos_.size(), 4U);
}

}  // namespace
