/*
 * Exercises a container that owns named children: adding and removing them, finding them by name,
 * proposing free names, and appending to lists the names, groups or images of those that pass a
 * filter. The children are of a small type that answers the filters' questions from a plain
 * record, so an expected list can be traced back to the records. The look-up by name is run with
 * few children and with many, and must give the same answers through renames and removals. The
 * list members are run from a table over one fixed library of five children.
 */
#include "common/contenedor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/indice_hijos.h"
#include "common/tests/prueba_modelo.h"

namespace {

// A child with the properties the list filters read.
struct Datos {
    // The one field without a default, so Datos{name} is enough for a child. Longer rows fill the
    // fields by position, so a change in their order changes what the rows mean.
    std::string nombre;
    std::string grupo = {};
    ListaTextos vigencia = {};
    ListaTextos tiposEdificio = {};
    std::string zona = {};
    std::string uso = {};
    std::string imagen = {};
    std::string completo = {};
};

// Being a Contenedor itself, it can hold children of its own, which the tests on grandchildren
// need.
class Elemento : public Contenedor {
  public:
    // The base is built before datos_, so the name is read from d before d is moved away. The body
    // must use datos_, since d is already moved from.
    explicit Elemento(Datos d) : Contenedor(d.nombre), datos_(std::move(d)) {
        Grupo = datos_.grupo;
        Imagen = datos_.imagen;
        // A child without a full name of its own takes its short name, so a search by full name
        // can still find it.
        NombreCompleto = datos_.completo.empty() ? Nombre : datos_.completo;
    }
    // Counts its destruction, when asked to.
    Elemento(std::string nombre, int* destruidos)
        : Contenedor(std::move(nombre)), destruidos_(destruidos) {}
    ~Elemento() override {
        if (destruidos_ != nullptr) {
            ++*destruidos_;
        }
    }

    // For any other property, valor keeps what the caller had in it.
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "Zona") {
            valor = datos_.zona;
        } else if (nombre == "Uso") {
            valor = datos_.uso;
        }
    }
    // Goes through CambiarNombre instead of assigning Nombre; the look-up tests below rename
    // children this way and expect the parent's search to follow.
    void PonerTexto(std::string_view nombre, std::string_view valor) override {
        if (nombre == "Nombre") {
            CambiarNombre(std::string(valor));
        }
    }
    // Replaces the contents of lista for the two properties it knows and leaves them alone for
    // others, unlike the container's list members, which append.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override {
        if (nombre == "Vigencia") {
            lista = datos_.vigencia;
        } else if (nombre == "Tipo edificio") {
            lista = datos_.tiposEdificio;
        }
    }

  private:
    Datos datos_;
    // Not owned, and null for children built from Datos. The counter must outlive the element,
    // because the destructor writes to it.
    int* destruidos_ = nullptr;
};

// The plain pointer is taken before the child is moved into the container. It stays valid for as
// long as the container, or whoever receives the child from QuitarHijo, keeps the child alive.
ObjetoBase* Anadir(Contenedor& c, std::string nombre) {
    auto hijo = std::make_unique<Elemento>(Datos{std::move(nombre)});
    ObjetoBase* visto = hijo.get();
    c.AnadirHijo(std::move(hijo));
    return visto;
}

ListaTextos Nombres(const Contenedor& c) {
    ListaTextos lista;
    c.ListarNombres(lista);
    return lista;
}

class ContenedorTest : public PruebaModelo {};

// The container matches its own name even with no children. The list members append, so an empty
// container leaves "previo" as the sole entry.
TEST_F(ContenedorTest, UnContenedorNuevoSoloSeEncuentraASiMismo) {
    Contenedor c("Planta");
    EXPECT_EQ(0, c.NumeroHijos());
    EXPECT_EQ(&c, c.BuscarPorNombre("Planta"));
    EXPECT_EQ(nullptr, c.BuscarPorNombre("Otra"));
    ListaTextos lista = {"previo"};
    c.ListarNombres(lista);
    c.ListarGrupos(lista);
    EXPECT_EQ(ListaTextos{"previo"}, lista);
}

