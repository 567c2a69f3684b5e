// The building's look-ups that the commands make through an index answer as the plain walks do:
// a neighbour by name (filed at once or sought as asked), the floors beyond a face, and whether a
// name is a space's of the building, on a building with names repeated across floors, a floor
// name borne twice, floors that name a missing or their own floor as previous, BDL names apart
// from the names shown and a child of a floor that is no space.

#include <algorithm>
#include <string>
#include <vector>

#include "enclosures/indice_espacios.h"
#include "enclosures/indice_horizontal.h"
#include "enclosures/lugar_horizontal.h"
#include "enclosures/tests/edificio_prueba.h"

namespace {

class IndicesEdificio : public PruebaEdificioSobre<::testing::Test> {
  protected:
    void SetUp() override {
        PruebaEdificioSobre<::testing::Test>::SetUp();
        const Contorno todo = Rectangulo(0, 0, 8, 4);
        Planta& p0 = NuevaPlanta("P0", todo);
        NuevoEspacio(p0, "A", Rectangulo(0, 0, 4, 4));
        NuevoEspacio(p0, "C", Rectangulo(4, 0, 8, 4), 3.0F, "LONG-NAME = \"Largo\"\n");
        Planta& p1 = NuevaPlanta("P1", todo, 3.0F);
        p1.PonerTexto("PlantaAnterior", "P0");
        NuevoEspacio(p1, "A", Rectangulo(0, 0, 4, 4));  // "A" also on P0, which comes first
        NuevoEspacio(p1, "E", Rectangulo(4, 0, 8, 4));
        // A second floor shown as "P1", over P0 too, with a child of the name "F" that is no
        // space before the space "F".
        Planta& otra = NuevaPlanta("Otra", todo, 3.0F);
        otra.PonerTexto("PlantaAnterior", "P0");
        const std::string pared = otra.CrearHijoConNombre("Pared", 5, false);
        NuevoEspacio(otra, "F", Rectangulo(0, 0, 8, 4));
        otra.BuscarHijo(pared)->PonerTexto("Nombre", "F");
        otra.PonerTexto("Nombre", "P1");
        Planta& p2 = NuevaPlanta("P2", todo, 6.0F);
        p2.PonerTexto("PlantaAnterior", "P1");
        NuevoEspacio(p2, "G", Rectangulo(0, 0, 8, 4));
        Planta& sola = NuevaPlanta("Sola", todo, 9.0F);
        sola.PonerTexto("PlantaAnterior", "Sola");
        NuevoEspacio(sola, "H", Rectangulo(0, 0, 8, 4));
        Planta& perdida = NuevaPlanta("Perdida", todo, 12.0F);
        perdida.PonerTexto("PlantaAnterior", "NoEsta");
        NuevoEspacio(perdida, "I", Rectangulo(0, 0, 8, 4));
        ASSERT_EQ(otra.ObtenerNombre(), "P1");
        ASSERT_EQ(otra.BuscarHijos("F").size(), 2U);
        ASSERT_EQ(dynamic_cast<Espacio*>(otra.BuscarHijo("F")), nullptr);
        ASSERT_EQ(ObtenerEdificio("Edificio").NumeroHijos(), 6);
    }

    static std::vector<const Espacio*> Espacios() {
        std::vector<const Espacio*> espacios;
        const Edificio& edificio = ObtenerEdificio("Edificio");
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            const ObjetoBase& planta = *edificio.ObtenerHijo(i);
            for (int j = 0; j < planta.NumeroHijos(); ++j) {
                if (const auto* espacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(j))) {
                    espacios.push_back(espacio);
                }
            }
        }
        return espacios;
    }

    static std::vector<std::string> Nombres() {
        return {"A", "C", "Largo", "E", "F", "G", "H", "I", "P0", "P1", "a", "", "NoEsta"};
    }
};

TEST_F(IndicesEdificio, ANeighbourSoughtAsAskedIsTheOneFiledAtOnce) {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const IndiceEspacios todo(edificio);
    const IndiceEspacios alPedir = IndiceEspacios::AlPedir(edificio);
    // Asked twice: the second answer comes from what the first one found.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const std::string& nombre : Nombres()) {
            EXPECT_EQ(alPedir.Buscar(nombre), todo.Buscar(nombre)) << nombre;
        }
    }
    // The first floor that holds the name wins, and a child that is no space is passed over.
    const auto& p0 = dynamic_cast<const Planta&>(*edificio.ObtenerHijo(0));
    EXPECT_EQ(alPedir.Buscar("A"), p0.BuscarHijo("A"));
    ASSERT_NE(alPedir.Buscar("F"), nullptr);
    EXPECT_EQ(alPedir.Buscar("F")->ObtenerPadre(), edificio.ObtenerHijo(2));
    EXPECT_EQ(alPedir.Buscar("C"), nullptr);  // its name shown is "Largo"
}

TEST_F(IndicesEdificio, TheIndexTellsTheFloorsBeyondAndTheBuildingsNamesAsTheWalksDo) {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const IndiceHorizontal todo(edificio);
    for (const Espacio* espacio : Espacios()) {
        for (const Cara cara : {Cara::Suelo, Cara::Techo}) {
            EXPECT_EQ(todo.PlantasAlOtroLado(*espacio, cara), PlantasAlOtroLado(*espacio, cara))
                << espacio->ObtenerNombre();
            for (const std::string& nombre : Nombres()) {
                EXPECT_EQ(todo.EsEspacioDelEdificio(*espacio, cara, nombre),
                          EsEspacioDelEdificio(*espacio, nombre))
                    << espacio->ObtenerNombre() << " " << nombre;
            }
        }
    }
    EXPECT_TRUE(EsEspacioDelEdificio(*Espacios().front(), "C"));  // a BDL name counts
}

