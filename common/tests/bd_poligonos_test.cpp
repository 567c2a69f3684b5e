/*
 * Loads block text into the project's polygon list and checks which outlines it holds, what
 * reaches the error list and what is written back. Cargar feeds the list, Buscar inspects the
 * result and Errores cuts the messages out of the error file. The lists are process-wide, so the
 * tests count on the fixture to start them empty and with the types registered. Later tests cover
 * the instances by type, emptying, releasing and removal, and one does the same for the drawing
 * list.
 */
#include "common/bd_poligonos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/bd_planos.h"
#include "common/leer_bdl.h"
#include "common/plano.h"
#include "common/poligono.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/tipos_comunes.h"

namespace {

constexpr const char* kRaya = "$ -----------------------------------";

class ListaPoligonos : public PruebaListaErrores {
  protected:
    void SetUp() override {
        PruebaListaErrores::SetUp();
        RegistrarTiposComunes();
    }

    static void Cargar(const std::string& texto) {
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        bdPoligonos::Instancia().LeerDeBDL(*lector);
    }

    static const Poligono* Buscar(const char* nombre) {
        // Gives null both when the name is not found and when the item found is not a Poligono;
        // the cast accepts a null pointer.
        return dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
    }

    // The messages of the error list, between its heading and its closing line; none while
    // nothing made the list.
    std::string Errores() const {
        const std::string texto = Fichero();
        const std::size_t inicio = texto.find("**** \r\n");
        if (inicio == std::string::npos) {
            return "";
        }
        // The heading's end is 7 characters long: four asterisks, a blank, CR and LF. The text
        // kept runs through the last line break, which leaves out a closing line that has none of
        // its own. With no message, that last break is the heading's, at inicio + 5, and the
        // length is inicio + 5 + 2 - (inicio + 7) = 0.
        const std::size_t mensajes = inicio + 7;
        return texto.substr(mensajes, texto.rfind("\r\n") + 2 - mensajes);
    }
};

// A floor that names an outline, then outlines of four and three vertices. The floor's own POLYGON
// key must not count as a block, so loading this gives two items.
constexpr const char* kProyecto =
    "\"P0\" = FLOOR\n   POLYGON = \"Suelo\"\n   ..\n"
    "\"Suelo\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 5, 0 )\n    V3   =( 5, 5 )\n"
    "    V4   =( 0, 5 )\n    ..\n"
    "\"Salon\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 2, 0 )\n    V3   =( 2, 2 )\n    ..\n";

TEST_F(ListaPoligonos, CargaCadaBloque) {
    Cargar(kProyecto);
    ASSERT_EQ(bdPoligonos::Instancia().NumeroHijos(), 2);
    ASSERT_NE(Buscar("Suelo"), nullptr);
    EXPECT_EQ(Buscar("Suelo")->NumeroVertices(), 4);
    EXPECT_EQ(Buscar("Suelo")->XVertice(2), 5.0F);
    EXPECT_EQ(Buscar("Salon")->NumeroVertices(), 3);
    EXPECT_EQ(Errores(), "");
}

TEST_F(ListaPoligonos, LasClavesNoSonCabeceras) {
    Cargar(
        "\"P0\" = FLOOR\n   POLYGON = \"Suelo\"\n   ..\n"
        "\"E1\" = SPACE\n   POLYGON = \"Salon\"\n   ..\n");
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);
}

TEST_F(ListaPoligonos, UnNombreYaCargadoSeSaltaYLaCargaSigue) {
    Cargar(
        "\"A\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n V3 = ( 1, 1 )\n ..\n"
        "\"A\" = POLYGON\n V1 = ( 7, 7 )\n V2 = ( 8, 7 )\n V3 = ( 8, 8 )\n V4 = ( 7, 8 )\n ..\n"
        "\"B\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 3, 0 )\n V3 = ( 3, 3 )\n ..\n");
    ASSERT_EQ(bdPoligonos::Instancia().NumeroHijos(), 2);
    // Three vertices, not four: the first block called "A" stands and the second is skipped
    // without a message. Finding "B" afterwards shows that the reading went on past the skipped
    // block.
    EXPECT_EQ(Buscar("A")->NumeroVertices(), 3);
    ASSERT_NE(Buscar("B"), nullptr);
    EXPECT_EQ(Buscar("B")->XVertice(1), 3.0F);
    EXPECT_EQ(Errores(), "");
}

