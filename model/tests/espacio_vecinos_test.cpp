// A space's enclosures: removal with their outlines, repeated ones, the slab bookkeeping with its
// neighbours and the highlighted drawing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "common/bd_poligonos.h"
#include "common/escena_registrada.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/tests/prueba_modelo.h"
#include "model/tests/cerramiento_prueba.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"
#include "model/tests/servicios_prueba.h"

namespace {

using TextosDe = std::map<std::string, std::string>;

// Fixture for spaces with test enclosures: it adds the library of constructions, which gives slabs
// their thickness, and a recording scene, which shows what is drawn or removed.
class VecinosEspacio : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        servicios_ = std::make_unique<ServiciosPrueba>();
        PonerEscenaActual(&escena_);
    }

    static CerramientoPrueba& Anadir(Espacio& e, std::unique_ptr<CerramientoPrueba> c) {
        // The reference is taken before the move, which empties the pointer. The space owns the
        // enclosure from then on, so the reference holds just as long as the enclosure remains
        // there.
        CerramientoPrueba& r = *c;
        e.AnadirHijo(std::move(c));
        return r;
    }

    static std::unique_ptr<CerramientoPrueba> Cerramiento(const std::string& nombre,
                                                          TextosDe textos = {}) {
        return std::make_unique<CerramientoPrueba>(nombre, std::move(textos));
    }

    static std::string AlturaEscrita(Espacio& e) {
        std::ostringstream salida;
        e.EscribirBDLGeometria(salida);
        const std::string bloque = salida.str();
        const std::size_t i = bloque.find("HEIGHT        = ");
        // The searched text is 16 characters long, and the value after it is right-aligned in 14.
        // The padding is returned too, so 2.75 comes back with ten blanks in front.
        return i == std::string::npos ? "-" : bloque.substr(i + 16, 14);
    }

    std::unique_ptr<ServiciosPrueba> servicios_;
    EscenaRegistrada escena_;
};

// An outline shared by two enclosures must outlive the first removal: the uses go from 2 to 1 and
// PM stays in the database. Removing the last user takes PM out as well.
TEST_F(VecinosEspacio, QuitarHijoConservaElPoligonoMientrasOtroLoUse) {
    AnadirPoligono("PM", {{0, 0}, {1, 0}, {1, 1}});
    Espacio& e = EspacioEnPlanta("S1");
    ObjetoBase& primero = Anadir(e, Cerramiento("M1", {{"Poligono", "PM"}}));
    ObjetoBase& segundo = Anadir(e, Cerramiento("M2", {{"Poligono", "PM"}}));
    EXPECT_EQ(e.ContarUsosPoligono("PM"), 2);

    EXPECT_EQ(e.QuitarHijo(&primero), nullptr);
    EXPECT_EQ(e.NumeroHijos(), 1);
    EXPECT_NE(bdPoligonos::Instancia().BuscarPoligono("PM"), nullptr);
    e.QuitarHijo(&segundo);
    EXPECT_EQ(e.NumeroHijos(), 0);
    EXPECT_EQ(bdPoligonos::Instancia().BuscarPoligono("PM"), nullptr);
}

// Requests that must do no harm: a null pointer, and an enclosure that is not a child of this
// space.
TEST_F(VecinosEspacio, QuitarHijoSinPoligonoONuloOAjeno) {
    AnadirPoligono("PM", {{0, 0}, {1, 0}, {1, 1}});
    Espacio& e = EspacioEnPlanta("S1");
    Anadir(e, Cerramiento("M1", {{"Poligono", "Ninguno"}}));
    e.QuitarHijo(nullptr);
    // A local object that belongs to no space. Although it names PM and nothing else uses that
    // outline, PM must stay.
    CerramientoPrueba ajeno("M9", {{"Poligono", "PM"}});
    e.QuitarHijo(&ajeno);
    EXPECT_EQ(e.NumeroHijos(), 1);
    EXPECT_NE(bdPoligonos::Instancia().BuscarPoligono("PM"), nullptr);
    e.QuitarHijo(e.ObtenerHijo(0));
    EXPECT_EQ(e.NumeroHijos(), 0);
}