// The index of one floor answers for that floor's tops as the building's index does, and
// looks at no other floor's spaces than those above it.
TEST_F(IndicesEdificio, OneFloorsIndexAnswersForItsTops) {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const IndiceHorizontal todo(edificio);
    const CajaRejilla caja = CajaDeEspacio(*Espacios().front());
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const ObjetoBase& planta = *edificio.ObtenerHijo(i);
        const IndiceHorizontal suyo(edificio, planta);
        std::vector<const ObjetoBase*> indexadas{&planta};
        for (int j = 0; j < planta.NumeroHijos(); ++j) {
            const auto* suyoEspacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(j));
            if (suyoEspacio == nullptr) {
                continue;
            }
            const Espacio& espacio = *suyoEspacio;
            EXPECT_EQ(suyo.PlantasAlOtroLado(espacio, Cara::Techo),
                      PlantasAlOtroLado(espacio, Cara::Techo));
            EXPECT_EQ(suyo.PlantasAlOtroLado(espacio, Cara::Suelo),
                      PlantasAlOtroLado(espacio, Cara::Suelo));
            for (const std::string& nombre : Nombres()) {
                EXPECT_EQ(suyo.EsEspacioDelEdificio(espacio, Cara::Techo, nombre),
                          EsEspacioDelEdificio(espacio, nombre));
            }
            if (indexadas.size() == 1) {
                for (const ObjetoBase* encima : PlantasAlOtroLado(espacio, Cara::Techo)) {
                    indexadas.push_back(encima);
                }
            }
        }
        for (int j = 0; j < edificio.NumeroHijos(); ++j) {
            const ObjetoBase& otra = *edificio.ObtenerHijo(j);
            const bool indexada =
                std::find(indexadas.begin(), indexadas.end(), &otra) != indexadas.end();
            EXPECT_EQ(suyo.Cerca(otra, caja).size(), indexada ? todo.Cerca(otra, caja).size() : 0U)
                << planta.ObtenerNombre() << " " << j;
        }
    }
}

// The indices kept from one command to the next answer after each change of the floors and
// spaces as ones built anew: the change moves the revision they are kept by.
struct CambioEdificio {
    const char* nombre;
    void (*cambiar)(Edificio& edificio);
};

class IndicesGuardados : public IndicesEdificio,
                         public ::testing::WithParamInterface<CambioEdificio> {};

TEST_P(IndicesGuardados, AnswerAsIndicesBuiltAnew) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    const auto Comparar = [&edificio](const char* cuando) {
        const IndiceEspacios& guardado = IndiceEspacios::DelEdificio(edificio);
        const IndiceEspacios nuevo(edificio);
        for (const char* nombre :
             {"A", "C", "Largo", "E", "F", "G", "H", "I", "J", "Nuevo", "P0", "P1"}) {
            EXPECT_EQ(guardado.Buscar(nombre), nuevo.Buscar(nombre)) << cuando << " " << nombre;
        }
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            const ObjetoBase& planta = *edificio.ObtenerHijo(i);
            const IndiceHorizontal suyo(edificio, planta);
            for (int j = 0; j < planta.NumeroHijos(); ++j) {
                if (const auto* espacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(j))) {
                    EXPECT_EQ(suyo.PlantasAlOtroLado(*espacio, Cara::Techo),
                              PlantasAlOtroLado(*espacio, Cara::Techo))
                        << cuando << " " << espacio->ObtenerNombre();
                }
            }
        }
    };
    Comparar("antes");
    GetParam().cambiar(edificio);
    Comparar("despues");
}

Planta& PlantaDe(Edificio& edificio, int i) {
    return dynamic_cast<Planta&>(*edificio.ObtenerHijo(i));
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, IndicesGuardados,
    ::testing::Values(
        CambioEdificio{"EspacioAnadido",
                       [](Edificio& e) { PlantaDe(e, 0).CrearHijoConNombre("J", 2, false); }},
        CambioEdificio{"EspacioQuitado",
                       [](Edificio& e) {
                           Planta& p0 = PlantaDe(e, 0);
                           p0.QuitarHijo(p0.BuscarHijo("A"));
                       }},
        CambioEdificio{
            "EspacioRenombrado",
            [](Edificio& e) { PlantaDe(e, 1).BuscarHijo("E")->PonerTexto("Nombre", "Nuevo"); }},
        CambioEdificio{"PlantaQuitada", [](Edificio& e) { e.QuitarHijo(e.ObtenerHijo(0)); }},
        CambioEdificio{"PlantaRenombrada",
                       [](Edificio& e) { PlantaDe(e, 1).PonerTexto("Nombre", "Sola"); }},
        CambioEdificio{"AnteriorCambiado",
                       [](Edificio& e) { PlantaDe(e, 3).PonerTexto("PlantaAnterior", "P0"); }},
        CambioEdificio{"CerramientoAnadido",
                       [](Edificio& e) {
                           dynamic_cast<Espacio&>(*PlantaDe(e, 0).BuscarHijo("A"))
                               .CrearHijoConNombre("Muro", 5, false);
                       }}),
    [](const ::testing::TestParamInfo<CambioEdificio>& info) { return info.param.nombre; });

}  // namespace