TEST_F(ListaPoligonos, UnaSegundaImportacionConservaLosContornos) {
    Cargar(kProyecto);
    const Poligono* suelo = Buscar("Suelo");
    Cargar(kProyecto);
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 2);
    // The address is compared, so the second load has to leave the very same object in place; an
    // equal outline put there instead would fail.
    EXPECT_EQ(Buscar("Suelo"), suelo);
    EXPECT_EQ(Buscar("Suelo")->NumeroVertices(), 4);
    EXPECT_EQ(Errores(), "");
}

TEST_F(ListaPoligonos, UnBloqueQueNoSePuedeCortarDetieneLaCarga) {
    // The last block has no end line.
    Cargar(
        "\"A\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n V3 = ( 1, 1 )\n ..\n"
        "\"Roto\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n V3 = ( 1, 1 )\n");
    ASSERT_EQ(bdPoligonos::Instancia().NumeroHijos(), 2);
    EXPECT_EQ(Buscar("A")->NumeroVertices(), 3);
    // The broken outline stays in the list under its name but without vertices, so code that walks
    // the list after a failed load can meet an empty outline.
    EXPECT_EQ(Buscar("Roto")->NumeroVertices(), 0);
    EXPECT_EQ(Errores(), "Roto no se ha podido cargar.\r\n");
}

TEST_F(ListaPoligonos, UnaPalabraQueSoloEmpiezaPorPolygonNoEsUnContorno) {
    Cargar(
        "\"X\" = POLYGONAL\n ..\n"
        "\"A\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n V3 = ( 1, 1 )\n ..\n");
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 1);
    EXPECT_NE(Buscar("A"), nullptr);
}

TEST_F(ListaPoligonos, EscritaConSuCabecera) {
    std::ostringstream vacia;
    bdPoligonos::Instancia().EscribirBDL(vacia);
    const std::string cabecera =
        std::string("\n") + kRaya + "\n$             POLIGONOS\n" + kRaya + "\n$\n";
    // The heading is written even for an empty list.
    EXPECT_EQ(vacia.str(), cabecera);

    Cargar(kProyecto);
    // This outline has no vertices, and fewer than three write no block, so it leaves no trace in
    // the expected text. Nor does the floor of the loaded text, which is not an item of this list.
    bdPoligonos::Instancia().CrearHijoConNombre("Corto", kTipoPoligono, false);
    std::ostringstream llena;
    bdPoligonos::Instancia().EscribirBDL(llena);
    EXPECT_EQ(llena.str(), cabecera +
                               "\"Suelo\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 5, 0 )\n"
                               "    V3   =( 5, 5 )\n    V4   =( 0, 5 )\n    ..\n"
                               "\"Salon\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 2, 0 )\n"
                               "    V3   =( 2, 2 )\n    ..\n");
}

