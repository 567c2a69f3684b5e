// The library container and the per-kind library instances: accessors, release, the load rules of
// each class, taking items out, emptying, copying and importing, the section banners.

#include "library/libreria.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/singletons.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/libreria_puentes.h"
#include "library/libreria_reglas_dxf.h"
#include "library/libreria_ventilacion.h"
#include "library/tests/prueba_libreria.h"

namespace {

// Lets the case tables name a library class as plain data. A new enumerator also needs its branch
// in Libreria, otherwise the helper returns null and a case would read that as a class that keeps
// no library.
enum class Clase {
    Materiales,
    Cerramientos,
    Marcos,
    Acristalamientos,
    Huecos,
    Puentes,
    ReglaDXF,
    Ventilacion
};

// The library of the class and kind, as its accessor by kind gives it; thermal bridges, which have
// none, under the list name "Puentes".
bdLibreria* Libreria(Clase clase, int tipo) {
    // The switch has no default, so a compiler that checks enum switches can point out a class
    // left without a branch. Each branch converts the concrete pointer to bdLibreria*, which lets
    // the table tests drive all the classes through the one interface.
    switch (clase) {
        case Clase::Materiales:
            return bdMateriales::Instancia(tipo);
        case Clase::Cerramientos:
            return bdCerramientos::Instancia(tipo);
        case Clase::Marcos:
            return bdMarcos::Instancia(tipo);
        case Clase::Acristalamientos:
            return bdAcristalamientos::Instancia(tipo);
        case Clase::Huecos:
            return bdHuecos::Instancia(tipo);
        case Clase::Puentes:
            // The name only matters when this call creates the library. As it is passed on each
            // request, a library created anew after a release is called "Puentes" again, which the
            // release table relies on.
            return bdPuentesTermicos::InstanciaConNombre("Puentes", tipo);
        case Clase::ReglaDXF:
            return bdReglaDXF::Instancia(tipo);
        case Clase::Ventilacion:
            return bdVentilacion::Instancia(tipo);
    }
    // Reached only with a value outside the enumerators.
    return nullptr;
}

// Gives null both when no item has the name and when the one found is not an ItemPrueba, since
// dynamic_cast passes null through. Tests that dereference the result at once rely on an earlier
// check of the item count or on having added the item themselves.
ItemPrueba* Item(bdLibreria& libreria, std::string_view nombre) {
    return dynamic_cast<ItemPrueba*>(libreria.BuscarPorNombre(nombre));
}

// Adds a test item and hands back a reference for setting its fields. The library owns the item,
// so the reference holds only until the item is taken out and destroyed, or the library is emptied
// or released. The default type 13 serves where the kind of item does not matter; the frame tests
// pass 11 and the DXF rules 157.
ItemPrueba& AnadirItem(bdLibreria& libreria, std::string nombre, int tipo = 13) {
    auto item = std::make_unique<ItemPrueba>(std::move(nombre), tipo);
    // Bound before the move, because afterwards the unique_ptr is null. The object itself stays
    // where it is on the heap, so the reference remains good.
    ItemPrueba& referencia = *item;
    libreria.AnadirHijo(std::move(item));
    return referencia;
}

// ---------------------------------------------------------------------------------------------
// Accessors by kind.

struct CasoInstancia {
    const char* nombre;
    Clase clase;
    int tipo;
    const char* lista;  // null: the class keeps no library of that kind
};

class InstanciaPorTipo : public PruebaLibreriaCon<CasoInstancia> {};

// A row with a null list name ends at the null check. For the others the library must start empty
// under its list name and know its own kind.
TEST_P(InstanciaPorTipo, CreaUnaVezConSuNombreDeLista) {
    const CasoInstancia& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, caso.tipo);
    if (caso.lista == nullptr) {
        EXPECT_EQ(libreria, nullptr);
        return;
    }
    ASSERT_NE(libreria, nullptr);
    EXPECT_EQ(libreria->ObtenerNombre(), caso.lista);
    EXPECT_EQ(libreria->ObtenerTipoLibreria(), caso.tipo);
    EXPECT_EQ(libreria->NumeroHijos(), 0);
    // A second request must give the same object, not an equal one, so pointers are compared.
    EXPECT_EQ(Libreria(caso.clase, caso.tipo), libreria);
}