// The space's own outline counts as one use, so "P" has 1 + 2 = 3. The building reaches the same
// total through its floor.
TEST_F(VecinosEspacio, UsosDelPoligonoPorElEspacioYSusCerramientos) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Poligono", "P");
    Anadir(e, Cerramiento("M1", {{"Poligono", "P"}}));
    Anadir(e, Cerramiento("M2", {{"Poligono", "P"}}));
    Anadir(e, Cerramiento("M3", {{"Poligono", "Q"}}));
    EXPECT_EQ(e.ContarUsosPoligono("P"), 3);
    EXPECT_EQ(ObtenerEdificio("Edificio").ContarUsosPoligono("P"), 3);
}

// Half of the ceiling slabs is taken off the written height: 0.3 + 0.2 = 0.5, and 3 - 0.25 = 2.75.
// T3 adds nothing because its construction is not in the library, nor does M1, which stands on a
// side. Before AjustarForjados the height is written whole.
TEST_F(VecinosEspacio, ForjadosDelTechoAcortanLaAlturaEscrita) {
    servicios_->construcciones.AnadirHijo(std::make_unique<ConstruccionPrueba>("F30", 0.3F));
    servicios_->construcciones.AnadirHijo(std::make_unique<ConstruccionPrueba>("F20", 0.2F));
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Altura", "3");
    Anadir(e, Cerramiento("T1", {{"Origen", "TECHO"}, {"Construcción", "F30"}}));
    Anadir(e, Cerramiento("T2", {{"Origen", "TOP"}, {"Construcción", "F20"}}));
    Anadir(e, Cerramiento("T3", {{"Origen", "TECHO"}, {"Construcción", "Sin libreria"}}));
    Anadir(e, Cerramiento("M1", {{"Origen", "SPACE-V1"}, {"Construcción", "F30"}}));
    EXPECT_EQ(AlturaEscrita(e), "             3");

    e.AjustarForjados();
    // Clears what the first adjustment gathered; without it the second would add the same slabs
    // again, giving four thicknesses and not two.
    e.LimpiarVecinos();
    e.AjustarForjados();
    EXPECT_EQ(e.NumeroEspesores(), 2);
    EXPECT_FLOAT_EQ(e.EspesorForjado(0), 0.5F);
    EXPECT_EQ(AlturaEscrita(e), "          2.75");
}

// AjustarForjados on the upper space also writes into the one below. Both floor slabs name
// "Abajo", so the upper space lists it twice, but the lower one registers "Arriba" once and counts
// 0.25, not 0.5.
TEST_F(VecinosEspacio, ElSueloInformaAlEspacioDeAbajoUnaVezPorEspacio) {
    servicios_->construcciones.AnadirHijo(std::make_unique<ConstruccionPrueba>("F25", 0.25F));
    Espacio& abajo = EspacioEnPlanta("Abajo");
    Espacio& arriba = EspacioEnPlanta("Arriba");
    Anadir(arriba,
           Cerramiento("S1", {{"Origen", "SUELO"}, {"Construcción", "F25"}, {"Vecino", "Abajo"}}));
    Anadir(arriba,
           Cerramiento("S2", {{"Origen", "BOTTOM"}, {"Construcción", "F25"}, {"Vecino", "Abajo"}}));
    arriba.AjustarForjados();
    EXPECT_EQ(arriba.Vecinos(), (ListaTextos{"Abajo", "Abajo"}));
    EXPECT_EQ(arriba.NumeroEspesores(), 0);
    EXPECT_EQ(abajo.Vecinos(), (ListaTextos{"Arriba"}));
    EXPECT_EQ(abajo.NumeroEspesores(), 1);
    EXPECT_FLOAT_EQ(abajo.EspesorForjado(0), 0.25F);

    // Registering the same neighbour again changes nothing. A "BOTTOM" thickness goes to index 1
    // and is not counted by NumeroEspesores, while "LADO" adds the neighbour without any
    // thickness.
    abajo.RegistrarVecino("Otro", 0.1F, "BOTTOM");
    abajo.RegistrarVecino("Otro", 0.1F, "BOTTOM");
    abajo.RegistrarVecino("Lejano", 0.4F, "LADO");
    EXPECT_FLOAT_EQ(abajo.EspesorForjado(1), 0.1F);
    EXPECT_EQ(abajo.NumeroEspesores(), 1);
    EXPECT_EQ(abajo.Vecinos(), (ListaTextos{"Arriba", "Otro", "Lejano"}));

    // Called on the building, the clean-up passes down to the spaces and resets both the
    // neighbours and the thicknesses.
    ObtenerEdificio("Edificio").LimpiarVecinos();
    EXPECT_TRUE(abajo.Vecinos().empty());
    EXPECT_EQ(abajo.EspesorForjado(1), 0.0F);
}

