// Construction and opening-type libraries: the standard catalogue loaded first for user and
// project libraries, the bindings of what they read, the catalogue reload and the insulation
// adjustment by climate zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/catalogo_estandar.h"
#include "library/directorios.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/tests/prueba_construcciones.h"
#include "library/tests/prueba_libreria.h"

namespace {

using LibreriasEnlazadas = PruebaConstrucciones;

// Child names in index order, so comparing the result with a literal list checks the order and the
// number of children as well as the names.
ListaTextos Nombres(const ObjetoBase& libreria) {
    ListaTextos nombres;
    for (int i = 0; i < libreria.NumeroHijos(); ++i) {
        nombres.push_back(libreria.ObtenerHijo(i)->ObtenerNombre());
    }
    return nombres;
}

// Both opening types are read into project library 3. The first names a glazing and a frame that
// the catalogue has; in the second, "Propio" and "Ninguno" are not catalogue names, which
// separates copying an item from handling a missing one.
TEST_F(LibreriasEnlazadas, LosHuecosDelProyectoTomanVidrioYMarcoDelCatalogo) {
    const auto lector = LectorDe(
        "\"H1\" = GAP\n   GLASS-TYPE = \"Doble-4-12-4\"\n   NAME-FRAME = \"PVC dos camaras\"\n"
        "   ..\n"
        "\"H2\" = GAP\n   GLASS-TYPE = \"Propio\"\n   NAME-FRAME = \"Ninguno\"\n   ..\n");
    bdHuecos::Instancia(3)->LeerDeBDL(*lector);
    EXPECT_EQ(Nombres(*bdHuecos::Instancia(3)), (ListaTextos{"H1", "H2"}));
    // The catalogue's frames and glazing, in the standard libraries.
    EXPECT_EQ(bdMarcos::Instancia(0)->NumeroHijos(), 3);
    EXPECT_NE(bdAcristalamientos::Instancia(0)->BuscarPorNombre("Monolitico-6"), nullptr);
    // Copies of what the project's opening types name, and a new glazing for the one the
    // catalogue lacks.
    EXPECT_EQ(Nombres(*bdAcristalamientos::Instancia(3)), (ListaTextos{"Doble-4-12-4", "Propio"}));
    // A missing frame is treated differently from a missing glazing: "Propio" was created above,
    // while "Ninguno" adds no frame and, as the last check shows, raises no message.
    EXPECT_EQ(Nombres(*bdMarcos::Instancia(3)), (ListaTextos{"PVC dos camaras"}));
    // A new frame starts with a conductance of 5.60, so reading 2.2 shows that the project's frame
    // took its values from the catalogue and is not a default one created under the same name.
    EXPECT_FLOAT_EQ(
        Real(*bdMarcos::Instancia(3)->BuscarPorNombre("PVC dos camaras"), "frameConduct"), 2.2F);
    EXPECT_FLOAT_EQ(
        Real(*bdAcristalamientos::Instancia(3)->BuscarPorNombre("Doble-4-12-4"), "Conductancia"),
        2.8F);
    EXPECT_TRUE(Mensajes().Llamadas().empty());
}

// Same frame name as in the project case, but read into library 0. The standard frames stay empty,
// so the catalogue load depends on the library being read and not on the names found in the block.
TEST_F(LibreriasEnlazadas, LaLibreriaEstandarDeHuecosNoLeeElCatalogo) {
    const auto lector = LectorDe("\"H1\" = GAP\n   NAME-FRAME = \"PVC dos camaras\"\n   ..\n");
    bdHuecos::Instancia(0)->LeerDeBDL(*lector);
    EXPECT_EQ(bdHuecos::Instancia(0)->NumeroHijos(), 1);
    EXPECT_EQ(bdMarcos::Instancia(0)->NumeroHijos(), 0);
}

TEST_F(LibreriasEnlazadas, LasConstruccionesDelProyectoCompletanSusMaterialesDelCatalogo) {
    const auto lector = LectorDe(
        "\"P\" = LAYERS\n   MATERIAL = ( \"Mortero de cemento\" )\n   THICKNESS = ( 0.02 )\n"
        "   GROUP = \"Fachadas\"\n   ..\n");
    // The construction library is tied to its materials library when it is obtained, and both take
    // number 3. The later Instancia(3) calls reach these same materials.
    bdCerramientos* proyecto = bdCerramientos::InstanciaConNombre(
        "Programa", bdMateriales::InstanciaConNombre("Programa", 3), 3);
    proyecto->LeerDeBDL(*lector);
    EXPECT_NE(bdMateriales::Instancia(0)->BuscarPorNombre("Mortero de cemento"), nullptr);
    EXPECT_EQ(Nombres(*bdMateriales::Instancia(3)), (ListaTextos{"Mortero de cemento"}));
    // Bound to the project's materials: emptying the standard ones changes nothing for it.
    auto& p = dynamic_cast<Layers&>(*proyecto->BuscarPorNombre("P"));
    // The conductivity is changed on the project's copy before the first measurement, so both
    // calls to EspesorAislante work from the same data and only the emptying lies between them.
    bdMateriales::Instancia(3)
        ->BuscarPorNombre("Mortero de cemento")
        ->PonerTexto("Conductividad", "1.3");
    const float antes = p.EspesorAislante(0.5F);
    // A construction still bound to the standard material would give another thickness here, or
    // use an object that its library has just dropped.
    bdMateriales::Instancia(0)->Vaciar();
    EXPECT_FLOAT_EQ(p.EspesorAislante(0.5F), antes);
}

TEST_F(LibreriasEnlazadas, LaLibreriaEstandarDeConstruccionesNoVuelveALeerLosMateriales) {
    const auto lector = LectorDe(
        "\"P\" = LAYERS\n   MATERIAL = ( \"Mortero de cemento\" )\n   THICKNESS = ( 0.02 )\n"
        "   ..\n");
    bdCerramientos::Instancia(0)->LeerDeBDL(*lector);
    EXPECT_EQ(bdCerramientos::Instancia(0)->NumeroHijos(), 1);
    // The block names one material only. Another one turning up in library 0 would mean that
    // reading the standard constructions had also loaded materials.
    EXPECT_EQ(bdMateriales::Instancia(0)->BuscarPorNombre("Enlucido de yeso"), nullptr);
}

TEST_F(LibreriasEnlazadas, CargarCatalogoDevuelveLasConstruccionesEstandar) {
    bdCerramientos* estandar = bdCerramientos::Instancia(0);
    estandar->CargarCatalogo();
    const ListaTextos cargadas = Nombres(*estandar);
    // The lower bound keeps the final comparison meaningful: without it, two loads that both
    // produced nothing would compare equal.
    EXPECT_GE(cargadas.size(), 10U);
    estandar->Vaciar();
    EXPECT_EQ(estandar->NumeroHijos(), 0);
    // Loading again after Vaciar must give the same names in the same order, which would fail if
    // the loader remembered an earlier load and skipped the work.
    estandar->CargarCatalogo();
    EXPECT_EQ(Nombres(*estandar), cargadas);
}

// A missing file gives null on each of the three reads but is reported only once. The failed name
// is remembered without regard to case, so "NOESTA.BDC" counts as already reported.
TEST_F(LibreriasEnlazadas, UnFicheroDeLibreriaQueFaltaSeDiceUnaVez) {
    const auto ruta = Directorios::Instancia().RutaLibreria("NoEsta.BDC");
    EXPECT_EQ(LeerFicheroLibreria(ruta), nullptr);
    EXPECT_EQ(LeerFicheroLibreria(ruta), nullptr);
    // However its name is spelled.
    EXPECT_EQ(LeerFicheroLibreria(Directorios::Instancia().RutaLibreria("NOESTA.BDC")), nullptr);
    // ASSERT and not EXPECT, because the next lines index the first message and must not run on an
    // empty list. The text carries the path as spelled in the first read.
    ASSERT_EQ(Mensajes().Llamadas().size(), 1U);
    EXPECT_EQ(Mensajes().Llamadas()[0].texto,
              "No se puede abrir el fichero: " + ruta.string() + ".\n");
    EXPECT_EQ(Mensajes().Llamadas()[0].titulo, "Información");
}

// Constructions of the standard library with an insulation layer "aislante termico_AT" of
// conductivity 0.04 behind 0.24 m of brick (0.76), each valid in some year bands.
class AjusteAislamiento : public PruebaConstrucciones {
  protected:
    // The layers start with a resistance of 0.24/0.76 + 0.01/0.04 = 0.316 + 0.25 = 0.566. A
    // transmittance of 0.57 needs 1/0.57 = 1.754 in total and 0.35 needs 2.857, so the 0.01 m of
    // insulation falls well short of both limits.
    void SetUp() override {
        PruebaConstrucciones::SetUp();
        bdMateriales& materiales = *bdMateriales::Instancia(0);
        NuevoMaterial(materiales, "Ladrillo", 0.76F);
        NuevoMaterial(materiales, "aislante termico_AT", 0.04F);
        Nueva("FachadaF", "Fachadas", {"F"});
        Nueva("FachadaE", "Fachadas", {"E"});
        Nueva("CubiertaEF", "Cubiertas", {"E", "F"});
        Nueva("SueloF", "Suelos", {"F"});
        Nueva("MedianeraF", "Medianeras", {"F"});
    }