// The container itself comes before a child of the same name, and the first of two equal children
// before the second. Case matters, and the search does not go down to grandchildren.
TEST_F(ContenedorTest, BuscaElMismoPrimeroLuegoSoloHijosDirectos) {
    Contenedor c("P01");
    ObjetoBase* tocayo = Anadir(c, "P01");
    ObjetoBase* primero = Anadir(c, "Ventana1");
    Anadir(c, "Ventana1");
    // The cast is valid because Anadir creates an Elemento, which is a Contenedor.
    Anadir(*static_cast<Contenedor*>(primero), "Nieto");
    EXPECT_EQ(&c, c.BuscarPorNombre("P01"));
    EXPECT_NE(tocayo, c.BuscarPorNombre("P01"));
    EXPECT_EQ(primero, c.BuscarPorNombre("Ventana1"));
    EXPECT_EQ(nullptr, c.BuscarPorNombre("ventana1"));
    EXPECT_EQ(nullptr, c.BuscarPorNombre("Nieto"));
}

// The child's short name M1 does not match here, and case matters. The container was given no full
// name and is found by its plain name.
TEST_F(ContenedorTest, BuscaPorNombreCompleto) {
    Contenedor c("Lib");
    c.AnadirHijo(std::make_unique<Elemento>(Datos{"M1", "", {}, {}, "", "", "", "Muro uno"}));
    EXPECT_EQ(c.ObtenerHijo(0), c.BuscarPorNombreCompleto("Muro uno"));
    EXPECT_EQ(nullptr, c.BuscarPorNombreCompleto("muro uno"));
    EXPECT_EQ(nullptr, c.BuscarPorNombreCompleto("M1"));
    EXPECT_EQ(&c, c.BuscarPorNombreCompleto("Lib"));
}

TEST_F(ContenedorTest, AnadirYQuitarConservanElOrden) {
    Contenedor c("C");
    Anadir(c, "a");
    ObjetoBase* b = Anadir(c, "b");
    Anadir(c, "c");
    EXPECT_EQ(&c, b->ObtenerPadre());
    // Ownership passes to quitado, which keeps b alive for the checks that follow.
    std::unique_ptr<ObjetoBase> quitado = c.QuitarHijo(b);
    ASSERT_EQ(b, quitado.get());
    EXPECT_EQ(nullptr, b->ObtenerPadre());
    EXPECT_EQ((ListaTextos{"a", "c"}), Nombres(c));
}

// A pointer to another container's child, or null, gives back null. The child must also keep its
// real parent, which would be lost if the parent were cleared before checking that it is a child.
TEST_F(ContenedorTest, QuitarLoQueNoEsHijoNoCambiaNada) {
    Contenedor c("C");
    Contenedor otro("Otro");
    Anadir(c, "a");
    ObjetoBase* ajeno = Anadir(otro, "x");
    EXPECT_EQ(nullptr, c.QuitarHijo(ajeno));
    EXPECT_EQ(nullptr, c.QuitarHijo(nullptr));
    EXPECT_EQ(&otro, ajeno->ObtenerPadre());
    EXPECT_EQ(ListaTextos{"a"}, Nombres(c));
}

// The index is signed, so the lower bound needs its own check as well as the upper one.
TEST_F(ContenedorTest, UnIndiceFueraDeRangoNoDaNada) {
    Contenedor c("C");
    ObjetoBase* a = Anadir(c, "a");
    EXPECT_EQ(a, c.ObtenerHijo(0));
    EXPECT_EQ(nullptr, c.ObtenerHijo(1));
    EXPECT_EQ(nullptr, c.ObtenerHijo(-1));
}

// The inner braces destroy the container before the count is checked. E, its child M, and E2 add
// up to 3; planta is a plain Contenedor and is not counted.
TEST_F(ContenedorTest, DestruirBorraHijosYNietos) {
    int destruidos = 0;
    {
        Contenedor planta("P");
        auto espacio = std::make_unique<Elemento>("E", &destruidos);
        espacio->AnadirHijo(std::make_unique<Elemento>("M", &destruidos));
        planta.AnadirHijo(std::move(espacio));
        planta.AnadirHijo(std::make_unique<Elemento>("E2", &destruidos));
    }
    EXPECT_EQ(3, destruidos);
}