// The kinds are not uniform. Kind 6 gives a library for materials and constructions, but null for
// frames, glazings, openings, bridges and DXF rules, and kind 1 gives null for materials. List
// names do not identify a class either: "ListaAcrEstandar" belongs to glazings, openings and
// ventilation, and "ListaMarEstandar" to both frames and DXF rules.
INSTANTIATE_TEST_SUITE_P(
    Tabla, InstanciaPorTipo,
    ::testing::Values(CasoInstancia{"Materiales0", Clase::Materiales, 0, "estandar"},
                      CasoInstancia{"Materiales2", Clase::Materiales, 2, "usuario"},
                      CasoInstancia{"Materiales3", Clase::Materiales, 3, "programa"},
                      CasoInstancia{"Materiales6", Clase::Materiales, 6, "Solucion"},
                      CasoInstancia{"Materiales1", Clase::Materiales, 1, nullptr},
                      CasoInstancia{"Cerramientos0", Clase::Cerramientos, 0, "ListaCerEstandar"},
                      CasoInstancia{"Cerramientos2", Clase::Cerramientos, 2, "ListaCerUsuario"},
                      CasoInstancia{"Cerramientos3", Clase::Cerramientos, 3, "ListaPrograma"},
                      CasoInstancia{"Cerramientos6", Clase::Cerramientos, 6, "ListaPrograma"},
                      CasoInstancia{"Marcos0", Clase::Marcos, 0, "ListaMarEstandar"},
                      CasoInstancia{"Marcos2", Clase::Marcos, 2, "ListaMarUsuario"},
                      CasoInstancia{"Marcos3", Clase::Marcos, 3, "ListaPrograma"},
                      CasoInstancia{"Marcos6", Clase::Marcos, 6, nullptr},
                      CasoInstancia{"Acristalamientos0", Clase::Acristalamientos, 0,
                                    "ListaAcrEstandar"},
                      CasoInstancia{"Acristalamientos6", Clase::Acristalamientos, 6, nullptr},
                      CasoInstancia{"Huecos0", Clase::Huecos, 0, "ListaAcrEstandar"},
                      CasoInstancia{"Huecos2", Clase::Huecos, 2, "ListaAcrUsuario"},
                      CasoInstancia{"Huecos6", Clase::Huecos, 6, nullptr},
                      CasoInstancia{"Puentes3", Clase::Puentes, 3, "Puentes"},
                      CasoInstancia{"Puentes6", Clase::Puentes, 6, nullptr},
                      CasoInstancia{"ReglaDXF0", Clase::ReglaDXF, 0, "ListaMarEstandar"},
                      CasoInstancia{"ReglaDXF3", Clase::ReglaDXF, 3, "ListaPrograma"},
                      CasoInstancia{"ReglaDXF6", Clase::ReglaDXF, 6, nullptr},
                      CasoInstancia{"Ventilacion0", Clase::Ventilacion, 0, "ListaAcrEstandar"},
                      CasoInstancia{"Ventilacion3", Clase::Ventilacion, 3, "ListaPrograma"}),
    kPorNombre);

using Librerias = PruebaListaErroresSobre<PruebaLibreria>;

// Sharing the name "ListaPrograma" must not make two classes share an instance, as would happen if
// instances were looked up by list name.
TEST_F(Librerias, LasQueCompartenNombreDeListaSonDistintas) {
    // Held as base pointers so that libraries of different classes can be compared with each
    // other.
    const std::vector<bdLibreria*> programa = {
        bdCerramientos::Instancia(3), bdMarcos::Instancia(3),   bdAcristalamientos::Instancia(3),
        bdHuecos::Instancia(3),       bdReglaDXF::Instancia(3), bdVentilacion::Instancia(3)};
    for (std::size_t i = 0; i < programa.size(); ++i) {
        EXPECT_EQ(programa[i]->ObtenerNombre(), "ListaPrograma");
        // Starting at i + 1 compares each pair once and never a library with itself: 15
        // comparisons for the six libraries.
        for (std::size_t j = i + 1; j < programa.size(); ++j) {
            EXPECT_NE(programa[i], programa[j]);
        }
    }
}

// A name given to InstanciaConNombre counts only if that call creates the library. Here "Estandar"
// creates kind 0, so the later request with "Otra" returns the same object with its name
// unchanged. A name does not bring a missing kind into being either: frames of kind 6 stay null.
TEST_F(Librerias, ConNombreSoloNombraLaQueCrea) {
    bdMateriales* estandar = bdMateriales::InstanciaConNombre("Estandar", 0);
    EXPECT_EQ(estandar->ObtenerNombre(), "Estandar");
    EXPECT_EQ(bdMateriales::Instancia(0), estandar);
    EXPECT_EQ(bdMateriales::InstanciaConNombre("Otra", 0), estandar);
    EXPECT_EQ(estandar->ObtenerNombre(), "Estandar");
    EXPECT_EQ(bdMarcos::InstanciaConNombre("Programa", 6), nullptr);
}

// The materials passed at creation become the ones the constructions are bound to, for kinds 3 and
// 6. Kind 6 differs in its name: it ignores the "Cuarta" it is given and is called
// "ListaPrograma".
TEST_F(Librerias, CerramientosConNombreSeLiganASusMateriales) {
    // The materials must exist first, as their pointer is an argument of the calls that create the
    // constructions.
    bdMateriales* propios = bdMateriales::InstanciaConNombre("Programa", 3);
    EXPECT_EQ(bdCerramientos::InstanciaConNombre("Programa", propios, 3)->Materiales(), propios);
    bdCerramientos* cuarta = bdCerramientos::InstanciaConNombre("Cuarta", propios, 6);
    EXPECT_EQ(cuarta->ObtenerNombre(), "ListaPrograma");
    EXPECT_EQ(cuarta->Materiales(), propios);
    // The standard library takes none: it uses the standard materials.
    EXPECT_EQ(bdCerramientos::InstanciaConNombre("Estandar", propios, 0)->Materiales(),
              bdMateriales::Instancia(0));
}

// ---------------------------------------------------------------------------------------------
// Release.

struct CasoLiberar {
    const char* nombre;
    Clase clase;
    // The name expected of the library that the accessor creates after the release, not of the one
    // released.
    const char* listaTrasLiberar;
};

class LiberarLibreria : public PruebaLibreriaCon<CasoLiberar> {};

