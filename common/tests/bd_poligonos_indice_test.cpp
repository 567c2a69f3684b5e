// The polygon list answers a look-up by name from its index exactly as a walk of its items in
// order would, whatever way items came, went or were renamed before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "common/tests/prueba_modelo.h"
#include "common/tipos_comunes.h"

namespace {

// An item whose name changes behind the list's back.
class Renombrable : public Poligono {
  public:
    using Poligono::Poligono;
    // Writes the inherited name directly and tells the list nothing, so anything the list filed
    // under the old name is out of date from here on.
    void Renombrar(std::string nuevo) { Nombre = std::move(nuevo); }
};

// The order matters: the random runs cast a drawn number from 0 to 8 to this type, and their
// weights follow the same order. Weight 6, at position 4, belongs to Quitar. A new action needs
// its weight at the matching place.
enum class Accion {
    Anadir,          // an outline
    AnadirOtro,      // a Renombrable
    Crear,           // through the list's factory, which picks a free name
    Renombrar,       // the first Renombrable of the name takes `otro`
    Quitar,          // the first item of the name, taken out and destroyed
    QuitarAjeno,     // an outline of the name that the list does not hold
    QuitarDosVeces,  // the first item of the name, taken out, then asked for again
    Vaciar,
    Liberar,
};

struct Paso {
    Accion accion;
    std::string nombre;
    // Read by Renombrar alone when a step is applied, but probed after each step like any other
    // name.
    std::string otro;
};

struct Caso {
    // Doubles as the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* titulo;
    std::vector<Paso> pasos;
};

// GoogleTest finds this overload by argument type and prints the title for a failing case instead
// of the object's bytes.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.titulo;
}

// The answer of a walk of the items in order.
ObjetoBase* Lineal(const bdPoligonos& lista, std::string_view nombre) {
    // The first match in list order wins, which settles what the index must answer for duplicate
    // names; null means that no item has the name.
    for (int i = 0; i < lista.NumeroHijos(); ++i) {
        if (ObjetoBase* hijo = lista.ObtenerHijo(i); hijo->TieneNombre(nombre)) {
            return hijo;
        }
    }
    return nullptr;
}

void Aplicar(const Paso& paso) {
    // Fetched anew for each step, so no reference to the list is carried over a Liberar step.
    bdPoligonos& lista = bdPoligonos::Instancia();
    switch (paso.accion) {
        case Accion::Anadir:
            lista.AnadirHijo(std::make_unique<Poligono>(paso.nombre));
            break;
        case Accion::AnadirOtro:
            lista.AnadirHijo(std::make_unique<Renombrable>(paso.nombre));
            break;
        case Accion::Crear:
            lista.CrearHijoConNombre(paso.nombre, kTipoPoligono, false);
            break;
        case Accion::Renombrar:
            // Outlines of the same name that are not Renombrable are passed over, so the item
            // renamed need not be the one a look-up of that name would give. Without a match the
            // step does nothing.
            for (int i = 0; i < lista.NumeroHijos(); ++i) {
                auto* item = dynamic_cast<Renombrable*>(lista.ObtenerHijo(i));
                if (item != nullptr && item->TieneNombre(paso.nombre)) {
                    item->Renombrar(paso.otro);
                    break;
                }
            }
            break;
        case Accion::Quitar:
            // The returned owner is dropped, which destroys the item at the end of the statement.
            // When no item has the name, the list is handed null and must stay as it is.
            lista.QuitarHijo(Lineal(lista, paso.nombre));
            break;
        case Accion::QuitarAjeno: {
            // Shares its name with a listed item but not its address, so the list has to tell
            // items apart by identity. It lives on the stack and must never pass into the list's
            // ownership.
            Poligono ajeno(paso.nombre);
            lista.QuitarHijo(&ajeno);
            break;
        }
        case Accion::QuitarDosVeces: {
            // The owner is kept until the second call, so that call passes the address of a live
            // object that is no longer in the list. If the name was not found, both calls pass
            // null.
            const std::unique_ptr<ObjetoBase> quitado =
                lista.QuitarHijo(Lineal(lista, paso.nombre));
            lista.QuitarHijo(quitado.get());
            break;
        }
        case Accion::Vaciar:
            bdPoligonos::Vaciar(lista);
            break;
        case Accion::Liberar:
            bdPoligonos::LiberarInstancia(lista);
            break;
    }
}

