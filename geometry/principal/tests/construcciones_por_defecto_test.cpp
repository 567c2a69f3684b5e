// The defaults' constructions from the groups of the project's construction library: the one
// valid construction of a group, the second of two or more, or the key as it was.

#include "geometry/principal/construcciones_por_defecto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/principal/tests/prueba_importacion.h"
#include "library/grupos_construccion.h"
#include "library/libreria_cerramientos.h"
#include "library/tipos_objeto.h"
#include "model/defectos.h"

namespace {

class ConstruccionesPorDefecto : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        DatosGenerales::Instancia().PonerTexto("Anio", "E");
        estado_->defectos->PonerTexto("PEConstruccionV", "Previa");
        estado_->defectos->PonerTexto("PEConstruccionH", "Previa");
        estado_->defectos->PonerTexto("CUConstruccion", "Previa");
        estado_->defectos->PonerTexto("MedianerasConstruccion", "Previa");
    }

    // A construction of the project's library, valid for the bands listed.
    void Construccion(const std::string& nombre, std::string_view grupo,
                      const std::string& bandas) {
        bdCerramientos& libreria = *bdCerramientos::Instancia(3);
        libreria.CrearHijoConNombre(nombre, kTipoLayers, false);
        const auto texto = LeerBDL::CrearDeTexto(
            "\"" + nombre + "\" = LAYERS\n   GROUP = \"" + std::string(grupo) +
            "\"\n   NAME = \"Completo " + nombre + "\"\n   VIGENCIA = ( " + bandas + " )\n   ..\n");
        bool encontrado = false;
        const auto bloque =
            LeerBDL::CrearDeObjeto(*texto, "LAYERS", "\"" + nombre + "\"", encontrado);
        ASSERT_TRUE(encontrado);
        libreria.BuscarPorNombre(nombre)->LeerDeBDL(*bloque);
    }

    std::string Clave(std::string_view clave) {
        std::string valor;
        estado_->defectos->ObtenerTexto(clave, valor);
        return valor;
    }
};

TEST_F(ConstruccionesPorDefecto, OneGivesItTwoOrMoreTheSecondNoneKeepsTheKey) {
    // Facades: three valid ones, and one of another band before them.
    Construccion("F0", grupos::kFachadas, "\"A\"");
    Construccion("F1", grupos::kFachadas, "\"E\", \"F\"");
    Construccion("F2", grupos::kFachadas, "\"E\"");
    Construccion("F3", grupos::kFachadas, "\"E\"");
    // Horizontal partitions: one, spelt as the library's files spell it.
    Construccion("H1", grupos::kParticionHorizontal, "\"E\"");
    // Roofs: two.
    Construccion("C1", grupos::kCubiertas, "\"E\"");
    Construccion("C2", grupos::kCubiertas, "\"E\"");
    // Party walls: none valid for the band.
    Construccion("M1", grupos::kMedianeras, "\"B\"");
    AsignarConstruccionesPorDefecto(*estado_);
    EXPECT_EQ(Clave("PEConstruccionV"), "Completo F2");
    EXPECT_EQ(Clave("ForjadosExteriores"), "Completo F2");
    EXPECT_EQ(Clave("PEConstruccionH"), "Completo H1");
    EXPECT_EQ(Clave("CUConstruccion"), "Completo C2");
    EXPECT_EQ(Clave("MedianerasConstruccion"), "Previa");
}

}  // namespace