// The item "X" is there so that an empty library afterwards shows that a new one was made. The new
// pointer is not compared with the old one, since an allocator may give out the same address
// again, and the old pointer must not be used once its library has been released.
TEST_P(LiberarLibreria, LaSiguientePeticionDaOtraVaciaConElNombreDelAcceso) {
    const CasoLiberar& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, 3);
    AnadirItem(*libreria, "X");
    libreria->LiberarInstancia();
    bdLibreria* nueva = Libreria(caso.clase, 3);
    EXPECT_EQ(nueva->NumeroHijos(), 0);
    EXPECT_EQ(nueva->ObtenerNombre(), caso.listaTrasLiberar);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LiberarLibreria,
    ::testing::Values(CasoLiberar{"Materiales", Clase::Materiales, "programa"},
                      CasoLiberar{"Cerramientos", Clase::Cerramientos, "ListaPrograma"},
                      CasoLiberar{"Marcos", Clase::Marcos, "ListaPrograma"},
                      CasoLiberar{"Acristalamientos", Clase::Acristalamientos, "ListaPrograma"},
                      CasoLiberar{"Huecos", Clase::Huecos, "ListaPrograma"},
                      CasoLiberar{"Puentes", Clase::Puentes, "Puentes"},
                      CasoLiberar{"ReglaDXF", Clase::ReglaDXF, "ListaPrograma"},
                      CasoLiberar{"Ventilacion", Clase::Ventilacion, "ListaPrograma"}),
    kPorNombre);

// The name given at creation is not remembered across a release. The plain accessor creates the
// next library, so "Programa" gives way to the list name of kind 3.
TEST_F(Librerias, LaQueSeCreoConNombreVuelveConElDelAcceso) {
    bdMarcos::InstanciaConNombre("Programa", 3)->LiberarInstancia();
    EXPECT_EQ(bdMarcos::Instancia(3)->ObtenerNombre(), "ListaPrograma");
}

// Each kind is released on its own: releasing the materials of kind 3 must leave the item held by
// kind 0.
TEST_F(Librerias, LiberarUnTipoDejaLosDemas) {
    AnadirItem(*bdMateriales::Instancia(0), "M");
    bdMateriales::Instancia(3)->LiberarInstancia();
    EXPECT_EQ(bdMateriales::Instancia(0)->NumeroHijos(), 1);
}

// Covers two classes and two kinds, so that a class or kind which escaped the common release would
// show up. The frames are first created under another name; finding "ListaMarEstandar" afterwards
// proves that the instance was replaced and not merely emptied.
TEST_F(Librerias, LaLiberacionDeLosSingletonsLasVaciaTodas) {
    bdMarcos::InstanciaConNombre("Estandar", 0);
    AnadirItem(*bdMarcos::Instancia(0), "M", 11);
    AnadirItem(*bdMateriales::Instancia(6), "M");
    singletons::LiberarTodos();
    EXPECT_EQ(bdMarcos::Instancia(0)->ObtenerNombre(), "ListaMarEstandar");
    EXPECT_EQ(bdMarcos::Instancia(0)->NumeroHijos(), 0);
    EXPECT_EQ(bdMateriales::Instancia(6)->NumeroHijos(), 0);
}

// ---------------------------------------------------------------------------------------------
// Loading.

// Two blocks of the name A (the first one first), one of B between them, one of C after them.
std::string BloquesConDuplicado(std::string_view palabra) {
    // Copied into a string because a string_view cannot be joined to a literal with +.
    const std::string p(palabra);
    return "\"A\" = " + p + "\n   VALUE = primero\n   ..\n" +  //
           "\"B\" = " + p + "\n   VALUE = otro\n   ..\n" +     //
           "\"A\" = " + p + "\n   VALUE = segundo\n   ..\n" +  //
           "\"C\" = " + p + "\n   VALUE = tercero\n   ..\n";
}

// What loading does to an item's full name: it becomes the name of the library's list, becomes the
// item's own name, or is left alone, which for a test item means empty.
enum class Completo { NombreLista, NombreItem, SinCambio };

struct CasoCarga {
    const char* nombre;
    Clase clase;
    const char* palabra;
    int lecturasDeA;  // the block of a name already held is skipped (1) or read again (2)
    Completo completo;
};

class CargaDeLibreria : public PruebaListaErroresSobre<PruebaLibreriaCon<CasoCarga>> {};

// The blocks come in the order A, B, A, C and must give three items in the order A, B, C, so the
// repeated A neither adds an item nor stops the load before C. In both variants the value stays
// "primero": a class that reads A twice finds the first block again by its name, so only the
// reading count tells the two apart.
TEST_P(CargaDeLibreria, UnNombreRepetidoSeSaltaOSeReleeYLaCargaSigue) {
    const CasoCarga& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, 0);
    const auto lector = LectorDe(BloquesConDuplicado(caso.palabra));
    libreria->LeerDeBDL(*lector);

    // An assertion and not an expectation, because the loop below indexes three children and would
    // go past the end of a shorter list.
    ASSERT_EQ(libreria->NumeroHijos(), 3);
    const std::vector<std::string> nombres = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(libreria->ObtenerHijo(i)->ObtenerNombre(), nombres[i]);
    }
    ItemPrueba* a = Item(*libreria, "A");
    EXPECT_EQ(a->valor, "primero");
    EXPECT_EQ(a->lecturas, caso.lecturasDeA);
    EXPECT_EQ(Item(*libreria, "C")->valor, "tercero");
    const std::string completo = caso.completo == Completo::NombreLista  ? libreria->ObtenerNombre()
                                 : caso.completo == Completo::NombreItem ? "A"
                                                                         : "";
    EXPECT_EQ(a->ObtenerNombreCompleto(), completo);
    // A repeated name is not an error for the load, so nothing reaches the error list.
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