// Every name the steps use, its case turned, with a blank behind it, the empty name and the
// list's own name.
std::vector<std::string> Sondas(const std::vector<Paso>& pasos) {
    std::vector<std::string> sondas{"", "ListaPoligonos"};
    for (const Paso& paso : pasos) {
        for (const std::string& nombre : {paso.nombre, paso.otro}) {
            std::string vuelto = nombre;
            for (char& c : vuelto) {
                // Turns "Sala" into "sALA". The casts to unsigned char are needed because the
                // character functions are undefined for negative values, which a plain char may
                // hold.
                c = static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                          ? std::tolower(static_cast<unsigned char>(c))
                                          : std::toupper(static_cast<unsigned char>(c)));
            }
            sondas.insert(sondas.end(), {nombre, vuelto, nombre + " "});
        }
    }
    // Sorting comes first because unique drops only neighbouring repeats. A single step with "A"
    // and an empty second name gathers eight probes, of which six remain: the empty name, a blank,
    // "A", "A " with its blank, "ListaPoligonos" and "a".
    std::ranges::sort(sondas);
    sondas.erase(std::unique(sondas.begin(), sondas.end()), sondas.end());
    return sondas;
}

void ComprobarContraLineal(const std::vector<std::string>& sondas, const std::string& despues) {
    bdPoligonos& lista = bdPoligonos::Instancia();
    for (const std::string& sonda : sondas) {
        ObjetoBase* esperado = Lineal(lista, sonda);
        // Pointers are compared, not names: with two items called "A", finding the second one is a
        // failure.
        EXPECT_EQ(lista.BuscarPoligono(sonda), esperado) << "\"" << sonda << "\" " << despues;
        // The general look-up answers with the list itself for the list's own name, even when an
        // outline is called the same; the outline look-up above still has to give the outline.
        EXPECT_EQ(lista.BuscarPorNombre(sonda), lista.TieneNombre(sonda) ? &lista : esperado)
            << "\"" << sonda << "\" " << despues;
    }
}

class IndiceContraLineal : public PruebaModeloCon<Caso> {
  protected:
    void SetUp() override {
        PruebaModeloCon<Caso>::SetUp();
        // Runs after the base set-up and before any step, so the types are registered when a Crear
        // step asks the factory for an outline.
        RegistrarTiposComunes();
    }
};

TEST_P(IndiceContraLineal, CadaPasoDaLaRespuestaDelRecorrido) {
    const std::vector<Paso>& pasos = GetParam().pasos;
    // Taken from all the steps at once, so names not yet added and names already removed are
    // probed too and must give null.
    const std::vector<std::string> sondas = Sondas(pasos);
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        Aplicar(pasos[i]);
        ComprobarContraLineal(sondas, "tras el paso " + std::to_string(i + 1));
    }
}

using A = Accion;