// Listing neither clears the list nor drops repeats, so callers wanting a fresh list must pass an
// empty one, as Nombres does.
TEST_F(ContenedorTest, ListarDosVecesRepite) {
    Contenedor c("C");
    Anadir(c, "a");
    ListaTextos lista;
    c.ListarNombres(lista);
    c.ListarNombres(lista);
    EXPECT_EQ((ListaTextos{"a", "a"}), lista);
}

// The look-up by name follows renames and removals, and a name several children share stands
// for the first of them in child order; with few children (walked) and with many (filed).
class BusquedaPorNombre : public PruebaModeloCon<std::size_t> {};

TEST_P(BusquedaPorNombre, SigueAlHijoRenombradoOQuitado) {
    Contenedor c("Planta");
    // The filler decides which way of searching is used; the steps after it are the same for both
    // parameters.
    for (std::size_t i = 0; i < GetParam(); ++i) {
        Anadir(c, "Relleno" + std::to_string(i));
    }
    // Asks for the name before it exists, so that an answer of "none" must not be remembered once
    // A is added.
    EXPECT_EQ(c.BuscarPorNombre("A"), nullptr);
    ObjetoBase* a = Anadir(c, "A");
    ObjetoBase* b = Anadir(c, "B");
    ObjetoBase* otraB = Anadir(c, "B");

    // The children are now A, A, B. The first A is still a, which was added before b, and B stands
    // for otraB.
    b->PonerTexto("Nombre", "A");
    EXPECT_EQ(c.BuscarPorNombre("A"), a);
    EXPECT_EQ(c.BuscarPorNombre("B"), otraB);
    // With a renamed, the next child called A takes its place, so the search must answer b without
    // anything having been added.
    a->PonerTexto("Nombre", "C");
    EXPECT_EQ(c.BuscarPorNombre("A"), b);
    EXPECT_EQ(c.BuscarPorNombre("C"), a);

    // The returned pointer is dropped, so b is destroyed here. The search must have forgotten it,
    // or it would answer with a dangling pointer.
    c.QuitarHijo(b);
    EXPECT_EQ(c.BuscarPorNombre("A"), nullptr);
    // A child taken out and renamed is no longer the container's.
    std::unique_ptr<ObjetoBase> fuera = c.QuitarHijo(otraB);
    fuera->PonerTexto("Nombre", "C");
    EXPECT_EQ(c.BuscarPorNombre("C"), a);
    EXPECT_EQ(c.BuscarPorNombre("B"), nullptr);
    // Only a remains after the filler, so its new name is the last in the list.
    EXPECT_EQ(Nombres(c).back(), "C");
}

// Every child of a name, as a walk over the children finds them, in child order, through the
// same renames and removals.
TEST_P(BusquedaPorNombre, TodosLosDeUnNombreSonLosDelRecorrido) {
    Contenedor c("Planta");
    for (std::size_t i = 0; i < GetParam(); ++i) {
        Anadir(c, "Relleno" + std::to_string(i));
    }
    // The reference is a plain walk with TieneNombre, compared in order as well as in number.
    // "Planta" is the container's own name, which BuscarPorNombre would match but BuscarHijos must
    // not, "a" differs from A in case, and "Relleno0" exists just in the run with filler.
    const auto Comprobar = [&c](const char* paso) {
        for (const char* nombre : {"A", "B", "C", "a", "Relleno0", "Planta", ""}) {
            std::vector<ObjetoBase*> recorrido;
            for (int i = 0; i < c.NumeroHijos(); ++i) {
                if (c.ObtenerHijo(i)->TieneNombre(nombre)) {
                    recorrido.push_back(c.ObtenerHijo(i));
                }
            }
            EXPECT_EQ(c.BuscarHijos(nombre), recorrido) << paso << ": " << nombre;
            EXPECT_EQ(c.ContarHijos(nombre), recorrido.size()) << paso << ": " << nombre;
        }
    };
    Comprobar("vacio");
    ObjetoBase* a = Anadir(c, "A");
    ObjetoBase* b = Anadir(c, "B");
    Anadir(c, "B");
    Anadir(c, "A");
    Comprobar("repetidos");
    // The child b takes the name A after the fourth child already had it, but stands before it.
    // The results must follow child order, not the order in which the names were taken.
    b->PonerTexto("Nombre", "A");
    a->PonerTexto("Nombre", "C");
    Comprobar("renombrados");
    c.QuitarHijo(b);
    Comprobar("quitado");
}