// Constructions are the one class here that reads again (2) instead of skipping (1). Ventilation
// has no row because its load takes nothing, which a test further down checks.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CargaDeLibreria,
    ::testing::Values(
        CasoCarga{"Materiales", Clase::Materiales, "MATERIAL", 1, Completo::NombreLista},
        CasoCarga{"Cerramientos", Clase::Cerramientos, "LAYERS", 2, Completo::SinCambio},
        CasoCarga{"Marcos", Clase::Marcos, "NAME-FRAME", 1, Completo::NombreItem},
        CasoCarga{"Acristalamientos", Clase::Acristalamientos, "GLASS-TYPE", 1,
                  Completo::NombreItem},
        CasoCarga{"Huecos", Clase::Huecos, "GAP", 1, Completo::SinCambio},
        CasoCarga{"Puentes", Clase::Puentes, "BRIDGE", 1, Completo::NombreItem},
        CasoCarga{"ReglaDXF", Clase::ReglaDXF, "DXF-RULE", 1, Completo::NombreItem}),
    kPorNombre);

// A project's block of a name already held is not taken, yet the engine reads it as written: while
// the project's load notes values not taken, its number that is none is noted as a read one's is.
// A catalogue read amid that load notes nothing.
TEST_P(CargaDeLibreria, UnNumeroQueNoLoEsSeAnotaAunqueElBloqueSeSalte) {
    const CasoCarga& caso = GetParam();
    const std::string p(caso.palabra);
    // "1,5" is no number for the reader because of its decimal comma. The same reader serves both
    // loads below, so a load must find the block again after an earlier one has passed over it.
    const auto lector = LectorDe("\"A\" = " + p + "\n   NUMBER = 1,5\n   ..\n");
    // Must be alive before the loads start, since it collects what is noted during its lifetime.
    const RegistroValoresNoTomados registro;
    {
        // Silences the notes until the end of the inner block. Without that block it would last
        // through the project's load too, and the single note expected below would be missing.
        const SinAnotarValoresNoTomados catalogo;
        Libreria(caso.clase, 0)->LeerDeBDL(*lector);
    }
    EXPECT_TRUE(registro.Valores().empty());
    // Puts A in the library beforehand, so the block read next has a name already held. The value
    // 1 is what must survive: the final check would fail if the block's number were taken or
    // reset.
    AnadirItem(*Libreria(caso.clase, 3), "A").numero = 1.0F;
    Libreria(caso.clase, 3)->LeerDeBDL(*lector);
    ASSERT_EQ(registro.Valores().size(), 1U);
    EXPECT_EQ(registro.Valores()[0].elemento, "\"A\" = " + p);
    EXPECT_EQ(registro.Valores()[0].clave, "NUMBER");
    EXPECT_EQ(registro.Valores()[0].valor, "1,5");
    EXPECT_EQ(Item(*Libreria(caso.clase, 3), "A")->numero, 1.0F);
}

// A later block of a name the load does not take (skipped, or the first one read again) is read
// by the engine as written: that block itself is judged, never the first of its name again. The
// item keeps the first block's values; a sound later block notes nothing. Alike under a name with
// blanks and an accented letter.
TEST_P(CargaDeLibreria, UnSegundoBloqueDeUnNombreSeJuzgaEl) {
    const CasoCarga& caso = GetParam();
    const std::string p(caso.palabra);
    // The second name has blanks and an accented letter held as a single byte, not as UTF-8, so
    // finding the header of a later block must not depend on simple names.
    for (const std::string nombre : {"A",
                                     "Mortero de cal \xE1"
                                     "rida"}) {
        SCOPED_TRACE(nombre);
        // Builds a block of the current name with the given number. It captures by reference, so
        // it must not outlive this pass of the loop.
        const auto bloque = [&](const char* numero) {
            return "\"" + nombre + "\" = " + p + "\n   NUMBER = " + numero + "\n   ..\n";
        };
        // Made anew for each name, so the count of one note is not mixed with the note of the
        // previous pass.
        const RegistroValoresNoTomados registro;
        // Three blocks share the name, with the numbers 1, "1,5" and 2, and B stands between the
        // first two. Judging the first block each time would note nothing, as 1 is sound; judging
        // each block itself notes "1,5" once, and the 2 after it adds nothing.
        const auto lector =
            LectorDe(bloque("1") + "\"B\" = " + p + "\n   ..\n" + bloque("1,5") + bloque("2"));
        bdLibreria* libreria = Libreria(caso.clase, 3);
        libreria->LeerDeBDL(*lector);
        ASSERT_EQ(registro.Valores().size(), 1U);
        EXPECT_EQ(registro.Valores()[0].elemento, "\"" + nombre + "\" = " + p);
        EXPECT_EQ(registro.Valores()[0].clave, "NUMBER");
        EXPECT_EQ(registro.Valores()[0].valor, "1,5");
        EXPECT_EQ(Item(*libreria, nombre)->numero, 1.0F);
        // Both passes use the same library. Without this, B would already be held when the second
        // name is loaded.
        libreria->Vaciar();
    }
}