    // Builds the construction in library 0 with brick first and insulation second; Aislante relies
    // on that order. The year bands are set afterwards on the object that Construccion returns.
    void Nueva(const std::string& nombre, std::string_view grupo, const ListaTextos& vigencia) {
        Construccion(0, nombre, grupo, {{"Ladrillo", "0.24"}, {"aislante termico_AT", "0.01"}})
            .PonerLista("Vigencia", vigencia);
    }

    // Returns the insulation thickness as text, so comparing it with "0.01" detects a rewrite even
    // where the number would stay the same. Index 1 is the second layer; at() throws if the list
    // is shorter.
    static std::string Aislante(const std::string& nombre) {
        ListaTextos espesores;
        bdCerramientos::Instancia(0)->BuscarPorNombre(nombre)->ObtenerLista("Espesores", espesores);
        return espesores.at(1);
    }

    // The cast to a reference throws if the named object is not a Layers, so a wrong type ends the
    // test instead of giving a number.
    static float U(const std::string& nombre) {
        return dynamic_cast<const Layers&>(*bdCerramientos::Instancia(0)->BuscarPorNombre(nombre))
            .CalcularTransmitancia();
    }

    // Facades 0.57, roofs 0.35, floors none.
    static float Limite(int clase, std::string_view) {
        return clase == 0 ? 0.57F : clase == 1 ? 0.35F : 0.0F;
    }
};

TEST_F(AjusteAislamiento, BandaFAjustaLoVigenteEnFParaSuClase) {
    bdCerramientos::Instancia(0)->AjustarAislamientoPorZona("F", bdMateriales::Instancia(0),
                                                            Limite);
    EXPECT_NEAR(U("FachadaF"), 0.57F, 0.001F);
    EXPECT_NEAR(U("CubiertaEF"), 0.35F, 0.001F);
    // "FachadaE" is not valid in band F, and "SueloF" is but its limit is 0. "MedianeraF" is valid
    // in F too and must still keep its thickness.
    for (const char* intacta : {"FachadaE", "SueloF", "MedianeraF"}) {
        EXPECT_EQ(Aislante(intacta), "0.01") << intacta;
    }
}

TEST_F(AjusteAislamiento, BandaEAjustaLoVigenteEnE) {
    bdCerramientos::Instancia(0)->AjustarAislamientoPorZona("E", bdMateriales::Instancia(0),
                                                            Limite);
    EXPECT_NEAR(U("FachadaE"), 0.57F, 0.001F);
    // This roof lists both bands, so it is adjusted under E just as it was under F, while
    // "FachadaF" now stays as it was.
    EXPECT_NEAR(U("CubiertaEF"), 0.35F, 0.001F);
    EXPECT_EQ(Aislante("FachadaF"), "0.01");
}

// Lower-case "e" and "f" change nothing either: the band is matched with its case.
TEST_F(AjusteAislamiento, OtrasBandasNoCambianNada) {
    for (const char* banda : {"D", "e", "f", ""}) {
        bdCerramientos::Instancia(0)->AjustarAislamientoPorZona(banda, bdMateriales::Instancia(0),
                                                                Limite);
    }
    for (const char* nombre : {"FachadaF", "FachadaE", "CubiertaEF", "SueloF", "MedianeraF"}) {
        EXPECT_EQ(Aislante(nombre), "0.01") << nombre;
    }
}

// A negative limit for all classes, floors included, and then no limit function at all. With {}
// the adjustment has to finish without calling the function, and neither run may touch a
// thickness.
TEST_F(AjusteAislamiento, UnLimiteNuloONegativoNoEsUnLimite) {
    bdCerramientos::Instancia(0)->AjustarAislamientoPorZona(
        "F", bdMateriales::Instancia(0), [](int, std::string_view) { return -0.3F; });
    bdCerramientos::Instancia(0)->AjustarAislamientoPorZona("F", bdMateriales::Instancia(0), {});
    for (const char* nombre : {"FachadaF", "CubiertaEF", "SueloF"}) {
        EXPECT_EQ(Aislante(nombre), "0.01") << nombre;
    }
}

}  // namespace