// The mark set on the building goes down through the floor and the space and reaches each
// enclosure exactly once.
TEST_F(VecinosEspacio, ElUsoSePasaALosCerramientos) {
    Espacio& e = EspacioEnPlanta("S1");
    CerramientoPrueba& m1 = Anadir(e, Cerramiento("M1"));
    CerramientoPrueba& m2 = Anadir(e, Cerramiento("M2"));
    ObtenerEdificio("Edificio").MarcarUtilizado();
    EXPECT_EQ(m1.marcado, 1);
    EXPECT_EQ(m2.marcado, 1);
}

// Two enclosures are repeated when their points agree in the same direction, whatever vertex they
// start at: B is the outline of A begun at its third point. C runs the other way and stays, as
// does D without points. The second "A" goes because of its points, not its name.
TEST_F(VecinosEspacio, RepetidosSeBorranConSusVentanas) {
    Espacio& e = EspacioEnPlanta("S1");
    const std::vector<std::pair<float, float>> cuadro{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    Anadir(e, Cerramiento("A")).ConPuntos(cuadro);
    CerramientoPrueba& girado =
        Anadir(e, Cerramiento("B")).ConPuntos({{2, 3}, {0, 3}, {0, 0}, {2, 0}});
    auto ventana = std::make_unique<CerramientoPrueba>("V", TextosDe{}, 4);
    // Both drawing ids are read in advance, because the clean-up deletes the window and its wall.
    const int idVentana = ventana->ObtenerIdDibujo();
    girado.Con(std::move(ventana));
    const int idGirado = girado.ObtenerIdDibujo();
    Anadir(e, Cerramiento("C")).ConPuntos({{0, 0}, {0, 3}, {2, 3}, {2, 0}});  // reversed
    Anadir(e, Cerramiento("D"));                                              // no points
    Anadir(e, Cerramiento("A")).ConPuntos(cuadro);  // same name, same points

    e.EliminarElementosDuplicados();
    ListaTextos nombres;
    e.ListarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"A", "C", "D"}));
    std::vector<int> eliminados;
    for (const LlamadaEscena& llamada : escena_.Llamadas()) {
        if (llamada.operacion == OperacionEscena::Eliminar) {
            eliminados.push_back(llamada.id);
        }
    }
    ASSERT_EQ(eliminados.size(), 3U);  // the window, its wall, the second "A"
    // The window's drawing is removed before that of the wall it hangs from.
    EXPECT_EQ(eliminados[0], idVentana);
    EXPECT_EQ(eliminados[1], idGirado);
}

// The clean-up must cope with a space that has no enclosures. Highlighting makes two scene calls:
// hide everything, then pass the ids to show as text, the space's first and those of its
// enclosures after it.
TEST_F(VecinosEspacio, SinCerramientosNadaQueLimpiarYSoloSuDibujo) {
    Espacio& e = EspacioEnPlanta("S1");
    e.EliminarElementosDuplicados();
    EXPECT_EQ(e.NumeroHijos(), 0);
    e.ResaltarDibujo();
    ASSERT_EQ(escena_.Llamadas().size(), 2U);
    EXPECT_EQ(escena_.Llamadas()[0].operacion, OperacionEscena::OcultarTodos);
    EXPECT_EQ(escena_.Llamadas()[1].ids,
              (std::vector<std::string>{std::to_string(e.ObtenerIdDibujo())}));

    const ObjetoBase& m = Anadir(e, Cerramiento("M1"));
    e.ResaltarDibujo();
    EXPECT_EQ(escena_.Llamadas().back().ids,
              (std::vector<std::string>{std::to_string(e.ObtenerIdDibujo()),
                                        std::to_string(m.ObtenerIdDibujo())}));
}

// The clean-up names every enclosure it deletes, so that a missing one is never blamed on the
// command that made it.
class RepetidosNombrados : public PruebaListaErroresSobre<VecinosEspacio> {};