// With 0 the container holds at most four children at a time; the other value passes the limit
// kHijosSinIndice by eight before the tests add their own.
INSTANTIATE_TEST_SUITE_P(Hijos, BusquedaPorNombre,
                         ::testing::Values(0, IndiceHijos::kHijosSinIndice + 8));

// Tries the container's name, an underscore and a number: 1 and 2 are taken, so 3 is given.
// NombreNumerado then goes on from the same counter, padded to three digits, so both expected
// names depend on where the counter stood at the start.
TEST_F(ContenedorTest, SiguienteNombreLibre) {
    Contenedor c("Espacio");
    Anadir(c, "Espacio_1");
    Anadir(c, "Espacio_2");
    EXPECT_EQ("Espacio_3", c.SiguienteNombreLibre());
    // The general counter now stands at 3.
    EXPECT_EQ("X004", Contenedor::NombreNumerado("X"));
}

// A free base name is returned as it is, even though Libre001 is taken. An empty base stands for
// the container's own name.
TEST_F(ContenedorTest, NombreLibreNumerado) {
    Contenedor c("C");
    Anadir(c, "Libre001");
    EXPECT_EQ("Libre", c.NombreLibreNumerado("Libre"));
    // The container's own name counts as taken.
    EXPECT_EQ("C001", c.NombreLibreNumerado(""));
    Anadir(c, "Muro");
    Anadir(c, "Muro002");
    // Muro001 is free as well, but it is not the answer: callers cannot count on getting the
    // lowest free number.
    EXPECT_EQ("Muro003", c.NombreLibreNumerado("Muro"));
}

// A list member run on the children below, and what it appends to its two lists.
struct CasoLista {
    const char* nombre;
    // Fixes the criterion, value and group of a call, so that members with different parameters
    // fit in one table. Members with a single output list ignore the second one, which must then
    // stay empty.
    std::function<void(const Contenedor&, ListaTextos&, ListaTextos&)> listar;
    ListaTextos lista1;
    ListaTextos lista2;
};

// Lets the test library print a failing row by its name, not as raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoLista& c) {
    return os << c.nombre;
}

class Listas : public PruebaModeloCon<CasoLista> {
  protected:
    void SetUp() override {
        // The base set-up runs first, before any child is created.
        PruebaModeloCon<CasoLista>::SetUp();
        // The rows are built to differ where the filters do. M3 has its period and building type
        // in lower case, M4 holds "DE", which contains E without being it, and its full name
        // differs from M1's in case. M5 is empty apart from its names, and its empty group is
        // still listed as a group.
        const Datos hijos[] = {
            {"M1", "Muros", {"D", "E", "F"}, {"Unifamiliar"}, "E1", "X", "m1.bmp", "Muro uno"},
            {"M2", "Muros", {"A", "B"}, {"Bloque"}, "A3", "Y", "m2.bmp", "Muro dos"},
            {"M3", "Cubiertas", {"e"}, {"unifamiliar"}, "E", "X", "m3.bmp", "Muro uno"},
            {"M4", "Muros", {"DE"}, {"Unifamiliar"}, "C1", "X", "m4.bmp", "muro UNO"},
            {"M5", "", {}, {}, "", "", "", "Otro"},
        };
        for (const Datos& d : hijos) {
            libreria_.AnadirHijo(std::make_unique<Elemento>(d));
        }
    }

    Contenedor libreria_{"Libreria"};
};

TEST_P(Listas, AnadeLosHijosQuePasan) {
    ListaTextos lista1;
    ListaTextos lista2;
    GetParam().listar(libreria_, lista1, lista2);
    EXPECT_EQ(GetParam().lista1, lista1);
    EXPECT_EQ(GetParam().lista2, lista2);
}