// In RepetidosGanaElPrimero, numbering the outlines called A as they come, the list runs A1 A2 B,
// then A2 B, A2 B A3, B A3 and finally B. The answer for "A" thus moves from A1 to A2, to A3 and
// to null.
INSTANTIATE_TEST_SUITE_P(
    Operaciones, IndiceContraLineal,
    ::testing::Values(
        Caso{"AnadirYQuitar",
             {{A::Anadir, "A", ""},
              {A::Anadir, "B", ""},
              {A::Quitar, "A", ""},
              {A::Quitar, "B", ""},
              {A::Anadir, "A", ""}}},
        Caso{"RepetidosGanaElPrimero",
             {{A::Anadir, "A", ""},
              {A::Anadir, "A", ""},
              {A::Anadir, "B", ""},
              {A::Quitar, "A", ""},
              {A::Anadir, "A", ""},
              {A::Quitar, "A", ""},
              {A::Quitar, "A", ""}}},
        Caso{"LasMayusculasYLosBlancosCuentan",
             {{A::Anadir, "Sala", ""}, {A::Anadir, "sala", ""}, {A::Quitar, "Sala", ""}}},
        Caso{"RenombradoALasEspaldasDeLaLista",
             {{A::AnadirOtro, "X", ""},
              {A::Anadir, "Y", ""},
              {A::Renombrar, "X", "Y"},
              {A::Renombrar, "Y", "Z"},
              {A::Renombrar, "Z", "Y"},
              {A::Quitar, "Y", ""},
              {A::Anadir, "Z", ""}}},
        Caso{"RenombradoDetrasDeUnContornoDelMismoNombre",
             {{A::Anadir, "A", ""},
              {A::AnadirOtro, "B", ""},
              {A::Renombrar, "B", "A"},
              {A::Quitar, "A", ""},
              {A::Renombrar, "A", "B"}}},
        Caso{"LaFabricaEligeUnNombreLibre",
             {{A::Crear, "A", ""}, {A::Crear, "A", ""}, {A::Crear, "", ""}, {A::Quitar, "A", ""}}},
        Caso{"QuitarLoQueNoEstaNoCambiaNada",
             {{A::Anadir, "A", ""},
              {A::QuitarAjeno, "A", ""},
              {A::AnadirOtro, "B", ""},
              {A::QuitarAjeno, "B", ""},
              {A::QuitarDosVeces, "A", ""},
              {A::QuitarDosVeces, "B", ""},
              {A::Quitar, "C", ""}}},
        Caso{"VaciarYLiberar",
             {{A::Anadir, "A", ""},
              {A::AnadirOtro, "B", ""},
              {A::Anadir, "A", ""},
              {A::Vaciar, "", ""},
              {A::Anadir, "A", ""},
              {A::AnadirOtro, "B", ""},
              {A::Liberar, "", ""},
              {A::Anadir, "B", ""}}},
        Caso{"UnContornoConElNombreDeLaLista",
             {{A::Anadir, "ListaPoligonos", ""}, {A::Quitar, "ListaPoligonos", ""}}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return info.param.titulo; });

// Long runs of every operation over a few names, checked after each step.
class IndiceAlAzar : public PruebaModeloCon<unsigned> {
  protected:
    void SetUp() override {
        PruebaModeloCon<unsigned>::SetUp();
        RegistrarTiposComunes();
    }
};

TEST_P(IndiceAlAzar, CadaPasoDaLaRespuestaDelRecorrido) {
    // Seeded from the test parameter, so a failing seed can be run again with the same steps on
    // the same standard library.
    std::mt19937 azar(GetParam());
    // Few names make duplicates frequent, and "a" beside "A" catches a look-up that ignores case.
    const std::vector<std::string> nombres{"A", "B", "C", "a"};
    // Both bounds are inclusive, hence the size less one: indices 0 to 3.
    std::uniform_int_distribution<std::size_t> nombre(0, nombres.size() - 1);
    // Weights: mostly additions and removals, now and then a whole clear-out.
    std::discrete_distribution<int> accion({8, 3, 2, 3, 6, 1, 1, 0.3, 0.3});
    std::vector<Paso> pasos;
    for (int i = 0; i < 300; ++i) {
        // A braced list is evaluated left to right, so the action, the name and the second name
        // are drawn in that order and the sequence stays fixed for a seed.
        pasos.push_back(
            {static_cast<Accion>(accion(azar)), nombres[nombre(azar)], nombres[nombre(azar)]});
    }
    const std::vector<std::string> sondas = Sondas(pasos);
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        Aplicar(pasos[i]);
        ComprobarContraLineal(sondas, "tras el paso " + std::to_string(i + 1));
        // Stops at the first step that fails, since the steps after it would mostly repeat the
        // same mismatch.
        if (HasFailure()) {
            return;
        }
    }
}

// The end of the range is exclusive: seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Semillas, IndiceAlAzar, ::testing::Range(1U, 9U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Semilla" + std::to_string(info.param);
                         });

}  // namespace