// The keyword has to be the whole word after the equals sign of a block's header. Here MATERIAL
// appears as an attribute and as a quoted text inside a LAYERS block, and then as the beginning of
// the longer word MATERIALES; none of these makes an item.
TEST_F(Librerias, SoloCuentanLasCabeceras) {
    const auto lector = LectorDe(
        "\"Muro\" = LAYERS\n   MATERIAL = ( \"MATERIAL\", \"Yeso\" )\n   ..\n"
        "\"Otro\" = MATERIALES\n   ..\n");
    bdMateriales::Instancia(0)->LeerDeBDL(*lector);
    EXPECT_EQ(bdMateriales::Instancia(0)->NumeroHijos(), 0);
}

// Block B lacks its closing "..". Its item is in the library all the same, but it was never read,
// so a count of two does not mean two loaded items. A, complete and earlier, keeps its value, and
// the failure leaves one message with the keyword and the item's name.
TEST_F(Librerias, UnBloqueSinFinDetieneLaCargaConUnaLinea) {
    const auto lector = LectorDe(
        "\"A\" = MATERIAL\n   VALUE = 1\n   ..\n"
        "\"B\" = MATERIAL\n   VALUE = 2\n");
    bdMateriales* materiales = bdMateriales::Instancia(0);
    materiales->LeerDeBDL(*lector);
    ASSERT_EQ(materiales->NumeroHijos(), 2);
    EXPECT_EQ(Item(*materiales, "A")->valor, "1");
    EXPECT_EQ(Item(*materiales, "B")->lecturas, 0);
    EXPECT_EQ(MensajesDeLaLista(),
              std::vector<std::string>{"MATERIAL: B no se ha cargado correctamente."});
}

// A search by name looks among the items and not at the library itself, so the list's own name
// finds nothing at first. If it matched the library, the load would take the block for a repeated
// name and skip it.
TEST_F(Librerias, UnItemPuedeLlamarseComoLaLista) {
    bdMarcos* marcos = bdMarcos::Instancia(0);
    EXPECT_EQ(marcos->BuscarPorNombre("ListaMarEstandar"), nullptr);
    const auto lector = LectorDe("\"ListaMarEstandar\" = NAME-FRAME\n   VALUE = 7\n   ..\n");
    marcos->LeerDeBDL(*lector);
    ASSERT_EQ(marcos->NumeroHijos(), 1);
    EXPECT_EQ(marcos->ObtenerHijo(0)->ObtenerNombre(), "ListaMarEstandar");
    EXPECT_EQ(Item(*marcos, "ListaMarEstandar")->valor, "7");
}

// Even a well-formed block is passed over silently: no item and no message.
TEST_F(Librerias, LaVentilacionNoCargaNada) {
    const auto lector = LectorDe("\"V\" = VENTILATION-ELEMENT\n   VALUE = 1\n   ..\n");
    bdVentilacion::Instancia(0)->LeerDeBDL(*lector);
    EXPECT_EQ(bdVentilacion::Instancia(0)->NumeroHijos(), 0);
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

struct CasoLigadura {
    const char* nombre;
    int tipo;
    // The kind of the materials library that a construction is bound to while its block is being
    // read, which may differ from the one it ends up with.
    int tipoMaterialesAlLeer;
};

class LigaduraDeCerramientos : public PruebaLibreriaCon<CasoLigadura> {};

// The test item records the materials it is bound to at the moment of reading and those it has at
// the end. For kind 3 these are the standard materials (0) first and the project's (3) afterwards,
// so a load has to bind again once the item is read. Kind 6 reads with its own materials from the
// start.
TEST_P(LigaduraDeCerramientos, LeeConLosEstandarYQuedaConLosSuyos) {
    const CasoLigadura& caso = GetParam();
    bdCerramientos* cerramientos = bdCerramientos::Instancia(caso.tipo);
    const auto lector = LectorDe("\"C\" = LAYERS\n   ..\n");
    cerramientos->LeerDeBDL(*lector);
    const ItemPrueba* c = Item(*cerramientos, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ligadaAlLeer, bdMateriales::Instancia(caso.tipoMaterialesAlLeer));
    EXPECT_EQ(c->ligada, bdMateriales::Instancia(caso.tipo));
}

INSTANTIATE_TEST_SUITE_P(Tabla, LigaduraDeCerramientos,
                         ::testing::Values(CasoLigadura{"Estandar", 0, 0},
                                           CasoLigadura{"Usuario", 2, 0},
                                           CasoLigadura{"Proyecto", 3, 0},
                                           CasoLigadura{"Cuarta", 6, 6}),
                         kPorNombre);

// ---------------------------------------------------------------------------------------------
// Taking items out, emptying, copying.

struct CasoQuitar {
    const char* nombre;
    Clase clase;
    bool devuelve;  // the item is handed back rather than destroyed
};

class QuitarItem : public PruebaLibreriaCon<CasoQuitar> {};

// Who owns an item after QuitarHijo depends on the class: some destroy it and return null, others
// hand it to the caller. Code that works on any library therefore cannot count on getting the item
// back, nor go on using a pointer to it.
TEST_P(QuitarItem, DestruyeODevuelveElItem) {
    const CasoQuitar& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, 0);
    ItemPrueba& item = AnadirItem(*libreria, "X");
    AnadirItem(*libreria, "Y");
    // Null is accepted and removes nothing. The count of one further down confirms it, since it
    // leaves room for a single removal from the two items.
    EXPECT_EQ(libreria->QuitarHijo(nullptr), nullptr);
    const std::unique_ptr<ObjetoBase> devuelto = libreria->QuitarHijo(&item);
    // Only the address of the item is used from here on, because in the classes that destroy it
    // the reference no longer has an object behind it. Where the item is handed back, the
    // unique_ptr above owns it until the test ends.
    EXPECT_EQ(devuelto.get(), caso.devuelve ? &item : nullptr);
    ASSERT_EQ(libreria->NumeroHijos(), 1);
    EXPECT_EQ(libreria->ObtenerHijo(0)->ObtenerNombre(), "Y");
}