// B is reported together with the enclosure it matches, and A, the earlier one, is kept. C is
// reversed, so it gives no message, and the list ends with exactly one.
TEST_F(RepetidosNombrados, CadaCerramientoBorradoSeNombra) {
    Espacio& e = EspacioEnPlanta("S1");
    const std::vector<std::pair<float, float>> cuadro{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    Anadir(e, Cerramiento("A")).ConPuntos(cuadro);
    Anadir(e, Cerramiento("B")).ConPuntos({{2, 3}, {0, 3}, {0, 0}, {2, 0}});
    Anadir(e, Cerramiento("C")).ConPuntos({{0, 0}, {0, 3}, {2, 3}, {2, 0}});  // reversed
    e.EliminarElementosDuplicados();
    ListaTextos nombres;
    e.ListarNombres(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"A", "C"}));
    const std::vector<std::string> mensajes = MensajesDeLaLista();
    ASSERT_EQ(mensajes.size(), 1U) << ::testing::PrintToString(mensajes);
    // Compares the end of the message, so whatever the list puts before it does not matter.
    EXPECT_THAT(mensajes[0], ::testing::EndsWith(
                                 "B: coincide con A en el espacio S1; se elimina por repetido."));
}

// The windows and doors of a deleted enclosure go with it, each named, under its own kind.
TEST_F(RepetidosNombrados, CadaVentanaBorradaConSuCerramientoSeNombra) {
    Espacio& e = EspacioEnPlanta("S1");
    const std::vector<std::pair<float, float>> cuadro{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    Anadir(e, Cerramiento("P3-B-DORM-E3")).ConPuntos(cuadro);
    // The reference stays in use until the two openings are hung; after the clean-up it must not
    // be touched, as the enclosure is gone.
    CerramientoPrueba& repetido = Anadir(e, Cerramiento("P3-B-DORM-E3-bis")).ConPuntos(cuadro);
    for (const char* ventana : {"P3-B-DORM-E3-V1", "P3-B-DORM-E3-P1"}) {
        repetido.Con(std::make_unique<CerramientoPrueba>(ventana, TextosDe{}, 4));
    }
    e.EliminarElementosDuplicados();
    const std::vector<std::string> mensajes = MensajesDeLaLista();
    // One message for the enclosure and one for each of its two openings.
    ASSERT_EQ(mensajes.size(), 3U) << ::testing::PrintToString(mensajes);
    for (const std::string ventana : {"P3-B-DORM-E3-V1", "P3-B-DORM-E3-P1"}) {
        // Looks for each text anywhere in the list, so the order of the messages is left open. The
        // accented letters are single bytes, as in the space names.
        EXPECT_THAT(mensajes,
                    ::testing::Contains(::testing::EndsWith(
                        ventana + ": est\xE1 en P3-B-DORM-E3-bis, que se elimina por repetido; "
                                  "se elimina con \xE9l.")));
    }
}

// Points of a damaged outline: a distance that is no number never exceeds the tolerance, and
// such an enclosure was taken for a copy of the first one and deleted.
TEST_F(RepetidosNombrados, UnPuntoQueNoEsFinitoNoCoincideConNada) {
    // Any comparison with a quiet NaN is false, so a test for "farther than the tolerance" cannot
    // tell such points apart.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Espacio& e = EspacioEnPlanta("S1");
    Anadir(e, Cerramiento("Suelo")).ConPuntos({{0, 0}, {2, 0}, {2, 3}, {0, 3}});
    Anadir(e, Cerramiento("Muro")).ConPuntos({{0, 0}, {nan, 0}, {nan, nan}, {0, 3}});
    // The same points as "Muro", NaN included: even two equal damaged outlines are not taken for
    // copies of each other.
    Anadir(e, Cerramiento("Otro")).ConPuntos({{0, 0}, {nan, 0}, {nan, nan}, {0, 3}});
    Anadir(e, Cerramiento("Lejos")).ConPuntos({{0, 0}, {inf, 0}, {inf, 3}, {0, 3}});
    // Equal infinities are no match either: infinity minus infinity is NaN, so the distance to
    // "Lejos" is no number.
    Anadir(e, Cerramiento("Lejos2")).ConPuntos({{0, 0}, {inf, 0}, {inf, 3}, {0, 3}});
    e.EliminarElementosDuplicados();
    ListaTextos nombres;
    e.ListarNombres(nombres);
    // All five stay in the order in which they were added, although each shares (0, 0) and (0, 3)
    // with the others.
    EXPECT_EQ(nombres, (ListaTextos{"Suelo", "Muro", "Otro", "Lejos", "Lejos2"}));
    EXPECT_TRUE(MensajesDeLaLista().empty()) << ::testing::PrintToString(MensajesDeLaLista());
}

}  // namespace