TEST_F(ListaPoligonos, InstanciasPorTipo) {
    bdPoligonos& proyecto = bdPoligonos::Instancia();
    EXPECT_EQ(&proyecto, bdPoligonos::InstanciaTipo(2));
    EXPECT_EQ(proyecto.ObtenerNombre(), "ListaPoligonos");
    EXPECT_EQ(proyecto.ObtenerTipoLibreria(), 2);
    bdPoligonos* programa = bdPoligonos::InstanciaTipo(3);
    ASSERT_NE(programa, nullptr);
    EXPECT_NE(programa, &proyecto);
    EXPECT_EQ(programa->ObtenerNombre(), "ListaPrograma");
    // Types other than 2 and 3 have no polygon list, so callers get null and not a new instance.
    for (const int otro : {0, 1, 4, 6}) {
        EXPECT_EQ(bdPoligonos::InstanciaTipo(otro), nullptr) << otro;
    }
    // A marker value: an unknown reference must leave the caller's text as it was, not clear it.
    std::string nombre = "sin tocar";
    programa->NombreLibreria("Otro", nombre);
    EXPECT_EQ(nombre, "sin tocar");
    programa->NombreLibreria("Nombre", nombre);
    EXPECT_EQ(nombre, "ListaPrograma");
}

TEST_F(ListaPoligonos, VaciarYLiberar) {
    Cargar(kProyecto);
    bdPoligonos::Vaciar(bdPoligonos::Instancia());
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);

    Cargar(kProyecto);
    // The list is filled again first, so the release acts on one that holds outlines. The next
    // Instancia() must then give an empty list with its usual name.
    bdPoligonos::LiberarInstancia(bdPoligonos::Instancia());
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);
    EXPECT_EQ(bdPoligonos::Instancia().ObtenerNombre(), "ListaPoligonos");
}

TEST_F(ListaPoligonos, UnContornoConElNombreDeLaListaNoEsLaLista) {
    bdPoligonos& lista = bdPoligonos::Instancia();
    // The outline look-up considers only the items, never the list that holds them, so with no
    // such outline the answer is null.
    EXPECT_EQ(lista.BuscarPoligono("ListaPoligonos"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The drawing list.

TEST_F(ListaPoligonos, ListaDePlanos) {
    bdPlanos& planos = bdPlanos::Instancia();
    EXPECT_EQ(planos.ObtenerNombre(), "Planos");
    std::ostringstream vacia;
    planos.EscribirBDL(vacia);
    const std::string cabecera = std::string(kRaya) + "\n$              Planos\n" + kRaya + "\n$\n";
    EXPECT_EQ(vacia.str(), cabecera);

    planos.CrearHijoConNombre("D", kTipoPlano, false);
    std::ostringstream llena;
    planos.EscribirBDL(llena);
    // The 13 characters after the heading are the first line of the block, its line end included:
    // 3 for the quoted name, 3 for the spaced equals sign, 5 for PLANE, a blank and the line feed.
    // The rest of the block is not compared.
    EXPECT_EQ(llena.str().substr(0, cabecera.size() + 13), cabecera + "\"D\" = PLANE \n");

    bdPlanos::Vaciar(planos);
    EXPECT_EQ(planos.NumeroHijos(), 0);
    // Puts an item back after the emptying, so that the release has something to drop.
    planos.CrearHijoConNombre("D", kTipoPlano, false);
    bdPlanos::LiberarInstancia();
    EXPECT_EQ(bdPlanos::Instancia().NumeroHijos(), 0);
}

// A floor and its space may both drop one outline: the second look-up finds nothing, and taking
// out nothing changes nothing.
TEST_F(ListaPoligonos, UnContornoQuitadoNoSeEncuentraYQuitarloOtraVezNoCambiaNada) {
    Cargar(kProyecto);
    bdPoligonos& lista = bdPoligonos::Instancia();
    // The owner returned is not kept, so the outline is destroyed at the end of this statement and
    // pointers to it must not be used afterwards.
    EXPECT_NE(lista.QuitarHijo(lista.BuscarPoligono("Suelo")), nullptr);
    EXPECT_EQ(lista.BuscarPoligono("Suelo"), nullptr);
    // The inner look-up gives null, and removing null hands back null.
    EXPECT_EQ(lista.QuitarHijo(lista.BuscarPoligono("Suelo")), nullptr);
    ASSERT_EQ(lista.NumeroHijos(), 1);
    EXPECT_EQ(lista.ObtenerHijo(0)->ObtenerNombre(), "Salon");
}

}  // namespace