INSTANTIATE_TEST_SUITE_P(Tabla, QuitarItem,
                         ::testing::Values(CasoQuitar{"Materiales", Clase::Materiales, false},
                                           CasoQuitar{"Cerramientos", Clase::Cerramientos, false},
                                           CasoQuitar{"Marcos", Clase::Marcos, false},
                                           CasoQuitar{"Huecos", Clase::Huecos, false},
                                           CasoQuitar{"Puentes", Clase::Puentes, false},
                                           CasoQuitar{"Acristalamientos", Clase::Acristalamientos,
                                                      true},
                                           CasoQuitar{"ReglaDXF", Clase::ReglaDXF, true},
                                           CasoQuitar{"Ventilacion", Clase::Ventilacion, true}),
                         kPorNombre);

struct CasoVaciar {
    const char* nombre;
    Clase clase;
    int tipo;
    // Items left out of the two added: 0 where emptying works, 2 where the library keeps them.
    int quedan;
};

class VaciarLibreria : public PruebaLibreriaCon<CasoVaciar> {};

// Emptying is not releasing: the accessor must still give the same object afterwards, so pointers
// held elsewhere remain good.
TEST_P(VaciarLibreria, QuitaLosItemsYSigueRegistrada) {
    const CasoVaciar& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, caso.tipo);
    AnadirItem(*libreria, "X");
    AnadirItem(*libreria, "Y");
    libreria->Vaciar();
    EXPECT_EQ(libreria->NumeroHijos(), caso.quedan);
    EXPECT_EQ(Libreria(caso.clase, caso.tipo), libreria);
}

// Kind 6 is the exception: for both materials and constructions Vaciar leaves the items where they
// are, so the two added are still there.
INSTANTIATE_TEST_SUITE_P(Tabla, VaciarLibreria,
                         ::testing::Values(CasoVaciar{"Materiales0", Clase::Materiales, 0, 0},
                                           CasoVaciar{"Materiales3", Clase::Materiales, 3, 0},
                                           CasoVaciar{"Materiales6", Clase::Materiales, 6, 2},
                                           CasoVaciar{"Cerramientos6", Clase::Cerramientos, 6, 2},
                                           CasoVaciar{"Acristalamientos2", Clase::Acristalamientos,
                                                      2, 0},
                                           CasoVaciar{"Puentes0", Clase::Puentes, 0, 0},
                                           CasoVaciar{"ReglaDXF3", Clase::ReglaDXF, 3, 0},
                                           CasoVaciar{"Ventilacion0", Clase::Ventilacion, 0, 0}),
                         kPorNombre);

// "YESO" counts as the "yeso" already held and is not imported, which leaves the library's own
// value in place. "Lana" is new and comes in with its value, so the result is two items and not
// three.
TEST_F(Librerias, ImportarNuevosIgnoraLasMayusculas) {
    bdMateriales* propios = bdMateriales::Instancia(3);
    bdMateriales* otros = bdMateriales::Instancia(0);
    AnadirItem(*propios, "yeso").valor = "propio";
    AnadirItem(*otros, "YESO").valor = "ajeno";
    AnadirItem(*otros, "Lana").valor = "2";
    propios->ImportarNuevos(*otros);
    ASSERT_EQ(propios->NumeroHijos(), 2);
    EXPECT_EQ(Item(*propios, "yeso")->valor, "propio");
    EXPECT_EQ(Item(*propios, "Lana")->valor, "2");
}

// Unlike ImportarNuevos, this copies every item, whether or not its name is taken. Starting from
// one M and copying M and N gives three items, and N is renamed too although nothing clashes with
// it.
TEST_F(Librerias, CopiarDeCopiaTodoConNombresNuevos) {
    bdMarcos* propios = bdMarcos::Instancia(3);
    AnadirItem(*propios, "M", 11);
    bdMarcos* otros = bdMarcos::Instancia(0);
    AnadirItem(*otros, "M", 11).valor = "1";
    AnadirItem(*otros, "N", 11).valor = "2";
    propios->CopiarDe(*otros);
    ASSERT_EQ(propios->NumeroHijos(), 3);
    // Child 0 is the M that was there before, so the copies begin at 1 and copy i matches source
    // item i - 1. This also checks that the copies keep the order of the source.
    for (int i = 1; i < 3; ++i) {
        const auto* copia = dynamic_cast<const ItemPrueba*>(propios->ObtenerHijo(i));
        const auto* original = dynamic_cast<const ItemPrueba*>(otros->ObtenerHijo(i - 1));
        EXPECT_NE(copia->ObtenerNombre(), original->ObtenerNombre());
        // rfind with position 0 can match only at the start, so this tests that the new name
        // begins with the original one without fixing what is added to it.
        EXPECT_EQ(copia->ObtenerNombre().rfind(original->ObtenerNombre(), 0), 0U);
        EXPECT_EQ(copia->valor, original->valor);
    }
}