using L = ListaTextos;
using C = const Contenedor&;

// Expected lists follow child order. The members do not all compare in the same way: some look for
// the value inside an entry and heed case, others want the whole entry and ignore case. A
// comparison shared between them would break some of these rows.
INSTANTIATE_TEST_SUITE_P(Casos, Listas,
                         ::testing::Values(CasoLista{"Nombres",
                                                     [](C c, L& a, L&) { c.ListarNombres(a); },
                                                     {"M1", "M2", "M3", "M4", "M5"},
                                                     {}},
                                           CasoLista{"GruposUnaVez",
                                                     [](C c, L& a, L&) { c.ListarGrupos(a); },
                                                     {"Muros", "Cubiertas", ""},
                                                     {}},
                                           CasoLista{"CompletosDistintosSinMayusculas",
                                                     [](C c, L& a, L&) {
                                                         // The first spelling wins: M3 repeats M1's name and
                                                         // M4 differs from it in case, so both are dropped.
                                                         c.ListarNombresCompletosDistintos(a);
                                                     },
                                                     {"Muro uno", "Muro dos", "Otro"},
                                                     {}},
                                           CasoLista{"DeGrupo",
                                                     [](C c, L& a, L&) {
                                                         c.ListarNombresDeGrupo("Muros", a);
                                                     },
                                                     {"M1", "M2", "M4"},
                                                     {}},
                                           CasoLista{"CompletosDeGrupo",
                                                     [](C c, L& a, L&) {
                                                         // Unlike the list of distinct full names, this one
                                                         // keeps both "Muro uno" and "muro UNO".
                                                         c.ListarNombresCompletosDeGrupo("Muros",
                                                                                         a);
                                                     },
                                                     {"Muro uno", "Muro dos", "muro UNO"},
                                                     {}},
                                           CasoLista{"VigentesSubcadena",
                                                     [](C c, L& a, L&) {
                                                         // The value is looked for inside the entries, with
                                                         // case: M4 passes because "DE" contains E, while
                                                         // M3's "e" fails.
                                                         c.ListarNombresVigentes("Vigencia", "E",
                                                                                 a);
                                                     },
                                                     {"M1", "M4"},
                                                     {}},
                                           CasoLista{"VigentesValorEnLaZona",
                                                     [](C c, L& a, L&) {
                                                         // Here the child's zone must contain the value: "E1"
                                                         // and "E" contain E, while "A3", "C1" and M5's empty
                                                         // zone do not.
                                                         c.ListarNombresVigentes("Zona", "E", a);
                                                     },
                                                     {"M1", "M3"},
                                                     {}},
                                           CasoLista{"VigentesOtroCriterioIgual",
                                                     [](C c, L& a, L&) {
                                                         // No group is asked for, so M3 of Cubiertas passes
                                                         // along with the Muros. M2, whose use is Y, drops
                                                         // out.
                                                         c.ListarNombresVigentes("Uso", "X", a);
                                                     },
                                                     {"M1", "M3", "M4"},
                                                     {}},
                                           CasoLista{"VigentesDeGrupo",
                                                     [](C c, L& a, L&) {
                                                         c.ListarNombresVigentesDeGrupo(
                                                             "Vigencia", "E", "Muros", a);
                                                     },
                                                     {"M1", "M4"},
                                                     {}},
                                           CasoLista{"VigentesDeGrupoZonaEnElValor",
                                                     [](C c, L& a, L&) {
                                                         // The direction is the reverse of
                                                         // ListarNombresVigentes: the value must contain the
                                                         // child's zone. "E1 E2" contains M1's E1, but
                                                         // neither A3 nor C1.
                                                         c.ListarNombresVigentesDeGrupo(
                                                             "Zona", "E1 E2", "Muros", a);
                                                     },
                                                     {"M1"},
                                                     {}},
                                           CasoLista{"CompletosDeGrupoVigentesEntradaExacta",
                                                     [](C c, L& a, L&) {
                                                         // Whole entries are compared here, so M4's "DE" no
                                                         // longer passes for E and M1 alone remains.
                                                         c.ListarNombresCompletosDeGrupoVigentes(
                                                             "Vigencia", "E", "Muros", a);
                                                     },
                                                     {"Muro uno"},
                                                     {}},
                                           CasoLista{"CompletosDeGrupoVigentesSinMayusculas",
                                                     [](C c, L& a, L&) {
                                                         // Case is ignored in this comparison: M3's "e"
                                                         // matches E.
                                                         c.ListarNombresCompletosDeGrupoVigentes(
                                                             "Vigencia", "E", "Cubiertas", a);
                                                     },
                                                     {"Muro uno"},
                                                     {}},
                                           CasoLista{"PorZonaYVigenciaImagenYNombre",
                                                     [](C c, L& a, L& b) {
                                                         // Images go to the first list and names to the
                                                         // second, at matching positions. M4 passes again, so
                                                         // this member looks inside the entries.
                                                         c.ListarNombresPorZonaYVigencia(
                                                             "Vigencia", "E", "Muros", a, b);
                                                     },
                                                     {"m1.bmp", "m4.bmp"},
                                                     {"M1", "M4"}},
                                           CasoLista{"PorZonaYVigenciaConZonaSoloNombre",
                                                     [](C c, L& a, L& b) {
                                                         // With the zone as criterion no images are given:
                                                         // the names go to the first list and the second
                                                         // stays empty.
                                                         c.ListarNombresPorZonaYVigencia(
                                                             "Zona", "E1", "Muros", a, b);
                                                     },
                                                     {"M1"},
                                                     {}},
                                           CasoLista{"CompletosPorZonaYVigencia",
                                                     [](C c, L& a, L& b) {
                                                         // Repeated full names are kept, so that each one
                                                         // still lines up with its image.
                                                         c.ListarNombresCompletosPorZonaYVigencia(
                                                             "Vigencia", "E", "Muros", a, b);
                                                     },
                                                     {"m1.bmp", "m4.bmp"},
                                                     {"Muro uno", "muro UNO"}},
                                           CasoLista{"PorZonaVigenciaYEdificio",
                                                     [](C c, L& a, L& b) {
                                                         // M4 has the right building type, but its "DE" is
                                                         // not the entry E, so this member compares whole
                                                         // entries.
                                                         c.ListarNombresPorZonaVigenciaYEdificio(
                                                             "Vigencia", "E", "Muros",
                                                             "Unifamiliar", a, b);
                                                     },
                                                     {"m1.bmp"},
                                                     {"M1"}},
                                           CasoLista{"PorZonaVigenciaYEdificioOtroTipo",
                                                     [](C c, L& a, L& b) {
                                                         // Both conditions must hold for the same child: M2
                                                         // is the Bloque one but lacks E, and M1 has E but
                                                         // another type.
                                                         c.ListarNombresPorZonaVigenciaYEdificio(
                                                             "Vigencia", "E", "Muros", "Bloque", a,
                                                             b);
                                                     },
                                                     {},
                                                     {}},
                                           CasoLista{"PorZonaVigenciaYEdificioSinMayusculas",
                                                     [](C c, L& a, L& b) {
                                                         // The period and the building type both ignore case,
                                                         // so M3 passes with "e" and "unifamiliar".
                                                         c.ListarNombresPorZonaVigenciaYEdificio(
                                                             "Vigencia", "E", "Cubiertas",
                                                             "UNIFAMILIAR", a, b);
                                                     },
                                                     {"m3.bmp"},
                                                     {"M3"}},
                                           CasoLista{
                                               "CompletosPorZonaVigenciaYEdificioOtroCriterio",
                                               [](C c, L& a, L& b) {
                                                   // The building type does not filter under this
                                                   // criterion: M1 and M4 pass although "" is not among
                                                   // their types. The full names go to the first list,
                                                   // without images.
                                                   c.ListarNombresCompletosPorZonaVigenciaYEdificio(
                                                       "Uso", "X", "Muros", "", a, b);
                                               },
                                               {"Muro uno", "muro UNO"},
                                               {}},
                                           CasoLista{"PorAtributoNada",
                                                     [](C c, L& a,
                                                        L&) { c.ListarNombresPorAtributo(a, "X"); },
                                                     {},
                                                     {}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
