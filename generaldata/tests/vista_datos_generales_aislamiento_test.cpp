// Accepting the general data sizes the insulation of the standard and the project constructions
// for the year bands "E" and "F"; any other band restores the standard ones from the catalogue.

#include <gtest/gtest.h>

#include <string>

#include "common/tests/dialogo_guion.h"
#include "generaldata/ciudad.h"
#include "generaldata/datos_generales.h"
#include "generaldata/tests/entorno_berja.h"
#include "generaldata/vista_datos_generales.h"
#include "library/tests/prueba_construcciones.h"

namespace {

// Gives the standard constructions (type 0) and the project's (type 3) one wall each with 0.01 of
// insulation, so a case can tell which of them accepting has changed.
class AislamientoAlAceptar : public PruebaConstrucciones {
  protected:
    void SetUp() override {
        PruebaConstrucciones::SetUp();
        PonerEntornoBerja();
        DatosGenerales::Instancia().PonerTexto("Población", "Berja");
        for (const int tipo : {0, 3}) {
            bdMateriales& materiales = *bdCerramientos::Instancia(tipo)->Materiales();
            NuevoMaterial(materiales, "Ladrillo", 0.76F);
            NuevoMaterial(materiales, "aislante termico_AT", 0.04F);
            // The insulation must stay the second layer, because Aislante reads the thickness at
            // index 1. Both walls have the same layers, so sizing them must give the same result.
            Construccion(tipo, tipo == 0 ? "Fachada" : "Fachada P", "Fachadas",
                         {{"Ladrillo", "0.24"}, {"aislante termico_AT", "0.01"}})
                .PonerLista("Vigencia", {"E", "F"});
        }
    }

    // Accepts the dialog with the year band's radio button.
    static void Aceptar(int anio) {
        // The script plays the user: it sets the locality and the band, then accepts while the
        // dialog is being shown.
        VistaDatosGenerales vista(DatosGenerales::Instancia(),
                                  ConGuion<VistaDatosGenerales>([anio](VistaDatosGenerales& v) {
                                      v.Formulario().localidades.texto = "Berja";
                                      v.Formulario().anio = anio;
                                      v.PulsarAceptar();
                                  }));
        vista.Mostrar();
    }

    static std::string Aislante(int tipo, const char* nombre) {
        const ObjetoBase* construccion = bdCerramientos::Instancia(tipo)->BuscarPorNombre(nombre);
        if (construccion == nullptr) {
            // A text that cannot be a thickness tells a construction that is gone from one left
            // unchanged.
            return "(ninguna)";
        }
        ListaTextos espesores;
        construccion->ObtenerLista("Espesores", espesores);
        return espesores.at(1);
    }
};

TEST_F(AislamientoAlAceptar, BandaFAjustaLasConstruccionesEstandarYLasDelProyecto) {
    // Button 5 is band "F". The exact thickness is left open: it must have moved from 0.01 and be
    // equal in both walls.
    Aceptar(5);
    EXPECT_NE(Aislante(0, "Fachada"), "0.01");
    EXPECT_EQ(Aislante(3, "Fachada P"), Aislante(0, "Fachada"));
}

TEST_F(AislamientoAlAceptar, OtraBandaRecargaLasEstandarYNoTocaLasDelProyecto) {
    Aceptar(2);
    // Reloading replaces the standard set with the catalogue's, which has no such wall, so the one
    // added in SetUp disappears.
    EXPECT_EQ(Aislante(0, "Fachada"), "(ninguna)");
    EXPECT_EQ(Aislante(3, "Fachada P"), "0.01");
}

}  // namespace