// ---------------------------------------------------------------------------------------------
// The DXF rules' look-ups and the opening types' list name.

class ReglasDXF : public PruebaLibreria {
  protected:
    void SetUp() override {
        // The base preparation has to come first, since the rules below are added to a library
        // obtained through its accessor.
        PruebaLibreria::SetUp();
        // R1 and R2 share both group and line type and differ only in the construction, so a
        // look-up shows which of two matching rules wins.
        Regla("R1", "Fachadas", "CONTINUOUS", "F1");
        Regla("R2", "Fachadas", "CONTINUOUS", "F2");
        Regla("R3", "Medianeras", "DASHED", "M1");
    }
    void Regla(std::string nombre, std::string grupo, std::string linea, std::string construccion) {
        // The rules go into the kind 3 library only, which leaves kind 0 empty for the look-ups
        // that must find nothing.
        ItemPrueba& r = AnadirItem(*bdReglaDXF::Instancia(3), std::move(nombre), 157);
        r.PonerTexto("Grupo", grupo);
        r.PonerTexto("TipoLinea", linea);
        r.PonerTexto("Construccion", construccion);
    }
};

// Group and line type must both match, and the first rule in order wins, so "CONTINUOUS" in
// "Fachadas" gives F1 and not F2. DASHED exists only in the other group, and "continuous" fails
// because case counts. A look-up by group alone takes that group's first rule. No match, or a
// library without rules, gives an empty string and not an error.
TEST_F(ReglasDXF, LaPrimeraReglaDelGrupoYElTipoDeLinea) {
    const bdReglaDXF& reglas = *bdReglaDXF::Instancia(3);
    EXPECT_EQ(reglas.BuscarConstruccion("CONTINUOUS", "Fachadas"), "F1");
    EXPECT_EQ(reglas.BuscarConstruccion("DASHED", "Medianeras"), "M1");
    EXPECT_EQ(reglas.BuscarConstruccion("DASHED", "Fachadas"), "");
    EXPECT_EQ(reglas.BuscarConstruccion("continuous", "Fachadas"), "");
    EXPECT_EQ(reglas.ConstruccionDeGrupo("Medianeras"), "M1");
    EXPECT_EQ(reglas.ConstruccionDeGrupo("Cubiertas"), "");
    EXPECT_EQ(bdReglaDXF::Instancia(0)->BuscarConstruccion("CONTINUOUS", "Fachadas"), "");
    EXPECT_EQ(bdReglaDXF::Instancia(0)->ConstruccionDeGrupo("Fachadas"), "");
}

// The text is an output that is written only for the key "Nombre". Any other key leaves it as it
// was, so a caller must set it beforehand if it needs a known value.
TEST_F(Librerias, LosHuecosDanSuNombreDeLista) {
    std::string texto = "previo";
    bdHuecos::Instancia(3)->NombreLibreria("Grupo", texto);
    EXPECT_EQ(texto, "previo");
    bdHuecos::Instancia(3)->NombreLibreria("Nombre", texto);
    EXPECT_EQ(texto, "ListaPrograma");
}

// ---------------------------------------------------------------------------------------------
// Writing: banners and the form each item is written in.

enum class Forma { Completa, Alternativa, SinLibreria, Calculo };

// Parentheses are needed here: with braces the 30 would be taken as a character and the string
// would have two characters instead of thirty plus signs.
const std::string kLinea30(30, '+');
// Built from the line above, so it must stay after it: constants of one source file are
// initialised in the order in which they are written.
const std::string kDolar30 = "$" + kLinea30;

struct CasoEscritura {
    const char* nombre;
    Clase clase;
    Forma forma;
    // A string and not a pointer to a literal, because the expected texts are joined from pieces
    // when the cases are built.
    std::string esperado;
};

class EscrituraDeLibreria : public PruebaLibreriaCon<CasoEscritura> {};

TEST_P(EscrituraDeLibreria, BannerYForma) {
    const CasoEscritura& caso = GetParam();
    bdLibreria* libreria = Libreria(caso.clase, 0);
    AnadirItem(*libreria, "I");
    // The whole output is compared at once, so blanks inside the banner, line ends and the order
    // of banner and item all count. The test item writes the name of the form asked of it, which
    // shows how the library delegated to it.
    const std::string texto = Escrito([&](std::ostream& s) {
        switch (caso.forma) {
            case Forma::Completa:
                libreria->EscribirBDL(s);
                break;
            case Forma::Alternativa:
                libreria->EscribirBDLAlternativo(s);
                break;
            case Forma::SinLibreria:
                // The flag passed here is false, yet the glazings' item is expected to write true:
                // the item's flag is not simply the one given to the library.
                libreria->EscribirBDLSinLibreria(s, false);
                break;
            case Forma::Calculo:
                libreria->EscribirBDLCalculo(s);
                break;
        }
    });
    EXPECT_EQ(texto, caso.esperado);
}

// The banner depends on both class and form. Materials drop it in the alternative form while
// constructions keep it, and frames drop it for the calculation. Openings change to a different
// one there, with 39 plus signs instead of 30. Bridges ask their items for the plain EscribirBDL
// form and write nothing at all without library. The accented letter in the ventilation banner is
// a single byte, not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EscrituraDeLibreria,
    ::testing::Values(
        CasoEscritura{
            "MaterialesCompleta", Clase::Materiales, Forma::Completa,
            kDolar30 + "\n$           MATERIALES\n " + kDolar30 + "\nSinLibreria I true\n"},
        CasoEscritura{"MaterialesCalculo", Clase::Materiales, Forma::Calculo,
                      kDolar30 + "\n$           MATERIALES\n " + kDolar30 + "\nCalculo I\n"},
        CasoEscritura{"MaterialesAlternativa", Clase::Materiales, Forma::Alternativa,
                      "Alternativo I\n"},
        CasoEscritura{
            "CerramientosCompleta", Clase::Cerramientos, Forma::Completa,
            kDolar30 + "\n$         CERRAMIENTOS\n " + kDolar30 + "\nSinLibreria I true\n"},
        CasoEscritura{"CerramientosAlternativa", Clase::Cerramientos, Forma::Alternativa,
                      kDolar30 + "\n$         CERRAMIENTOS\n " + kDolar30 + "\nAlternativo I\n"},
        CasoEscritura{"CerramientosCalculo", Clase::Cerramientos, Forma::Calculo,
                      kDolar30 + "\n$         CERRAMIENTOS\n " + kDolar30 + "\nCalculo I\n"},
        CasoEscritura{"MarcosCompleta", Clase::Marcos, Forma::Completa,
                      kLinea30 + "\n            MARCOS\n " + kLinea30 + "\nSinLibreria I true\n"},
        CasoEscritura{"MarcosCalculo", Clase::Marcos, Forma::Calculo, "Calculo I\n"},
        CasoEscritura{
            "AcristalamientosCompleta", Clase::Acristalamientos, Forma::Completa,
            kDolar30 + "\n$  ACRISTALAMIENTOS - VIDRIOS\n" + kDolar30 + "\nSinLibreria I true\n"},
        CasoEscritura{
            "AcristalamientosSinLibreria", Clase::Acristalamientos, Forma::SinLibreria,
            kDolar30 + "\n$  ACRISTALAMIENTOS - VIDRIOS\n" + kDolar30 + "\nSinLibreria I true\n"},
        CasoEscritura{"AcristalamientosCalculo", Clase::Acristalamientos, Forma::Calculo,
                      kDolar30 + "\n$  ACRISTALAMIENTOS - VIDRIOS\n" + kDolar30 + "\nCalculo I\n"},
        CasoEscritura{"HuecosCompleta", Clase::Huecos, Forma::Completa,
                      kLinea30 + "\n            HUECOS\n " + kLinea30 + "\nSinLibreria I true\n"},
        CasoEscritura{"HuecosCalculo", Clase::Huecos, Forma::Calculo,
                      "$" + std::string(39, '+') + "\n$  ACRISTALAMIENTOS - VIDRIOS - PUERTAS\n$" +
                          std::string(39, '+') + "\nCalculo I\n"},
        CasoEscritura{"PuentesCompleta", Clase::Puentes, Forma::Completa,
                      kLinea30 + "\n        PUENTES TERMICOS\n " + kLinea30 + "\nEscribirBDL I\n"},
        CasoEscritura{"PuentesSinLibreria", Clase::Puentes, Forma::SinLibreria, ""},
        CasoEscritura{
            "ReglaDXFCompleta", Clase::ReglaDXF, Forma::Completa,
            kLinea30 + "\n            REGLAS DXF\n " + kLinea30 + "\nSinLibreria I true\n"},
        CasoEscritura{"VentilacionCompleta", Clase::Ventilacion, Forma::Completa,
                      "$" + std::string(33, '+') + "\n$    ELEMENTOS DE VENTILACI\xD3N     \n$" +
                          std::string(33, '+') + "\nSinLibreria I true\n"}),
    kPorNombre);

// The base class sets the behaviour that a derived library inherits unless it overrides it: each
// item in order and no banner. In the form without library it writes nothing, even with the flag
// set.
TEST_F(Librerias, LaBaseEscribeSinBanner) {
    // Built directly on the stack and not through an accessor, so no kind's shared instance is
    // involved.
    bdLibreria libreria("L", 0);
    AnadirItem(libreria, "I");
    AnadirItem(libreria, "J");
    EXPECT_EQ(Escrito([&](std::ostream& s) { libreria.EscribirBDL(s); }),
              "SinLibreria I true\nSinLibreria J true\n");
    EXPECT_EQ(Escrito([&](std::ostream& s) { libreria.EscribirBDLAlternativo(s); }),
              "Alternativo I\nAlternativo J\n");
    EXPECT_EQ(Escrito([&](std::ostream& s) { libreria.EscribirBDLCalculo(s); }),
              "Calculo I\nCalculo J\n");
    EXPECT_EQ(Escrito([&](std::ostream& s) { libreria.EscribirBDLSinLibreria(s, true); }), "");
    // On the base class a release does nothing to the object, which matters here because this one
    // is destroyed by its scope. Both items are still there afterwards.
    libreria.LiberarInstancia();
    EXPECT_EQ(libreria.NumeroHijos(), 2);
}

}  // namespace
